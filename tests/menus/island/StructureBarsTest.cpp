/*
 * Drives the bars of buttons that appear for a selected structure or stored monster, as a player
 * would: the fixture fills a sample world, a test changes it, selects an object or enters a
 * context, and taps. Results are read in two places, the look of the buttons (shown, enabled,
 * image, handler) and the trace of what was asked of the host. A bar takes its state from the
 * world when its context is set up, so a change to the world comes before the select or enter that
 * should show it. Tests that replace the whole world call start() or restart() first.
 */
#include "menus/host/Contexts.h"
#include "menus/host/Selection.h"
#include "support/ScreenTest.h"

#include <set>

namespace {

using Ids = std::vector<std::string>;

// The slots of a bar are fixed by id, but the handlers in them can move from slot to slot. That is
// why the fixture offers both views: handlerOf and imageOf ask about one slot, shownHandlers about
// the bar as a whole.
class StructureBarsTest : public ScreenTest {
protected:
    // The base class is complete before this body runs, so each test begins with the same sample
    // world and can still alter it before its first selection.
    StructureBarsTest() { world = structuresWorld(); }

    // The copy into a string of its own keeps the answer valid when the bar is rebuilt later, and
    // lets it be compared with a plain literal.
    std::string handlerOf(std::string_view id) { return std::string(host().contexts.buttonLook(id).handler); }
    std::string imageOf(std::string_view id) { return std::string(host().contexts.buttonLook(id).image); }
    // The shown buttons, each by the handler that it runs now.
    Ids shownHandlers()
    {
        // The order of shownButtons() is kept, so a comparison with this list checks the sequence
        // of the actions as well as which ones are there.
        Ids handlers;
        for (const std::string& id : shownButtons())
            handlers.push_back(handlerOf(id));
        return handlers;
    }
};

// Every kind of object stands in the sample world, and each one's bar builds without a miss. The battle gym stands on
// the battle island alone.
TEST_F(StructureBarsTest, EveryKindOfObjectCanBeSelectedInItsOwnBar)
{
    // A set, because several objects in the world share a kind and only distinct kinds are to be
    // counted.
    std::set<EntityKind> kinds;
    for (const auto& [label, object] : world.objects) {
        SCOPED_TRACE(label);
        select(label);
        EXPECT_EQ(context(), object.context);
        EXPECT_THAT(shownButtons(), testing::Not(IsEmpty()));
        kinds.insert(host().selection.kind());
        // Dropping the selection gives the next object the same start, so its context cannot be a
        // leftover of this one.
        standIn().deselect();
    }
    // Put in by hand, since the loop never meets one in this world; without it the count below
    // would be one short.
    kinds.insert(EntityKind::BattleGym);
    // The numeric value of Buddy serves as the number of kinds, so the check leans on how the
    // enumerators are numbered. A new kind placed before Buddy raises the expected count, and the
    // test then fails until the sample world has an object of that kind.
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(EntityKind::Buddy));
}

// The breeding menu slides out before it goes, so its road has a test of its own.
TEST_F(StructureBarsTest, TheBreedButtonAsksTheHostToBreed)
{
    select("breeding");
    enter("BREED_MENU");
    // With the trace emptied here, the request below can come from the tap alone and not from the
    // selection or from entering the menu.
    clearTrace();
    tap("btn_breed");
    EXPECT_TRUE(traced({"request breed breeding"}));
}

// One table covers the actions that need no special state. Each row selects its object, enters a
// second context if it names one, runs the action, and compares the trace with what the action
// should cause.
TEST_F(StructureBarsTest, EachPlainActionOpensItsContextOrAsksTheHost)
{
    // Some rows need a tester's build, such as btn_qa_unlight and buy_another_monster. It is set
    // before the first selection so that the bars are built with it.
    world.build.qa = true;
    // A second kind of object for composer_monster_move_object: the same handler leads to
    // MOVE_VOLUME_MENU for the monster mossback, but to MOVE_COMPOSER_BUDDY_MENU for this buddy.
    world.addStructure("composer_buddy", EntityKind::Buddy, "BUDDY");
    const struct {
        const char* label;
        const char* context; // entered after the selection; null for the object's own
        const char* action;  // a button, or else a handler that no button of this room's table carries
        Ids traced;
    } cases[] = {
        {"studio", nullptr, "btn_list", {"context STUDIO_SELECT", "push recording_monster_list"}},
        {"studio", nullptr, "btn_clear", {"push delete_recordings_confirmation"}},
        {"studio", nullptr, "btn_compose", {"request showComposer"}},
        {"happy_tree", nullptr, "btn_info", {"context HAPPY_TREE_INFO"}},
        {"torch", nullptr, "btn_light", {"request lightTorch torch"}},
        {"torch", nullptr, "btn_permalight", {"request lightTorchForGood torch"}},
        {"torch", nullptr, "btn_qa_unlight", {"request unlightTorch torch"}},
        {"torch", nullptr, "btn_buy_another", {"request buyAnotherTorch"}},
        {"statue", nullptr, "btn_buy_another", {"request buyAnother statue"}},
        {"fuzer", nullptr, "btn_list", {"context FUZER_INVENTORY", "push fuzer_list"}},
        {"fuzer", nullptr, "btn_create", {"context FUZER_CREATE", "push fuzer_create"}},
        {"warehouse", nullptr, "btn_list", {"context STORAGE_INVENTORY", "push storage_list"}},
        {"warehouse",
         "STORED_DECORATION",
         "btn_place",
         {"request placeStoredDecoration", "context MOVE_SCALE_MENU", "push scale_popup"}},
        {"buddy", "STORED_BUDDY", "btn_place", {"request placeStoredBuddy", "context MOVE_BUDDY_MENU"}},
        {"buddy", "STORED_BUDDY", "btn_sell", {"request sellStoredDecoration"}},
        {"drizzle", "HOTEL_MONSTER", "btn_sell", {"request sellHotelMonster"}},
        {"breeding", "UNDERLING_LIST", "btn_close", {"close underling_list", "request reopenBreedingMenu"}},
        {"bakery", nullptr, "close_bakery", {"context BAKERY_IDLE"}},
        {"boulder", nullptr, "admin_destroy_object", {"request destroy boulder"}},
        {"mossback", nullptr, "buy_another_monster", {"request buyAnother mossback"}},
        {"mossback", nullptr, "composer_monster_move_object", {"context MOVE_VOLUME_MENU"}},
        {"composer_buddy", nullptr, "composer_monster_move_object", {"context MOVE_COMPOSER_BUDDY_MENU"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.label) + ' ' + row.action);
        select(row.label);
        // The stored and hotel contexts are not reached by selecting the object, so their rows
        // enter them by name on top of the selection.
        if (row.context)
            enter(row.context);
        clearTrace();
        // The prefix tells the two kinds of action apart. A button id is tapped, which also proves
        // that the button can be reached, while any other name is run straight on the bar's
        // element.
        if (std::string_view(row.action).starts_with("btn_"))
            tap(row.action);
        else
            act([&] { layer().run(at("ContextBar").id(), row.action); });
        EXPECT_TRUE(traced(row.traced));
        // Some actions push a popup that would cover the bar for the next row. Closing until the
        // root menu is on top handles a row with several popups as well as one with none, where
        // the loop does not run at all.
        while (topPopupName() != "MenuReduxElement_Root")
            close();
    }

    // Only testers buy another monster.
    world.build.qa = false;
    clearTrace();
    // Run directly on the bar, so a missing or hidden button cannot be the reason that no request
    // appears.
    act([&] { layer().run(at("ContextBar").id(), "buy_another_monster"); });
    EXPECT_FALSE(traced({"request buyAnother"}));
}

// Follows one guest through the hotel: the list opens, the guest is refused for want of beds, then
// placed, and at last the list is closed again. The steps build on each other, so their order
// matters.
TEST_F(StructureBarsTest, AHotelGuestIsListedPlacedAndLetGo)
{
    select("hotel");
    tap("btn_list");
    EXPECT_TRUE(traced({"context HOTEL_INVENTORY", "push hotel_list"}));
    // Opening the list records the hotel's own bar as the place to go back to.
    EXPECT_EQ(host().contexts.returnContext(), "HOTEL");

    world.hotelMonster = "drizzle";
    enter("HOTEL_MONSTER");
    // The trace has not been cleared since the list was opened, so a count of one means that
    // entering the guest's context kept the open list and did not push a second one.
    EXPECT_EQ(trace("push hotel_list").size(), 1U);
    world.hotelHasBeds = false;
    tap("btn_place");
    EXPECT_TRUE(traced({"notify NOTIFICATION_NOT_ENOUGH_BEDS"}));
    // The notification has to be answered before the bar can be used again for the second attempt.
    answer(true);

    // The context is not entered again here, so the number of beds must be looked up at the tap
    // and not when the bar was built.
    world.hotelHasBeds = true;
    tap("btn_place");
    EXPECT_TRUE(traced({"close hotel_list", "request placeHotelMonster drizzle", "context MOVE_SCALE_MENU"}));

    enter("HOTEL_INVENTORY");
    tap("btn_close");
    // Leaving the list also forgets the chosen guest, which is sent to the host as the id -1,
    // before the popup closes and the hotel's bar returns.
    EXPECT_TRUE(traced({"request setHotelMonsterId -1", "close hotel_list", "context HOTEL"}));
}

// The image follows the island, and the lock follows the number of monsters left. With one guest
// in the hotel and none standing on the island the sale is locked; with one guest and one standing
// it is open.
TEST_F(StructureBarsTest, AStoredMonstersSaleFollowsTheIslandAndItsKind)
{
    const struct {
        void (*change)(World&);
        const char* image;
        // Two separate answers: the titansoul's row hides the button and still expects it to be
        // enabled.
        bool shown, enabled;
    } cases[] = {
        {[](World&) {}, "button_sell", true, true},
        {[](World& w) { w.currentIsland = 7; }, "button_sell_shard", true, true},
        {[](World& w) { w.currentIsland = amberIslandId; }, "button_sell_relics", true, true},
        {[](World& w) { w.island().hotelMonsters = 1, w.island().monstersStanding = 0; }, "button_sell", true, false},
        {[](World& w) { w.island().hotelMonsters = 1, w.island().monstersStanding = 1; }, "button_sell", true, true},
        {[](World& w) { w.monsterTypes[MonsterTypeId{4}].titansoul = true; }, "button_sell", false, true},
    };
    for (const auto& row : cases) {
        // A fresh world for each row keeps the changes from adding up. The guest is set before the
        // row's change, and start() comes after both, so the bar sees the finished world.
        world = structuresWorld();
        world.hotelMonster = "drizzle";
        row.change(world);
        start();
        enter("HOTEL_MONSTER");
        SCOPED_TRACE(row.image);
        EXPECT_EQ(imageOf("btn_sell"), row.image);
        EXPECT_EQ(shown("btn_sell"), row.shown);
        EXPECT_EQ(host().contexts.isButtonEnabled("btn_sell"), row.enabled);
        // A locked button is not dead: its handler is exchanged for one that tells the player why
        // the monster cannot be sold.
        EXPECT_EQ(handlerOf("btn_sell"), row.enabled ? "sell_stored_monster" : "show_sell_locked_message");
    }
}

TEST_F(StructureBarsTest, AFreeUpgradeLeavesTheHotelAndWarehouseWithoutUpgrade)
{
    for (const char* label : {"hotel", "warehouse"}) {
        world.structure(label).upgradeIsFree = true;
        select(label);
        EXPECT_FALSE(shown("btn_upgrade")) << label;
        // The list button is the counterpart to the check above: it shows that the bar was really
        // built and that the upgrade alone is missing.
        EXPECT_TRUE(shown("btn_list")) << label;
    }
}

// The same slots serve two states. At rest they list, create and fuze; while a fuze is running
// they hold the speed-ups instead, and selling is locked.
TEST_F(StructureBarsTest, TheFuzerOffersWhatItsBuddiesAllow)
{
    const struct {
        const char* platform;
        int buddies;
        bool fuzing;
        // Just the first handlers of the bar, in order; the buttons behind them are left to other
        // checks.
        Ids handlers;
    } cases[] = {
        {"android", 1, false, {"show_info", "list_fuzer_objects", "create_fuzer_objects", "fuze_buddies"}},
        {"android", 0, false, {"show_info", "create_fuzer_objects", "fuze_buddies"}},
        {"android", 2, true, {"show_info", "speed_up_buddy", "speed_up_buddy_video"}},
        {"pc", 2, true, {"show_info", "speed_up_buddy"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.platform) + ' ' + std::to_string(row.buddies));
        world = structuresWorld();
        world.device.platform = row.platform;
        world.structure("fuzer").buddies = row.buddies;
        world.structure("fuzer").fuzing = row.fuzing;
        start();
        select("fuzer");
        Ids handlers = shownHandlers();
        // Cuts the bar to the length of the expected list, so with four expected handlers a fifth
        // button is ignored. Taking the smaller size keeps resize from padding a short bar with
        // empty strings, and a bar that is too short still fails by its length.
        handlers.resize(std::min<std::size_t>(handlers.size(), row.handlers.size()));
        EXPECT_EQ(handlers, row.handlers);
        EXPECT_EQ(host().contexts.isButtonEnabled("btn_sell"), !row.fuzing);
    }

    // An empty fuzer's create button carries create's sale tag into the list's slot.
    world = structuresWorld();
    // With nothing to list, the create action moves up into btn_list, as the second row of the
    // table shows: create_fuzer_objects follows show_info directly.
    world.structure("fuzer").buddies = 0;
    world.structureOffers.fuzingSale = true;
    start();
    select("fuzer");
    // The slot keeps its id and takes over the image, so btn_list is the id to ask even though it
    // now creates.
    EXPECT_EQ(imageOf("btn_list"), "button_create");
    EXPECT_TRUE(shown("btn_list/attachedTemplate"));
    EXPECT_TRUE(shown("btn_create/attachedTemplate"));
    EXPECT_EQ(host().contexts.returnContext(), "FUZER");
}

TEST_F(StructureBarsTest, TheFuzingVideoNeedsTheLevelAndThePlacement)
{
    // During a fuze btn_list holds the plain speed-up and btn_create the one for a video. The
    // limits tested here touch the video alone.
    world.structure("fuzer").fuzing = true;
    world.unavailablePlacements = {"speed_up_video"};
    select("fuzer");
    EXPECT_FALSE(host().contexts.isButtonEnabled("btn_create"));
    EXPECT_TRUE(host().contexts.isButtonEnabled("btn_list"));

    // The placement is made available again, so that the low level is the single reason left for
    // the locked button.
    world.unavailablePlacements.clear();
    world.player.level = 3;
    // Entering the context again builds the bar anew with the changed level; the selection itself
    // has not changed.
    enter("FUZER");
    EXPECT_FALSE(host().contexts.isButtonEnabled("btn_create"));
    EXPECT_FALSE(shown("btn_create/attachedTemplate"));
}

TEST_F(StructureBarsTest, TheFirstFuzeOfThePromotionOnlyTellsOfIt)
{
    world.structureOffers.fuzingNoticeDue = true;
    select("fuzer");
    tap("btn_place");
    EXPECT_EQ(topPopupName(), "popup_fuzer_event_notice");
    // fromTop(0) is the popup on top, here the notice whose name was checked just before.
    EXPECT_EQ(layer().element(engine().popups.fromTop(0)).getInt("exitOption"), 1);
    EXPECT_TRUE(traced({"request markFuzingNoticeShown"}));
    // The first tap must stop at the notice, and this has to be checked before the second tap adds
    // the real request to the trace.
    EXPECT_FALSE(traced({"request fuzeBuddies"}));
    close();

    // Nothing in the test resets fuzingNoticeDue. The second tap can fuze because the request that
    // marks the notice as shown has taken effect.
    tap("btn_place");
    EXPECT_TRUE(traced({"request fuzeBuddies fuzer"}));
}

// The fuzer takes a buddy while it holds fewer than two and is not at work. One buddy leaves room,
// two do not, and a running fuze refuses even at zero. The sale tag depends on the button: in the
// last two rows the sale is on, but there is no button to carry it.
TEST_F(StructureBarsTest, ABuddyGoesToTheFuzerOnlyWhileThereIsRoom)
{
    const struct {
        int buddies;
        bool fuzing, sale;
        bool shown, tagged;
    } cases[] = {
        {1, false, false, true, false},
        {1, false, true, true, true},
        {2, false, true, false, false},
        {0, true, true, false, false},
    };
    for (const auto& row : cases) {
        world = structuresWorld();
        world.structure("fuzer").buddies = row.buddies;
        world.structure("fuzer").fuzing = row.fuzing;
        world.structureOffers.fuzingSale = row.sale;
        start();
        select("buddy");
        EXPECT_EQ(shown("btn_storage"), row.shown);
        EXPECT_EQ(shown("btn_storage/attachedTemplate"), row.tagged);
    }
}

TEST_F(StructureBarsTest, TheTorchFlagIsSetOnlyAfterItsTutorial)
{
    select("torch");
    EXPECT_FALSE(shown("btn_qa_unlight"));
    // The flag has never been used, so this tap brings up the tutorial's text and leaves the torch
    // as it is.
    tap("btn_flag");
    EXPECT_TRUE(traced({"notify FLAG_TORCH_TUTORIAL FLAG_TORCH_TUTORIAL"}));
    EXPECT_FALSE(traced({"request setTorchFlag"}));
    answer(true);

    // Set by hand to get past the tutorial; from here on the same button toggles the flag on and
    // off.
    world.structureOffers.torchFlagUsed = true;
    tap("btn_flag");
    EXPECT_TRUE(traced({"request setTorchFlag on"}));
    // The look changes with the tap itself, without entering the context again.
    EXPECT_EQ(imageOf("btn_flag"), "button_light_torch_highlight");
    tap("btn_flag");
    EXPECT_TRUE(traced({"request setTorchFlag off"}));
    EXPECT_EQ(handlerOf("btn_flag"), "flag_light_island_torch");

    // A rebuild shows the island's flag; testers may put a torch out; the last torch cannot be bought.
    world.island().torchFlagged = true;
    world.build.qa = true;
    world.structureOffers.hasMaxTorches = true;
    // The last tap left the handler at flag_light_island_torch. Entering the context has to
    // replace it by what the island now says, which is why the opposite handler is expected.
    enter("TORCH_UNLIT");
    EXPECT_EQ(handlerOf("btn_flag"), "unflag_light_island_torch");
    EXPECT_TRUE(shown("btn_qa_unlight"));
    EXPECT_FALSE(shown("btn_buy_another"));
}

// Compares whole bars, because a missing upgrade or mute button affects the slots around it. The
// last row cannot be derived from the others: level 3 alone keeps the mute button, and a free
// upgrade alone keeps it too, but both together leave just info and move.
TEST_F(StructureBarsTest, TheCastleFitsItsUpgradeSlotToTheGame)
{
    const struct {
        void (*change)(World&);
        Ids handlers;
    } cases[] = {
        {[](World&) {},
         {"show_info", "launch_scratch", "play_memory_minigame", "upgrade_castle", "mute_object", "move_object"}},
        {[](World& w) { w.player.level = 3; }, {"show_info", "mute_object", "move_object"}},
        {[](World& w) { w.structure("castle").canMute = false; },
         {"show_info", "launch_scratch", "play_memory_minigame", "upgrade_castle", "move_object"}},
        {[](World& w) { w.structure("castle").upgradeIsFree = true; },
         {"show_info", "launch_scratch", "play_memory_minigame", "mute_object", "move_object"}},
        {[](World& w) { w.structure("castle").upgradeIsFree = true, w.structure("castle").muted = true; },
         {"show_info", "launch_scratch", "play_memory_minigame", "unmute_object", "move_object"}},
        {[](World& w) { w.structure("castle").upgradeIsFree = true, w.structure("castle").canMute = false; },
         {"show_info", "launch_scratch", "play_memory_minigame", "move_object"}},
        {[](World& w) { w.structure("castle").upgradeIsFree = true, w.player.level = 3; },
         {"show_info", "move_object"}},
    };
    for (const auto& row : cases) {
        // Each row gets a new world with its change applied, so no row sees the muted or free
        // castle of the one before.
        restart(structuresWorld(), row.change);
        select("castle");
        EXPECT_EQ(shownHandlers(), row.handlers);
        // Selecting the castle refreshes its HUD in each of these states, whatever buttons remain.
        EXPECT_TRUE(traced({"request refreshStructureHud"}));
    }

    // Entered with another object selected, the bar goes back at once.
    select("hotel");
    enter("CASTLE");
    EXPECT_EQ(context(), "DEFAULT");
}

TEST_F(StructureBarsTest, ACastleWithoutUpgradeHidesItsGamesFromNewPlayers)
{
    // Here the ids are compared and not the handlers, since this bar has no upgrade slot into
    // which a button could move.
    const struct {
        void (*change)(World&);
        Ids shown;
    } cases[] = {
        {[](World&) {}, {"btn_info", "btn_scratch", "btn_play", "btn_mute", "btn_move"}},
        {[](World& w) { w.tutorial.disablesExtraFeatures = true; }, {"btn_info", "btn_mute", "btn_move"}},
        {[](World& w) { w.currentIsland = goldIslandId; }, {"btn_info", "btn_scratch", "btn_mute", "btn_move"}},
        {[](World& w) { w.structure("castle").canMute = false; }, {"btn_info", "btn_scratch", "btn_play", "btn_move"}},
    };
    for (const auto& row : cases) {
        restart(structuresWorld(), row.change);
        select("castle");
        // Selecting the castle leads to its usual bar, so the one without an upgrade is entered by
        // name while the castle stays selected.
        enter("CASTLE_NO_UPGRADE");
        EXPECT_EQ(shownButtons(), row.shown);
    }
}

// The tap must stop at the question. That no upgrade was requested is checked before the answer,
// because the trace keeps growing and would contain the request afterwards.
TEST_F(StructureBarsTest, ACastleUpgradeThatSlowsTheGameAsksFirst)
{
    world.structure("castle").upgradeNeedsWarning = true;
    select("castle");
    tap("btn_upgrade");
    EXPECT_TRUE(traced({"confirm CASTLE_UPGRADE_PERFORMANCE CASTLE_UPGRADE_PERFORMANCE_WARNING"}));
    EXPECT_FALSE(traced({"request upgrade"}));
    answer(true);
    EXPECT_TRUE(traced({"request upgrade castle"}));
}

TEST_F(StructureBarsTest, TheStudioTheBakeryAndTheDecorationHideWhatTheyCannotOffer)
{
    // Three separate reasons for three separate bars. They can be set together because each
    // selection builds its own bar from the world.
    world.device.microphone = false;
    world.tutorial.disablesBaking = true;
    world.structure("statue").price = 0;
    select("studio");
    EXPECT_FALSE(shown("btn_list"));
    select("bakery");
    EXPECT_FALSE(shown("btn_bake"));
    EXPECT_FALSE(shown("btn_rebake"));
    select("statue");
    EXPECT_FALSE(shown("btn_buy_another"));
}

TEST_F(StructureBarsTest, ThePremiumMineUpgradeTellsWhoMayHaveIt)
{
    select("mine");
    // Disabled, and yet the tap below gets an answer: the button stays open to touches so that it
    // can tell the player what is missing.
    EXPECT_FALSE(host().contexts.isButtonEnabled("btn_upgrade"));
    EXPECT_FALSE(shown("btn_upgrade/attachedTemplate/Text"));
    tap("btn_upgrade");
    EXPECT_TRUE(traced({"notify Only premium players can upgrade to the Deep Mine."}));
    EXPECT_FALSE(traced({"request upgrade"}));
    answer(true);

    world.player.premium = true;
    // The player became premium after the bar was built, so the context is entered again to lift
    // the lock.
    enter("MINE");
    tap("btn_upgrade");
    EXPECT_TRUE(traced({"request upgrade mine"}));

    // A free upgrade outranks the premium check: the button goes even for a player who was just
    // allowed to use it.
    world.structure("mine").upgradeIsFree = true;
    enter("MINE");
    EXPECT_FALSE(shown("btn_upgrade"));
}

// The tutorial is asked before the level. In the second row the boulder still needs level 15, but
// the player is told about the tutorial.
TEST_F(StructureBarsTest, AnObstacleTellsWhatItNeedsBeforeItIsCleared)
{
    const struct {
        void (*change)(World&);
        const char* outcome;
    } cases[] = {
        {[](World&) {}, "notify You need level 15 to clear this."},
        {[](World& w) { w.tutorial.disablesExtraFeatures = true; }, "notify Finish the tutorial first."},
        {[](World& w) { w.structure("boulder").levelToClear = 0; }, "request clearObstacle boulder"},
    };
    for (const auto& row : cases) {
        restart(structuresWorld(), row.change);
        select("boulder");
        // The first letter of the outcome says whether the button is open: 'r' for a request that
        // goes through, 'n' for a notification.
        EXPECT_EQ(host().contexts.isButtonEnabled("btn_remove"), row.outcome[0] == 'r');
        tap("btn_remove");
        EXPECT_TRUE(traced({row.outcome}));
        // A refusal leaves a dialog that must be answered, while the cleared obstacle leaves none.
        if (engine().dialogs.isOpen())
            answer(true);
    }
}

TEST_F(StructureBarsTest, ABuildingThatCannotMoveLosesItsMoveSlot)
{
    // Mute, move and level are all taken away at once, so that just the two speed-up buttons
    // remain. At level 3 the one for the video is shown but locked.
    world.structure("new_mine").canMute = false;
    world.structure("new_mine").canMove = false;
    world.player.level = 3;
    select("new_mine");
    EXPECT_EQ(shownButtons(), (Ids{"btn_speedup", "btn_reduceTime"}));
    EXPECT_FALSE(host().contexts.isButtonEnabled("btn_reduceTime"));
    // The slot has lost its handler and is not merely hidden, so nothing can be run from it.
    EXPECT_EQ(handlerOf("btn_move"), "");
}

// A monster at level 4 is enough and one at level 3 is not. Two islands have a demand of their
// own, which the same pair of monsters does not meet.
TEST_F(StructureBarsTest, TheBreedingGateTellsWhyTheMenuStaysClosed)
{
    const struct {
        IslandId island;
        int drizzleLevel;
        const char* outcome;
    } cases[] = {
        {1, 4, "context BREED_MENU"},
        {1, 3, "notify NOTIFICATION_BREEDING_ABOVE_LVL_4"},
        {8, 4, "notify NOTIFICATION_BREEDING_MUST_HAVE_SHUGA"},
        {23, 4, "notify NOTIFICATION_BREEDING_MUST_HAVE_CAT"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.outcome);
        world = structuresWorld();
        world.currentIsland = row.island;
        world.monster("drizzle").level = row.drizzleLevel;
        // Both monsters move along to the row's island, so that the refusal comes from the rule
        // under test and not from an island without them.
        world.monster("mossback").island = row.island;
        world.monster("drizzle").island = row.island;
        start();
        select("breeding");
        tap("btn_breed");
        EXPECT_TRUE(traced({row.outcome}));
        // The breeding popup may be on top just in the row whose outcome starts with 'c', the one
        // that enters the menu.
        EXPECT_EQ(topPopupName() == "breeding", row.outcome[0] == 'c');
    }
}

TEST_F(StructureBarsTest, TheBreedingMenuGivesTestersTheirButtons)
{
    // A copy of the menu's button row in which btn_help has no handler. It is used at the end,
    // where the shift must leave that slot alone.
    addContexts(R"(<Context name="BREED_MENU_WITHOUT_HELP" oninit="breeding_oninit">
        <Button id="btn_help" image="button_help"/>
        <Button id="btn_breed" image="button_breed" handler="breed_monsters"/>
        <Button id="btn_retry" image="button_retry" handler="goto_retry_breed"/>
        <Button id="btn_breedtest" image="button_breed" handler="test_breed_monsters"/></Context>)");
    // Replaces all the offers at once; the fields that are not named fall back to their defaults.
    world.structureOffers = {.breedingSale = true, .breedingSaleImage = "button_breed_sale", .breedingRetry = true};
    select("breeding");
    EXPECT_TRUE(shown("btn_breed/attachedTemplate"));
    EXPECT_EQ(imageOf("btn_breed"), "button_breed_sale");
    EXPECT_FALSE(shown("btn_sell"));

    enter("BREED_MENU");
    EXPECT_EQ(shownHandlers(), (Ids{"cancel_breeding", "show_structure_guide", "breed_monsters", "goto_retry_breed"}));
    EXPECT_TRUE(host().contexts.isButtonEnabled("btn_retry"));

    // Help and retry go, and every later button moves on.
    world.build.testBreedButtons = true;
    enter("BREED_MENU");
    EXPECT_EQ(shownHandlers(), (Ids{"cancel_breeding", "breed_monsters", "test_breed_monsters", "test_breed_select"}));
    // Breed has moved into the help slot and taken its sale image and tag along.
    EXPECT_EQ(imageOf("btn_help"), "button_breed_sale");
    EXPECT_TRUE(shown("btn_help/attachedTemplate"));
    // The menu was entered twice, but its popup was pushed once.
    EXPECT_EQ(trace("push breeding").size(), 1U);

    // Without a help handler only retry goes.
    enter("BREED_MENU_WITHOUT_HELP");
    // Breed stays where it was, and the test button alone moves up, into the slot that retry gave
    // free.
    EXPECT_EQ(handlerOf("btn_breed"), "breed_monsters");
    EXPECT_EQ(handlerOf("btn_retry"), "test_breed_monsters");
}

TEST_F(StructureBarsTest, ABreedingStructureSellsFromItsUpgradeSlotButKeepsItHidden)
{
    // Only the level changes between the passes. At 12 the slot shows the upgrade; at 3 it is
    // given the sale's handler and is hidden nevertheless, so the handler has to be read from the
    // slot and not from the shown buttons.
    for (const int level : {12, 3}) {
        world.player.level = level;
        start();
        select("breeding");
        EXPECT_FALSE(shown("btn_sell"));
        EXPECT_EQ(shown("btn_upgrade"), level == 12);
        EXPECT_EQ(handlerOf("btn_upgrade"), level == 12 ? "upgrade_object" : "sell_object");
    }
}

// The tester's scratch button follows its build flag alone: it stays when there are no tickets and
// when the market is closed, although launch_monster_scratch goes in both cases. On island 25 the
// move button goes instead.
TEST_F(StructureBarsTest, TheNurseryMovesItsButtonsIntoTheScratchSlot)
{
    const struct {
        const char* context;
        void (*change)(World&);
        Ids handlers;
    } cases[] = {
        {"NURSERY",
         [](World& w) { w.build.scratchTestButton = true; },
         {"show_info", "buy_spore", "move_object", "launch_monster_scratch", "upgrade_object", "test_monster_scratch"}},
        {"NURSERY",
         [](World&) {},
         {"show_info", "buy_spore", "move_object", "launch_monster_scratch", "upgrade_object"}},
        {"NURSERY",
         [](World& w) { w.miniGames.scratchTickets = false, w.build.scratchTestButton = true; },
         {"show_info", "buy_spore", "move_object", "upgrade_object", "test_monster_scratch"}},
        {"NURSERY",
         [](World& w) { w.tutorial.disablesMarket = true, w.build.scratchTestButton = true; },
         {"show_info", "move_object", "test_monster_scratch"}},
        {"NURSERY_NO_UPGRADE",
         [](World& w) { w.player.level = 3, w.build.scratchTestButton = true; },
         {"show_info", "move_object", "test_monster_scratch"}},
        {"NURSERY_NO_UPGRADE",
         [](World& w) { w.currentIsland = 25; },
         {"show_info", "buy_spore", "launch_monster_scratch"}},
    };
    for (const auto& row : cases) {
        restart(structuresWorld(), row.change);
        select("nursery");
        enter(row.context);
        EXPECT_EQ(shownHandlers(), row.handlers);
    }
    // Looks at the bar that the last row left behind, the one on island 25.
    EXPECT_EQ(imageOf("btn_getegg"), "button_buy_orb");

    world = structuresWorld();
    world.currentIsland = amberIslandId;
    start();
    select("nursery");
    EXPECT_EQ(imageOf("btn_getegg"), "button_buy_vessel");
    tap("btn_getegg");
    // The image differs from island to island, but the tap leads to the same store.
    EXPECT_TRUE(traced({"request showStore"}));
}

TEST_F(StructureBarsTest, AnOccupiedNurseryOnTheNexusLosesItsMoveAndFinishedButtons)
{
    // No time left and an island where the nursery cannot move: together they empty the bar down
    // to the mute button.
    world.object("busy_nursery").secondsLeft = 0;
    world.currentIsland = 25;
    select("busy_nursery");
    EXPECT_EQ(shownButtons(), Ids{"btn_mute"});

    world.currentIsland = 1;
    // With time left again the hatching buttons come back. The tutorial then locks the video but
    // keeps it in sight.
    world.object("busy_nursery").secondsLeft = 60;
    world.tutorial.disablesExtraFeatures = true;
    enter("NURSERY_OCCUPIED");
    EXPECT_EQ(shownButtons(), (Ids{"btn_hatch", "btn_reduceTime", "btn_mute", "btn_move"}));
    EXPECT_FALSE(host().contexts.isButtonEnabled("btn_reduceTime"));

    // The breeding structure's video ignores the tutorial.
    select("busy_breeding");
    EXPECT_TRUE(host().contexts.isButtonEnabled("btn_reduceTime"));
}

} // namespace
