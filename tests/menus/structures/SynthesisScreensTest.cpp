/*
 * Covers the screens around a synthesis: the monster picker, the failure pop-up with its reattuned
 * critters, and the retry pop-up. The picker is reached through the synthesizer's menu, the
 * failure is opened directly and fed a string of genes, and the retry is entered as a context
 * after the last synthesis is put into the world. Because flashes and slides run on time, the
 * waits between taps decide whether a tap counts and what is visible. The trace shows which
 * notices and requests a tap caused.
 */
#include "menus/structures/SynthesizingMonsterSelectUI.h"
#include "menus/toolkit/shaders/Catalogue.h"
#include "standin/engine/ShaderRegistry.h"
#include "support/ScreenTest.h"

namespace {

// The ids that the synthesizer world gives its monsters; they must agree with it, since the lists
// and requests are compared by number.
constexpr UserMonsterId thornbill{1003};
constexpr UserMonsterId bramblehorn{1004};
constexpr UserMonsterId dunewalker{1005};
constexpr UserMonsterId stormjaw{1006};

class SynthesisScreensTest : public ScreenTest {
protected:
    SynthesisScreensTest() { world = synthesizerWorld(); }

    // The filter comes before the picker, as it decides which monsters are listed: for four genes,
    // those that have three. Each wait lets a slide end before the next tap.
    void openPicker()
    {
        select("synthesizer");
        tap("btn_synthesize");
        wait(0.7);
        tap("synthesizing/MonsterQuadGeneFilter");
        tap("synthesizing/MonsterSelect");
        wait(0.7);
    }

    std::vector<std::int64_t> listed()
    {
        std::vector<std::int64_t> ids;
        // Walks entry0, entry1 and so on until a path finds nothing, so it relies on numbering
        // without gaps. A disabled entry has its id negated, which lets one list of numbers check
        // both order and state.
        for (int index = 0; Element entry = find("synthesizing/List/entry" + std::to_string(index)); ++index)
            ids.push_back(entry.getInt64("MonsterID") * (entry.getBool("disabled") ? -1 : 1));
        return ids;
    }

    // The critters are set after opening, so "update" must run again to build the rows from them.
    Element openFailure(std::string_view critters)
    {
        const Element popup = open("popup_synthesis_failure");
        act([&] {
            popup.setString("reattunedCritters", critters);
            popup.run("update");
        });
        return popup;
    }

    // The last synthesis has to be in the world before the context is entered, because the pop-up
    // builds its row from it.
    void openRetry(LastSynthesis last)
    {
        world.lastSynthesis = std::move(last);
        select("synthesizer");
        enter("RETRY_SYNTHESIS");
        wait(0.7);
    }
};

// Disabled ones count negative.
TEST_F(SynthesisScreensTest, ThePickerListsSteadyMonstersFirstThenThoseThatCanGrowThenByType)
{
    // A second thornbill keeps its place after the first; the old grumbler has four genes.
    world.addMonster("thornbill2", MonsterTypeId{7}, "MONSTER");
    openPicker();
    EXPECT_EQ(at("synthesizing/List").getInt("RequiredMonsterGenes"), 4);
    // 1008 is the added thornbill; it has the same type as 1003 and stays behind it. Stormjaw
    // precedes dunewalker in spite of its higher id, so the ids do not set the order.
    EXPECT_THAT(listed(), ElementsAre(raw(thornbill), 1008, raw(bramblehorn), -raw(stormjaw), -raw(dunewalker)));
    // The entry draws itself enabled as it is initialised; a disabled one is greyed after that.
    EXPECT_EQ(at("synthesizing/List/entry3/Bg").color(), color::grey);
    EXPECT_EQ(at("synthesizing/List/entry2/Bg").color(), color::white);
    EXPECT_FALSE(host().contexts.isButtonEnabled("btn_close"));

    tap("synthesizing/List/entry3");
    EXPECT_TRUE(traced({"notify NOTIFICATION_NO_STABLE_SYNTHESIZER_COMBO"}));
    // The notice has to be answered before the next entry is tried.
    answer(true);
    act([&] { // below the view
        // The list's handler takes no argument and reads the id from this value, so it is set
        // first.
        at("synthesizing/List").setInt("NewDisabledEntryID", raw(dunewalker));
        at("synthesizing/List").run("ListSelectDisabledEntry");
    });
    EXPECT_TRUE(traced({"notify NOTIFICATION_NO_MONSTER_SYNTHESIZER_COMBO"}));
    answer(true);

    // Closed and opened again, the list is built afresh from the top.
    tap("synthesizing/CloseButton");
    wait(0.7);
    EXPECT_TRUE(host().contexts.isButtonEnabled("btn_close"));
    tap("synthesizing/MonsterSelect");
    wait(0.7);
    EXPECT_EQ(listed().size(), 5U);
    EXPECT_EQ(at("synthesizing/List").getFloat("scrollOffset"), 0);
}

TEST_F(SynthesisScreensTest, DraggingTheMarkerOfAListThatFitsLeavesItAtTheTop)
{
    world.maxInstability = 30;
    select("synthesizer");
    tap("btn_synthesize");
    wait(0.7);
    tap("synthesizing/MonsterFiveGeneFilter");
    tap("synthesizing/MonsterSelect"); // only the old grumbler has four genes
    wait(0.7);
    // The test means something only if the list is short enough to fit, hence the check on its
    // single entry.
    ASSERT_EQ(at("synthesizing/List").getInt("numEntries"), 1);
    const Element picker = at("synthesizing/MonsterSelectPopup");
    at("synthesizing/ScrollMarker").setFloat("scrollOffset", -50); // as a longer list left it
    // The drag goes far beyond the panel, but a list that fits has no distance to scroll, so the
    // marker returns to 0 from its -50.
    act([&] { picker.as<SynthesizingMonsterSelectUI>().dragMarker({.position = {0, 1000}}); });
    EXPECT_EQ(at("synthesizing/ScrollMarker").getFloat("scrollOffset"), 0);
}

TEST_F(SynthesisScreensTest, TheFailureCountsTheReattunedCrittersUnattunedFirstThenByTheHostsOrder)
{
    // Four letters make three rows: one unattuned critter, one A and two B. The B that opens the
    // string still comes last, so the rows do not follow the string.
    const Element popup = openFailure("BA_B");
    EXPECT_EQ(at("popup_synthesis_failure/critterEntry1").getInt("num"), 1); // "_"
    EXPECT_EQ(at("popup_synthesis_failure/critterEntry1").getString("gene"), "");
    EXPECT_EQ(at("popup_synthesis_failure/critterEntry2").getInt("num"), 1);
    EXPECT_EQ(at("popup_synthesis_failure/critterEntry3").getInt("num"), 2);
    EXPECT_FALSE(find("popup_synthesis_failure/critterEntry4"));
    EXPECT_EQ(at("popup_synthesis_failure/Tutorial/Text").getString("text"), "SYNTHESIS_TUTORIAL_FAILURE");
    EXPECT_FALSE(shown("popup_synthesis_failure/FailureText2/Text"));

    // A tap during the first flash is lost; one after it, before the label shows, is taken.
    wait(0.4);
    EXPECT_TRUE(shown("popup_synthesis_failure/FailureText2/Text"));
    tap("popup_synthesis_failure/Fade");
    wait(0.4);
    EXPECT_FALSE(popup["flash"].isVisible());
    EXPECT_EQ(at("popup_synthesis_failure/ContinueLabel/Text").getFloat("alpha"), 0);
    // The trace is emptied between the two taps, so the click can only come from the second.
    clearTrace();
    tap("popup_synthesis_failure/Fade");
    EXPECT_TRUE(traced({"sound audio/sfx/menu_click.wav"}));
    // The way out has two steps: by now the texts are hidden but the pop-up remains, and 0.4
    // seconds later it is gone.
    wait(0.4);
    EXPECT_FALSE(shown("popup_synthesis_failure/FailureText2/Text"));
    EXPECT_TRUE(find("popup_synthesis_failure"));
    wait(0.4);
    EXPECT_FALSE(find("popup_synthesis_failure"));
}

TEST_F(SynthesisScreensTest, AFailureWithoutReattunedCrittersRevealsTheRest)
{
    openFailure("");
    // With an empty string there are no rows to build, yet the reveal must still come, or the
    // player would be left with an unfinished screen.
    wait(0.5);
    EXPECT_FALSE(find("popup_synthesis_failure/critterEntry1"));
    EXPECT_TRUE(shown("popup_synthesis_failure/FailureText2/Text"));
}

TEST_F(SynthesisScreensTest, AFailureRevealsAndEndsWhicheverOfItsProgramsIsMissing)
{
    const struct {
        const char* failing;
        const char* pattern; // the program that the backdrop's pattern draws with
        bool colourise;      // whether the colourise program is there to be reset
    } cases[] = {{"shaders/frag_colorize.glsl", "ShaderScrollingPattern", false},
                 {"shaders/frag_pattern.glsl", "", true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.failing);
        // The failing program is named before the start, so that the new host already fails to
        // link it when the pop-up asks for it.
        world.failingShaders = {row.failing};
        start();
        // A colourise program that another screen left whitened is reset to plain colours.
        if (row.colourise)
            loadShader(layer().element(NodeId::None), Shader::Colorize).setFloat("u_Factor", 0.6);
        openFailure("A");
        if (row.colourise) {
            // The registry hands out the general program type; the cast gives access to the
            // recorded values, and the check after it catches a program that was not found.
            const auto* colorize = static_cast<const RecordedProgram*>(host().shaders.find("ShaderColorize"));
            ASSERT_TRUE(colorize);
            EXPECT_EQ(colorize->valueOf("u_Factor")[0], 0);
        }
        wait(0.4);
        EXPECT_TRUE(traced({"log Error linking shader!"}));
        EXPECT_TRUE(shown("popup_synthesis_failure/FailureText2/Text"));
        EXPECT_TRUE(shown("popup_synthesis_failure/BGPattern/Sprite"));
        EXPECT_EQ(programOf("popup_synthesis_failure/BGPattern/Sprite"), row.pattern);
        // A lone A is counted in the second entry, as the first belongs to the unattuned critters.
        EXPECT_EQ(at("popup_synthesis_failure/critterEntry2").getInt("num"), 1);
        wait(0.4); // the first flash falls
        tap("popup_synthesis_failure/Fade");
        // Long enough for both steps of the way out, which must finish without the missing program
        // too.
        wait(0.8);
        EXPECT_FALSE(find("popup_synthesis_failure"));
    }
}

TEST_F(SynthesisScreensTest, TheRetryRowsShowTheLastSynthesisWithPlusSignsWhereTheyBelong)
{
    // Without a monster a plus stands between all critters. With the thornbill its own three genes
    // stand together, and the one plus sets off the added D, of which two are required.
    const struct {
        LastSynthesis last;
        const char* holder;
        std::vector<std::string> row; // from left to right
        std::vector<int> required;
    } rows[] = {
        {{.genes = "ABD"}, "NoMonsterGeneHolder", {"critter0", "plus1", "critter1", "plus2", "critter2"}, {1, 1, 1}},
        {{.monster = thornbill, .genes = "D"},
         "MonsterGeneHolder",
         {"critter0", "critter1", "critter2", "plus3", "critter3"},
         {1, 1, 1, 2}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.holder);
        start();
        openRetry(row.last);
        std::vector<std::pair<double, std::string>> placed;
        for (const Element part : at(std::string("popup_retry_synthesis/") + row.holder).children())
            placed.emplace_back(part.x(), part.name());
        // Sorted by x, the parts come in the order they are seen, whatever their order as
        // children.
        std::ranges::sort(placed);
        std::vector<std::string> names;
        for (const auto& [x, name] : placed)
            names.push_back(name);
        EXPECT_EQ(names, row.row);
        for (std::size_t index = 0; index < row.required.size(); ++index)
            EXPECT_EQ(at("popup_retry_synthesis/critter" + std::to_string(index)).getInt("required"),
                      row.required[index]);
        EXPECT_EQ(bool(find("popup_retry_synthesis/monsterEntry")), row.last.monster != UserMonsterId::None);
    }
}

TEST_F(SynthesisScreensTest, ARetryStartsAtOnceWithoutASlideOrAContextSwitch)
{
    openRetry({.monster = thornbill, .genes = "D"});
    EXPECT_EQ(at("popup_retry_synthesis/Cost/Text").getString("text"), "120");
    tap("popup_retry_synthesis/SynthesizeButton");
    EXPECT_TRUE(traced({"confirm GET_ETH NOTIFICATION_NOT_ENOUGH_ETH"}));
    // Declining leaves the retry pop-up open, so the same button can be tapped again once the
    // balance of 500 covers the cost of 120.
    answer(false);

    world.balances[Currency::Ethereal] = 500;
    clearTrace();
    tap("popup_retry_synthesis/SynthesizeButton");
    // Exactly one request, with the added gene and the monster's id; the refused attempt must not
    // have left another.
    EXPECT_THAT(trace("request startSynthesis"), ElementsAre("request startSynthesis D 1003"));
    // There is no wait before this check, as a slide would still show the pop-up here.
    EXPECT_FALSE(find("popup_retry_synthesis"));
    frame();
    EXPECT_EQ(context(), "RETRY_SYNTHESIS");
}

TEST_F(SynthesisScreensTest, ARetryWithoutTheCrittersShowsTheAttuneHintAndClosesBackToTheSynthesizer)
{
    // One D is too few, since this synthesis needs two of them.
    world.critters["D"] = 1;
    openRetry({.monster = thornbill, .genes = "D"});
    EXPECT_EQ(at("popup_retry_synthesis/MonsterText/Text").getString("text"), "RETRY_SYNTHESIS_NOT_ENOUGH_CRITTERS");
    EXPECT_FALSE(canTap("popup_retry_synthesis/SynthesizeButton"));
    EXPECT_FALSE(shown("popup_retry_synthesis/Cost/Text"));
    EXPECT_TRUE(shown("popup_retry_synthesis/Attune/Text"));

    close();
    // Closing, unlike starting the retry, does slide: the pop-up is still there now, and only
    // after its removal is the synthesizer's menu back on top with its own context.
    EXPECT_TRUE(find("popup_retry_synthesis"));
    wait(0.7);
    EXPECT_FALSE(find("popup_retry_synthesis"));
    EXPECT_EQ(context(), "SYNTHESIZING_MENU");
    EXPECT_EQ(topPopupName(), "synthesizing");
}

} // namespace
