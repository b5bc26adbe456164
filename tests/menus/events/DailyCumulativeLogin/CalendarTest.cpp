/*
 * Runs the daily login calendar against a prepared world and checks its board, buttons, rewards
 * overlay, requests and log. A test edits the world, restarts, opens the calendar, then taps or
 * posts an answer as the host would. An answer with rewards sends the target piece flying for 3 s,
 * and the overlay follows 2.5 s later; dismissing it returns to a rebuilt board, or closes the
 * popup after a completion. Many waits are sums of these two times, so changing either shifts the
 * expectations of several tests.
 */
#include "menus/host/Calendar.h"
#include "menus/events/DailyCumulativeLogin/DCL.h"
#include "menus/events/DailyCumulativeLogin/DCLRewardEvo.h"
#include "menus/store/RewardsOverlay.h"
#include "menus/toolkit/shaders/Catalogue.h"

#include "support/ScreenTest.h"

namespace {

constexpr std::string_view popup = "daily_cumulative_login";

class CalendarTest : public ScreenTest {
protected:
    // The starting world for the tests here. One that needs other conditions passes a changed copy
    // or a change function to restart, or edits this member before the calendar opens.
    CalendarTest() { world = activitiesWorld(); }

    Element panel(std::string_view path) { return at(std::string(popup) + "/MainPanel/" + std::string(path)); }
    Element board() { return panel("Layout/Sprite"); }
    // A piece counts as outlined when the engine holds a shader program for that layer of the
    // board's animation. Pieces still to come have one, collected pieces have none.
    bool outlined(std::string_view layer) { return engine().components.layerProgram(board().id(), layer) != nullptr; }
    bool buttonShown(std::string_view name) { return panel(name).isVisible(); }
    // The empty path leaves a trailing slash, "daily_cumulative_login/MainPanel/", and that must
    // still lead to the panel itself.
    DCLPanel& mainPanel() { return panel("").as<DCLPanel>(); }
    RewardsOverlay& overlay() { return at(std::string(popup) + "/Rewards").as<RewardsOverlay>(); }
    // Looks the tile up with find, so that a slot without a tile gives an element that tests as
    // false and a test can check for its absence.
    Element tile(int slot) { return find(std::string(popup) + "/Rewards/rewardItem" + std::to_string(slot)); }
    // A day's label is named after its piece, so "piece_07" has "piece_07_number", whose child
    // "Number" carries the text. It is gone once the piece is collected, so this too must be able
    // to return nothing.
    Element number(std::string_view layer)
    {
        return find(std::string(popup) + "/MainPanel/Layout/" + std::string(layer) + "_number");
    }
    void openCalendar()
    {
        // The program is loaded before the popup opens because opening builds the board and
        // outlines its pieces. Where the shader fails to link, the calendar still opens and the
        // pieces go without an outline.
        loadShader(layer().element(NodeId::None), Shader::Outline);
        open(popup);
        frame();
    }
    // Sets the next collect to an absolute time counted from the world's start: 10'000 gives a
    // countdown of ten seconds. The start time must therefore have its final value before this is
    // called.
    static void dueIn(World& changed, std::int64_t milliseconds)
    {
        changed.dailyLogin.nextCollectMilliseconds = changed.startMilliseconds + milliseconds;
    }
};

// Follows one ordinary collect from the open calendar to the next day's target; several later
// tests rely on the same times without checking the steps between.
TEST_F(CalendarTest, ADueDayIsCollectedRevealedAndItsRewardsShownAfterTheEvolution)
{
    openCalendar();
    // The board is built before the popup shows.
    EXPECT_TRUE(traced({"log using layout:", "sound audio/sfx/menu_slide.wav"}));
    EXPECT_TRUE(buttonShown("CollectButton"));
    EXPECT_FALSE(buttonShown("CatchUpButton"));
    EXPECT_FALSE(panel("NextCollectMessage/Text").isVisible());
    EXPECT_EQ(mainPanel().targetNode, "piece_07");
    // Six days are taken. The sixth piece is therefore plain and without a number, the seventh is
    // the target, and the pieces from there to the twenty-eighth still wait with outline and
    // number.
    EXPECT_FALSE(outlined("piece_06"));
    EXPECT_FALSE(number("piece_06"));
    EXPECT_TRUE(outlined("piece_07"));
    EXPECT_TRUE(outlined("piece_28"));
    EXPECT_EQ(number("piece_07")["Number"].getString("text"), "7");
    EXPECT_EQ(number("piece_28")["Number"].getString("text"), "28");
    EXPECT_EQ(panel("Decorations/Deco01").getString("spriteName"), "plant_BG_deco_upper_left");
    EXPECT_EQ(panel("Decorations/MotesLeft/Particles").getString("psi"), "particles/particle_motes.psi");

    tap(std::string(popup) + "/MainPanel/CollectButton");
    // The 0 is the price: a due day costs nothing, whereas a bought catch-up sends its price in
    // the same place.
    EXPECT_TRUE(traced({"request collectDailyLogin 0"}));
    EXPECT_FALSE(buttonShown("CollectButton"));
    EXPECT_FALSE(buttonShown("CloseButton"));
    EXPECT_FALSE(at(std::string(popup) + "/ViewButton/Touch").isEnabled());
    frame();
    // The host's answer has been handled after one frame. The reveal element then plays the
    // animation named after the target, so piece_07 gives calendar_piece_07.
    const Element reveal = panel("Layout/Reveal");
    EXPECT_TRUE(reveal.isVisible());
    EXPECT_EQ(reveal.getString("animation"), "calendar_piece_07");

    // The piece lands after 3 s, the rewards follow 2.5 s later: the evolution first, then the day's two.
    wait(2.9);
    // At 2.9 s the piece is still in flight and its number must stay on the board. The next wait
    // reaches 3.1 s, just past the landing, and only then do number and outline go.
    EXPECT_TRUE(number("piece_07"));
    wait(0.2);
    EXPECT_TRUE(traced({"sound audio/sfx/colossalcalendar_unlockpiece.wav"}));
    EXPECT_FALSE(number("piece_07"));
    EXPECT_FALSE(outlined("piece_07"));
    EXPECT_FALSE(overlay().isShowing);
    wait(2.5);
    // 2.9 + 0.2 + 2.5 = 5.6 s, just past the 3 + 2.5 = 5.5 s at which the overlay opens. Later
    // tests wait the 5.6 s in one go.
    EXPECT_TRUE(overlay().isShowing);
    EXPECT_FALSE(reveal.isVisible());
    ASSERT_TRUE(tile(0));
    // The seventh day takes the awakener to its next stage, so its tile stands before the day's
    // two rewards. That fills slots 0 to 2 and leaves slot 3 empty.
    EXPECT_TRUE(tile(0).script<DCLRewardEvo>());
    // The host initialises a tile by name, with its slot.
    act([&] { tile(0).run("Init", 2); });
    EXPECT_EQ(tile(0).as<DCLRewardEvo>().idx, 2);
    EXPECT_TRUE(tile(2));
    EXPECT_FALSE(tile(3));
    EXPECT_FALSE(shown(std::string(popup) + "/Rewards/ClaimInfo/Text"));

    // Once dismissed, the board shows the next day as the target and the view button is back.
    wait(2);
    tap(std::string(popup) + "/Rewards/Fade");
    // The tap ends the overlay but not the popup. The calendar takes over again and rebuilds
    // itself, which moves the target from the seventh piece to the eighth.
    EXPECT_FALSE(overlay().isShowing);
    EXPECT_EQ(topPopupName(), popup);
    EXPECT_EQ(mainPanel().targetNode, "piece_08");
    EXPECT_TRUE(at(std::string(popup) + "/ViewButton/Touch").isEnabled());
    EXPECT_TRUE(panel("NextCollectMessage/Text").isVisible());
    EXPECT_FALSE(buttonShown("CatchUpButton"));
}

TEST_F(CalendarTest, TheEvolutionTileNamesTheAwakenerAndItsStagesOnATwentyEightDayCalendar)
{
    struct Case {
        // Counts the days taken. A quarter of 28 days is 7, so 14 days make 14 / 7 = 2: the name
        // ends in "2/4" and the tile goes from idle_02 to idle_03.
        int rewardIndex;
        bool structureRecord;
        std::string islandKey;
        std::string_view name;
        std::string_view before;
        std::string_view after;
    };
    // Without a structure record the awakener goes by its entity's name.
    const Case cases[]{
        {7, true, "ISLAND_1", "Awakener of Plant Island 1/4", "colosseye_closed_idle_01", "colosseye_closed_idle_02"},
        {14, true, "", "Awakener of ${ISLAND} 2/4", "colosseye_closed_idle_02", "colosseye_closed_idle_03"},
        {21, false, "ISLAND_1", "awakener", "colosseye_closed_idle_03", "colosseye_closed_idle_04"},
    };
    for (const Case& each : cases) {
        World changed = activitiesWorld();
        changed.dailyLogin.rewardIndex = each.rewardIndex;
        Entity& awakener = changed.entities.at(changed.structure("awakener").entity);
        awakener.structureRecord = each.structureRecord;
        awakener.islandNameKey = each.islandKey;
        restart(changed);
        // The look is worked out from the running host, without a popup or a tile. The entity must
        // therefore be changed before the restart that hands the world over.
        const DCLRewardEvo::Appearance look = DCLRewardEvo::appearanceOf(host());
        EXPECT_EQ(look.name, each.name) << each.rewardIndex;
        EXPECT_EQ(look.animationFile, "awakener.bin");
        EXPECT_EQ(look.previousStage, each.before);
        EXPECT_EQ(look.newStage, each.after);
    }
}

TEST_F(CalendarTest, TheCountdownTurnsIntoTheCollectButtonByItself)
{
    restart(activitiesWorld(), [](World& changed) {
        dueIn(changed, 10'000);
        // One day more than was used leaves exactly one to buy. Without it the catch-up button
        // would be hidden from the start, and its disappearance at the due time would prove
        // nothing.
        changed.dailyLogin.catchUpDays = changed.dailyLogin.catchUpDaysUsed + 1;
    });
    openCalendar();
    EXPECT_FALSE(buttonShown("CollectButton"));
    EXPECT_TRUE(buttonShown("CatchUpButton"));
    EXPECT_TRUE(panel("NextCollectMessage/Text").isVisible());
    EXPECT_THAT(panel("NextCollectMessage/Text").getString("text"), testing::HasSubstr("Next reward in"));
    // The wait runs 0.1 s past the ten-second countdown. No tap or message comes in between, so
    // the panel has to notice the due time by itself and replace both the countdown and the
    // catch-up offer.
    wait(10.1);
    EXPECT_TRUE(buttonShown("CollectButton"));
    EXPECT_FALSE(buttonShown("CatchUpButton"));
    EXPECT_FALSE(panel("NextCollectMessage/Text").isVisible());
}

TEST_F(CalendarTest, WithEveryCatchUpDayUsedNoCatchUpIsOffered)
{
    restart(activitiesWorld(), [](World& changed) {
        dueIn(changed, 10'000);
        // Used equals allowed, so no day is left to buy, and with ten seconds still to go there is
        // nothing to collect either. Both buttons have to be hidden.
        changed.dailyLogin.catchUpDaysUsed = changed.dailyLogin.catchUpDays;
    });
    openCalendar();
    EXPECT_FALSE(buttonShown("CatchUpButton"));
    EXPECT_FALSE(buttonShown("CollectButton"));
}

TEST_F(CalendarTest, AnotherCalendarThanThePlayersLeavesThePanelInactive)
{
    // Before it, every piece waits with its number; after it, the picture is finished.
    restart(activitiesWorld(), [](World& changed) { changed.dailyLogin.calendarId = 0; });
    openCalendar();
    EXPECT_TRUE(outlined("piece_01"));
    EXPECT_TRUE(number("piece_01"));
    // The island's calendar is number 1. A player on calendar 0 has not reached it and one on 2 is
    // past it; in both cases the panel has no day to collect, but the close button stays so that
    // the popup can be left.
    EXPECT_EQ(mainPanel().targetNode, "");
    EXPECT_FALSE(buttonShown("CollectButton"));
    EXPECT_TRUE(buttonShown("CloseButton"));
    EXPECT_TRUE(panel("CompletedMessage/Text").isVisible());

    close();
    restart(activitiesWorld(), [](World& changed) { changed.dailyLogin.calendarId = 2; });
    openCalendar();
    EXPECT_EQ(board().getString("animation"), "calendar_complete");
    // The time is exactly 2 although the popup has only just opened, so the finished picture is
    // set to that moment instead of being played from its beginning.
    EXPECT_EQ(engine().components.animationTime(board().id()), 2);
    EXPECT_FALSE(number("piece_01"));
    EXPECT_FALSE(buttonShown("HelpButton"));
}

// Without an awakener on the island, or with one whose calendar has no record, the panel is inactive and the board
// stays as the layout has it.
TEST_F(CalendarTest, WithoutTheIslandsCalendarThePanelIsInactiveAndTheBoardAsLaidOut)
{
    struct Case {
        const char* name;
        void (*change)(World&);
    };
    // The first change moves the awakener to island 2, so the current island has none. The second
    // keeps it in place but names calendar 9, which has no record. Both must end in the same
    // inactive panel.
    const Case cases[] = {
        {"no awakener", [](World& changed) { changed.structure("awakener").island = 2; }},
        {"no record", [](World& changed) { changed.structure("awakener").calendarId = 9; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        restart(activitiesWorld(), each.change);
        openCalendar();
        EXPECT_TRUE(traced({"log No calendar?"}));
        // No layout line in the log means that the board was not built, which is why the numbers
        // and outlines are missing below.
        EXPECT_THAT(trace("log using layout:"), IsEmpty());
        EXPECT_EQ(board().getString("animationName"), "");
        EXPECT_EQ(board().getString("animation"), "calendar_idle");
        EXPECT_FALSE(number("piece_01"));
        EXPECT_FALSE(outlined("piece_07"));
        EXPECT_EQ(mainPanel().targetNode, "");
        for (const char* hidden : {"CollectButton", "HelpButton", "CatchUpButton"})
            EXPECT_FALSE(buttonShown(hidden)) << hidden;
        // Close is the one button left on the panel here; hiding it with the rest would take away
        // the player's way out.
        EXPECT_TRUE(buttonShown("CloseButton"));
        for (const char* hidden :
             {"TitleFrame/Sprite", "TitleText/Text", "NextCollectMessage/Text", "NextCollectFrame/Sprite"})
            EXPECT_FALSE(panel(hidden).isVisible()) << hidden;
        EXPECT_TRUE(panel("CompletedMessage/Text").isVisible());
        EXPECT_TRUE(panel("CompletedMessageDetails/Text").isVisible());
        // The decorations stay as laid out too.
        EXPECT_EQ(panel("Decorations/Deco01").getString("spriteName"), "");
        EXPECT_EQ(panel("Decorations/MotesLeft/Particles").getString("psi"), "");
        close();
        EXPECT_FALSE(find(popup));
    }
}

// Without the outline program the pieces still to come are drawn like the collected ones, and without the shiny text
// program the last day's number keeps only its colour and size. The collect goes on as usual.
TEST_F(CalendarTest, WithoutItsProgramsTheBoardDrawsEveryPiecePlainAndTheLastNumberUnshone)
{
    for (const bool links : {true, false}) {
        SCOPED_TRACE(links);
        World changed = activitiesWorld();
        auto& layers = changed.animationLayers["xml_bin/calendar_01"];
        // Taking the node out and putting it back under a new key keeps the piece's rectangle. The
        // calendar's own list is renamed to match, since the day finds its layer on the board by
        // that name.
        auto last = layers.extract("piece_28");
        last.key() = "piece_final";
        layers.insert(std::move(last));
        changed.calendars[1].rewardLayers.back() = "piece_final";
        if (!links)
            changed.failingShaders = {"shaders/frag_outline.glsl", "shaders/frag_shiny_sdf.glsl"};
        restart(changed);
        // Loading by hand first confirms that the failing shader list has its effect; otherwise
        // the run without programs could pass while testing nothing.
        EXPECT_EQ(bool(loadShader(layer().element(NodeId::None), Shader::ShinyFont1)), links);
        openCalendar();

        EXPECT_EQ(outlined("piece_07"), links);
        EXPECT_EQ(outlined("piece_final"), links);
        EXPECT_FALSE(outlined("piece_06"));
        EXPECT_EQ(number("piece_07")["Number"].getString("text"), "7");
        const Element final = number("piece_final")["Number"];
        // The layer is now called piece_final, so the 28 cannot come from its name: the number
        // follows the day's place in the calendar's list.
        EXPECT_EQ(final.getString("text"), "28");
        EXPECT_DOUBLE_EQ(final.getFloat("red"), 1);
        EXPECT_DOUBLE_EQ(final.getFloat("green"), 0.64);
        EXPECT_DOUBLE_EQ(final.getFloat("blue"), 0);
        EXPECT_DOUBLE_EQ(final.getFloat("size"), 0.6 * world.metrics.hudScale);
        // The shiny program belongs to the last day's label alone. When it cannot be linked the
        // label has no program at all, like the one of day 7, while text, colour and size stay.
        EXPECT_EQ(programOf(std::string(popup) + "/MainPanel/Layout/piece_final_number/Number"),
                  links ? "ShaderShinyFont1" : "");
        EXPECT_EQ(programOf(std::string(popup) + "/MainPanel/Layout/piece_07_number/Number"), "");

        tap(std::string(popup) + "/MainPanel/CollectButton");
        frame();
        wait(5.6);
        EXPECT_TRUE(overlay().isShowing);
        EXPECT_FALSE(outlined("piece_07"));
        EXPECT_FALSE(number("piece_07"));
    }
}

TEST_F(CalendarTest, AFailedCollectClosesThePopupAndSaysSo)
{
    openCalendar();
    // The failure is posted without a tap on the collect button before it. The calendar acts on
    // the answer itself, whether or not it has a request of its own under way.
    post(msg::MsgUpdatePlayerDailyCumulativeLogin{.success = false});
    frame();
    EXPECT_FALSE(find(popup));
    EXPECT_TRUE(traced({"notify PROBLEM_CLAIMING_REWARD"}));
}

// A panel without its script has no board to reveal on: a collect's rewards go straight to the overlay, and a failed
// collect still closes the popup and says so.
TEST_F(CalendarTest, WithoutItsBoardTheCalendarStillAnswersTheCollect)
{
    replaceLayouts(R"(<Popup name="daily_cumulative_login" script="DCL">
        <Element name="Fade" template="template_fader"/>
        <Element name="MainPanel"/>
        <Element name="Rewards" template="template_rewards_overlay"/>
      </Popup>)");
    openCalendar();
    post(
        msg::MsgUpdatePlayerDailyCumulativeLogin{.success = true, .rewards = {{.type = LootType::Coins, .amount = 5}}});
    frame();
    // After one frame the overlay is already there. With a working board it would wait 5.5 s for
    // the piece to fly and land.
    EXPECT_TRUE(overlay().isShowing);
    EXPECT_TRUE(tile(0));

    // The failure arrives while the overlay still shows the earlier rewards, and it closes the
    // whole popup all the same.
    post(msg::MsgUpdatePlayerDailyCumulativeLogin{.success = false});
    frame();
    EXPECT_FALSE(find(popup));
    EXPECT_TRUE(traced({"notify PROBLEM_CLAIMING_REWARD"}));
    // Two kinds of fault are expected here: one for the panel without its script, the other for
    // elements that the bare panel does not contain.
    expectFault("MainPanel\" lacks the script that it needs");
    expectFault("No element");
}

// A dimmer without its script is told of; the calendar opens and closes without it.
TEST_F(CalendarTest, ADimmerWithoutItsScriptIsToldOf)
{
    replaceLayouts(R"(<Popup name="daily_cumulative_login" script="DCL">
        <Element name="Fade"/>
        <Element name="MainPanel"/>
        <Element name="Rewards" template="template_rewards_overlay"/>
      </Popup>)");
    openCalendar();
    expectFault("daily_cumulative_login/Fade\" lacks the script that it needs");
    close();
    frame();
    EXPECT_FALSE(find(popup));
    // The bare main panel brings its own two faults, as in the test before, in addition to the one
    // about the dimmer.
    expectFault("MainPanel\" lacks the script that it needs");
    expectFault("No element");
}

TEST_F(CalendarTest, ARefusedOfferOfDiamondsBringsTheButtonsBack)
{
    openCalendar();
    // Puts the calendar straight into the state in which a collect leaves it, with its buttons
    // hidden, so that the confirmations can be tried without a request.
    act([&] { at(popup).as<DCL>().HideButtons(); });
    // An accepted offer leaves the buttons hidden, and so does the refusal of some other
    // confirmation. Name and answer must both match: just the refused GET_DIAMONDS brings the
    // buttons back.
    post(msg::MsgConfirmationSubmission{"GET_DIAMONDS", true});
    EXPECT_FALSE(buttonShown("CollectButton"));
    post(msg::MsgConfirmationSubmission{"OTHER", false});
    EXPECT_FALSE(buttonShown("CollectButton"));
    post(msg::MsgConfirmationSubmission{"GET_DIAMONDS", false});
    EXPECT_TRUE(buttonShown("CollectButton"));
    EXPECT_TRUE(buttonShown("CloseButton"));
}

TEST_F(CalendarTest, AnAnswerWithoutRewardsRebuildsTheBoardWithoutAReveal)
{
    openCalendar();
    // Seven days taken, as if the host had already counted the collect. The restart lets the
    // calendar open on that state before the empty answer arrives.
    world.dailyLogin.rewardIndex = 7;
    restart(world);
    openCalendar();
    post(msg::MsgUpdatePlayerDailyCumulativeLogin{.success = true});
    frame();
    EXPECT_FALSE(panel("Layout/Reveal").isVisible());
    // The index counts from zero, so with seven days taken index 7 is the eighth piece.
    EXPECT_EQ(mainPanel().targetNode, "piece_08");
}

TEST_F(CalendarTest, TheLastPieceCompletesThePictureAndTheCompletionClosesThePopup)
{
    // Twenty-seven of the 28 days are taken, so the piece at index 27 is the last one and its
    // collect completes the calendar.
    restart(activitiesWorld(), [](World& changed) { changed.dailyLogin.rewardIndex = 27; });
    openCalendar();
    EXPECT_TRUE(mainPanel().isFinalPiece);
    tap(std::string(popup) + "/MainPanel/CollectButton");
    frame();
    wait(5.6);
    EXPECT_EQ(board().getString("animation"), "calendar_complete");
    EXPECT_TRUE(traced({"sound audio/sfx/colossalcalendar_complete.wav"}));
    // An ordinary reveal would show its overlay by 5.6 s. The last piece first turns the board
    // into the finished picture, and the overlay comes within the next 2.5 s.
    EXPECT_FALSE(overlay().isShowing);
    wait(2.5);
    ASSERT_TRUE(overlay().isShowing);
    EXPECT_TRUE(tile(0));
    EXPECT_FALSE(tile(1));
    EXPECT_EQ(at(std::string(popup) + "/Rewards/ClaimInfo/Text").getString("text"), "COLOSSEYE_ACTIVATED");

    wait(2);
    tap(std::string(popup) + "/Rewards/Fade");
    frame();
    // After a completion the closing tap ends the whole popup. After an ordinary day the same tap
    // leads back to the board.
    EXPECT_FALSE(find(popup));
}

// A completion that finds no awakener shows nothing: the popup stays with the buttons that the collect hid, until it is
// closed. One on an island whose theme has no awakening only closes the calendar. Neither wakes anything.
TEST_F(CalendarTest, ACompletionWithoutAnAwakenerOrItsAwakeningWakesNothing)
{
    for (const bool awakener : {false, true}) {
        SCOPED_TRACE(awakener);
        restart(activitiesWorld(), [](World& changed) {
            changed.dailyLogin.rewardIndex = 27;
            changed.islands[1].activeTheme = 7; // a theme without an awakening
        });
        openCalendar();
        tap(std::string(popup) + "/MainPanel/CollectButton");
        frame();
        // The awakener is moved away only after the collect was answered. The flight therefore
        // starts as usual, and the loss is met when the completion wants to show the awakener.
        if (!awakener)
            act([&] { world.structure("awakener").island = 2; });
        // 5.6 + 2.5 = 8.1 s, the time by which a completion's overlay is up in the test before.
        wait(8.1);
        if (awakener) {
            ASSERT_TRUE(overlay().isShowing);
            EXPECT_EQ(at(std::string(popup) + "/Rewards/ClaimInfo/Text").getString("text"), "COLOSSEYE_ACTIVATED");
            wait(2);
            tap(std::string(popup) + "/Rewards/Fade");
        } else {
            EXPECT_FALSE(overlay().isShowing);
            EXPECT_FALSE(shown(std::string(popup) + "/Rewards/RewardsBG/Sprite"));
            EXPECT_FALSE(tile(0));
            // Five more seconds make sure that the overlay is not merely late and that the popup
            // does not close by itself.
            wait(5);
            EXPECT_EQ(topPopupName(), popup);
            for (const char* hidden : {"CollectButton", "CloseButton", "HelpButton", "CatchUpButton"})
                EXPECT_FALSE(buttonShown(hidden)) << hidden;
            // The close button is hidden, but a close request still ends the popup. This is how
            // the player gets out of this state.
            close();
        }
        frame();
        EXPECT_FALSE(find(popup));
        // Waits on after the popup is gone, so that a wake request or a cutscene started with a
        // delay would still be caught.
        wait(3);
        EXPECT_THAT(trace("request setAwakeStatus"), IsEmpty());
        EXPECT_THAT(trace("cutscene"), IsEmpty());
    }
}

TEST_F(CalendarTest, ACloseRequestDuringTheRewardsEndsOnlyTheOverlay)
{
    openCalendar();
    tap(std::string(popup) + "/MainPanel/CollectButton");
    frame();
    wait(5.6);
    ASSERT_TRUE(overlay().isShowing);
    // The same request does two things in turn: while the overlay shows it ends the overlay, and
    // after that it closes the calendar. It takes effect at once, without the wait of about two
    // seconds that a tap needs.
    close();
    EXPECT_TRUE(find(popup));
    EXPECT_FALSE(overlay().isShowing);
    close();
    frame();
    EXPECT_FALSE(find(popup));
}

// A second answer while the first one's piece still flies joins that reveal: the overlay shows what both gave, and a
// completion shows the awakener behind the earlier rewards.
TEST_F(CalendarTest, AnAnswerDuringARevealAddsItsRewardsToThatReveal)
{
    const Reward coins{.type = LootType::Coins, .amount = 100};
    const Reward diamonds{.type = LootType::Diamonds, .amount = 5};
    for (const bool completion : {false, true}) {
        SCOPED_TRACE(completion);
        // Starts afresh for each run, so that the pieces and rewards of the first do not reach the
        // second.
        start();
        openCalendar();
        post(msg::MsgUpdatePlayerDailyCumulativeLogin{.success = true, .rewards = {coins}});
        wait(1);
        post(msg::MsgUpdatePlayerDailyCumulativeLogin{.success = true, .completed = completion, .rewards = {diamonds}});
        // 1 + 4.6 = 5.6 s after the first answer, just past the usual 5.5 s. Had the second answer
        // restarted the flight, the overlay would not be due before 6.5 s and the next check would
        // fail.
        wait(4.6);
        ASSERT_TRUE(overlay().isShowing);
        // The overlay holds two items in both runs. What tells them apart is the note, which plain
        // coins and diamonds do not bring and a completion does.
        EXPECT_EQ(overlay().items.size(), 2u);
        EXPECT_TRUE(tile(1));
        EXPECT_EQ(at(std::string(popup) + "/Rewards/ClaimInfo/Text").isVisible(), completion);
        close();
        frame();
    }
}

// The testers' reveal and an answer's reveal share the one flight, whichever starts first: the answer's rewards reach
// the overlay when the piece has landed, and the test still says when it is done.
TEST_F(CalendarTest, ATestRevealAndAnAnswersRevealShareOneFlight)
{
    // The answer is posted without a tap, and the test reveal below is run by name on the popup,
    // so either can start the flight while the other joins it.
    const auto answer = [&] {
        post(msg::MsgUpdatePlayerDailyCumulativeLogin{.success = true,
                                                      .rewards = {{.type = LootType::Coins, .amount = 100}}});
    };
    const auto test = [&] { act([&] { at(popup).run("DoPuzzleTest"); }); };
    for (const bool testFirst : {false, true}) {
        SCOPED_TRACE(testFirst);
        start();
        openCalendar();
        testFirst ? test() : answer();
        wait(1);
        testFirst ? answer() : test();
        // 1 + 4.4 = 5.4 s from the first start is still too early, and 0.2 s more is past the 5.5
        // s. The second starter thus neither delays the overlay nor brings it forward, in either
        // order.
        wait(4.4);
        EXPECT_FALSE(overlay().isShowing);
        wait(0.2);
        ASSERT_TRUE(overlay().isShowing);
        EXPECT_TRUE(tile(0));
        // Exactly one line: two starts that share a flight must not report its end twice.
        EXPECT_EQ(trace("log done!").size(), 1u);
        close();
        frame();
    }
}

// An answer without rewards while a piece flies leaves the flight and the hidden buttons alone: the board is rebuilt
// when the overlay of the answer's reveal returns to the calendar, or when a test reveal has landed.
TEST_F(CalendarTest, AnAnswerWithoutRewardsDuringARevealRebuildsTheBoardAfterIt)
{
    for (const bool testReveal : {false, true}) {
        SCOPED_TRACE(testReveal);
        restart(activitiesWorld());
        openCalendar();
        if (testReveal)
            act([&] { at(popup).run("DoPuzzleTest"); });
        else
            tap(std::string(popup) + "/MainPanel/CollectButton");
        wait(1);
        // The host has moved on by a day, as after a collect.
        world.dailyLogin.rewardIndex = 7;
        post(msg::MsgUpdatePlayerDailyCumulativeLogin{.success = true});
        frame();
        EXPECT_TRUE(panel("Layout/Reveal").isVisible());
        // The host already counts seven days, yet the target stays at the piece in flight.
        // Rebuilding now would change the target under the running reveal.
        EXPECT_EQ(mainPanel().targetNode, "piece_07");
        // A collect hides the buttons for the length of its reveal, a test reveal leaves them
        // shown. The empty answer must change neither state, so the expected value is testReveal
        // itself.
        EXPECT_EQ(buttonShown("CollectButton"), testReveal);
        EXPECT_EQ(buttonShown("CloseButton"), testReveal);

        wait(4.6);
        EXPECT_FALSE(panel("Layout/Reveal").isVisible());
        // 1 + 4.6 = 5.6 s after the start. The collect's reveal has its overlay open by now, while
        // the test reveal had no rewards to show and is simply over.
        EXPECT_EQ(overlay().isShowing, !testReveal);
        if (!testReveal) {
            // While the overlay is up the rebuild still waits; it happens when the tap returns to
            // the calendar.
            EXPECT_EQ(mainPanel().targetNode, "piece_07");
            wait(2);
            tap(std::string(popup) + "/Rewards/Fade");
        }
        // Both ways end here, so the answer that came during the flight was put off and not lost.
        EXPECT_EQ(mainPanel().targetNode, "piece_08");
        EXPECT_TRUE(buttonShown("CloseButton"));
        close();
        frame();
    }
}

// Without a piece to move (none chosen, or one that the board's animation lacks) the answer reaches the overlay at
// once.
TEST_F(CalendarTest, ARevealWithoutItsPieceGoesStraightToTheOverlay)
{
    for (const std::string_view piece : {"", "piece_lost"}) {
        SCOPED_TRACE(piece);
        start();
        openCalendar();
        // The target is replaced after the calendar has opened, because building the board chooses
        // one and would overwrite a value set earlier.
        act([&] { mainPanel().targetNode = piece; });
        post(msg::MsgUpdatePlayerDailyCumulativeLogin{.success = true,
                                                      .rewards = {{.type = LootType::Coins, .amount = 100}}});
        // Neither a frame nor a wait lies between the answer and this check: without a flight the
        // overlay opens while the message is being handled.
        EXPECT_TRUE(overlay().isShowing);
        EXPECT_FALSE(panel("Layout/Reveal").isVisible());
        EXPECT_TRUE(tile(0));
        close();
        frame();
    }
}

// Every show brings the continue label in a second after the closing tap is accepted, also a show after a hide.
TEST_F(CalendarTest, TheContinueLabelWaitsItsSecondAtEveryShow)
{
    openCalendar();
    const Element label = at(std::string(popup) + "/Rewards/ContinueLabel/Text");
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        // Showing the rewards directly leaves out the flight, so the waits below count from the
        // show itself.
        act([&] { at(popup).as<DCL>().rewards().Show({{.type = LootType::Coins, .amount = 100}}, false); });
        // The two checks bracket the fade-in. The closing tap is accepted at about 2 s and the
        // label starts a second later: at 2.9 s it is still invisible, at 2.9 + 1.2 = 4.1 s it is
        // fully there.
        wait(2.9);
        EXPECT_DOUBLE_EQ(label.getFloat("alpha"), 0);
        wait(1.2);
        EXPECT_DOUBLE_EQ(label.getFloat("alpha"), 1);
        tap(std::string(popup) + "/Rewards/Fade");
        wait(1.1);
        // The hide has to bring the label back to 0. If it stayed at 1, the second round would
        // fail its check at 2.9 s.
        EXPECT_DOUBLE_EQ(label.getFloat("alpha"), 0);
    }
}

// View mode leaves only the board and its decorations; leaving it rebuilds the state, countdown and catch-up included.
TEST_F(CalendarTest, ViewModeShowsOnlyTheBoardUntilItIsLeft)
{
    restart(activitiesWorld(), [](World& changed) {
        // A minute is far longer than this test runs, so the day does not fall due on the way and
        // the collect button stays out of it.
        dueIn(changed, 60'000);
        changed.dailyLogin.catchUpDays = changed.dailyLogin.catchUpDaysUsed + 1;
    });
    openCalendar();
    const std::string view = std::string(popup) + "/ViewButton";
    // The sprite shows what the next tap will do: hide while the panel is shown, show while it is
    // hidden.
    EXPECT_EQ(at(view + "/Sprite").getString("spriteName"), "button_hide_hud");
    tap(view);
    EXPECT_EQ(at(view + "/Sprite").getString("spriteName"), "button_show_hud");
    for (const char* hidden : {"CollectButton", "CloseButton", "HelpButton", "CatchUpButton"})
        EXPECT_FALSE(buttonShown(hidden)) << hidden;
    for (const char* hidden : {"TitleFrame/Sprite", "TitleText/Text", "NextCollectMessage/Text",
                               "NextCollectFrame/Sprite", "CompletedMessage/Text", "CompletedMessageDetails/Text"})
        EXPECT_FALSE(panel(hidden).isVisible()) << hidden;
    EXPECT_TRUE(board().isVisible());
    // The countdown goes on in view mode. A second of it must not bring the message back before
    // the mode is left.
    wait(1);
    EXPECT_FALSE(panel("NextCollectMessage/Text").isVisible());

    tap(view);
    EXPECT_EQ(at(view + "/Sprite").getString("spriteName"), "button_hide_hud");
    EXPECT_TRUE(buttonShown("CatchUpButton"));
    EXPECT_TRUE(buttonShown("CloseButton"));
    EXPECT_TRUE(panel("NextCollectMessage/Text").isVisible());
    EXPECT_FALSE(buttonShown("CollectButton"));
}

// A day's number stands on its piece's middle, shifted by the calendar's offset for that piece and scaled with the
// board; its look follows the piece's name.
TEST_F(CalendarTest, DayNumbersStandOnTheirPiecesInTheirStyle)
{
    World changed = activitiesWorld();
    auto& layers = changed.animationLayers["xml_bin/calendar_01"];
    // Renames the tenth piece in the animation and, at index 9, in the calendar's list. The
    // special look depends on the name alone, so the rectangle is kept.
    auto special = layers.extract("piece_10");
    special.key() = "piece_special_10";
    layers.insert(std::move(special));
    changed.calendars[1].rewardLayers[9] = "piece_special_10";
    restart(changed);
    openCalendar();
    const double hud = world.metrics.hudScale;
    const Point scale = board().scale();
    struct Case {
        const char* layer;
        Point shift; // the plant calendar's
        Color color;
        double size;
        const char* day;
    };
    // The plain number is grey at a quarter of the HUD scale; the special one is green and half as
    // large again, 0.375 against 0.25.
    const Case cases[] = {
        {"piece_08", {0, 8}, {0.45, 0.45, 0.45}, 0.25 * hud, "8"},
        {"piece_special_10", {0, 0}, {0.34, 0.72, 0}, 0.375 * hud, "10"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.layer);
        const Rect piece = world.animationLayers.at("xml_bin/calendar_01").at(each.layer);
        const Element label = number(each.layer);
        ASSERT_TRUE(label);
        // Offset and half the width are added in the board's own units and scaled afterwards. A
        // piece at x 100 and 40 wide, with no shift and a scale of 0.5, gets its number at (100 +
        // 0 + 20) * 0.5 = 60.
        EXPECT_DOUBLE_EQ(label.getFloat("xOffset"), (piece.x + each.shift.x + piece.width / 2) * scale.x);
        EXPECT_DOUBLE_EQ(label.getFloat("yOffset"), (piece.y + each.shift.y + piece.height / 2) * scale.y);
        const Element text = label["Number"];
        EXPECT_EQ(text.getString("text"), each.day);
        EXPECT_EQ(text.color(), each.color);
        EXPECT_DOUBLE_EQ(text.getFloat("size"), each.size);
        EXPECT_EQ(programOf(std::string(popup) + "/MainPanel/Layout/" + each.layer + "_number/Number"), "");
    }
}

// The calendar's overlay: its own backdrop and additive pattern, the market's claim note, and a row of its own tiles
// about the middle, each tile's icon flight starting at its centre.
TEST_F(CalendarTest, TheRewardsOverlayShowsItsTilesInACentredRowOnItsOwnBackdrop)
{
    openCalendar();
    const std::string rewards = std::string(popup) + "/Rewards";
    EXPECT_EQ(at(rewards + "/RewardsBG/Sprite").getString("spriteName"), "gfx/menu/gradient_bg_colosseye");
    const Element pattern = at(rewards + "/RewardsBG/Pattern");
    EXPECT_EQ(pattern.getString("spriteName"), "gfx/menu/bg_symbols_colosseye");
    EXPECT_EQ(pattern.getInt("additive"), 1);

    act([&] {
        at(popup).as<DCL>().rewards().Show(
            {{.type = LootType::Coins, .amount = 100}, {.type = LootType::Costume, .id = 301, .amount = 1}}, false);
    });
    wait(1);
    // The pattern stops at 0.8 while the backdrop in front of this check has reached its full 1,
    // so the two do not share one target.
    EXPECT_DOUBLE_EQ(pattern.getFloat("alpha"), 0.8);
    EXPECT_DOUBLE_EQ(at(rewards + "/RewardsBG/Sprite").getFloat("alpha"), 1);
    const Element note = at(rewards + "/ClaimInfo/Text");
    EXPECT_TRUE(note.isVisible());
    EXPECT_EQ(note.getString("text"), "CLAIM_REWARDS_FROM_MARKET");
    EXPECT_THAT(trace("sound audio/sfx/level_up_player.wav"), IsEmpty());

    const Element first = tile(0);
    const Element second = tile(1);
    ASSERT_TRUE(first && second);
    // The row is centred by its total width, whatever the single tiles measure. Widths of 80 and
    // 120 make 200: the first tile starts at -100, the second at -100 + 80 = -20, and the row ends
    // at 100.
    const double total = first.width() + second.width();
    EXPECT_NEAR(first.getFloat("xOffset"), -total / 2, 1);
    EXPECT_NEAR(second.getFloat("xOffset"), -total / 2 + first.width(), 1);
    EXPECT_NEAR(first.getFloat("yOffset"), -16 * world.metrics.hudScale, 1e-9);
    // The tiles touch without a gap or an overlap, within the one unit that the positions may be
    // off.
    EXPECT_NEAR(first.rect().right(), second.x(), 1);
    const Rect box = second.rect();
    EXPECT_DOUBLE_EQ(second["RewardParticle"].getFloat("xOffset"), box.x + box.width / 2);
    EXPECT_DOUBLE_EQ(second["RewardParticle"].getFloat("yOffset"), box.y + box.height / 2);
}

// The evolution tile's earlier stage covers the new one for a second, then fades out over two, under the overlay's own
// fade.
TEST_F(CalendarTest, TheEvolutionTilesEarlierStageFadesOutAfterASecond)
{
    // The rewards passed below are just coins. It is this index, a stage change after seven days,
    // that puts the evolution tile in slot 0 before them.
    restart(activitiesWorld(), [](World& changed) { changed.dailyLogin.rewardIndex = 7; });
    openCalendar();
    act([&] { at(popup).as<DCL>().rewards().Show({{.type = LootType::Coins, .amount = 100}}, false); });
    const Element earlier = tile(0)["AnimPre"]["Sprite"];
    const Element later = tile(0)["AnimPost"]["Sprite"];
    EXPECT_EQ(earlier.offset(), (Point{0, 36 * world.metrics.menuScaleX}));
    // The checks fall at 0.9 s, 2.0 s and 3.1 s. The fade runs from 1 s to 3 s, so they see the
    // earlier stage untouched, half-way and gone.
    wait(0.9);
    EXPECT_DOUBLE_EQ(earlier.getFloat("alpha"), 1);
    EXPECT_DOUBLE_EQ(later.getFloat("alpha"), 1);
    wait(1.1);
    EXPECT_GT(earlier.getFloat("alpha"), 0);
    EXPECT_LT(earlier.getFloat("alpha"), 1);
    wait(1.1);
    EXPECT_DOUBLE_EQ(earlier.getFloat("alpha"), 0);
    // The new stage stays at full strength throughout: it is uncovered, not faded in against the
    // old one.
    EXPECT_DOUBLE_EQ(later.getFloat("alpha"), 1);
}

// The first visit says so; the testers' panel stays only in QA and debug builds.
TEST_F(CalendarTest, TheFirstVisitIsAnnouncedAndTheTestPanelStaysOnlyForTesters)
{
    struct Case {
        bool qa;
        bool debug;
        bool firstVisit;
    };
    // QA and debug are tried one at a time, so either flag alone has to keep the panel, and the
    // run with neither has to lose it.
    for (const Case& each : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << each.qa << each.debug);
        restart(activitiesWorld(), nullptr);
        world.build.qa = each.qa;
        world.build.debug = each.debug;
        // The notice depends on this quest being in the world when the calendar opens. The two
        // runs without it must send none.
        if (each.firstVisit)
            world.quests[QuestId{900}] = {.quest = {.id = QuestId{900}, .name = "FIRST_COLOSSAL_CALENDAR_VISIT"}};
        openCalendar();
        EXPECT_EQ(bool(find(std::string(popup) + "/QA_TestPanel")), each.qa || each.debug);
        EXPECT_EQ(trace("notify FIRST_COLOSSAL_CALENDAR_VISIT").size(), each.firstVisit ? 1u : 0u);
        close();
    }
}

TEST_F(CalendarTest, TheTestPanelStepsThroughCalendarsThatExist)
{
    world.build.qa = true;
    restart(world, [](World& changed) { changed.dailyLogin.rewardIndex = 27; });
    openCalendar();
    const std::string label = std::string(popup) + "/QA_TestPanel/Info/Label";
    // The panel counts from one, so index 27 reads as day 28.
    EXPECT_EQ(at(label).getString("text"), "Day\n28/28");
    tap(std::string(popup) + "/QA_TestPanel/Up");
    // Stepping up from a calendar's last day goes to the first day of the next one, which here has
    // two days.
    EXPECT_EQ(at(label).getString("text"), "Day\n1/2");
    tap(std::string(popup) + "/QA_TestPanel/Up");
    tap(std::string(popup) + "/QA_TestPanel/Up");
    // The first of the two taps leads to day 2. The second finds no further calendar and has to
    // stay where it is instead of naming one that does not exist.
    EXPECT_EQ(at(label).getString("text"), "Day\n2/2");
    tap(std::string(popup) + "/QA_TestPanel/Info");
    // The request carries the calendar's number and the day counted from zero, so day 2 of
    // calendar 2 is sent as "2 1".
    EXPECT_TRUE(traced({"request resetDailyLogin 2 1"}));
}

TEST_F(CalendarTest, TheBadgeShowsWhileTheIslandsCalendarHasSomethingToTake)
{
    // The player must be on the island's calendar, number 1 here, and have either a day that is
    // due or a catch-up day left. The last row has both of these but another calendar, and shows
    // no badge.
    const struct {
        const char* name;
        std::int64_t dueIn;
        int catchUpLeft;
        int playerCalendar;
        bool shown;
    } cases[] = {
        {"a catch-up day left", 60'000, 1, 1, true},
        {"waiting with none left", 60'000, 0, 1, false},
        {"due", -1, 0, 1, true},
        {"due exactly now", 0, 0, 1, false},
        {"another calendar", -1, 1, 2, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        restart(activitiesWorld(), nullptr);
        // The due time must lie strictly in the past: one millisecond ago shows the badge, exactly
        // now does not.
        world.dailyLogin.nextCollectMilliseconds = world.startMilliseconds + row.dueIn;
        world.dailyLogin.catchUpDays = world.dailyLogin.catchUpDaysUsed + row.catchUpLeft;
        world.dailyLogin.calendarId = row.playerCalendar;
        world.objects["awakener"].context = "AWAKENER";
        // The changes were made on the running world; this second restart starts the game with
        // them before the awakener is selected.
        restart(world);
        select("awakener");
        EXPECT_EQ(shown("btn_calendar/attachedTemplate/Sprite"), row.shown);
    }
}

TEST_F(CalendarTest, ACatchUpSellsAnEarlyCollectAndHidesTheCalendarsButtons)
{
    restart(activitiesWorld(), [](World& changed) {
        dueIn(changed, 60'000);
        changed.dailyLogin.catchUpDays = 5;
        changed.catchUpMaxDays = 5;
        // Without diamonds the purchase cannot simply go through, and the offer to get some
        // appears, which the test refuses further down.
        changed.balances[Currency::Diamonds] = 0;
    });
    openCalendar();
    tap(std::string(popup) + "/MainPanel/CatchUpButton");
    frame();
    const std::string catchUp = "daily_cumulative_login_catchup";
    ASSERT_EQ(topPopupName(), catchUp);
    // Two of the five days are already used, which leaves 5 - 2 = 3. The price checked next is the
    // base cost plus 2.
    EXPECT_EQ(at(catchUp + "/BG/Contents/Text").getString("text"), "3 of 5 catch-up days left");
    EXPECT_EQ(at(catchUp + "/BG/CatchUp/BuyPrice/Text").getString("text"), std::to_string(world.catchUpBaseCost + 2));

    tap(catchUp + "/BG/CatchUp/BuyButton");
    // A catch-up uses the same request as a due day, with the price shown on the popup in place of
    // the 0.
    EXPECT_TRUE(traced({"request collectDailyLogin " + std::to_string(world.catchUpBaseCost + 2)}));
    EXPECT_FALSE(find(catchUp));
    EXPECT_FALSE(buttonShown("CollectButton"));
    EXPECT_FALSE(buttonShown("CloseButton"));
    // Short of diamonds: the offer is refused, and the buttons come back.
    answer(false);
    // No day was collected and the countdown still runs, so the catch-up button returns together
    // with the close button and the player can try again.
    EXPECT_TRUE(buttonShown("CloseButton"));
    EXPECT_TRUE(buttonShown("CatchUpButton"));
}

} // namespace
