/*
 * Opens and closes the panel and looks after its list, while the rows come from whoever handles
 * the list's "populate". PanelOnInit puts this object's handlers on the list. PanelShow then fills
 * it and lets it take touches, and PanelHide clears it again, so rows exist only while the panel
 * is open. "IsShowing" guards both ways, so the parent hears of real changes and not of repeated
 * calls.
 */
#include "menus/battle/BattleProgressUI.h"

#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/ScrollingListHelper.h"

namespace menus {

namespace {

constexpr double rowSpacing = 4; // times the HUD scale

} // namespace

void BattleProgressUI::describe(HandlerTable& handlers)
{
    handlers.add("PanelOnInit", &BattleProgressUI::PanelOnInit);
    // "show" and "PanelShow" lead to the same method, as do "hide" and "PanelHide", so either name
    // can be used.
    handlers.add("show", &BattleProgressUI::PanelShow);
    handlers.add("hide", &BattleProgressUI::PanelHide);
    handlers.add("PanelShow", &BattleProgressUI::PanelShow);
    handlers.add("PanelHide", &BattleProgressUI::PanelHide);
    handlers.add("ListOnInit", &BattleProgressUI::ListOnInit);
    handlers.add("ListOnTick", &BattleProgressUI::ListOnTick);
    handlers.add("ListClear", &BattleProgressUI::ListClear);
}

void BattleProgressUI::PanelOnInit()
{
    handle(list(), "onInit", &BattleProgressUI::ListOnInit);
    handle(list(), "onTick", &BattleProgressUI::ListOnTick);
    handle(list(), "clear", &BattleProgressUI::ListClear);

    self().setPositionBroadcast();
    self().setInt("IsShowing", 0);
}

// Switches the drawn parts one by one; the element itself stays as it is, and the list's touch is
// handled separately by the callers.
void BattleProgressUI::setPartsVisible(bool visible) const
{
    self()["BG"].setVisible(visible);
    self().component("Sprite").setVisible(visible);
    self()["PIP_SCROLLBAR"].component("Sprite").setVisible(visible);
    self()["PIP_SCROLLMARKER"].component("Marker").setVisible(visible);
}

void BattleProgressUI::PanelShow()
{
    if (self().getInt("IsShowing") != 0)
        return;

    setPartsVisible(true);
    list().run("populate");
    // A tick of zero seconds passes no time, but it hands the new rows their clip rectangle at
    // once, so they don't stick out of the list until the next tick.
    list().run("onTick", 0.0);
    list().component("Touch").setEnabled(true);
    self().setInt("IsShowing", 1);
    // Sent last, so a parent that looks at the panel from this handler finds it filled and
    // "IsShowing" already 1.
    self().parent().run("OnProgressPanelShow");
}

void BattleProgressUI::PanelHide()
{
    // The panel starts with 0, so a "hide" before the first "show" is ignored and the parent isn't
    // told.
    if (self().getInt("IsShowing") != 1)
        return;

    setPartsVisible(false);
    // The rows are dropped rather than kept hidden; the next PanelShow builds them afresh, and so
    // picks up a changed selection.
    list().run("clear");
    list().component("Touch").setEnabled(false);
    self().setInt("IsShowing", 0);
    self().parent().run("OnProgressPanelHide");
}

void BattleProgressUI::ListOnInit()
{
    ScrollingListHelper::ListInit(list(),
                                  {.direction = SwipeDirection::Vertical, .spacing = rowSpacing * metrics().hudScale});
}

// Each row is clipped to the list as it scrolls.
void BattleProgressUI::ListOnTick(double seconds)
{
    const Element rows = list();
    ScrollingListHelper::ListTick(rows, seconds);
    const Rect view = rows.rect();
    MenuHelpers::ForEachEntry(rows, [&](Element row) {
        row.set({{"clipX", view.x}, {"clipY", view.y}, {"clipW", view.width}, {"clipH", view.height}});
        row.run("updateClipping");
    });
}

void BattleProgressUI::ListClear()
{
    ScrollingListHelper::ListClear(list());
}

} // namespace menus
