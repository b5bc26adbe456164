/*
 * Plays the island intro popup in a simulated world and checks what is on screen and which
 * requests reach the host, as recorded in the trace. The fixture gives island 1 a pending first
 * visit; play() starts the app, counts tutorial messages and opens the popup. From there a test
 * moves time on with wait(), then taps, skips or closes, and compares the trace. Several tests
 * loop over cases in one fixture, so what a pass uses up, such as the first-visit flag, has to be
 * set again before the next.
 */
#include "menus/map/IslandPurchaseFanfare.h"
#include "menus/host/Player.h"
#include "menus/host/Text.h"
#include "support/ScreenTest.h"

namespace {

using menus::map::IslandPurchaseFanfare;

constexpr std::string_view intro = "popup_purchase_island_fanfare";

class IslandPurchaseFanfareTest : public ScreenTest {
protected:
    IslandPurchaseFanfareTest()
    {
        // The popup request needs both the flag and a description; with either one missing the
        // intro closes without it.
        world.islands[1].firstVisit = true;
        world.islands[1].firstTimeDescription = "ISLAND_1_FIRST_TIME";
    }

    // Opens the intro on the island, and counts the tutorial steps that it sends.
    void play(IslandId island = 1)
    {
        world.currentIsland = island;
        start();
        const Element root = at("MenuReduxElement_Root");
        root.setHandler("heardStep", [this] { ++tutorialSteps; });
        // The subscription has to come before open(): on an island without an intro the popup
        // closes and sends the step inside that call, and a later subscriber would miss it.
        root.subscribe(msg::MsgNextTutorialStep::type, "heardStep");
        open(intro);
    }

    std::optional<std::string> egg(std::string_view layer)
    {
        // An empty optional means that the layer has no remapping, which the tests keep apart from
        // a layer that is remapped.
        return engine().components.remappedLayer(at(std::string(intro) + "/Animation/Sprite").id(), layer);
    }

    // Until the continue label shows.
    void playTimeline() { wait(15); }

    // play() adds to this and does not reset it, so a test that plays repeatedly and checks the
    // count zeroes it before each pass.
    int tutorialSteps = 0;
};

TEST_F(IslandPurchaseFanfareTest, TheEggsOfTheSporeIslandsComeFromTheirSheetsAndTheOthersFromTheirBooks)
{
    struct Case {
        IslandId island;
        std::string_view prefix;
        // The highest number that an egg's image may carry; the lowest is 1.
        int sheetSize;
    };
    for (const Case& row :
         {Case{12, "gfx/menu/map/celestial_intro/spore_T", 14}, Case{10, "gfx/menu/map/vezora_intro/spore_U", 20}}) {
        SCOPED_TRACE(row.island);
        world.currentIsland = row.island;
        start();
        open(intro);
        for (const std::string layer : {"01", "09", "15"}) {
            const std::optional<std::string> image = egg("egg_" + layer);
            ASSERT_TRUE(image);
            // This check has to be fatal: with a name shorter than the prefix, the substr below
            // would throw instead of failing the test.
            ASSERT_EQ(image->substr(0, row.prefix.size()), row.prefix);
            // On island 12 a name ending in "spore_T07" leaves "07", read as 7, which lies within
            // 1 to 14. The size check further down then insists on the leading zero.
            const int number = std::stoi(image->substr(row.prefix.size()));
            EXPECT_GE(number, 1);
            EXPECT_LE(number, row.sheetSize);
            EXPECT_EQ(image->size(), row.prefix.size() + 2); // two digits
            EXPECT_EQ(egg("white glow " + layer), "");
        }
    }

    // An island without monsters of its own in the book gets the default spores, in their order.
    world.bookPages.clear();
    restart(world, [](World& changed) { changed.currentIsland = 3; });
    open(intro);
    EXPECT_EQ(egg("egg_01"), "gfx/spore_A");
    EXPECT_EQ(egg("egg_14"), "gfx/spore_E");
    // The default spores reach layer 14 but not 15, and they leave the glow layers without a
    // remapping, unlike the two spore islands above.
    EXPECT_FALSE(egg("egg_15"));
    EXPECT_FALSE(egg("white glow 01"));
}

TEST_F(IslandPurchaseFanfareTest, PlaysToTheTapAndClosesWithTheFirstVisitPopupOnce)
{
    play();
    EXPECT_TRUE(traced({"music fadeMidi 0 0", "music fade 0 0", "log start cutscene intro"}));
    tap("TouchBlocker"); // too early: nothing happens
    wait(1);
    EXPECT_FALSE(shown("Subtitle/Text"));
    playTimeline();
    EXPECT_TRUE(traced({"camera moveTo 1332 600 0.4 0.01", "cutscene showBorders 108.8 2", "log done cutscene intro",
                        "music fadeMidi 1 1", "music fade 1 1"}));
    EXPECT_TRUE(shown("ContinueLabel/Text"));
    EXPECT_FALSE(shown("Subtitle/Text")); // in English
    // The timeline logs "done" by itself, but "end" waits for the tap, however long the label
    // stays.
    EXPECT_THAT(trace("log end cutscene intro"), IsEmpty());

    tap("TouchBlocker");
    tap("TouchBlocker"); // the end sequence runs once
    EXPECT_FALSE(shown("ContinueLabel/Text"));
    // Four seconds cover the whole end sequence, so the counts of one below would also show a
    // second run started by the second tap.
    wait(4);
    EXPECT_THAT(trace("log end cutscene intro"), testing::SizeIs(1));
    EXPECT_THAT(trace("cutscene end"), testing::SizeIs(1));
    EXPECT_FALSE(find(intro));
    EXPECT_TRUE(traced({"cutscene hideBorders 0.33", "camera moveTo 1200 900 1 2", "cutscene gameObjectsAlpha 1",
                        "cutscene end", "request showFirstVisitPopup 1", "post game::msg::MsgNextTutorialStep",
                        "request clearFirstVisit 1"}));
    EXPECT_EQ(tutorialSteps, 1);
    // The clear request really changes the world, which is why tests that replay the intro set
    // firstVisit again.
    EXPECT_FALSE(world.islands[1].firstVisit);
}

// Without the shiny program the title is drawn without a shader; a host without a HUD has no view button to hand over.
// Either way the rest of the intro plays to the tap and closes as usual.
TEST_F(IslandPurchaseFanfareTest, AMissingShinyProgramOrHudLeavesOutOnlyTheirSteps)
{
    struct Case {
        const char* name;
        bool shinyLinks;
        bool hud;
    };
    // The last case takes the HUD away for the rest of the test.
    for (const Case& each :
         {Case{"both", true, true}, Case{"no shiny program", false, true}, Case{"no HUD", true, false}}) {
        SCOPED_TRACE(each.name);
        // The set lives in the world and outlasts a pass, so the second case's failing shader
        // would otherwise still fail in the third.
        world.failingShaders.clear();
        if (!each.shinyLinks)
            world.failingShaders.insert("shaders/frag_shiny_world.glsl");
        // The replacement keeps an element named MenuReduxElement_Root, because play() subscribes
        // on it, but has no HUD/ViewButton below it.
        if (!each.hud)
            replaceLayouts(R"(<Popup name="MenuReduxElement_Root" layer="HUD">
                                <Element name="ContextBar" script="ContextBar" group="1" width="W" height="H"
                                         layer="ContextBar"/>
                              </Popup>)");
        world.islands[1].firstVisit = true;
        tutorialSteps = 0;
        play();
        // Confirms the set-up before the branches below rely on it: the button exists exactly when
        // the case says so.
        ASSERT_EQ(bool(find("HUD/ViewButton")), each.hud);
        EXPECT_EQ(programOf(std::string(intro) + "/Title/Sprite"), each.shinyLinks ? "ShaderShinyWorld" : "");

        wait(1);
        if (each.hud) {
            // The intro holds the view button while it plays: "auto" drops to 0 and the sprite
            // hides. After the close "auto" must be 1 again.
            EXPECT_EQ(at("HUD/ViewButton").getInt("auto"), 0);
            EXPECT_FALSE(shown("HUD/ViewButton/Sprite"));
        }
        playTimeline();
        EXPECT_TRUE(shown(std::string(intro) + "/Title/Sprite"));
        tap("TouchBlocker");
        wait(4);
        EXPECT_FALSE(find(intro));
        EXPECT_TRUE(traced({"cutscene end", "request showFirstVisitPopup 1", "request clearFirstVisit 1"}));
        EXPECT_EQ(tutorialSteps, 1);
        if (each.hud) {
            EXPECT_EQ(at("HUD/ViewButton").getInt("auto"), 1);
        }
    }
}

TEST_F(IslandPurchaseFanfareTest, OtherLanguagesGetTheIslandsNameAsSubtitle)
{
    play();
    // The language changes after the popup has opened, so the test passes only if the subtitle's
    // language is looked at during the timeline.
    act([&] { host().text.setLanguage("fr"); });
    playTimeline();
    EXPECT_TRUE(shown("Subtitle/Text"));
    EXPECT_EQ(at("Subtitle/Text").getString("text"), "(PLANT ISLAND)");
}

TEST_F(IslandPurchaseFanfareTest, TheAlternateIslandsAndThemesViewTheIslandFromCloseBy)
{
    struct Case {
        IslandId island;
        ThemeId theme;
        // True where the close view is expected. It can come from the island alone (7 and 24) or
        // from its theme (5 on island 1, 16 on island 2).
        bool alternate;
    };
    for (const Case& row : {Case{7, noTheme, true}, Case{24, noTheme, true}, Case{1, 5, true}, Case{2, 16, true},
                            Case{101, noTheme, false}}) {
        SCOPED_TRACE(row.island);
        world.islands[row.island].activeTheme = row.theme;
        world.currentIsland = row.island;
        start();
        // Drops what start() traced, so that the checks below see the popup's lines alone.
        clearTrace();
        open(intro);
        wait(0.3);
        // The alternate intro leaves out the start line, although it logs "done" like the usual
        // one.
        EXPECT_EQ(trace("log start cutscene intro").size(), row.alternate ? 0u : 1u);
        EXPECT_TRUE(traced({row.alternate ? "camera moveTo 1332 3400 2 0.01" : "camera moveTo 1332 600 0.4 0.01"}));
        // Both say when they are done.
        playTimeline();
        EXPECT_EQ(trace("log done cutscene intro").size(), 1u);
    }
}

// The island's first-visit popup comes only on a first visit of an island that has a first-time description.
TEST_F(IslandPurchaseFanfareTest, TheFirstVisitPopupComesOnlyWhenDue)
{
    struct Case {
        bool firstVisit;
        std::string description;
        bool popup;
    };
    for (const Case& row :
         {Case{true, "ISLAND_1_FIRST_TIME", true}, Case{false, "ISLAND_1_FIRST_TIME", false}, Case{true, "", false}}) {
        SCOPED_TRACE(testing::Message() << row.firstVisit << " " << row.description);
        // Theme 0 is not the same as noTheme: HasCutscene(1, 0) is false, while HasCutscene(1,
        // noTheme) is true.
        world.islands[1].activeTheme = 0; // no intro: it closes at once
        world.islands[1].firstVisit = row.firstVisit;
        world.islands[1].firstTimeDescription = row.description;
        play();
        EXPECT_FALSE(find(intro));
        // The count is per pass, so play() has to begin with a fresh trace; a line left from the
        // first case would spoil the 0 expected in the second.
        EXPECT_EQ(trace("request showFirstVisitPopup").size(), row.popup ? 1U : 0U);
        EXPECT_TRUE(traced({"request clearFirstVisit 1"}));
    }
}

TEST_F(IslandPurchaseFanfareTest, WithoutAnIntroItClosesAtOnceAndLeavesTheMusicAlone)
{
    world.islands[1].activeTheme = 0;
    play();
    // No wait() comes before this: the popup has to be gone by the time open() returns.
    EXPECT_FALSE(find(intro));
    EXPECT_THAT(trace("music"), IsEmpty());
    EXPECT_THAT(trace("cutscene"), IsEmpty());
    EXPECT_TRUE(
        traced({"request showFirstVisitPopup 1", "post game::msg::MsgNextTutorialStep", "request clearFirstVisit 1"}));
    EXPECT_EQ(tutorialSteps, 1);
    EXPECT_FALSE(IslandPurchaseFanfare::HasCutscene(1, 0));
    EXPECT_TRUE(IslandPurchaseFanfare::HasCutscene(1, noTheme));
}

TEST_F(IslandPurchaseFanfareTest, SkipEndsItAtOnceOnlyForTesters)
{
    play();
    wait(1);
    // Without the qa flag the call must change nothing, so the popup is still there.
    act([&] { at(intro).as<IslandPurchaseFanfare>().Skip(); });
    EXPECT_TRUE(find(intro));

    world.build.qa = true;
    // Early in the timeline; while the texts fade in and the title grows; during the end sequence.
    for (const double seconds : {1.0, 7.0, -1.0}) {
        SCOPED_TRACE(seconds);
        world.islands[1].firstVisit = true;
        tutorialSteps = 0;
        play();
        if (seconds > 0) {
            wait(seconds);
        } else {
            playTimeline();
            tap("TouchBlocker");
            wait(0.5);
        }
        clearTrace();
        act([&] { at(intro).as<IslandPurchaseFanfare>().Skip(); });
        EXPECT_FALSE(find(intro));
        EXPECT_TRUE(traced({"cutscene gameObjectsAlpha 1", "cutscene hideBorders 0", "cutscene end", "camera defaults",
                            "post game::msg::MsgNextTutorialStep", "request clearFirstVisit 1", "music fadeMidi 1 1"}));
        // The timeline is stopped while it runs; once it is over there is nothing to stop.
        EXPECT_EQ(trace("request killCoroutine").size(), seconds > 0 ? 1u : 0u);
        // A skip uses up the first visit without showing its popup: the clear request goes out,
        // the popup request does not. A closing request, tested below, sends both.
        EXPECT_THAT(trace("request showFirstVisitPopup"), IsEmpty());
        EXPECT_EQ(tutorialSteps, 1);
        // Nothing of the timeline, of its fades or of the end sequence goes on.
        clearTrace();
        // As long as the full timeline, so a step or fade left running would show up in the trace.
        wait(15);
        EXPECT_THAT(trace(), IsEmpty());
        EXPECT_EQ(tutorialSteps, 1);
    }
}

TEST_F(IslandPurchaseFanfareTest, AClosingRequestDuringTheIntroGivesTheIslandBackOnce)
{
    for (const bool tapped : {false, true}) { // during the timeline; during the end sequence
        SCOPED_TRACE(tapped);
        world.islands[1].firstVisit = true;
        tutorialSteps = 0;
        play();
        wait(2);
        if (tapped) {
            playTimeline();
            tap("TouchBlocker");
            wait(0.5);
        }
        clearTrace();
        close();
        EXPECT_FALSE(find(intro));
        // The same restoring steps as a skip, with the first-visit popup added. They must come at
        // once, without a frame in between.
        EXPECT_TRUE(traced({"cutscene gameObjectsAlpha 1", "cutscene hideBorders 0", "cutscene end", "camera defaults",
                            "music fadeMidi 1 1", "request showFirstVisitPopup 1",
                            "post game::msg::MsgNextTutorialStep", "request clearFirstVisit 1"}));
        // After the tap the timeline has already finished, so there is no coroutine left to kill.
        EXPECT_EQ(trace("request killCoroutine").size(), tapped ? 0u : 1u);
        EXPECT_EQ(tutorialSteps, 1);
        clearTrace();
        wait(5);
        EXPECT_THAT(trace(), IsEmpty());
    }
}

} // namespace
