// The bars of processes under way: a castle being upgraded, a breeding, the bakery, the time machine's warp, and the
// host's get-it-now and update popups.

#include "menus/host/Dialogs.h"
#include "menus/host/Islands.h"
#include "menus/host/Player.h"
#include "menus/host/Processes.h"
#include "menus/host/Selection.h"
#include "menus/host/Structures.h"
#include "menus/host/Text.h"
#include "menus/island/bar/Topics.h"

namespace menus::bar {

namespace {

// --- The castle ---

void upgrading_castle_oninit(ContextBar& bar)
{
    // With no structure selected the bar is treated like a castle without sound, so the mute
    // button goes in both cases.
    const Structure* castle = bar.selection().structure();
    if (castle && castle->canMute) {
        bar.selection().refreshStructureHud();
        // Only the muted state needs a change of look here; for an audible castle the button keeps
        // the look that the bar gave it.
        if (castle->muted)
            bar["btn_mute"].change(unmuteLook);
    } else {
        bar["btn_mute"].hide();
    }

    if (bar.island().id == goldIslandId)
        bar.hide({"btn_play", "btn_reduceTime"});
    gateVideoByLevel(bar);
}

// --- Breeding ---

void cancel_breeding(ContextBar& bar)
{
    // closeTopPopup names no popup and takes whichever lies on top, so it runs before the switch,
    // ahead of anything that the next bar may push.
    bar.closeTopPopup();
    bar.switchTo("BREEDING_IDLE");
}

void remove_breeding(ContextBar& bar)
{
    bar.host().processes.removeBreeding();
}

void goto_retry_breed(ContextBar& bar)
{
    // Closing comes first for the same reason: a popup pushed by the retry bar would otherwise be
    // the one on top, and be closed in place of the old one.
    bar.closeTopPopup();
    bar.switchTo("RETRY_BREED");
}

void retry_breed_oninit(ContextBar& bar)
{
    bar.pushOnce("popup_retry_breed");
}

// --- The bakery ---

void open_bake_menu(ContextBar& bar)
{
    bar.switchTo("BAKE_MENU");
}

void bake_menu_oninit(ContextBar& bar)
{
    if (bar.host().player.tutorial().disablesBackButton)
        bar["btn_close"].disable();
    bar.pushOnce("bakery");
}

// A yes is followed up in the idle bakery's bar.
void rebake(ContextBar& bar)
{
    const Host& host = bar.host();
    const int bakeries = host.structures.availableBakeries();
    const std::int64_t price = host.structures.rebakePrice();
    // Both figures must be positive for the question to make sense: 3 bakeries at a price of 0, or
    // 0 bakeries at any price, end in the notice and no confirmation.
    if (bakeries <= 0 || price <= 0) {
        host.dialogs.notify("REBAKE_UNAVAILABLE");
        return;
    }

    const std::string text =
        translate(bar, "REBAKE_CONFIRMATION", {{"XXX", bakeries}, {"YYY", host.text.withSeparators(price)}});
    // This only asks. Nothing is bought here, and the id is what tells this question from other
    // confirmations.
    host.dialogs.confirm({.id = "REBAKERY_PURCHASE", .text = text});
}

// --- The time machine ---

void open_warp_time_menu(ContextBar& bar)
{
    // Warp mode is on for as long as the menu is open, and each of the two ways out decides about
    // it: close_warp_time turns it off, close_save_warp does not.
    bar.host().structures.setTimeWarp(true);
    bar.switchTo("WARP_TIME_MENU");
}

void warp_oninit(ContextBar& bar)
{
    bar.pushOnce("warp_popup");
}

void close_warp_time(ContextBar& bar)
{
    bar.switchTo("TIME_MACHINE");
    bar.closeTopPopup();
    // This undoes the setTimeWarp(true) of open_warp_time_menu; without it, leaving the menu would
    // keep the mode on.
    bar.host().structures.setTimeWarp(false);
}

// The warp mode stays on.
void close_save_warp(ContextBar& bar)
{
    bar.switchTo("TIME_MACHINE");
    bar.closeTopPopup();
    bar.host().structures.saveWarpSpeed();
}

// --- The host's own popups ---

void close_get_now(ContextBar& bar)
{
    bar.closeTopPopup();
    // The selection is dropped as well, because the default bar is not tied to the object that the
    // popup was about.
    bar.selection().deselect();
    bar.switchToDefault();
}

// There is nothing to prepare, but the name still gets an entry in the handler table.
void update_oninit(ContextBar&) {}

void cancel_update(ContextBar& bar)
{
    bar.closeTopPopup();
    // Goes back to the remembered bar and keeps the selection, unlike close_get_now, which gives
    // up both.
    bar.switchToReturn();
}

} // namespace

// The compiler checks the functions but not the strings, so a mistyped name builds without an
// error.
void addRunningProcesses(HandlerTable& handlers)
{
    handlers.add("upgrading_castle_oninit", upgrading_castle_oninit);
    handlers.add("cancel_breeding", cancel_breeding);
    handlers.add("remove_breeding", remove_breeding);
    handlers.add("goto_retry_breed", goto_retry_breed);
    handlers.add("retry_breed_oninit", retry_breed_oninit);
    handlers.add("open_bake_menu", open_bake_menu);
    handlers.add("bake_menu_oninit", bake_menu_oninit);
    handlers.add("rebake", rebake);
    handlers.add("open_warp_time_menu", open_warp_time_menu);
    handlers.add("warp_oninit", warp_oninit);
    handlers.add("close_warp_time", close_warp_time);
    handlers.add("close_save_warp", close_save_warp);
    handlers.add("close_get_now", close_get_now);
    handlers.add("update_oninit", update_oninit);
    handlers.add("cancel_update", cancel_update);
}

} // namespace menus::bar
