#include "standin/cli/Session.h"
#include "support/ReviewedHandlers.h"
#include "support/ScreenTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using UnansweredHandlersTest = ScreenTest;

// What the layer runs is noted where the layout answers nothing; the host's own callbacks, which it sends to every part
// that may answer them, are not.
TEST_F(UnansweredHandlersTest, TheTreeNotesWhatTheLayerRunsAndTheLayoutLeavesUnanswered)
{
    openLayout("<Element name='Card'><Element name='Badge'><on name='show'/></Element></Element>");
    const std::string head(topPopupName());
    act([&] {
        at("Card/Badge").run("show");
        at("Card/Badge").run("blink");
        at("Card").run("blink");
        at("Card").run("blink");
    });
    EXPECT_THAT(engine().tree.unanswered, ElementsAre(head + "/Card/Badge: blink", head + "/Card: blink"));
}

TEST(UnansweredHandlers, OnlyReviewedOnesPassAndTheTestsOwnLayoutsAreLeftOut)
{
    const std::set<std::string, std::less<>> entries = {
        "book_o_monsters_paged/Fade: onDoneShow",       // ends a fade, and may be left out
        "costumes_popup/Panel/Action: refresh",         // the costume menu's battle move, which a layout must answer
        "store/InfoPane/Stats: updateComponents",       // a view, which the pane's fade passes by
        "store/InfoPane/StatsButton: updateComponents", // a view button, which changes its look with the fade
        "test_popup4/Card: blink",                      // a test's own layout
    };
    EXPECT_THAT(reviewedHandlers::unreviewed(entries),
                ElementsAre("costumes_popup/Panel/Action: refresh", "store/InfoPane/StatsButton: updateComponents"));
}

// The suites hold their own runs to the reviewed handlers (ScreenTest); this holds every scenario to them.
TEST(UnansweredHandlers, TheScenariosRunNoneBeyondTheReviewedOnes)
{
    const std::filesystem::path scenarios = std::filesystem::path(Layouts::defaultFolder()) / "../../../scenarios";
    std::set<std::string, std::less<>> entries;
    for (const auto& file : std::filesystem::directory_iterator(scenarios)) {
        std::ostringstream output;
        Session session(sharedLayouts(), {}, output);
        std::ifstream scenario(file.path());
        std::string line;
        bool chosen = false;
        while (std::getline(scenario, line)) {
            if (chosen && line.starts_with("world")) {
                const auto& noted = session.host().engine.tree.unanswered;
                entries.insert(noted.begin(), noted.end());
            }
            chosen |= line.starts_with("world");
            session.execute(line);
        }
        const auto& noted = session.host().engine.tree.unanswered;
        entries.insert(noted.begin(), noted.end());
    }
    EXPECT_THAT(reviewedHandlers::unreviewed(entries), IsEmpty());
}

} // namespace
