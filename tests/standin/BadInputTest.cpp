/*
 * Checks that broken layout data and broken plays end in a Failure whose message points at the
 * cause, mostly by source name and line. The first two tests run through tables of input and
 * expected text, where the source name, "file" or "play", is what the test hands in beside the
 * text. The last test shows that a script's name is looked up when a Session is built, not when
 * the layout is added.
 */
#include "standin/cli/Session.h"
#include "support/ScreenTest.h"

#include <sstream>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(BadInput, ALayoutFileIsRefusedWithItsLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<Layouts>\n<Popup name='a'>\n</Layouts>", "file:3: "},
        {"<Layouts>\n<Popup/></Layouts>", "file:2: <Popup> needs \"name\""},
        {"<Layouts><Popup name='a'>\n<Sprit name='b'/></Popup></Layouts>", "file:2: unknown tag"},
        {"<Layouts>\n<Popup name='a' x='W +'/></Layouts>", "file:2: cannot work out"},
        {"<Layouts>\n<Template name='a' template='a'/></Layouts>", "file:2: the template"},
        {"<Layouts><Popup name='a'><on name='b'>\n<run/></on></Popup></Layouts>", "file:2: <run> needs"},
        {"<Contexts sheet='s' upSprite='u'><Context name='A'/>\n<Context name='A'/></Contexts>", "file:2: a second"},
        {"<Layouts/>\n<Layouts/>", "file:2: a second root"},
        {"<Layouts><Translation key='K' text='a'/>\n<Translation key='K' text='b'/></Layouts>",
         "file:2: a second translation"},
        {"<Contexts sheet='s' upSprite='u'><Context name='A'>\n<Button id='b' image='i' "
         "key='Esc'/></Context></Contexts>",
         "file:2: unknown key"},
        {"<Contexts sheet='s' upSprite='u'><Context name='A'><Button id='b' image='i'/>\n<Button id='b' "
         "image='j'/></Context></Contexts>",
         "file:2: a second button"},
    };
    // Each row gets a Layouts of its own, because names such as "A" recur between rows and would
    // be refused as duplicates in a shared one.
    for (const auto& row : cases)
        EXPECT_THAT([&] { Layouts().add("file", row.first); }, ThrowsMessage<Failure>(HasSubstr(row.second)));
    EXPECT_THAT([] { Layouts::load("nowhere"); }, ThrowsMessage<Failure>(HasSubstr("contexts.xml")));
}

TEST(BadInput, AScenarioFailsAtItsLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "play:1: the scenario ends"},
        {"wait 1", "play:1: choose a world"},
        {"# comment\nworld nowhere", "play:2: unknown world"},
        {"world home\njump", "play:2: unknown command"},
        {"world home\nwait soon", "play:2: \"soon\" is not a number"},
        {"world home\ntap nothing", "play:2: there is no element"},
        {"world newcomer\ntap btn_map", "play:2: \"btn_map\" cannot be touched"},
        {"world home\nhost push nothing", "play:2: Unknown popup"},
        {"world home\nexpect context DEFAULT\nexpect context DEFAULT", "play:3: the trace lacks"},
        {"world home\nexpect no context", "play:2: the trace has"},
        {"world home\nexpect value ContextBar allowClick 0", "play:2: \"allowClick\" is \"1\""},
        {"world home with", "play:1: \"with\" names at least one variation"},
        {"world home 0 640", "play:1: a screen is 1 to 10000"},
        {"world home 100000000 100000000", "play:1: a screen is 1 to 10000"},
        {"world home\npinch ContextBar 0", "play:2: a pinch's factor"},
        {"world home\nhost level -5", "play:2: a player's level is 1 or more"},
        {"world home\ndrag btn_market 1e308 0", "play:2: a drag goes at most"},
    };
    for (const auto& row : cases) {
        std::ostringstream output;
        std::istringstream scenario(row.first);
        Session session(sharedLayouts(), {}, output);
        EXPECT_THAT([&] { session.play(scenario, "play"); }, ThrowsMessage<Failure>(HasSubstr(row.second)));
    }
}

TEST(BadInput, ALayoutThatNamesAnUnknownScriptIsBlamedBeforeAnyPlay)
{
    // The copy keeps the odd popup out of the layouts that other tests share.
    Layouts layouts = sharedLayouts();
    layouts.add("odd.xml", "<Layouts>\n<Popup name='odd'><Element name='a' script='NoSuchScript'/></Popup></Layouts>");
    std::ostringstream output;
    EXPECT_THAT([&] { Session(layouts, {}, output); },
                ThrowsMessage<Failure>(HasSubstr("odd.xml:2: no script is registered as \"NoSuchScript\"")));
}

} // namespace
