// The island's default bar, the video speed-up gate, and the closes that many contexts share.

#include "menus/host/CollectAll.h"
#include "menus/host/Device.h"
#include "menus/host/Islands.h"
#include "menus/host/Player.h"
#include "menus/host/Popups.h"
#include "menus/host/Selection.h"
#include "menus/host/Social.h"
#include "menus/island/bar/Topics.h"

namespace menus::bar {

namespace {

// So that the bounce's rest size gives the label the size that the layout gave it.
void measureCollectAllLabel(ContextBar& bar)
{
    // Undoes the product in applyBounce. With a ButtonScale of 2 and a label size of 1 it stores 1
    // / rest size / 2, and at rest applyBounce multiplies both factors back to 1. A scale of 0
    // would divide by zero, so origTextScale is then left alone.
    const Element button = bar["btn_collect_all"].element();
    if (const double scale = button.getFloat("ButtonScale"); scale != 0)
        bar.self().setFloat("origTextScale", button["ButtonLabel"].getFloat("size") / collectAllRestSize / scale);
}

void default_context_oninit(ContextBar& bar)
{
    const Host& host = bar.host();
    const TutorialGates& tutorial = host.player.tutorial();
    const Island& island = bar.island();

    measureCollectAllLabel(bar);
    hideMailIndicatorUnlessNewMail(bar);

    // Both conditions must hold: with an unlock level of 4, a level 3 player with one island loses
    // the map and book buttons, while one with two islands keeps them.
    const bool mapIsLocked = host.islands.ownedCount() == 1 && host.player.level() < host.player.unlockLevels().map;
    if (mapIsLocked || tutorial.disablesExtraFeatures)
        bar.hide({"btn_map", "btn_book"});
    if (bar.lacksExtraFeatures())
        bar.hide({"btn_mail", "btn_friends"});
    gateMarketAndMailbox(bar);
    if (island.is(IslandKind::Composer))
        bar["btn_book"].hide();

    bar.contexts().setButtonKey("btn_market", host.device.info().marketKey);
    bar["btn_market"].showTag(island.hasActiveEvent);
    showThemeEventTag(bar);

    // Sets the first state only; tickCollectAll brings the button in if it is unlocked while the
    // bar is up.
    if (host.collectAll.status().unlocked)
        showCollectAll(bar);
    else
        bar.self().run("CollectAllHide");
}

// Despite the name, the button stays visible and is only disabled. The battle training bar runs
// this by name as well.
void hide_video_oninit(ContextBar& bar)
{
    if (bar.lacksExtraFeatures() || !bar.isPlacementAvailable("speed_up_video"))
        bar["btn_reduceTime"].disable();
}

void close_to_reserve(ContextBar& bar)
{
    bar.switchToReturn();
    bar.closeTopPopup();
}

void close_to_default(ContextBar& bar)
{
    bar.switchToDefault();
    bar.closeTopPopup();
}

// Leaves any popup alone and drops the selection, where the two closes above do the reverse.
void basic_close(ContextBar& bar)
{
    bar.switchToDefault();
    bar.selection().deselect();
}

void close_context_popup(ContextBar& bar)
{
    bar.host().popups.closeContextPopup();
}

} // namespace

// Only ever hides: with new mail the indicator stays as it is.
void hideMailIndicatorUnlessNewMail(ContextBar& bar)
{
    if (!bar.host().social.hasNewMail())
        bar.host().social.hideMailIndicator();
}

// The market is locked but the mailbox disabled, and neither is given back here when its gate
// opens.
void gateMarketAndMailbox(ContextBar& bar)
{
    const TutorialGates& tutorial = bar.host().player.tutorial();
    if (tutorial.disablesMarket)
        bar["btn_market"].lock();
    if (tutorial.disablesMailbox)
        bar["btn_mail"].disable();
}

// One of the two is run each time, so a rebuilt bar also clears the tag of an event that has
// ended.
void showThemeEventTag(ContextBar& bar)
{
    const bool shown = bar.island().showsTimedThemeEvent;
    bar["btn_info"].indicator().run(shown ? "SetEventVisible" : "SetEventInvisible");
}

void addDefaultBar(HandlerTable& handlers)
{
    handlers.add("default_context_oninit", default_context_oninit);
    handlers.add("hide_video_oninit", hide_video_oninit);
    handlers.add("close_to_reserve", close_to_reserve);
    handlers.add("close_to_default", close_to_default);
    handlers.add("basic_close", basic_close);
    handlers.add("close_context_popup", close_context_popup);
}

} // namespace menus::bar
