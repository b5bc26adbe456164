#pragma once

#include "menus/host/Editing.h"
#include "menus/host/Ids.h"
#include "menus/script/ElementScript.h"

#include <map>
#include <string>
#include <vector>

namespace menus {

// The paint menu: a market of path tiles that slides in from the left, ten slots a page under four tabs, the name of
// the chosen tile, the mode buttons and the apply and cancel actions. The host keeps the mode, the tiles laid and the
// pending cost; the menu tells it the tile and the mode, and asks for a confirmation before it applies or discards.
//
// The popup "paint_ui". Parts: the market "Panel", which slides, with "ShowHide" holding "Arrow" (its open and close
// angles), "PageLabel", "PreviousButton" and "NextButton" (an "Arrow" each); "ApplyButton" with an "Overlay"; the mode
// buttons "PlaceButton", "ResizeButton", "StoreButton", "MoveButton", "SellButton" and "FlipButton", on which it runs
// "deselect"; "PathText"; the tabs "TabPathNative", "TabPathCrossIsland", "TabPathStored" and "TabPathFilters"
// (template handlers "selectTab" and "deselectTab"); and the check boxes "ShowMonstersBox", "ShowDecorationsBox",
// "ShowStructuresBox", "ShowObstaclesBox" and "ShowGridBox", which answer "setVisible" and "setInvisible" as the
// filters tab shows and hides. "PlaceButton" also answers "enable" and "disable"; "PageLabel" and the page buttons
// "show" and "hide", the page buttons "enable" and "disable" too. The "Arrow" of "ShowHide" turns between its
// layout variables "closeAngle" and "openAngle", in degrees, through its "rotation"; "ApplyButton"'s "Overlay"
// shows "button_save" or "button_no_save" by the pending cost.
// Layout data binds its buttons to `toggleMarket`, `selectMarketTab`, `previousPage`, `nextPage`, `selectTileOption`,
// `deselectAll`, `setMode`, `apply` and `cancel`.
// Templates it creates: "template_paint_tile_item", the slots "paintTileItem" and 1 to 10, with "StructureId", an
// animation "tile", the texts "Stored" and "Locked" ("show"), and "Cost" ("Text", "Icon"; "show", "hide"); a slot
// answers "enable", "disable", "show", "showDelay", "hide", "select" and "deselect"; its tap ("onTouchUp" on its
// "Touch", which it installs) chooses the tile.
// Of the host: the paint mode's tiles and selection (`Editing`), the structures' names, the player's level, the
// currency sprites and colours, texts; subscribes to "game::msg::MsgPaintCurrencyAdjust",
// "game::msg::MsgPaintInventoryAdjust" and "game::msg::MsgPaintCancelPrompt"; pushes its confirmations
// "popup_paint_apply_confirm", "popup_paint_apply_store_confirm" and "popup_paint_cancel_confirm".
class PaintUI : public ElementScript {
public:
    using ElementScript::ElementScript;

    static constexpr int itemsPerPage = 10;
    static constexpr double tileScale = 0.6;
    static constexpr double marketSlideSeconds = 0.25;
    static constexpr double marketHiddenOffset = 145; // menu units to the left of the visible panel

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;

    std::string getMarketTab() const { return marketTab_; }
    std::string getMode() const { return mode_; }
    void toggleMarket();
    void selectMarketTab(const std::string& tab);
    void refreshMarket();
    void refreshMarketItems();
    std::vector<PaintTile> getFilteredItems() const;
    // The same by name: the receiver is run once with the structure ids of those tiles, in their order.
    void giveFilteredItems(const Handler& receiver) const;
    void updatePageNav();
    void previousPage();
    void nextPage();
    void selectTileOption(Element slot, int structureId);
    void deselectAll();
    void setMode(const std::string& mode);
    void apply();
    void cancel();

    void gotMsgPaintCurrencyAdjust(const msg::MsgPaintCurrencyAdjust&);
    void gotMsgPaintInventoryAdjust(const msg::MsgPaintInventoryAdjust&);
    void gotMsgPaintCancelPrompt(const msg::MsgPaintCancelPrompt&);

    int currentPage() const { return page_; }
    int totalPages() const { return totalPages_; }

private:
    int storedAmount(const PaintTile&) const;
    Element slot(int number) const;
    void showPathName();
    void pushOnce(std::string_view popup);

    std::string marketTab_;
    std::string mode_;
    int page_ = 1; // -1 opens the page of the selected tile at the next redraw
    int totalPages_ = 1;
    EntityId selected_ = EntityId::None;
    std::vector<PaintTile> tiles_;
    std::map<EntityId, int> storageAdjustments_;
    std::int64_t coinsAdjusted_ = 0;
    std::int64_t diamondsAdjusted_ = 0;
    bool ethereal_ = false;

    bool marketVisible_ = false;
    bool marketAnimating_ = false;
    double marketTime_ = 0;
    double marketVisibleX_ = 0;
    double marketHiddenX_ = 0;
};

} // namespace menus
