/*
 * Checks the handlers behind everything that takes time on an island: speed-ups, closing and
 * opening the process menus, and the bars of the crucible, synthesizer, nucleus, attuner,
 * titansoul and awakener. Most tests are tables whose rows change the world, enter or select, run
 * a handler and compare the trace of host calls. A handler is either run by name on the bar or
 * reached through a tap, and taps matter where a locked button must still answer. Rows share one
 * world unless a test replaces it, so each loop resets what the row before has left.
 */
#include "menus/island/ContextBar.h"
#include "support/ScreenTest.h"

namespace {

using Ids = std::vector<std::string>;

// Structures that a test needs beyond the base world, such as the crucible or the awakener, are
// added by that test with addStructure.
class TimedProcessesTest : public ScreenTest {
protected:
    // Goes past the buttons, so a handler can be checked in a context whose bar has no button for
    // it.
    void run(std::string_view handler)
    {
        act([&] { at("ContextBar").run(Name(handler)); });
    }

    // Selects an object without running its context's own oninit.
    void selectIn(const std::string& label, std::string_view context)
    {
        world.selected = label;
        enter(context);
    }

    // A locked button looks disabled but can still be tapped, to tell the player why. All three
    // conditions are needed: without canTap a button that is dead or covered would pass as locked
    // too.
    bool isLocked(std::string_view id)
    {
        return !at(id).isEnabled() && !at(id).getBool("ReactToTouches") && canTap(id);
    }
};

// How far a process has run: time that costs diamonds, time that the host gives away, or none.
enum class Left { Priced, Free, None };

TEST_F(TimedProcessesTest, EverySpeedUpPromptsOrFinishesAsItsRowSays)
{
    // Training is not a Process: its time is kept on the monster and not on a structure. The empty
    // optional marks these rows and selects the other way of setting them up.
    constexpr auto training = std::nullopt;
    const struct {
        const char* handler;
        const char* prompt;
        std::optional<Process> process;
        bool video;
        bool egg;
        const char* otherwise; // what happens when no prompt is due
    } rows[] = {
        {"speed_up_object", "BUILD_OBJECT_SPEEDUP SPEED_UP_BUILD_OBJECT", Process::Building, false, false, nullptr},
        {"speed_up_object_video", "BUILD_OBJECT_SPEEDUP_VIDEO SPEED_UP_BUILD_OBJECT_VIDEO", Process::Building, true,
         false, nullptr},
        {"finish_remove_object", "DESTROY_OBSTACLE_SPEEDUP SPEED_UP_DESTROY_OBSTACLE", Process::ObstacleRemoval, false,
         false, nullptr},
        {"finish_remove_object_video", "DESTROY_OBSTACLE_SPEEDUP_VIDEO SPEED_UP_DESTROY_OBSTACLE_VIDEO",
         Process::ObstacleRemoval, true, false, nullptr},
        {"speed_up_buddy", "FUZE_SPEEDUP SPEED_UP_GLOWBES", Process::Fuzing, false, false, nullptr},
        {"speed_up_buddy_video", "FUZE_SPEEDUP_VIDEO SPEED_UP_GLOWBES_VIDEO", Process::Fuzing, true, false, nullptr},
        {"hatch_monster", "HATCH_EGG_SPEEDUP SPEED_UP_HATCH_EGG", Process::Hatching, false, true, nullptr},
        {"hatch_monster_video", "HATCH_EGG_SPEEDUP_VIDEO SPEED_UP_HATCH_EGG_VIDEO", Process::Hatching, true, true,
         nullptr},
        {"finish_breeding", "FINISH_BREEDING_SPEEDUP SPEED_UP_BREEDING", Process::Breeding, false, false,
         "request finish breeding"},
        {"finish_breeding_video", "FINISH_BREEDING_SPEEDUP_VIDEO SPEED_UP_BREEDING_VIDEO", Process::Breeding, true,
         false, "request finish breeding"},
        {"finish_baking", "FINISH_BAKING_SPEEDUP SPEED_UP_BAKING", Process::Baking, false, false,
         "request finish baking"},
        {"finish_baking_video", "FINISH_BAKING_SPEEDUP_VIDEO SPEED_UP_BAKING_VIDEO", Process::Baking, true, false,
         "request finish baking"},
        {"speedup_cruc_evolving", "AMBER_EVOLVE_SPEEDUP SPEED_UP_AMBER_EVOLVE", Process::Evolving, false, true,
         nullptr},
        {"speedup_cruc_evolving_video", "AMBER_EVOLVE_SPEEDUP_VIDEO SPEED_UP_AMBER_EVOLVE_VIDEO", Process::Evolving,
         true, true, nullptr},
        {"finish_attuning", "FINISH_ATTUNING_SPEEDUP SPEED_UP_ATTUNING", Process::Attuning, false, false,
         "request finish attuning"},
        {"attuning_speedup_video", "ATTUNING_SPEEDUP_VIDEO SPEED_UP_ATTUNING_VIDEO", Process::Attuning, true, false,
         nullptr},
        {"finish_synthesizing", "FINISH_SYNTHESIZING_SPEEDUP SPEED_UP_SYNTHESIZING", Process::Synthesizing, false,
         false, nullptr},
        {"synthesizing_speedup_video", "SYNTHESIZING_SPEEDUP_VIDEO SPEED_UP_SYNTHESIZING_VIDEO", Process::Synthesizing,
         true, false, nullptr},
        {"complete_training", "FINISH_TRAINING_SPEEDUP SPEED_UP_TRAINING", training, false, false,
         "request finishTraining 1002 false"},
        {"complete_training_from_placeholder", "FINISH_TRAINING_SPEEDUP SPEED_UP_TRAINING", training, false, false,
         nullptr},
        {"complete_training_from_placeholder_video", "FINISH_TRAINING_SPEEDUP_VIDEO SPEED_UP_TRAINING_VIDEO", training,
         true, false, nullptr},
    };
    // Training is offered while seconds remain, whatever they cost.
    world.freeSeconds = 100;
    // Shown in the prompts of the egg rows, where the image and the path of its resource follow
    // the seconds.
    world.eggImage = "egg_rare";
    // The gym's own trainee is a different monster from the selected one, so a handler that asks
    // the wrong monster is found out.
    world.gymMonster = world.monster("drizzle").id;

    // Each handler runs three times: with time that has a price, with time inside the free limit,
    // and with none left.
    for (const auto& row : rows) {
        for (const Left left : {Left::Priced, Left::Free, Left::None}) {
            SCOPED_TRACE(std::string(row.handler) + " left " + std::to_string(static_cast<int>(left)));
            // The free limit is 100 seconds, so 900 lies above it, 60 lies within it, and 0 means
            // that the process is done.
            const double seconds = left == Left::Priced ? 900 : left == Left::Free ? 60 : 0;
            // Wipes the process and the time of the row before and keeps only the structure. The
            // initializer is complete before the assignment, so the old structure is still there
            // to be read.
            world.object("bakery") = {.context = "BLANK", .structure = world.object("bakery").structure};
            if (row.process) {
                world.object("bakery").process = row.process;
                world.object("bakery").secondsLeft = seconds;
                world.selected = "bakery";
            } else {
                // Only the row's own trainee has time left: the gym's chosen one, or the selected one.
                const bool fromGym = std::string_view(row.handler) == "complete_training";
                // One of the two has the time and the other has zero. For complete_training with
                // 900 seconds drizzle gets 900 and mossback 0; for the placeholder handlers it is
                // the other way round.
                world.monster("mossback").trainingSecondsLeft = fromGym ? 0 : seconds;
                world.monster("drizzle").trainingSecondsLeft = fromGym ? seconds : 0;
                world.selected = "mossback";
            }
            // Also undoes the change of context that complete_training makes when no prompt is
            // due.
            enter("BLANK");
            clearTrace();
            run(row.handler);

            // Priced time always asks. Free time asks for a video or for training, but not for a
            // process paid in diamonds: with 60 seconds left speed_up_object_video prompts and
            // speed_up_object does not.
            const bool due = left == Left::Priced || (left == Left::Free && (row.video || !row.process));
            const std::string mode = row.video ? " video " : " diamonds ";
            const std::string egg = row.egg ? " egg_rare xml_resources/egg_rare.xml" : "";
            if (due) {
                // The line is put together from prompt, mode, seconds and egg. For hatch_monster
                // with 900 seconds it reads "speedup HATCH_EGG_SPEEDUP SPEED_UP_HATCH_EGG diamonds
                // 900 egg_rare xml_resources/egg_rare.xml".
                EXPECT_THAT(trace("speedup"), ElementsAre("speedup " + std::string(row.prompt) + mode +
                                                          std::to_string(static_cast<int>(seconds)) + egg));
                EXPECT_THAT(trace("request"), IsEmpty());
            } else {
                EXPECT_THAT(trace("speedup"), IsEmpty());
                // A row without an alternative expects an empty list, so a request that nobody
                // asked for fails as well.
                EXPECT_THAT(trace("request"), row.otherwise ? Ids{row.otherwise} : Ids{});
            }
            // The new context is looked at one frame later, which gives a change that was asked
            // for by the handler time to happen.
            frame();
            // Of all the handlers, complete_training alone leaves its context, and only when it
            // has finished the training without a prompt.
            const bool toGym = !due && std::string_view(row.handler) == "complete_training";
            EXPECT_EQ(context(), toGym ? "BATTLE_GYM_INVENTORY" : "BLANK");
        }
    }
}

// The video is locked by a low level or a missing placement but not by the tutorial. On the gold
// island it is hidden and still counts as enabled, so the two are compared separately.
TEST_F(TimedProcessesTest, AnUpgradingCastleKeepsItsMuteAndGatesItsVideoWithoutTheTutorial)
{
    world.addStructure("castle", EntityKind::Castle, "CASTLE_UPGRADING");
    const struct {
        void (*change)(World&);
        Ids hidden;
        bool videoEnabled;
        const char* muteHandler;
    } cases[] = {
        {[](World&) {}, {}, true, "mute_object"},
        {[](World& w) { w.structure("castle").muted = true; }, {}, true, "unmute_object"},
        {[](World& w) { w.structure("castle").canMute = false; }, {"btn_mute"}, true, "mute_object"},
        {[](World& w) { w.currentIsland = goldIslandId; }, {"btn_reduceTime", "btn_play"}, true, "mute_object"},
        {[](World& w) { w.player.level = 3; }, {}, false, "mute_object"},
        {[](World& w) { w.unavailablePlacements = {"speed_up_video"}; }, {}, false, "mute_object"},
        {[](World& w) { w.tutorial.disablesExtraFeatures = true; }, {}, true, "mute_object"},
    };
    for (const auto& row : cases) {
        world = homeWorld();
        world.addStructure("castle", EntityKind::Castle, "CASTLE_UPGRADING");
        row.change(world);
        start();
        // Starting the screen may leave entries of its own, and the check on the HUD request below
        // is meant for the selection alone.
        clearTrace();
        select("castle");
        Ids hidden;
        // The hidden ids are gathered in this order, so a row must list them in the same order to
        // match.
        for (const char* id : {"btn_speedup", "btn_reduceTime", "btn_mute", "btn_play"}) {
            if (!at(id).isVisible())
                hidden.push_back(id);
        }
        EXPECT_EQ(hidden, row.hidden);
        EXPECT_EQ(at("btn_reduceTime").isEnabled(), row.videoEnabled);
        EXPECT_EQ(host().contexts.buttonLook("btn_mute").handler, row.muteHandler);
        // The request to refresh the HUD is missing in exactly one row, the castle that cannot be
        // muted.
        EXPECT_EQ(traced({"request refreshStructureHud"}), row.hidden != Ids{"btn_mute"});
    }
}

TEST_F(TimedProcessesTest, RebakingAsksWithTheCountAndThePriceOrTellsWhyNot)
{
    world.availableBakeries = 2;
    world.rebakePrice = 1234;
    select("bakery");
    run("rebake");
    // The price is grouped for reading: 1234 appears as "1,234" in the question.
    EXPECT_TRUE(traced({"confirm REBAKERY_PURCHASE Bake again in 2 bakeries for 1,234 diamonds?"}));

    // Either number alone blocks the rebake: no bakery at a valid price, or two bakeries without a
    // price.
    for (const auto& [bakeries, price] : {std::pair{0, 1234}, {2, 0}}) {
        world.availableBakeries = bakeries;
        world.rebakePrice = price;
        clearTrace();
        run("rebake");
        EXPECT_THAT(trace("notify"), ElementsAre("notify REBAKE_UNAVAILABLE"));
        EXPECT_THAT(trace("confirm"), IsEmpty());
    }
}

// Each handler has a fixed place to go, apart from cancel_update, which follows the return
// context.
TEST_F(TimedProcessesTest, EachCloseLeavesForItsOwnContext)
{
    world.addStructure("crucible", EntityKind::Crucible, "CRUCIBLE");
    const struct {
        const char* from;
        const char* handler;
        const char* to;
        bool warpMode; // after the close
        const char* request;
    } cases[] = {
        {"WARP_TIME_MENU", "close_warp_time", "TIME_MACHINE", false, "request setTimeWarp off"},
        {"WARP_TIME_MENU", "close_save_warp", "TIME_MACHINE", true, "request saveWarpSpeed"},
        {"GET_IT_NOW", "close_get_now", "DEFAULT", true, "request deselect"},
        {"UPDATE", "cancel_update", "BATTLE_HOTEL", true, nullptr},
        {"RETRY_BREED", "cancel_breeding", "BREEDING_IDLE", true, nullptr},
        {"CRUCIBLE_MENU", "close_crucible_menu", "CRUCIBLE", true, nullptr},
        {"ATTUNING_MENU", "close_attuning_menu", "ATTUNER", true, nullptr},
        {"SYNTHESIZING_MENU", "close_synthesizing_menu", "SYNTHESIZER", true, nullptr},
        {"NUCLEUS_MENU", "close_nucleus_menu", "NUCLEUS", true, nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.handler);
        // Switched on again for every row, so that close_warp_time can be seen turning it off and
        // the others can be seen leaving it alone.
        world.timeWarp = true;
        world.selected = "crucible";
        // A context that just one row should reach. A close that went by the return context by
        // mistake would end up here and fail.
        host().contexts.setReturnContext("BATTLE_HOTEL");
        enter(row.from);
        // Opened after the context, so it lies above any popup that the context has pushed. Each
        // handler must close whatever is on top, and the same name can be expected in every row.
        open("nucleus");
        clearTrace();
        run(row.handler);
        EXPECT_EQ(context(), row.to);
        EXPECT_TRUE(traced({"close nucleus"}));
        EXPECT_EQ(world.timeWarp, row.warpMode);
        if (row.request) {
            EXPECT_TRUE(traced({row.request}));
        }
        // Takes away a popup that entering the context may have left below, so that popups do not
        // pile up over the rows.
        close();
    }

    // Without a selection the crucible's menu goes to the default bar.
    world.selected.clear();
    enter("CRUCIBLE_MENU");
    // The crucible's bar makes sense only with a crucible selected, so the close needs another way
    // out.
    run("close_crucible_menu");
    EXPECT_EQ(context(), "DEFAULT");
}

// The opener is run from the crucible's bar in each row, and the context and the popup on top are
// compared with the table.
TEST_F(TimedProcessesTest, TheMenuContextsPushTheirPopupsOnce)
{
    world.addStructure("crucible", EntityKind::Crucible, "CRUCIBLE");
    world.selected = "crucible";
    const struct {
        const char* opener;
        const char* context;
        const char* popup;
    } cases[] = {
        {"goto_retry_breed", "RETRY_BREED", "popup_retry_breed"},
        {"open_bake_menu", "BAKE_MENU", "bakery"},
        {"open_warp_time_menu", "WARP_TIME_MENU", "warp_popup"},
        {"goto_retry_crucible", "RETRY_CRUCIBLE", "popup_retry_evolve"},
        {"open_attune_menu", "ATTUNING_MENU", "attuning"},
        {"open_synthesizing_menu", "SYNTHESIZING_MENU", "synthesizing"},
        {"open_nucleus_menu", "NUCLEUS_MENU", "nucleus"},
        {"soul_link_menu", "SOUL_LINK_MENU", "soul_link"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.opener);
        enter("CRUCIBLE");
        run(row.opener);
        EXPECT_EQ(context(), row.context);
        EXPECT_EQ(topPopupName(), row.popup);
        // Entering the same context a second time is the real test: the count of two stands for
        // the root menu and one popup, so a second push would make it three.
        enter(row.context);
        EXPECT_EQ(engine().popups.count(), 2U);
        close();
        wait(0.7); // a rising popup slides down first
    }
    // The test never sets this itself; opening the warp menu has switched it on.
    EXPECT_TRUE(world.timeWarp);
}

TEST_F(TimedProcessesTest, TheBakeMenuFollowsTheTutorialsBackButton)
{
    // Has to be set before the context is entered, since the close button is fitted to the
    // tutorial when the bar is set up.
    world.tutorial.disablesBackButton = true;
    enter("BAKE_MENU");
    EXPECT_FALSE(canTap("btn_close"));
}

// The rows go from a crucible that is not fully unlocked, which hides all three buttons, to one
// with heat and offers. Four heat levels change the evolve image, three do not. If a sale and a
// promotion run together, the sale's tag wins.
TEST_F(TimedProcessesTest, TheCrucibleBarFollowsItsHeatLevelsAndOffers)
{
    world.addStructure("crucible", EntityKind::Crucible, "CRUCIBLE");
    const struct {
        CrucibleState crucible;
        bool freeUpgrade;
        Ids hidden;
        bool retrieveLocked;
        const char* evolveImage;
        const char* tag; // the evolve tag's sprite, or null when it is hidden
    } cases[] = {
        {{}, false, {"btn_evolve", "btn_retrieve", "btn_upgrade"}, false, "button_evolve", nullptr},
        {{.fullyUnlocked = true, .heatLevels = 3}, false, {}, true, "button_evolve", nullptr},
        {{.fullyUnlocked = true, .hasHeat = true, .heatLevels = 4},
         true,
         {"btn_upgrade"},
         false,
         "button_evolve_both",
         nullptr},
        {{.fullyUnlocked = true, .hasHeat = true, .evolutionPromoted = true}, false, {}, false, "button_evolve", "tag"},
        {{.fullyUnlocked = true, .hasHeat = true, .evolutionOnSale = true, .evolutionPromoted = true},
         false,
         {},
         false,
         "button_evolve",
         "sale_tag_updated_taller"},
    };
    for (const auto& row : cases) {
        world.crucible = row.crucible;
        // A free upgrade hides the upgrade button, as on the other structures.
        world.structure("crucible").upgradeIsFree = row.freeUpgrade;
        clearTrace();
        select("crucible");
        Ids hidden;
        for (const char* id : {"btn_evolve", "btn_retrieve", "btn_upgrade"}) {
            if (!at(id).isVisible())
                hidden.push_back(id);
        }
        EXPECT_EQ(hidden, row.hidden);
        // Without heat the retrieve button stays in sight but is locked; in the first row it is
        // hidden, which does not count as locked.
        EXPECT_EQ(isLocked("btn_retrieve"), row.retrieveLocked);
        // The tutorial check is asked for just when there is heat, whichever buttons are shown.
        EXPECT_EQ(traced({"request runCrucibleTutorialCheck"}), row.crucible.hasHeat);
        EXPECT_EQ(at("btn_evolve/ButtonImage").getString("spriteName"), row.evolveImage);
        EXPECT_EQ(shown("btn_evolve/attachedTemplate"), row.tag != nullptr);
        if (row.tag) {
            EXPECT_EQ(at("btn_evolve/attachedTemplate/Tag").getString("spriteName"), row.tag);
        }
    }
    // Belongs to the last row, whose sale is still on the bar.
    EXPECT_EQ(at("btn_evolve/attachedTemplate/Text").getString("text"), "SALE");

    // The last row has heat, so the first tap gives it up. The second finds none and tells the
    // player so, although the test has changed nothing in between.
    tap("btn_retrieve");
    EXPECT_TRUE(traced({"request dissipateHeat"}));
    tap("btn_retrieve");
    EXPECT_TRUE(traced({"notify NO_HEAT_TO_RETRIEVE"}));
}

// The checks come in a fixed order: the crucible's own error, then the keys, then the relics. The
// first row is short of both and still reports the error. Having exactly the cost is enough: 5
// keys and 12 relics open the menu, while 4 or 11 lead to an offer.
TEST_F(TimedProcessesTest, TheCrucibleMenuOpensOnlyPastItsCheckAndItsCosts)
{
    world.addStructure("crucible", EntityKind::Crucible, "CRUCIBLE");
    world.crucible = {.fullyUnlocked = true, .hasHeat = true, .keyCost = 5, .relicCost = 12};
    const struct {
        const char* error;
        std::int64_t keys;
        std::int64_t relics;
        const char* outcome;
    } cases[] = {
        {"CRUCIBLE_BUSY", 0, 0, "notify CRUCIBLE_BUSY"},
        {"", 4, 12, "confirm GET_KEYS The crucible needs 5 keys."},
        {"", 5, 11, "confirm GET_RELICS The crucible needs 12 relics."},
        {"", 5, 12, "context CRUCIBLE_MENU"},
    };
    for (const auto& row : cases) {
        world.crucibleError = row.error;
        world.balances[Currency::Keys] = row.keys;
        world.balances[Currency::Relics] = row.relics;
        select("crucible");
        // Cleared after the selection, so the outcome can come from the tap alone.
        clearTrace();
        tap("btn_evolve");
        EXPECT_TRUE(traced({row.outcome})) << row.outcome;
        // The row that gets through leaves the menu open and has to close it. The others leave a
        // dialog, and answering no keeps them from going on to buy anything.
        if (std::string_view(row.outcome).starts_with("context"))
            close();
        else
            answer(false);
    }

    // The menu's retry and test buttons.
    world.crucible.offersRetry = false;
    enter("CRUCIBLE_MENU");
    // The two buttons go away in different ways: retry is locked in place, while the test button
    // is not shown at all outside a tester's build.
    EXPECT_FALSE(at("btn_retry").isEnabled());
    EXPECT_FALSE(at("btn_evolvetest").isVisible());
    world.build.qa = true;
    world.crucible.offersRetry = true;
    // Both flags were changed after the bar was set up, so the menu is entered again.
    enter("CRUCIBLE_MENU");
    EXPECT_TRUE(at("btn_retry").isEnabled());
    tap("btn_evolvetest");
    EXPECT_TRUE(traced({"request testCrucibleEvolution"}));
}

// The test handlers take their input from the popup: the genes from a handler of it, the monster
// from one of its values. The test supplies both itself, so it does not depend on what the popup
// would choose.
TEST_F(TimedProcessesTest, TheSynthesizerAsksItsPopupAndGatesItsTests)
{
    world.canRepeatSynthesis = false;
    enter("SYNTHESIZING_MENU");
    EXPECT_FALSE(at("btn_retry").isEnabled());
    EXPECT_FALSE(at("btn_synthtest").isVisible());
    EXPECT_FALSE(at("btn_synthtest_mercy").isVisible());

    world.build.testBreedButtons = true;
    world.canRepeatSynthesis = true;
    enter("SYNTHESIZING_MENU");
    // An assertion that ends the test, because the following lines put their handlers on whatever
    // popup is on top.
    ASSERT_EQ(topPopupName(), "synthesizing");
    const Element popup = layer().element(engine().popups.fromTop(0));
    popup.setHandler("getGenesForSynthesis", [] { return std::string("BD"); });
    popup.setHandler("ShowRetry", [this] { host().log("ran ShowRetry"); });
    popup.setInt("selectedMonsterId", 1002);
    // Genes, monster and mode end up in the request in this order: "BD", 1002 and then "plain" or
    // "mercy".
    tap("btn_synthtest");
    tap("btn_synthtest_mercy");
    tap("btn_retry");
    EXPECT_TRUE(
        traced({"request testSynthesis BD 1002 plain", "request testSynthesis BD 1002 mercy", "log ran ShowRetry"}));

    // With another popup on top, neither the tests nor the retry reach it.
    open("nucleus");
    clearTrace();
    // Run by name, because the buttons lie under the other popup. The empty trace shows that the
    // handlers look at which popup is on top before they act.
    run("test_synthesis");
    run("goto_retry_synthesis");
    EXPECT_THAT(trace(), IsEmpty());
}

TEST_F(TimedProcessesTest, TheNucleusAndTheAttunerGateTheirButtons)
{
    world.addStructure("nucleus", EntityKind::Nucleus, "NUCLEUS");
    world.addStructure("attuner", EntityKind::Attuner, "ATTUNER_ATTUNING");
    // The bar for attuning needs a running process with time left, so both are set before the
    // attuner is selected.
    world.object("attuner").process = Process::Attuning;
    world.object("attuner").secondsLeft = 600;
    world.structure("nucleus").upgradeIsFree = true;
    select("nucleus");
    EXPECT_FALSE(at("btn_upgrade").isVisible());
    EXPECT_FALSE(at("btn_nucleustest").isVisible());
    world.build.testBreedButtons = true;
    // Selecting again builds the bar with the new flag, which brings the test button into view.
    select("nucleus");
    tap("btn_nucleustest");
    EXPECT_TRUE(traced({"request testNucleus"}));

    // The tutorial does not lock this video, but a low level does. The tutorial flag stays on for
    // the second check, so the level is the only thing that changes.
    world.tutorial.disablesExtraFeatures = true;
    select("attuner");
    EXPECT_TRUE(at("btn_reduceTime").isEnabled());
    world.player.level = 3;
    select("attuner");
    EXPECT_FALSE(at("btn_reduceTime").isEnabled());
}

// The image shows what a tap would do and so follows the present state, awake or not. The lock has
// two causes: links that are not filled, and an active theme, which blocks even a titansoul that
// could awaken.
TEST_F(TimedProcessesTest, TheTitansoulAwakensOnlyWithEveryLinkAndACutscene)
{
    world.addMonster("titan", MonsterTypeId{8}, "TITANSOUL_MONSTER");
    // The states are kept by the monster's id and not by its label, so the id is looked up once.
    const UserMonsterId titan = world.monster("titan").id;
    const struct {
        Titansoul titansoul;
        ThemeId theme;
        const char* image;
        bool locked;
        const char* outcome;
    } cases[] = {
        {{.awake = false, .canAwaken = true}, noTheme, "button_colossus_awaken", false, "log Island Awaken!"},
        {{.awake = true, .canAwaken = true}, noTheme, "button_colossus_sleep", false, "log Island Slep!"},
        {{.awake = false, .canAwaken = false},
         noTheme,
         "button_colossus_awaken",
         true,
         "notify Fill every soul link first."},
        {{.awake = true, .canAwaken = true}, 2, "button_colossus_sleep", true, "notify Fill every soul link first."},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.outcome);
        world.titansouls[titan] = row.titansoul;
        world.island().activeTheme = row.theme;
        select("titan");
        EXPECT_EQ(at("btn_awaken/ButtonImage").getString("spriteName"), row.image);
        EXPECT_EQ(isLocked("btn_awaken"), row.locked);
        clearTrace();
        tap("btn_awaken");
        EXPECT_TRUE(traced({row.outcome}));
        // A locked titansoul gives just its message, which must be answered before the next row;
        // there is no cutscene to wait for.
        if (row.locked) {
            answer(true);
            continue;
        }
        // The status is set before the cutscene, which leaves the titansoul's bar.
        wait(30);
        // The request carries the state to be reached: "1" for a titansoul that is asleep, "0" for
        // one that is awake.
        const std::string status = row.titansoul.awake ? "0" : "1";
        EXPECT_TRUE(traced({"request setAwakeStatus titan " + status, row.outcome, "context DEFAULT"}));
        // The stored state has really turned over, beyond the request that asked for it.
        EXPECT_NE(world.titansouls[titan].awake, row.titansoul.awake);
    }
}

// Without power the menu returns to the bar for a titansoul without power, and with a power of 3
// to the usual one. The target is chosen at the close, from the state set before the selection.
TEST_F(TimedProcessesTest, TheSoulLinkMenuReturnsByPowerAndTheInfoFillsTheLevelBar)
{
    world.addMonster("titan", MonsterTypeId{8}, "TITANSOUL_MONSTER");
    const UserMonsterId titan = world.monster("titan").id;
    for (const auto& [power, to] : {std::pair{0, "TITANSOUL_MONSTER_NO_POWER"}, {3, "TITANSOUL_MONSTER"}}) {
        world.titansouls[titan] = {.power = power, .completion = 0.25};
        select("titan");
        tap("btn_soullink");
        ASSERT_EQ(topPopupName(), "soul_link");
        tap("btn_close");
        EXPECT_EQ(context(), to);
        wait(1); // the soul links slide out
        // One popup is the root menu, so the soul links are gone completely and not just on their
        // way out.
        EXPECT_EQ(engine().popups.count(), 1U);
    }

    // Uses the titansoul of the last pass, with a power of 3 and a completion of 0.25; the
    // completion goes into the bar's fill unchanged.
    tap("btn_info");
    EXPECT_EQ(topPopupName(), "object_info");
    EXPECT_EQ(host().contexts.returnContext(), "TITANSOUL_MONSTER");
    EXPECT_DOUBLE_EQ(at("InfoElement/titansoul_level").getFloat("fill"), 0.25);
}

TEST_F(TimedProcessesTest, TheAwakenerWaitsForItsCalendarAndItsIslandsTheme)
{
    // The awakener stays locked while its own calendar, number 4, is the current one. It opens
    // when the current one has moved on to 5, provided that the island has no theme.
    world.addStructure("awakener", EntityKind::Awakener, "AWAKENER").calendarId = 4;
    const struct {
        int currentCalendar;
        ThemeId theme;
        bool locked;
        std::vector<std::string> outcome;
    } cases[] = {
        {4, noTheme, true, {"notify Finish the calendar first."}},
        {4, 2, true, {"notify Finish the calendar first."}}, // told before the theme
        {5, 2, true, {"notify This island's theme cannot awaken."}},
        {5,
         noTheme,
         false,
         {"log Awakener", "log CurrentIsland: 1", "log ActiveIslandTheme: -1", "request setAwakeStatus awakener 1",
          "log Island Awaken!"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.outcome.front());
        world.dailyLogin.calendarId = row.currentCalendar;
        world.island().activeTheme = row.theme;
        clearTrace();
        select("awakener");
        EXPECT_TRUE(traced({"log awakener selected!"}));
        EXPECT_EQ(isLocked("btn_awaken"), row.locked);
        // Each row taps, locked or not, because a locked awakener must give its reason.
        tap("btn_awaken");
        EXPECT_TRUE(traced(row.outcome));
        if (row.locked)
            answer(true);
        // Lets the cutscene of the last row run to its end before the state is checked.
        wait(30);
    }
    EXPECT_TRUE(world.structure("awakener").awake);

    // The calendar opens even when it is open already, and the alert is refreshed on every set-up.
    select("awakener");
    int refreshed = 0;
    at("btn_calendar/attachedTemplate").setHandler("Refresh", [&] { ++refreshed; });
    // The set-up is run by name on the bar that is already there, so the handler just placed on
    // the calendar's template is the one that gets counted.
    act([&] { at("ContextBar").run("awakener_oninit"); });
    EXPECT_EQ(refreshed, 1);
    tap("btn_calendar");
    tap("btn_calendar");
    // The root menu and two calendars, one for each tap.
    EXPECT_EQ(engine().popups.count(), 3U);
}

TEST_F(TimedProcessesTest, TheBreedingTestsGoWithoutTheBreedingPopupsClose)
{
    enter("RETRY_BREED");
    // Entering the context has pushed its own popup. That one is closed so that the breeding popup
    // is the only one above the root menu.
    close();
    open("breeding");
    run("test_breed_select");
    EXPECT_EQ(host().contexts.returnContext(), "RETRY_BREED");
    // The trace says "remove" and not "close": the popup is taken away without going through its
    // close, which would otherwise lead to another context.
    EXPECT_TRUE(traced({"remove breeding", "push test_select_egg"}));
    // The root menu and the egg selection remain; the breeding popup is no longer counted.
    EXPECT_EQ(engine().popups.count(), 2U);

    for (const char* handler : {"test_breed_monsters", "test_breed_costumes", "remove_breeding"})
        run(handler);
    EXPECT_TRUE(traced({"request testBreeding", "request testCostumeBreeding", "request removeBreeding"}));
}

} // namespace
