// What the buttons of a placed monster do: feeding, muting, the mega form, teleporting and transposing, costumes,
// boxing, the gold and tribal islands, and the underlings' awakening and evolution.

#include "menus/host/Dialogs.h"
#include "menus/host/Islands.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Selection.h"
#include "menus/host/Structures.h"
#include "menus/host/Text.h"
#include "menus/island/bar/Topics.h"

namespace menus::bar {

// Returns true when the caller must stop: the selected monster is soul-linked, so a confirmation
// with the given id was raised in place of the action. False covers two cases, no link and no
// monster at all, so callers still need their own null check. It stands outside the unnamed
// namespace because sell_object in MonsterInfo.cpp asks the same question as the teleport and
// transpose handlers.
bool asksToUnlink(ContextBar& bar, std::string_view confirmation)
{
    const UserMonster* monster = bar.selection().monster();
    if (!monster || !monster->soulLinked)
        return false;

    const std::string text = bar.host().monsters.soulLinkRemovalText(monster->id);
    bar.host().dialogs.confirm({.id = confirmation, .text = text});
    return true;
}

namespace {

void notify(ContextBar& bar, std::string_view text)
{
    bar.host().dialogs.notify(text);
}

// Only raises the question. The handlers here do not carry out the confirmed action themselves, so
// the id is what tells one request from another.
void confirm(ContextBar& bar, std::string_view id, std::string_view text)
{
    bar.host().dialogs.confirm({.id = id, .text = text});
}

// --- Feeding, collecting, muting ---

void feed_monster(ContextBar& bar)
{
    bar.selection().feed();
}

// Does nothing when pressed, yet is registered like the others so that the name resolves to a
// handler.
void food_select(ContextBar&) {}

void collect_currency(ContextBar& bar)
{
    bar.selection().collect();
}

void flip_object(ContextBar& bar)
{
    bar.selection().flip();
}

// A castle whose upgrade is free keeps its mute toggle in the upgrade button's slot.
bool isFreeCastle(ContextBar& bar)
{
    const Structure* castle = bar.selection().structure();
    return castle && bar.selection().kind() == EntityKind::Castle && castle->upgradeIsFree;
}

// Puts the opposite look on the mute button. Outside the free castle the slot is searched by the
// picture it shows now, so shownImage must be the look from before the change: muting searches for
// muteLook's image and installs unmuteLook. If no button shows that picture, the bar stays as it
// is.
void toggleMuteButton(ContextBar& bar, std::string_view shownImage, const ButtonLook& next)
{
    if (isFreeCastle(bar)) {
        bar["btn_upgrade"].change(next);
        return;
    }
    if (const std::string_view slot = bar.contexts().findButtonByImage(shownImage); !slot.empty())
        bar[slot].change(next);
}

// The button is relabelled in place, without rebuilding the bar, so the selection's state and the
// look must be changed together here.
void mute_object(ContextBar& bar)
{
    bar.selection().mute();
    toggleMuteButton(bar, muteLook.image, unmuteLook);
}

void unmute_object(ContextBar& bar)
{
    bar.selection().unmute();
    toggleMuteButton(bar, unmuteLook.image, muteLook);
}

// The chief's tribal bar keeps its mute toggle in the coins slot, where chiefsTools in
// MonsterBars.cpp puts it. This handler and its counterpart therefore write to that slot directly
// instead of searching by picture.
void tribal_mute_object(ContextBar& bar)
{
    bar.selection().mute();
    bar["btn_feed_coins"].change(tribalUnmuteLook);
}

void tribal_unmute_object(ContextBar& bar)
{
    bar.selection().unmute();
    bar["btn_feed_coins"].change(tribalMuteLook);
}

void tribal_feed_monster_food(ContextBar& bar)
{
    bar.selection().feedTribal(Currency::Food);
}

void tribal_feed_monster_coins(ContextBar& bar)
{
    bar.selection().feedTribal(Currency::Coins);
}

void tribal_feed_monster_ethereal(ContextBar& bar)
{
    bar.selection().feedTribal(Currency::Ethereal);
}

void tribal_feed_monster_diamonds(ContextBar& bar)
{
    bar.selection().feedTribal(Currency::Diamonds);
}

// --- The mega form ---

void mega_context(ContextBar& bar)
{
    // Opened with a return context, which close_megafy_popup relies on to find its way back.
    bar.pushOnce("megafy_popup");
    bar.openWithReturn("MEGAFY_MONSTER");
}

// The common end of the four mega choices. It drops the selection, so a handler must finish its
// work on the selected monster before calling this.
void endMega(ContextBar& bar)
{
    bar.switchToDefault();
    bar.selection().deselect();
}

void temp_megafy(ContextBar& bar)
{
    bar.selection().megafy(MegaTerm::Temporary);
    endMega(bar);
}

void perma_megafy(ContextBar& bar)
{
    bar.selection().megafy(MegaTerm::Permanent);
    endMega(bar);
}

// Switches the form off without naming a term. Once the state is Off, setMegaButton offers
// remegafy, which switches it on again, also without a term.
void unmegafy(ContextBar& bar)
{
    bar.selection().setMegaOn(false);
    endMega(bar);
}

void remegafy(ContextBar& bar)
{
    bar.selection().setMegaOn(true);
    endMega(bar);
}

// Backing out keeps the monster selected and goes to the return context, unlike endMega, which
// deselects and goes to the default one.
void close_megafy_popup(ContextBar& bar)
{
    bar.closeTopPopup();
    bar.switchToReturn();
}

void megaLockedPopup(ContextBar& bar)
{
    notify(bar, "POPUP_NO_MEGA_DURING_TUT");
}

// --- Teleporting and transposing ---

void show_teleport_menu(ContextBar& bar)
{
    // Asked before the popup is pushed, so a soul-linked monster gets the question alone and the
    // bar keeps its context.
    if (asksToUnlink(bar, "CONFIRM_SOUL_UNLINK_TELEPORT"))
        return;

    bar.pushOnce("teleport_popup");
    bar.switchTo("TELEPORT_MONSTER");
}

// Reached through the lock that monster_context_oninit puts on the teleport button while
// teleporting is not unlocked.
void show_teleport_locked_message(ContextBar& bar)
{
    notify(bar, "TELEPORT_BUTTON_LOCKED_DESC");
}

// Serves both the teleport and the transpose popup. It names its target context because
// show_teleport_menu switches without recording a return context.
void closeToMonster(ContextBar& bar)
{
    bar.closeTopPopup();
    bar.switchTo("MONSTER");
}

// Sending a monster to the magical nexus, at the price that the host names.
void show_transpose_menu(ContextBar& bar)
{
    if (asksToUnlink(bar, "CONFIRM_SOUL_UNLINK_TRANSPOSE"))
        return;
    // Still needed after asksToUnlink, which also returns false when nothing is selected.
    const UserMonster* monster = bar.selection().monster();
    if (!monster)
        return;

    const Host& host = bar.host();
    const int nexusLevel = host.monsters.rules().nexusLevel;
    // The required level itself is enough: with a nexusLevel of 15, a monster of level 14 gets the
    // message and one of level 15 goes on to the price.
    if (monster->level < nexusLevel) {
        notify(bar, translate(bar, "TRANSPOSE_MIN_MONSTER_LEVEL", {{"${LEVEL}", nexusLevel}}));
        return;
    }

    // An amount of -1 or an empty currency key means there is no price to ask, and the handler
    // ends without a message. An amount of 0 is still a price and leads to the question.
    const TransposeCost cost = host.monsters.transposeCost(monster->id);
    if (cost.amount == -1 || cost.currencyKey.empty())
        return;

    // Only the text colour depends on this choice. Any key other than DIAMONDS is coloured as
    // coins, while the currency's name is still translated from the key itself.
    const Currency colouredAs = cost.currencyKey == "DIAMONDS" ? Currency::Diamonds : Currency::Coins;
    const std::string text = translate(bar, "TRANSPOSE_COST_CONFIRMATION",
                                       {{"${AMOUNT}", host.text.withSeparators(cost.amount)},
                                        {"${CURRENCY}", host.text.translate(cost.currencyKey)},
                                        {"${COLOR}", colorCode(host.player.currencyLook(colouredAs).textColor)},
                                        {"XXX", monster->name}});
    confirm(bar, "TELEPORT_MONSTER_TO_MAGICAL_NEXUS", text);
}

// --- Costumes and boxes ---

void show_costumes(ContextBar& bar)
{
    bar.pushOnce("costumes_popup");
    bar.openWithReturn("COSTUME_MENU");
}

void box_monster(ContextBar& bar)
{
    bar.selection().boxMonster();
    bar.rememberContext();
}

// --- The gold and tribal islands ---

void show_place(ContextBar& bar)
{
    bar.switchTo("GOLD_PLACE_MONSTER");
}

void show_tribal_place(ContextBar& bar)
{
    bar.switchTo("TRIBAL_PLACE_MONSTER");
}

void pick_my_monster(ContextBar& bar)
{
    bar.selection().selectOwnTribalMonster();
}

// A monster with an active box is not removed here but asked about first; one without is removed
// at once. Both ways end in the default context.
void remove_gold_monster(ContextBar& bar)
{
    const UserMonster* monster = bar.selection().monster();
    if (monster && monster->box.isActive())
        confirm(bar, "REMOVE_GOLD_BOX_MONSTER", "CONFIRM_REMOVE_GOLD_ACTIVE_BOX_MONSTER");
    else
        bar.selection().removeFromGoldIsland();
    bar.switchToDefault();
}

// Always asks first, whereas the gold island asks only about an active box.
void remove_tribal_monster(ContextBar& bar)
{
    confirm(bar, "REMOVE_TRIBAL_MONSTER", "CONFIRM_REMOVE_TRIBAL_MONSTER");
}

// --- Underlings and celestials ---

void early_awaken(ContextBar& bar)
{
    const UserMonster* monster = bar.selection().monster();
    // While one early awakening is pending, a further press raises no second question.
    if (!monster || bar.host().monsters.isEarlyAwakenPending())
        return;

    const std::string text = translate(bar, "CONF_CELESTIAL_EARLY_AWAKEN", {{"XXX", monster->box.earlyAwakenCost}});
    confirm(bar, "ATTEMPT_EARLY_AWAKEN", text);
}

// The explanation behind the locked early-awaken button, which the evolving bar and the egg
// inventory both lock when the box has early awakening switched off.
void earlyAwakenDisabled(ContextBar& bar)
{
    notify(bar, "NOTIF_EARLY_AWAKEN_DISABLED");
}

// Offered while evolution is locked and the type may still evolve more. The question names the
// price, the type's unlock count and the limit per type. Once canEvolveMore says no, the button
// leads to noMoreEvolutionsOfType instead.
void unlockUnderlingEvolution(ContextBar& bar)
{
    const UserMonster* monster = bar.selection().monster();
    if (!monster)
        return;

    const Monsters& monsters = bar.host().monsters;
    const std::string text = translate(bar, "CONF_UNLOCK_UNDERLING_EVOLUTION",
                                       {{"XXX", monster->box.evolutionUnlockCost},
                                        {"YYY", monsters.evolveUnlockCount(monster->type)},
                                        {"ZZZ", monsters.rules().maxRareUnderlingsOfType}});
    confirm(bar, "UNLOCK_UNDERLING_EVOLUTION", text);
}

void noMoreEvolutionsOfType(ContextBar& bar)
{
    if (const UserMonster* monster = bar.selection().monster())
        bar.host().monsters.notifyMaxEvolutions(monster->type);
}

void celestialsOutOfSeason(ContextBar& bar)
{
    notify(bar, "CELESTIAL_OUT_OF_SEASON");
}

} // namespace

// Binds handler names to the functions above. Button looks and lock calls refer to these names as
// plain strings, for example "unmegafy" in setMegaButton or "remove_tribal_monster" in
// chiefsTools, so a name changed here must change there too. The compiler does not notice a
// mismatch.
void addMonsterActions(HandlerTable& handlers)
{
    handlers.add("feed_monster", feed_monster);
    handlers.add("food_select", food_select);
    handlers.add("collect_currency", collect_currency);
    handlers.add("flip_object", flip_object);
    handlers.add("mute_object", mute_object);
    handlers.add("unmute_object", unmute_object);
    handlers.add("tribal_mute_object", tribal_mute_object);
    handlers.add("tribal_unmute_object", tribal_unmute_object);
    handlers.add("tribal_feed_monster_food", tribal_feed_monster_food);
    handlers.add("tribal_feed_monster_coins", tribal_feed_monster_coins);
    handlers.add("tribal_feed_monster_ethereal", tribal_feed_monster_ethereal);
    handlers.add("tribal_feed_monster_diamonds", tribal_feed_monster_diamonds);
    handlers.add("mega_context", mega_context);
    handlers.add("temp_megafy", temp_megafy);
    handlers.add("perma_megafy", perma_megafy);
    handlers.add("unmegafy", unmegafy);
    handlers.add("remegafy", remegafy);
    handlers.add("close_megafy_popup", close_megafy_popup);
    handlers.add("megaLockedPopup", megaLockedPopup);
    handlers.add("show_teleport_menu", show_teleport_menu);
    handlers.add("show_teleport_locked_message", show_teleport_locked_message);
    handlers.add("close_teleport_popup", closeToMonster);
    handlers.add("show_transpose_menu", show_transpose_menu);
    handlers.add("close_transpose_popup", closeToMonster);
    handlers.add("show_costumes", show_costumes);
    handlers.add("box_monster", box_monster);
    handlers.add("show_place", show_place);
    handlers.add("show_tribal_place", show_tribal_place);
    handlers.add("pick_my_monster", pick_my_monster);
    handlers.add("remove_gold_monster", remove_gold_monster);
    handlers.add("remove_tribal_monster", remove_tribal_monster);
    handlers.add("early_awaken", early_awaken);
    handlers.add("earlyAwakenDisabled", earlyAwakenDisabled);
    handlers.add("unlockUnderlingEvolution", unlockUnderlingEvolution);
    handlers.add("noMoreEvolutionsOfType", noMoreEvolutionsOfType);
    handlers.add("celestialsOutOfSeason", celestialsOutOfSeason);
}

} // namespace menus::bar
