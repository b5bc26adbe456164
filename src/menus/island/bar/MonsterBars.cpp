// The bars of a selected monster, island by island: each oninit fits the context's buttons to the monster's state.
// Nothing selected (the monster was sold while its panel still showed) leaves the table's buttons as they are.

#include "menus/gamedata/CostumesHelper.h"
#include "menus/host/BuildFlags.h"
#include "menus/host/Islands.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Selection.h"
#include "menus/host/Social.h"
#include "menus/island/bar/SlotChain.h"
#include "menus/island/bar/Topics.h"

#include <array>
#include <span>

namespace menus::bar {

// Sets the tag both ways, so a call also clears an earlier one. It shows during a sale for a
// monster whose mega form is not permanent, which includes a monster that has no mega form yet. A
// null monster turns it off.
void showMegaTag(ContextBar& bar, const UserMonster* monster)
{
    const bool onSale = bar.host().monsters.rules().permanentMegaOnSale;
    bar["btn_mega"].showTag(onSale && monster && !monster->mega.permanent);
}

// For a bar without a monster: the null pointer forces the mega tag off even while the sale is
// running.
void hideSaleTags(ContextBar& bar)
{
    bar["btn_costume"].showTag(false);
    showMegaTag(bar, nullptr);
}

// Refreshes the panel, then reads the selected monster. On null the sale tags are already hidden,
// so a caller only has to return.
const UserMonster* refreshMonsterHud(ContextBar& bar)
{
    bar.selection().refreshMonsterHud();
    const UserMonster* monster = bar.selection().monster();
    if (!monster)
        hideSaleTags(bar);
    return monster;
}

// The lock is tested before the mega state, so a locked button never offers to switch the form.
// The MegaLock value picks the test: Monster asks for the extra features, Underling for the
// feature level, and None never locks. A state that is neither On nor Off leaves the button as the
// table made it.
void setMegaButton(ContextBar& bar, const UserMonster& monster, MegaLock lock)
{
    const BarButton mega = bar["btn_mega"];
    const bool locked = lock == MegaLock::Monster     ? bar.lacksExtraFeatures()
                        : lock == MegaLock::Underling ? bar.isBelowFeatureLevel()
                                                      : false;
    if (locked) {
        mega.lock("megaLockedPopup");
        mega.indicator().run("SetInvisible");
    } else if (monster.mega.state == MegaState::On) {
        mega.change({.image = "button_un_megafy", .label = "CONTEXTBAR_UNMEGAFY", .handler = "unmegafy"});
    } else if (monster.mega.state == MegaState::Off) {
        // For a form that is switched off, only the picture tells a permanent form from a
        // temporary one; label and handler are the same.
        mega.change({.image = monster.mega.permanent ? "button_perm_megafy" : "button_temp_megafy",
                     .label = "CONTEXTBAR_REMEGAFY",
                     .handler = "remegafy"});
    }
}

namespace {

// At this level a monster's bar offers no more feeding, whatever the host's highest level.
constexpr int lastFeedingLevel = 20;

// --- What several bars share ---

void showCostumeTag(ContextBar& bar, const UserMonster* monster)
{
    // A null monster turns the tag off, so the composer bar can call this before it knows whether
    // there is a monster.
    bar["btn_costume"].showTag(monster && bar.host().monsters.hasCostumeEvent(monster->id));
}

// The tag is set whether or not the button ends up locked, since setMegaButton does not touch it.
void setMegaSteps(ContextBar& bar, const UserMonster& monster, MegaLock lock)
{
    showMegaTag(bar, &monster);
    setMegaButton(bar, monster, lock);
}

// Whether the costume button has nothing to offer.
bool offersNoCostumeChoice(const ContextBar& bar, const UserMonster& monster)
{
    const Host& host = bar.host();
    // A list of one costume is no choice: with 1 entry the button goes, with 2 it stays, provided
    // that teleporting is unlocked and no battle tutorial is running.
    return CostumesHelper::GetFilteredCostumes(host, monster.id).size() <= 1 ||
           !host.monsters.rules().teleportingUnlocked || host.player.tutorial().battleTutorialActive;
}

bool needsNoFood(const UserMonster& monster)
{
    // Zero or a negative amount both mean that there is no next feeding, whatever the monster's
    // level.
    return monster.nextFeedingFood <= 0;
}

// --- The bars ---

void monster_context_oninit(ContextBar& bar)
{
    const Host& host = bar.host();
    bar.selection().refreshMonsterHud();
    const UserMonster* monster = bar.selection().monster();
    const MonsterType* type = bar.selection().monsterType();
    // The type is needed further down for the teleport and transpose tests, so a monster without
    // one is treated like no monster.
    if (!monster || !type) {
        hideSaleTags(bar);
        return;
    }

    showCostumeTag(bar, monster);
    setMegaSteps(bar, *monster, MegaLock::Monster);

    // From here on the listed buttons are reached through the chain and not through bar, so that
    // removals and later changes work on the same arrangement. The mega button is not in the list
    // and was dealt with before.
    SlotChain chain(
        bar, {"btn_costume", "btn_collect", "btn_mute", "btn_feed", "btn_teleport", "btn_transpose", "btn_box_it"});
    if (offersNoCostumeChoice(bar, *monster))
        chain.remove("btn_costume");

    // The soul link is tested first: a linked monster has no collect button on any island. The
    // others get the picture of the ethereal or amber island, or keep the table's.
    if (monster->soulLinked)
        chain.remove("btn_collect");
    else if (bar.island().is(IslandKind::Ethereal))
        chain["btn_collect"].setImage("button_collect_shard");
    else if (bar.island().is(IslandKind::Amber))
        chain["btn_collect"].setImage("button_collect_relic");

    // Any one reason is enough. A monster of level 19 whose nextFeedingFood is 0 loses the button;
    // at level 19 with 500 it keeps it, unless the tutorial forbids feeding.
    if (monster->level >= lastFeedingLevel || needsNoFood(*monster) || host.player.tutorial().disablesFeedButton)
        chain.remove("btn_feed");

    const bool teleportingUnlocked = host.monsters.rules().teleportingUnlocked;
    // Either a type that can go to battle or a positive destination keeps the button. A type that
    // never goes to battle, with destination 3, therefore still has it, though locked until
    // teleporting is unlocked.
    if (!type->everSendableToBattle && monster->teleportDestination <= 0)
        chain.remove("btn_teleport");
    else if (!teleportingUnlocked)
        chain["btn_teleport"].lock("show_teleport_locked_message");

    // Unlike the teleport button, this one is removed and not locked while teleporting is not
    // unlocked.
    if (!teleportingUnlocked || !type->everSendableToNexus || bar.island().is(IslandKind::MagicalSanctum))
        chain.remove("btn_transpose");

    // Hidden, not removed: it is the last of the chain, so no listed button comes after it.
    chain["btn_box_it"].setVisible(monster->canBeBoxed);
}

void active_underling_context_oninit(ContextBar& bar)
{
    const UserMonster* monster = refreshMonsterHud(bar);
    if (!monster)
        return;

    SlotChain chain(bar, {"btn_costume", "btn_mute", "btn_box_it"});
    // A context may come without a costume button; then neither the removal nor the tag applies.
    if (bar["btn_costume"].element()) {
        if (offersNoCostumeChoice(bar, *monster))
            chain.remove("btn_costume");
        else
            showCostumeTag(bar, monster);
    }
    setMegaSteps(bar, *monster, MegaLock::Underling);
    chain["btn_box_it"].setVisible(monster->canBeBoxed);
}

// Dresses the button for the island first, then lays the lock over it. While the power-up is not
// unlocked, the label and handler are replaced but the picture stays, so on the celestial island
// button_ascension appears with the unlock label. The lock must come last or the island's label
// would overwrite it. When unlocked, the handler is left as the table set it.
void setPowerupLook(ContextBar& bar, const MonsterBox& box)
{
    const BarButton powerup = bar["btn_powerup"];
    if (bar.island().is(IslandKind::Celestial)) {
        powerup.setImage("button_ascension");
        powerup.setLabel("CONTEXTBAR_AWAKEN_LABEL");
    } else if (bar.island().is(IslandKind::Gold)) {
        powerup.setImage("button_power_up");
        powerup.setLabel("CONTEXTBAR_POWERUP_LABEL");
    } else {
        powerup.setImage("button_evolve");
        powerup.setLabel("EVOLVE_VEZORA");
    }

    if (box.celestialPowerupUnlocked) {
        powerup.indicator().run("SetInvisible");
    } else {
        powerup.setLabel("UNLOCK_UNDERLING_EVOLUTION");
        powerup.setHandler("unlockCelestialPowerup");
    }
}

// The evolution lock, or the inventory's timer, on the inventory button.
void setInventoryButton(ContextBar& bar, const UserMonster& monster)
{
    const BarButton inventory = bar["btn_inventory"];
    const MonsterBox& box = monster.box;
    // An empty handler name means that the player may unlock evolution: the button stays usable
    // and leads to the question of unlockUnderlingEvolution. Any other name locks the button,
    // explains the reason through that handler and disables the indicator. The template is
    // attached before the indicator is addressed.
    const auto lockEvolution = [&](std::string_view explainingHandler) {
        inventory.setAttachedTemplate("template_lockedEvolveIndicator");
        inventory.setLabel("UNLOCK_UNDERLING_EVOLUTION");
        if (explainingHandler.empty()) {
            inventory.setHandler("unlockUnderlingEvolution");
            return;
        }
        inventory.lock(explainingHandler);
        inventory.indicator().run("SetDisabled");
    };

    // On the underling island an unlocked box without a timer hides the indicator, and one with a
    // timer keeps it. Islands other than the underling and celestial ones leave this button alone.
    if (bar.island().is(IslandKind::Underling)) {
        if (!box.evolutionUnlocked)
            lockEvolution(bar.host().monsters.canEvolveMore(monster.type) ? "" : "noMoreEvolutionsOfType");
        else if (!box.showsInventoryTimer)
            inventory.indicator().run("SetInvisible");
    } else if (bar.island().is(IslandKind::Celestial)) {
        // The celestial island goes by its own lock, not by evolutionUnlocked, and that lock
        // cannot be bought off here: it always comes with an explanation.
        if (box.celestialInventoryLocked)
            lockEvolution("celestialsOutOfSeason");
        else if (!box.showsInventoryTimer)
            inventory.indicator().run("SetInvisible");
    }
}

// Serves two contexts, with and without happiness, so every button touched here is addressed by an
// id that both must understand.
void evolving_underling_oninit(ContextBar& bar)
{
    const UserMonster* monster = refreshMonsterHud(bar);
    if (!monster)
        return;
    const MonsterBox& box = monster->box;

    if (!monster->canBeBoxed)
        bar["btn_box_it"].removeShifting();

    const BarButton earlyAwaken = bar["early_waken"];
    // Removal is tested before the lock: a full box loses the button even when early awakening is
    // switched off, and only a celestial box that still has room can show it locked.
    if (!bar.island().is(IslandKind::Celestial) || box.isFull() || box.celestialInventoryLocked)
        earlyAwaken.removeShifting();
    else if (!box.earlyAwakenEnabled)
        earlyAwaken.lock("earlyAwakenDisabled");

    // The look comes first and the egg count then decides whether the button stays. Only an exact
    // match keeps it: with a minimum of 10, both 9 and 11 eggs take it away.
    setPowerupLook(bar, box);
    if (box.eggs != box.minimumEggs)
        bar["btn_powerup"].removeShifting();

    setInventoryButton(bar, *monster);
    // A hibernating monster's mute button looks locked and does nothing at all.
    if (monster->hibernating)
        bar["btn_mute"].lock("");
    setMegaSteps(bar, *monster, MegaLock::Underling);
}

// Calls the selection directly instead of refreshMonsterHud, so the sale tags are left untouched
// when nothing is selected.
void inactive_underling_context_oninit(ContextBar& bar)
{
    bar.selection().refreshMonsterHud();
    const UserMonster* monster = bar.selection().monster();
    const MonsterType* type = bar.selection().monsterType();
    if (!monster || !type)
        return;

    const BarButton powerup = bar["btn_powerup"];
    // First match decides. A wrong egg count hides the button; a type without zap gets the plain
    // power-up look on any island; only zap types are told apart by island. The handler is the
    // table's in every case.
    if (monster->box.eggs != monster->box.minimumEggs) {
        powerup.hide();
    } else if (!type->zap) {
        powerup.setImage("button_power_up");
        powerup.setLabel("CONTEXTBAR_POWERUP_LABEL");
    } else if (bar.island().is(IslandKind::Celestial)) {
        powerup.setImage("button_revive");
        powerup.setLabel("WAKE_UP_CELESTIAL");
    } else if (bar.island().is(IslandKind::Amber)) {
        powerup.setImage("button_to_nursery");
        powerup.setLabel("CONTEXTBAR_INCUBATE_LABEL");
    } else {
        powerup.setImage("button_wakeup");
        powerup.setLabel("WAKE_UP_UNDERLING");
    }
    if (!monster->canBeBoxed)
        bar["btn_box_it"].hide();
}

// Tests for a difference, so a count above the minimum is also true. Without a monster it is false
// and the button stays.
bool lacksMinimumEggs(const UserMonster* monster)
{
    return monster && monster->box.eggs != monster->box.minimumEggs;
}

void box_monster_context_oninit(ContextBar& bar)
{
    bar.selection().refreshMonsterHud();
    if (lacksMinimumEggs(bar.selection().monster()))
        bar["btn_powerup"].hide();
}

// The same egg test as box_monster_context_oninit, but without refreshing the panel.
void gold_box_monster_context_oninit(ContextBar& bar)
{
    if (lacksMinimumEggs(bar.selection().monster()))
        bar["btn_powerup"].hide();
}

// Here the button is taken out with removeShifting, where the two box contexts merely hide it.
void gold_evolving_monster_oninit(ContextBar& bar)
{
    bar.selection().refreshMonsterHud();
    if (lacksMinimumEggs(bar.selection().monster()))
        bar["btn_powerup"].removeShifting();
}

void gold_monster_context_oninit(ContextBar& bar)
{
    const UserMonster* monster = bar.selection().monster();
    if (!monster)
        return;

    bar["btn_box_it"].setVisible(monster->canBeBoxed);
    // Only the muted case needs a change; otherwise the look from the table stands.
    if (monster->muted)
        bar["btn_mute"].change(unmuteLook);
}

// --- The tribal island ---

void closeInstead(ContextBar& bar, const UserMonster&)
{
    // Its row hides the ethereal and coins buttons, so the food slot is the one feed button left
    // to carry the way out.
    bar["btn_feed_food"].change({.image = "button_no", .label = "CONTEXTBAR_CLOSE_LABEL", .handler = "basic_close"});
}

// A chief who cannot feed may still move, mute or remove the monster, through the feed buttons' slots.
void chiefsTools(ContextBar& bar, const UserMonster& monster)
{
    bar["btn_feed_food"].change({.image = "button_move", .label = "CONTEXTBAR_MOVE_LABEL", .handler = "move_object"});
    // Must be the tribal looks: their handlers write the next look back into this same coins slot.
    bar["btn_feed_coins"].change(monster.muted ? tribalUnmuteLook : tribalMuteLook);
    // A chief can remove other members' monsters this way, but for the chief's own monster the
    // slot is hidden.
    if (!monster.ownedByPlayer)
        bar["btn_feed_ethereal"].change(
            {.image = "button_no", .label = "CONTEXTBAR_REMOVE_LABEL", .handler = "remove_tribal_monster"});
    else
        bar["btn_feed_ethereal"].hide();
}

// One arrangement of the tribal bar, chosen by whether the player is chief and whether the monster
// can be fed.
struct TribalBar {
    bool chief;
    bool canFeed;
    // Rows with fewer ids leave the rest of the array as empty names, and bar.hide receives those
    // too.
    std::array<std::string_view, 5> hides;
    // Runs after the hiding and may give the remaining slots other actions; null means that hiding
    // is all.
    void (*edit)(ContextBar&, const UserMonster&) = nullptr;
};

// The four rows cover both values of both flags, so exactly one fits. A chief who cannot feed gets
// the third: move, mute and remove are hidden in their own slots and come back through chiefsTools
// in the feed slots.
constexpr TribalBar tribalBars[] = {
    {.chief = false,
     .canFeed = false,
     .hides = {"btn_move", "btn_mute", "btn_remove", "btn_feed_ethereal", "btn_feed_coins"},
     .edit = closeInstead},
    {.chief = false, .canFeed = true, .hides = {"btn_move", "btn_mute", "btn_remove"}},
    {.chief = true, .canFeed = false, .hides = {"btn_move", "btn_mute", "btn_remove"}, .edit = chiefsTools},
    {.chief = true, .canFeed = true, .hides = {"btn_remove"}},
};

void tribal_monster_context_oninit(ContextBar& bar)
{
    const Host& host = bar.host();
    bar.selection().refreshMonsterHud();
    // Done before the monster and the tribe are read, so the row is chosen after the update.
    bar.selection().updateTribalAdmin();
    const UserMonster* monster = bar.selection().monster();
    if (!monster)
        return;

    if (monster->muted)
        bar["btn_mute"].change(unmuteLook);

    const TribeStatus& tribe = host.social.tribe();
    // Both are needed: the monster must be the player's own, and time must be left. At 0 seconds
    // feeding is over.
    const bool canFeed = monster->ownedByPlayer && tribe.secondsLeft > 0;
    if (!canFeed) {
        // The feed buttons' slots may be reused for closing, moving, muting or removing, and the
        // indicator texts of feeding would not belong to those actions.
        for (const std::string_view id : {"btn_feed_food", "btn_feed_coins", "btn_feed_ethereal"})
            bar[id].indicator().component("Text").setVisible(false);
    }
    for (const TribalBar& row : tribalBars) {
        if (row.chief != tribe.isChief || row.canFeed != canFeed)
            continue;
        bar.hide(row.hides);
        if (row.edit)
            row.edit(bar, *monster);
        return;
    }
}

// --- The composer and the magical nexus ---

void composer_monster_context_oninit(ContextBar& bar)
{
    const UserMonster* monster = bar.selection().monster();
    // Both tag calls accept null, so they run before the test for a monster and clear the tags
    // when there is none.
    showCostumeTag(bar, monster);
    showMegaTag(bar, monster);

    SlotChain chain(bar, {"btn_mega", "btn_costume", "btn_mute", "btn_compose"});
    // A buddy keeps only the compose button of this chain. This is tested before the null check,
    // so the bar is trimmed even without a monster.
    if (bar.selection().kind() == EntityKind::Buddy) {
        for (const std::string_view button : {"btn_mega", "btn_costume", "btn_mute"})
            chain.remove(button);
        return;
    }
    if (!monster)
        return;

    setMegaButton(bar, *monster, MegaLock::None);
    if (offersNoCostumeChoice(bar, *monster))
        chain.remove("btn_costume");
    // Sets the look in both directions, unlike the gold bar, which changes the button only for a
    // muted monster.
    chain["btn_mute"].change(monster->muted ? unmuteLook : muteLook);
}

// Uses the same tags and mega lock as the ordinary monster bar, but the costume button is the only
// one that can go, so it needs no chain.
void magical_nexus_monster_context_oninit(ContextBar& bar)
{
    const UserMonster* monster = refreshMonsterHud(bar);
    if (!monster)
        return;

    showCostumeTag(bar, monster);
    setMegaSteps(bar, *monster, MegaLock::Monster);
    if (offersNoCostumeChoice(bar, *monster))
        bar["btn_costume"].removeShifting();
}

// --- While a popup of the monster is up ---

void doNothing(ContextBar&) {}

void costume_menu_oninit(ContextBar& bar)
{
    // The button is for QA builds alone; others hide it each time the context is built.
    if (!bar.host().build.qa)
        bar["btn_breedtest"].hide();
}

void gold_place_monster_oninit(ContextBar& bar)
{
    // The popup is put up here, when the context is built, so show_place only has to switch the
    // context. pushOnce keeps a rebuild from stacking a second one.
    bar.pushOnce("goldisland_place");
}

void tribal_place_monster_oninit(ContextBar& bar)
{
    bar.pushOnce("tribalisland_place");
}

} // namespace

// These names are looked up when a context is built. One function may serve several:
// evolving_underling_oninit has two names, and doNothing serves three contexts that need no
// fitting.
void addMonsterBars(HandlerTable& handlers)
{
    handlers.add("monster_context_oninit", monster_context_oninit);
    handlers.add("gold_monster_context_oninit", gold_monster_context_oninit);
    handlers.add("box_monster_context_oninit", box_monster_context_oninit);
    handlers.add("gold_box_monster_context_oninit", gold_box_monster_context_oninit);
    handlers.add("gold_evolving_monster_oninit", gold_evolving_monster_oninit);
    handlers.add("active_underling_context_oninit", active_underling_context_oninit);
    handlers.add("inactive_underling_context_oninit", inactive_underling_context_oninit);
    handlers.add("evolving_underling_oninit", evolving_underling_oninit);
    handlers.add("evolving_underling_happiness_oninit", evolving_underling_oninit);
    handlers.add("tribal_monster_context_oninit", tribal_monster_context_oninit);
    handlers.add("composer_monster_context_oninit", composer_monster_context_oninit);
    handlers.add("magical_nexus_monster_context_oninit", magical_nexus_monster_context_oninit);
    handlers.add("megamonster_context_oninit", doNothing);
    handlers.add("teleportmonster_context_oninit", doNothing);
    handlers.add("transposemonster_context_oninit", doNothing);
    handlers.add("costume_menu_oninit", costume_menu_oninit);
    handlers.add("gold_place_monster_oninit", gold_place_monster_oninit);
    handlers.add("tribal_place_monster_oninit", tribal_place_monster_oninit);
}

} // namespace menus::bar
