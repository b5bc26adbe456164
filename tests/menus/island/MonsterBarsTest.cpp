/*
 * Checks which buttons the monsters' bars show in a given state of the world, mostly through
 * tables whose rows restart the world, enter a context and compare slots. A bar is a chain:
 * removing a button pulls the later ones forward, so a slot's name tells its position and not what
 * it does, and the slots at the end become empty. Hiding or locking a button, by contrast, keeps
 * its slot. The bar is worked out on entry, so tests that alter `world` after startOn() enter the
 * context afterwards, or once more.
 */
#include "menus/island/MonsterBarTest.h"

namespace {

using namespace monsterbar;
using MonsterBarsTest = MonsterBarTest;

constexpr IslandId gold = goldIslandId;

// A box monster of an evolvable species, with just enough eggs to power it up.
void readyToEvolve(World& world)
{
    UserMonster& monster = world.monster("mossback");
    monster.canBeBoxed = true;
    // Four eggs meet the minimum of 4 and stay below the full 6, which keeps the power-up. Rows
    // step off this point: with 3 eggs the power-up goes, and with 6 it goes as well, along with
    // early awakening.
    monster.box = {.state = BoxState::Active,
                   .eggs = 4,
                   .minimumEggs = 4,
                   .fullEggs = 6,
                   .evolutionUnlocked = true,
                   .celestialPowerupUnlocked = true,
                   .earlyAwakenEnabled = true};
    speciesOf(world).evolvable = true;
}

TEST_F(MonsterBarsTest, TheMonsterBarFollowsItsButtonsThroughEveryRemoval)
{
    const struct {
        const char* name;
        void (*change)(World&);
        // Handlers from btn_costume to btn_box_it. The whole chain has nine: costume, collect,
        // mute, feed, teleport, transpose, box, move, flip. Seven slots are read, so one removal
        // brings move_object into view, two bring flip_object, and from the third on "" appears at
        // the end.
        Ids chain;
        IslandId island = 1;
    } cases[] = {
        {"every button kept",
         [](World& w) {
             giveCostumes(w);
             // Two costumes and both species flags keep the costume, teleport and transpose
             // buttons, so move_object and flip_object lie beyond the slots read.
             speciesOf(w).everSendableToBattle = speciesOf(w).everSendableToNexus = true;
         },
         {"show_costumes", "collect_currency", "mute_object", "feed_monster", "show_teleport_menu",
          "show_transpose_menu", "box_monster"}},
        {"no costume choice and the last feeding level",
         [](World& w) {
             // Level 20 removes feeding and the lack of costumes removes the costume button: two
             // of nine gone, so the seven slots end with flip_object.
             w.monster("mossback").level = 20;
             speciesOf(w).everSendableToBattle = speciesOf(w).everSendableToNexus = true;
         },
         {"collect_currency", "mute_object", "show_teleport_menu", "show_transpose_menu", "box_monster", "move_object",
          "flip_object"}},
        {"soul-linked, never teleported nor transposed",
         [](World& w) {
             giveCostumes(w);
             // The link takes away collecting, and the unset species flags take away teleporting
             // and transposing. Six of nine remain, so the last slot is empty.
             w.monster("mossback").soulLinked = true;
         },
         {"show_costumes", "mute_object", "feed_monster", "box_monster", "move_object", "flip_object", ""}},
        {"level 20 with feeding disabled loses feeding once",
         [](World& w) {
             giveCostumes(w);
             w.monster("mossback").level = 20;
             // Level 20 and this flag are both reasons to remove feeding. Were the removal done
             // twice, the button that had moved into the slot would go too, and show_teleport_menu
             // would be missing.
             w.tutorial.disablesFeedButton = true;
             speciesOf(w).everSendableToBattle = true;
         },
         {"show_costumes", "collect_currency", "mute_object", "show_teleport_menu", "box_monster", "move_object",
          "flip_object"}},
        {"teleporting locked",
         [](World& w) {
             giveCostumes(w);
             // The teleport button stays but gets the handler of a locked one. The costume and
             // transpose buttons go even though costumes and the nexus flag are set, so the locked
             // button ends up in btn_feed.
             w.monsterRules.teleportingUnlocked = false;
             speciesOf(w).everSendableToBattle = speciesOf(w).everSendableToNexus = true;
         },
         {"collect_currency", "mute_object", "feed_monster", "show_teleport_locked_message", "box_monster",
          "move_object", "flip_object"}},
        {"at the host's highest level, below 20, still fed",
         [](World& w) {
             w.monsterRules.maxLevel = 15;
             // Level 16 is past the host's maximum of 15, yet feeding stays: it is level 20 that
             // removes it, as the rows above show.
             w.monster("mossback").level = 16;
         },
         {"collect_currency", "mute_object", "feed_monster", "box_monster", "move_object", "flip_object", ""}},
        {"no food needed",
         [](World& w) { w.monster("mossback").nextFeedingFood = 0; },
         {"collect_currency", "mute_object", "box_monster", "move_object", "flip_object", "", ""}},
        {"a teleport destination, in the sanctum",
         [](World& w) {
             giveCostumes(w);
             // A destination keeps the teleport button although the species is not sendable to
             // battle. The transpose button is missing here in spite of the nexus flag.
             w.monster("mossback").teleportDestination = 3;
             speciesOf(w).everSendableToNexus = true;
         },
         {"show_costumes", "collect_currency", "mute_object", "feed_monster", "show_teleport_menu", "box_monster",
          "move_object"},
         sanctum},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        startOn(row.island, row.change, "MONSTER");
        EXPECT_EQ(handlersIn({"btn_costume", "btn_collect", "btn_mute", "btn_feed", "btn_teleport", "btn_transpose",
                              "btn_box_it"}),
                  row.chain);
        // The fourth entry is btn_feed, where the locked teleport button lands once the costume
        // button is gone.
        if (row.chain[3] == "show_teleport_locked_message") {
            EXPECT_TRUE(isLocked("btn_feed"));
        }
    }
}

TEST_F(MonsterBarsTest, TheCollectButtonTakesTheIslandsCurrencyAndBoxingFollowsTheHost)
{
    startOn(
        ethereal, [](World& w) { w.monster("mossback").canBeBoxed = true; }, "MONSTER");
    EXPECT_EQ(host().contexts.findButtonByImage("button_collect_shard"), "btn_costume");
    // Without costumes the order is collect, mute, feed, box-it, so btn_feed holds box-it here,
    // shown because the monster can be boxed.
    EXPECT_TRUE(shown("btn_feed"));

    startOn(
        ethereal, [](World& w) { w.monster("mossback").soulLinked = true; }, "MONSTER");
    EXPECT_EQ(host().contexts.findButtonByImage("button_mute"), "btn_costume");
    // The search returns an empty name when no button has the image: the soul link removed
    // collecting, and mute took the first slot.
    EXPECT_EQ(host().contexts.findButtonByImage("button_collect_shard"), "");
    EXPECT_FALSE(shown("btn_mute")); // box-it, which the host does not offer

    startOn(
        amberIslandId, [](World&) {}, "MONSTER");
    EXPECT_EQ(host().contexts.findButtonByImage("button_collect_relic"), "btn_costume");
}

TEST_F(MonsterBarsTest, TheCostumeAndMegaTagsShowOnlyWhatIsOnSale)
{
    startOn(
        1,
        [](World& w) {
            giveCostumes(w);
            // The costume tag depends on an event for the monster's species; having costumes is
            // not enough, as the second half shows.
            w.costumeEvents.insert(w.monster("mossback").type);
            w.monsterRules.permanentMegaOnSale = true;
        },
        "MONSTER");
    EXPECT_TRUE(shown("btn_costume/attachedTemplate"));
    EXPECT_TRUE(shown("btn_mega/attachedTemplate"));
    // The tag is scaled with the HUD and not left at its template's size.
    EXPECT_EQ(at("btn_mega/attachedTemplate").getFloat("setNewScale"), world.metrics.hudScale);

    startOn(
        1,
        [](World& w) {
            giveCostumes(w);
            w.monsterRules.permanentMegaOnSale = true;
            // The sale is still on, but a form already owned for good leaves nothing to sell, even
            // while it is switched off.
            w.monster("mossback").mega = {.state = MegaState::Off, .permanent = true};
        },
        "MONSTER");
    EXPECT_FALSE(shown("btn_costume/attachedTemplate"));
    EXPECT_FALSE(shown("btn_mega/attachedTemplate"));
}

TEST_F(MonsterBarsTest, TheMegaButtonLocksDifferentlyByContext)
{
    // What locks the button differs by bar. In MONSTER, level 3 or the tutorial locks it even with
    // the form on. UNDERLING_ACTIVE at level 3 locks a monster without a form, but one with a form
    // can be switched back on during the tutorial, and COMPOSER_MONSTER allows that even at level
    // 3.
    const struct {
        const char* context;
        IslandId island;
        int level;
        bool tutorial;
        MegaForm mega;
        std::string look; // empty for the lock
    } cases[] = {
        {"MONSTER", 1, 3, false, {.state = MegaState::On}, ""},
        {"MONSTER", 1, 12, true, {.state = MegaState::On}, ""},
        {"MONSTER", 1, 12, false, {}, "button_megafy CONTEXTBAR_MEGAFY_LABEL mega_context"},
        {"MONSTER", 1, 12, false, {.state = MegaState::On}, "button_un_megafy CONTEXTBAR_UNMEGAFY unmegafy"},
        {"NEXUS_MONSTER", 25, 12, true, {}, ""},
        {"UNDERLING_ACTIVE", underlings, 3, false, {}, ""},
        {"UNDERLING_ACTIVE",
         underlings,
         12,
         true,
         {.state = MegaState::Off, .permanent = true},
         "button_perm_megafy CONTEXTBAR_REMEGAFY remegafy"},
        {"EVOLVING_UNDERLING",
         underlings,
         12,
         true,
         {.state = MegaState::Off},
         "button_temp_megafy CONTEXTBAR_REMEGAFY remegafy"},
        {"COMPOSER_MONSTER", 11, 3, true, {.state = MegaState::Off}, "button_temp_megafy CONTEXTBAR_REMEGAFY remegafy"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.context) + " at level " + std::to_string(row.level));
        startOn(row.island);
        // `change` is a plain function pointer, so its lambdas cannot capture the row. The row's
        // values are written after startOn(), which is given no context here, and enter() then
        // builds the bar from them.
        world.player.level = row.level;
        world.tutorial.disablesExtraFeatures = row.tutorial;
        world.monster("mossback").mega = row.mega;
        // The sale is on in all rows, so a missing tag on a locked button is due to the lock.
        world.monsterRules.permanentMegaOnSale = true;
        enter(row.context);
        if (row.look.empty()) {
            EXPECT_EQ(lookOf("btn_mega"), "button_megafy CONTEXTBAR_MEGAFY_LABEL megaLockedPopup");
            EXPECT_TRUE(isLocked("btn_mega"));
            EXPECT_FALSE(shown("btn_mega/attachedTemplate"));
        } else {
            EXPECT_EQ(lookOf("btn_mega"), row.look);
            EXPECT_TRUE(at("btn_mega").isEnabled());
        }
    }
}

TEST_F(MonsterBarsTest, TheEvolvingUnderlingsStepsEachKeepTheirSlots)
{
    const struct {
        const char* name;
        void (*change)(World&);
        IslandId island;
        Ids slots; // inventory, mute, mega, power-up, early awaken, box-it
        std::string powerup;
        // Slots that must be drawn locked; a row that leaves this out expects none.
        Ids locked;
    } cases[] = {
        {"ready on the underling island",
         readyToEvolve,
         underlings,
         {"view_box_inventory", "mute_object", "mega_context", "powerup_box", "box_monster", ""},
         "button_evolve EVOLVE_VEZORA powerup_box"},
        {"celestial awakening not unlocked",
         [](World& w) {
             readyToEvolve(w);
             // The power-up keeps its slot but now offers the unlock, with a handler and label of
             // its own.
             w.monster("mossback").box.celestialPowerupUnlocked = false;
         },
         underlings,
         {"view_box_inventory", "mute_object", "mega_context", "unlockCelestialPowerup", "box_monster", ""},
         "button_evolve UNLOCK_UNDERLING_EVOLUTION unlockCelestialPowerup"},
        {"too few eggs and not to be boxed",
         [](World& w) {
             readyToEvolve(w);
             w.monster("mossback").box.eggs = 3;
             // In this bar a monster that cannot be boxed loses the button, whereas the MONSTER
             // bar hides it in place. With the power-up gone too, btn_powerup is empty and
             // lookOf() returns just its two separating spaces.
             w.monster("mossback").canBeBoxed = false;
         },
         underlings,
         {"view_box_inventory", "mute_object", "mega_context", "", "", ""},
         "  "}, // an emptied slot
        {"a celestial that may wake early",
         readyToEvolve,
         celestials,
         {"view_box_inventory", "mute_object", "mega_context", "powerup_box", "early_awaken", "box_monster"},
         "button_ascension CONTEXTBAR_AWAKEN_LABEL powerup_box"},
        {"a celestial whose early waking is disabled",
         [](World& w) {
             readyToEvolve(w);
             // Turning early awakening off locks the button without removing it, so box-it stays
             // in the sixth slot. On the underling island the button is absent even when enabled,
             // and box-it sits in early_waken.
             w.monster("mossback").box.earlyAwakenEnabled = false;
         },
         celestials,
         {"view_box_inventory", "mute_object", "mega_context", "powerup_box", "earlyAwakenDisabled", "box_monster"},
         "button_ascension CONTEXTBAR_AWAKEN_LABEL powerup_box",
         {"early_waken"}},
        {"a celestial with a full box and too many eggs",
         [](World& w) {
             readyToEvolve(w);
             // Six eggs reach fullEggs, so both the power-up and early awakening go and box-it
             // moves up two slots into btn_powerup.
             w.monster("mossback").box.eggs = 6;
         },
         celestials,
         {"view_box_inventory", "mute_object", "mega_context", "box_monster", "", ""},
         "button_box_it CONTEXTBAR_BOX_IT_LABEL box_monster"},
        {"a celestial out of season",
         [](World& w) {
             readyToEvolve(w);
             // The inventory button is locked and explains the season. Early awakening disappears
             // although it is enabled, so box-it takes its slot.
             w.monster("mossback").box.celestialInventoryLocked = true;
         },
         celestials,
         {"celestialsOutOfSeason", "mute_object", "mega_context", "powerup_box", "box_monster", ""},
         "button_ascension CONTEXTBAR_AWAKEN_LABEL powerup_box",
         {"btn_inventory"}},
        {"on the gold island",
         readyToEvolve,
         gold,
         {"view_box_inventory", "mute_object", "mega_context", "powerup_box", "box_monster", ""},
         "button_power_up CONTEXTBAR_POWERUP_LABEL powerup_box"},
        {"evolution locked, more may evolve",
         [](World& w) {
             readyToEvolve(w);
             // No unlock of this species is recorded, so the inventory button offers one and is
             // not drawn locked.
             w.monster("mossback").box.evolutionUnlocked = false;
         },
         underlings,
         {"unlockUnderlingEvolution", "mute_object", "mega_context", "powerup_box", "box_monster", ""},
         "button_evolve EVOLVE_VEZORA powerup_box"},
        {"evolution locked, no more may evolve; hibernating",
         [](World& w) {
             readyToEvolve(w);
             w.monster("mossback").box.evolutionUnlocked = false;
             // Hibernation clears the mute button's handler but not its slot: mega stays in
             // btn_mega, so the "" here is not a removal.
             w.monster("mossback").hibernating = true;
             // Three unlocks reach the limit for a species, so the button explains instead of
             // offering. Both it and the mute button are drawn locked.
             w.evolveUnlocks[w.monster("mossback").type] = 3;
         },
         underlings,
         {"noMoreEvolutionsOfType", "", "mega_context", "powerup_box", "box_monster", ""},
         "button_evolve EVOLVE_VEZORA powerup_box",
         {"btn_inventory", "btn_mute"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        startOn(row.island, row.change, "EVOLVING_UNDERLING");
        EXPECT_EQ(handlersIn({"btn_inventory", "btn_mute", "btn_mega", "btn_powerup", "early_waken", "btn_box_it"}),
                  row.slots);
        EXPECT_EQ(lookOf("btn_powerup"), row.powerup);
        for (const char* slot : {"btn_inventory", "btn_mute", "early_waken"}) {
            // A slot emptied by a removal has no node whose lock could be read, so it is skipped.
            if (host().contexts.button(slot) != NodeId::None) {
                // The list holds std::string, so the comparison with the literal goes by content.
                // A count of 1 means that the row expects a lock.
                EXPECT_EQ(isLocked(slot), std::count(row.locked.begin(), row.locked.end(), slot) == 1) << slot;
            }
        }
        // Whenever the inventory button has been given another handler, its tag is replaced by the
        // lock indicator.
        if (row.slots[0] != "view_box_inventory") {
            EXPECT_EQ(at("btn_inventory").getString("AttachedTemplate"), "template_lockedEvolveIndicator");
            // Only a lock that explains greys the new tag; the one that offers the unlock leaves it lit.
            const bool greyed = at("btn_inventory/attachedTemplate/Tag").getFloat("red") < 1;
            EXPECT_EQ(greyed, row.slots[0] != "unlockUnderlingEvolution");
        }
        EXPECT_TRUE(traced({"request refreshMonsterHud"}));
        if (row.slots[1].empty()) {
            // A hibernating monster's mute button takes the tap and does nothing with it.
            clearTrace();
            tap("btn_mute");
            frame();
            EXPECT_EQ(trace("request"), Ids{});
        }
    }
}

TEST_F(MonsterBarsTest, TheInventoryTagShowsOnlyWhileTheHostTimesTheInventory)
{
    for (const bool timed : {false, true}) {
        startOn(underlings, readyToEvolve, "EVOLVING_UNDERLING");
        world.monster("mossback").box.showsInventoryTimer = timed;
        // startOn() has already entered the bar once with the old value. Entering again lets the
        // tag follow the flag just set.
        enter("EVOLVING_UNDERLING");
        EXPECT_EQ(shown("btn_inventory/attachedTemplate"), timed);
    }
}

TEST_F(MonsterBarsTest, TheShorterChainsOfUnderlingsAndTheComposer)
{
    startOn(
        underlings, [](World& w) { w.monster("mossback").canBeBoxed = true; }, "UNDERLING_ACTIVE");
    // With no costumes the mute button moves into btn_costume and box-it into btn_mute.
    EXPECT_EQ(handlersIn({"btn_costume", "btn_mute"}), (Ids{"mute_object", "box_monster"}));
    EXPECT_TRUE(shown("btn_mute"));

    startOn(
        underlings, [](World&) {}, "UNDERLING_ACTIVE_HAPPINESS");
    EXPECT_FALSE(shown("btn_box_it"));

    startOn(
        composer, [](World& w) { w.monster("mossback").muted = true; }, "COMPOSER_MONSTER");
    // A muted monster's bar comes up with unmute_object straight away, without a tap to switch it.
    EXPECT_EQ(handlersIn({"btn_mega", "btn_costume", "btn_mute"}),
              (Ids{"mega_context", "unmute_object", "show_compose"}));

    // A buddy in the same context has neither a mega nor a mute button. Two removals bring
    // show_compose from btn_mute to btn_mega, with moving right behind it.
    world.addStructure("buddy", EntityKind::Buddy, "COMPOSER_MONSTER");
    select("buddy");
    EXPECT_EQ(handlersIn({"btn_mega", "btn_costume", "btn_mute", "btn_compose"}),
              (Ids{"show_compose", "composer_monster_move_object", "", ""}));
}

TEST_F(MonsterBarsTest, TheBoxBarsHideOrRemoveThePowerUpUnlessTheEggsAreExactlyEnough)
{
    const struct {
        const char* context;
        IslandId island;
        int eggs;
        const char* next;
        Ids slots; // the power-up's and the next
        // Visibility of the slot, whatever button it holds. GOLD_EVOLVING_MONSTER with 3 eggs
        // expects true because the power-up was removed and the remove button now stands there.
        // GOLD_BOX_MONSTER with 3 eggs hides the power-up in place, so its handler is still
        // listed.
        bool powerupShown;
    } cases[] = {
        {"BOX_MONSTER", 1, 5, "btn_mute", {"powerup_box", "mute_object"}, false},
        {"BOX_MONSTER", 1, 4, "btn_mute", {"powerup_box", "mute_object"}, true},
        {"GOLD_BOX_MONSTER", gold, 3, "btn_remove", {"powerup_gold_box", "remove_gold_monster"}, false},
        {"GOLD_EVOLVING_MONSTER", gold, 3, "btn_remove", {"remove_gold_monster", ""}, true},
        {"GOLD_EVOLVING_MONSTER", gold, 4, "btn_remove", {"powerup_gold_box", "remove_gold_monster"}, true},
        {"UNDERLING_INACTIVE", underlings, 5, "btn_box_it", {"powerup_box", "box_monster"}, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.context) + " with eggs " + std::to_string(row.eggs));
        startOn(
            row.island, [](World& w) { w.monster("mossback").box = {.state = BoxState::Inactive, .minimumEggs = 4}; },
            row.context);
        // With a minimum of 4, both 3 and 5 eggs hide the power-up in the box bars; exactly 4
        // shows it. The bar was first entered without any eggs set, so it has to be entered again.
        world.monster("mossback").box.eggs = row.eggs;
        enter(row.context);
        EXPECT_EQ(handlersIn({"btn_powerup", row.next}), row.slots);
        EXPECT_EQ(shown("btn_powerup"), row.powerupShown);
    }
}

TEST_F(MonsterBarsTest, AnInactiveUnderlingWakesAsItsIslandDoes)
{
    // The handler is powerup_box throughout; only image and label change. On the amber island they
    // also depend on the species' `zap`: true gives the nursery look, false the plain power-up.
    const struct {
        IslandId island;
        bool zap;
        std::string look;
    } cases[] = {
        {celestials, true, "button_revive WAKE_UP_CELESTIAL powerup_box"},
        {amberIslandId, true, "button_to_nursery CONTEXTBAR_INCUBATE_LABEL powerup_box"},
        {underlings, true, "button_wakeup WAKE_UP_UNDERLING powerup_box"},
        {amberIslandId, false, "button_power_up CONTEXTBAR_POWERUP_LABEL powerup_box"},
    };
    for (const auto& row : cases) {
        startOn(row.island, [](World& w) {
            // Eggs equal to the minimum keep the power-up in its slot, and being boxable keeps
            // box-it visible.
            w.monster("mossback").box = {.state = BoxState::Inactive, .eggs = 4, .minimumEggs = 4};
            w.monster("mossback").canBeBoxed = true;
        });
        speciesOf(world).zap = row.zap;
        enter("UNDERLING_INACTIVE");
        EXPECT_EQ(lookOf("btn_powerup"), row.look);
        EXPECT_TRUE(shown("btn_box_it"));
    }
}

TEST_F(MonsterBarsTest, TheTribalBarDependsOnTheChiefAndOnFeeding)
{
    // Feeding needs an owned monster and time left; being chief does not matter for it. When
    // feeding is not possible the same slots serve other ends: for a chief, moving, muting and, if
    // the monster is not the chief's own, removing; for others, the first slot closes the bar.
    const struct {
        bool chief;
        bool owned;
        double secondsLeft;
        bool muted;
        Ids shown;
        // Hidden buttons are listed too. In the first row the coins and ethereal buttons keep
        // their feeding handlers though they are not shown.
        Ids handlers; // of the three feed buttons
    } cases[] = {
        {false,
         true,
         0,
         false,
         {"btn_info", "btn_feed_food"},
         {"basic_close", "tribal_feed_monster_coins", "tribal_feed_monster_ethereal"}},
        {false,
         true,
         60,
         false,
         {"btn_info", "btn_feed_food", "btn_feed_coins", "btn_feed_ethereal"},
         {"tribal_feed_monster_food", "tribal_feed_monster_coins", "tribal_feed_monster_ethereal"}},
        {true,
         false,
         60,
         true,
         {"btn_info", "btn_feed_food", "btn_feed_coins", "btn_feed_ethereal"},
         {"move_object", "tribal_unmute_object", "remove_tribal_monster"}},
        {true,
         true,
         0,
         false,
         {"btn_info", "btn_feed_food", "btn_feed_coins"},
         {"move_object", "tribal_mute_object", "tribal_feed_monster_ethereal"}},
        {true,
         true,
         60,
         true,
         {"btn_info", "btn_feed_food", "btn_feed_coins", "btn_feed_ethereal", "btn_mute", "btn_move"},
         {"tribal_feed_monster_food", "tribal_feed_monster_coins", "tribal_feed_monster_ethereal"}},
    };
    for (const auto& row : cases) {
        // The rows have no names, so the row's index, taken from its address in the array, labels
        // a failure.
        SCOPED_TRACE(std::to_string(&row - cases));
        startOn(tribalIslandId);
        world.tribe = {.isChief = row.chief, .secondsLeft = row.secondsLeft};
        world.monster("mossback").ownedByPlayer = row.owned;
        world.monster("mossback").muted = row.muted;
        enter("TRIBAL_MONSTER");
        EXPECT_EQ(shownButtons(), row.shown);
        EXPECT_EQ(handlersIn({"btn_feed_food", "btn_feed_coins", "btn_feed_ethereal"}), row.handlers);
        const bool canFeed = row.owned && row.secondsLeft > 0;
        // The text attached to the food button belongs to feeding, so it must vanish when the slot
        // is used for closing or moving.
        EXPECT_EQ(at("btn_feed_food/attachedTemplate/Text").isVisible(), canFeed);
        // btn_mute follows the muted state even in rows that do not show it. It carries the
        // ordinary handlers; the tribal ones appear in btn_feed_coins when a chief cannot feed.
        EXPECT_EQ(lookOf("btn_mute"), row.muted ? "button_unmute CONTEXTBAR_UNMUTE_LABEL unmute_object"
                                                : "button_mute CONTEXTBAR_MUTE_LABEL mute_object");
        EXPECT_TRUE(traced({"request refreshMonsterHud", "request updateTribalAdmin mossback"}));
    }

    // A member who neither leads nor owns the monster can only close its bar.
    world.tribe.isChief = false;
    // The last row left 60 seconds on the clock, so it is the missing ownership, not the time,
    // that rules out feeding here.
    world.monster("mossback").ownedByPlayer = false;
    enter("TRIBAL_MONSTER");
    tap("btn_feed_food");
    frame();
    EXPECT_EQ(context(), "DEFAULT");
    EXPECT_TRUE(traced({"request deselect"}));
}

TEST_F(MonsterBarsTest, ThePopupContextsPushTheirPopupsOnce)
{
    start();
    clearTrace();
    enter("GOLD_PLACE_MONSTER");
    // Entering the same context again must not stack a second popup. The trace was cleared after
    // start(), so one push is the whole list, and it is read before the tribal context adds its
    // own.
    enter("GOLD_PLACE_MONSTER");
    EXPECT_EQ(trace("push"), Ids{"push goldisland_place"});
    enter("TRIBAL_PLACE_MONSTER");
    EXPECT_EQ(topPopupName(), "tribalisland_place");

    enter("COSTUME_MENU");
    EXPECT_FALSE(shown("btn_breedtest"));
    world.build.qa = true;
    // The flag is read on entering the menu, so the context is entered again after setting it.
    enter("COSTUME_MENU");
    EXPECT_TRUE(shown("btn_breedtest"));
}

} // namespace
