/*
 * Drives what the monster bar's actions do once the bar is up: a test prepares `world`, enters a
 * context, then taps a slot or runs a handler by name. Results are read from the trace of
 * requests, dialogs and pushes, from a slot's look, and from the current context and top popup.
 * The trace grows through a test, so an exact comparison needs clearTrace() first or a filter by
 * prefix. World changes that decide which buttons exist come before enter().
 */
#include "menus/island/MonsterBarTest.h"

namespace {

using namespace monsterbar;
using MonsterActionsTest = MonsterBarTest;

TEST_F(MonsterActionsTest, MutingTurnsTheButtonThatShowsMuteAndAFreeCastlesUpgradeSlot)
{
    enter("MONSTER");
    // The slot is looked up by image because removals shift buttons, so the mute button need not
    // sit in btn_mute. The name is kept for the second tap, since the slot then shows
    // button_unmute and a search for button_mute would miss it.
    const std::string_view slot = host().contexts.findButtonByImage("button_mute");
    tap(slot);
    EXPECT_EQ(lookOf(slot), "button_unmute CONTEXTBAR_UNMUTE_LABEL unmute_object");
    tap(slot);
    EXPECT_EQ(lookOf(slot), "button_mute CONTEXTBAR_MUTE_LABEL mute_object");
    EXPECT_TRUE(traced({"request mute mossback", "request unmute mossback"}));

    // With a free upgrade the castle's mute button sits in btn_upgrade, so the handler has to
    // change the look in that slot too.
    world.addStructure("castle", EntityKind::Castle, "CASTLE").upgradeIsFree = true;
    select("castle");
    run("mute_object");
    EXPECT_EQ(lookOf("btn_upgrade"), "button_unmute CONTEXTBAR_UNMUTE_LABEL unmute_object");
    run("unmute_object");
    EXPECT_EQ(lookOf("btn_upgrade"), "button_mute CONTEXTBAR_MUTE_LABEL mute_object");

    // Nothing shows the image: only the host's mute changes.
    enter("BLANK");
    // The check below compares the whole trace, so earlier entries must go. The castle is still
    // selected, which is why its name is in the request.
    clearTrace();
    run("mute_object");
    EXPECT_EQ(trace(), Ids{"request mute castle"});
}

TEST_F(MonsterActionsTest, TheTranspositionAsksOnlyWhatTheHostPrices)
{
    // A price of -1 or an empty currency key gives no dialog. The monster named "XXX ${AMOUNT}"
    // shows that inserted text is not expanded again: its marker survives while the real price
    // appears as 25,000 COINS.
    const struct {
        const char* name;
        void (*change)(World&);
        std::string outcome; // the dialog, or empty for none
    } cases[] = {
        {"linked", [](World& w) { w.monster("mossback").soulLinked = true; },
         "confirm CONFIRM_SOUL_UNLINK_TRANSPOSE Remove the soul link of mossback?"},
        {"too young", [](World&) {}, "notify A monster must reach level 15 to go to the Magical Nexus."},
        {"no price", [](World& w) { w.transposeCost.amount = -1; }, ""},
        {"no currency", [](World& w) { w.transposeCost.currencyKey.clear(); }, ""},
        {"for coins", [](World& w) { w.monster("mossback").name = "XXX ${AMOUNT}"; },
         "confirm TELEPORT_MONSTER_TO_MAGICAL_NEXUS Send XXX ${AMOUNT} to the Magical Nexus for [#FFD933]25,000 "
         "COINS[-]?"},
        {"for diamonds", [](World& w) { w.transposeCost = {.amount = 1'250, .currencyKey = "DIAMONDS"}; },
         "confirm TELEPORT_MONSTER_TO_MAGICAL_NEXUS Send mossback to the Magical Nexus for [#66F266]1,250 "
         "DIAMONDS[-]?"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        startOn(1, row.change, "MONSTER");
        // The level follows from the expected outcome: 14, one short of the 15 the message asks
        // for, for the notify row, and exactly 15 for the others.
        world.monster("mossback").level = row.outcome.starts_with("notify") ? 14 : 15;
        clearTrace();
        run("show_transpose_menu");
        const Ids dialogs = trace(row.outcome.starts_with("notify") ? "notify" : "confirm");
        EXPECT_EQ(dialogs, row.outcome.empty() ? Ids{} : Ids{row.outcome});
        // Declining closes the dialog, the notice included, before the next row restarts the
        // world.
        if (!row.outcome.empty())
            answer(false);
    }
}

TEST_F(MonsterActionsTest, TheUnderlingsConfirmationsCarryTheirCounts)
{
    // Three different costs, so a dialog that took its neighbour's price would fail.
    world.monster("mossback").box = {.evolutionUnlockCost = 40, .celestialPowerupCost = 12, .earlyAwakenCost = 7};
    // Gives the "2 of 3" in the evolution dialog and, further down, the 2 passed to
    // notifyMaxEvolutions.
    world.evolveUnlocks[world.monster("mossback").type] = 2;
    enter("BLANK");

    run("unlockUnderlingEvolution");
    answer(false);
    run("unlockCelestialPowerup");
    answer(false);
    run("early_awaken");
    answer(false);
    // While an early awakening is pending the handler asks nothing, so four runs leave three
    // confirms.
    world.earlyAwakenPending = true;
    run("early_awaken");
    EXPECT_EQ(trace("confirm"),
              (Ids{"confirm UNLOCK_UNDERLING_EVOLUTION Unlock evolution for 40 keys? 2 of 3 of this kind have been "
                   "unlocked.",
                   "confirm UNLOCK_CELESTIAL_POWERUP Unlock awakening for 12 keys?",
                   "confirm ATTEMPT_EARLY_AWAKEN Awaken this celestial early for 7 keys?"}));

    run("noMoreEvolutionsOfType");
    EXPECT_TRUE(traced({"request notifyMaxEvolutions 2"}));
}

TEST_F(MonsterActionsTest, TheMegaFormsPopupReturnsToTheMonsterAndItsChoicesEndInTheDefaultBar)
{
    enter("MONSTER");
    tap("btn_mega");
    frame();
    EXPECT_EQ(topPopupName(), "megafy_popup");
    EXPECT_EQ(context(), "MEGAFY_MONSTER");
    tap("btn_close");
    frame();
    EXPECT_EQ(context(), "MONSTER");
    EXPECT_EQ(topPopupName(), "MenuReduxElement_Root");

    const struct {
        const char* button;
        const char* request;
    } choices[] = {
        {"btn_temp_mega", "request megafy mossback temporary"},
        {"btn_perm_mega", "request megafy mossback permanent"},
    };
    for (const auto& choice : choices) {
        // The previous choice ended in a deselect, so the monster must be selected again before
        // its bar is entered.
        world.selected = "mossback";
        // An empty form makes btn_mega offer the popup again; with the form on, it would carry
        // unmegafy.
        world.monster("mossback").mega = {};
        enter("MONSTER");
        tap("btn_mega");
        frame();
        tap(choice.button);
        frame();
        EXPECT_TRUE(traced({choice.request, "request deselect"}));
        EXPECT_EQ(context(), "DEFAULT");
    }

    // Selected anew before both handlers, because the loop ends deselected and the second request
    // must name the monster whatever the first did to the selection.
    world.selected = "mossback";
    run("unmegafy");
    world.selected = "mossback";
    run("remegafy");
    EXPECT_TRUE(traced({"request setMegaOn mossback off", "request setMegaOn mossback on"}));
}

TEST_F(MonsterActionsTest, TeleportingAndCostumesOpenTheirPopupsAndComeBackToTheMonster)
{
    // The species flag keeps the teleport button and the two costumes keep the costume button.
    // With both kept, nothing shifts and the slots hold the buttons they are named after.
    speciesOf(world).everSendableToBattle = true;
    giveCostumes(world);
    enter("MONSTER");

    tap("btn_teleport");
    frame();
    EXPECT_EQ(topPopupName(), "teleport_popup");
    EXPECT_EQ(context(), "TELEPORT_MONSTER");
    tap("btn_close");
    frame();
    EXPECT_EQ(context(), "MONSTER");

    tap("btn_costume");
    frame();
    EXPECT_EQ(topPopupName(), "costumes_popup");
    EXPECT_EQ(context(), "COSTUME_MENU");
    tap("btn_close");
    frame();
    EXPECT_EQ(context(), "MONSTER");
    EXPECT_EQ(topPopupName(), "MenuReduxElement_Root");

    // The link is set after the bar was entered, so the button is still there and the handler
    // meets the link on the tap. It asks to unlink instead of opening the popup, hence no push.
    world.monster("mossback").soulLinked = true;
    clearTrace();
    tap("btn_teleport");
    EXPECT_EQ(trace("confirm"), Ids{"confirm CONFIRM_SOUL_UNLINK_TELEPORT Remove the soul link of mossback?"});
    EXPECT_EQ(trace("push"), Ids{});
}

TEST_F(MonsterActionsTest, BoxingAndTheGoldAndTribalRequests)
{
    world.monster("mossback").canBeBoxed = true;
    enter("MONSTER");
    tap(host().contexts.findButtonByImage("button_box_it"));
    EXPECT_TRUE(traced({"request boxMonster mossback"}));
    EXPECT_EQ(host().contexts.returnContext(), "MONSTER");

    world.monster("mossback").box.state = BoxState::Active;
    enter("GOLD_BOX_MONSTER");
    tap("btn_remove");
    EXPECT_TRUE(traced({"confirm REMOVE_GOLD_BOX_MONSTER CONFIRM_REMOVE_GOLD_ACTIVE_BOX_MONSTER"}));
    answer(true);
    frame();
    EXPECT_EQ(context(), "DEFAULT");
    // Agreeing to remove an active box leads to the default bar without this request. The check
    // must come before the GOLD_MONSTER part, which does send it.
    EXPECT_FALSE(traced({"request removeFromGoldIsland"}));

    world.monster("mossback").box.state = BoxState::None;
    enter("GOLD_MONSTER");
    tap("btn_remove");
    frame();
    EXPECT_TRUE(traced({"request removeFromGoldIsland mossback"}));
    EXPECT_EQ(context(), "DEFAULT");

    world.selected = "drizzle";
    for (const char* handler : {"tribal_feed_monster_food", "tribal_feed_monster_coins", "tribal_feed_monster_ethereal",
                                "tribal_feed_monster_diamonds", "pick_my_monster"})
        run(handler);
    // The four feeding handlers account for the 4; pick_my_monster sends a different request.
    EXPECT_EQ(trace("request feedTribal").size(), 4U);
    EXPECT_TRUE(traced({"request selectOwnTribalMonster"}));
}

} // namespace
