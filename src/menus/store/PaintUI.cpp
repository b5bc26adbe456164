/*
 * Pages a filtered and sorted list of path tiles through ten fixed slots, and slides the panel
 * that holds them in and out. onInit creates the slots and takes the tiles, onPostInit measures
 * where the panel rests and starts the first slide, and onTick moves it. A new tab asks for a
 * page, redraws the slots and then the page controls; a tap on a slot hands the chosen structure
 * to the host. Stock changes arrive as messages, are kept beside the tiles and cause a redraw,
 * while cost changes decide which confirmation is pushed.
 */
#include "menus/store/PaintUI.h"

#include "menus/host/Entities.h"
#include "menus/host/Islands.h"
#include "menus/host/Player.h"
#include "menus/host/Popups.h"
#include "menus/host/Text.h"
#include "menus/script/Easing.h"
#include "menus/toolkit/Placeholders.h"
#include "menus/toolkit/Timing.h"

#include <algorithm>

namespace menus {

namespace {

constexpr std::string_view storedTab = "TabPathStored";
constexpr std::string_view nativeTab = "TabPathNative";
constexpr std::string_view crossIslandTab = "TabPathCrossIsland";
constexpr std::string_view filtersTab = "TabPathFilters";
constexpr std::string_view tabs[] = {nativeTab, crossIslandTab, storedTab, filtersTab};
constexpr std::string_view checkBoxes[] = {"ShowMonstersBox", "ShowDecorationsBox", "ShowStructuresBox",
                                           "ShowObstaclesBox", "ShowGridBox"};
constexpr std::string_view modeButtons[] = {"ResizeButton", "StoreButton", "PlaceButton",
                                            "MoveButton",   "SellButton",  "FlipButton"};
constexpr std::string_view sellMode = "sell";

// The slots stand in two columns and five rows, in menu units before the tile scale.
constexpr double columnWidth = 84;
// Scaled with the tiles, unlike columnsLeft: the left column stands at 50 - 12 * 0.6 = 42.8 units,
// the right one 84 * 0.6 = 50.4 further.
constexpr double columnShift = 12;
constexpr double columnsLeft = 50; // not scaled down with the tiles
constexpr double rowHeight = 64;
constexpr double rowsTop = 60;
constexpr double arrowHolderShift = 20; // menu units, while the market is in

constexpr Color sellColor{0, 1, 0};

} // namespace

void PaintUI::describe(HandlerTable& handlers)
{
    handlers.add("getMarketTab", &PaintUI::getMarketTab);
    handlers.add("getMode", &PaintUI::getMode);
    handlers.add("toggleMarket", &PaintUI::toggleMarket);
    handlers.add("selectMarketTab", &PaintUI::selectMarketTab);
    handlers.add("refreshMarket", &PaintUI::refreshMarket);
    handlers.add("refreshMarketItems", &PaintUI::refreshMarketItems);
    handlers.add("getFilteredItems", &PaintUI::giveFilteredItems);
    handlers.add("updatePageNav", &PaintUI::updatePageNav);
    handlers.add("previousPage", &PaintUI::previousPage);
    handlers.add("nextPage", &PaintUI::nextPage);
    handlers.add("selectTileOption", &PaintUI::selectTileOption);
    handlers.add("deselectAll", &PaintUI::deselectAll);
    handlers.add("setMode", &PaintUI::setMode);
    handlers.add("apply", &PaintUI::apply);
    handlers.add("cancel", &PaintUI::cancel);
}

void PaintUI::onInit()
{
    subscribe("gotMsgPaintCurrencyAdjust", &PaintUI::gotMsgPaintCurrencyAdjust);
    subscribe("gotMsgPaintInventoryAdjust", &PaintUI::gotMsgPaintInventoryAdjust);
    subscribe("gotMsgPaintCancelPrompt", &PaintUI::gotMsgPaintCancelPrompt);
    ethereal_ = host().islands.current().is(IslandKind::Ethereal);

    const double s = metrics().menuScaleY;
    const Element panel = self()["Panel"];
    for (int i = 0; i < itemsPerPage; ++i) {
        const Element tile = panel.create("template_paint_tile_item", "paintTileItem" + std::to_string(i + 1));
        const int column = i % 2;
        const int row = i / 2; // whole rows, two slots to a row
        // Slot 4 has i = 3, so column 1 and row 1: its offset is (50.4 - 7.2 + 50, 38.4 + 36) =
        // (93.2, 74.4) units, times the menu scale.
        tile.place({.offset = {column * columnWidth * tileScale * s - columnShift * tileScale * s + columnsLeft * s,
                               row * rowHeight * tileScale * s + rowsTop * tileScale * s},
                    .priority = -3,
                    .anchors = anchor::center,
                    .targetAnchors = anchor::top});
        tile.init();
        tile.setPositionBroadcast();
        tile.postInit();
        // The structure id is read at the moment of the tap, because refreshMarketItems gives the
        // same slot another tile on another page.
        handle(tile["Touch"], "onTouchUp", [this, tile] { selectTileOption(tile, tile.getInt("StructureId")); });
    }

    selected_ = host().editing.paintSelection();
    self()["PlaceButton"].run(selected_ == EntityId::None ? Name("disable") : Name("enable"));
    // Later stock changes do not touch this list; storedAmount combines them with a tile's
    // starting amount.
    tiles_ = host().editing.paintTiles();
}

void PaintUI::onPostInit()
{
    host().editing.refreshPaintCounters();
    const Element panel = self()["Panel"];
    // The panel's x from the layout is its resting place, so it must be read before the panel is
    // moved out to the hidden x.
    marketVisibleX_ = panel.offset().x;
    marketHiddenX_ = marketVisibleX_ - marketHiddenOffset * metrics().menuScaleY;
    panel.setOffset({marketHiddenX_, panel.offset().y});
    showPathName();

    // Starts the slide in. marketVisible_ names the side the panel is heading for, not where it is
    // now.
    marketVisible_ = true;
    marketAnimating_ = true;
    marketTime_ = marketSlideSeconds;
}

void PaintUI::onTick(double seconds)
{
    if (!marketAnimating_)
        return;

    countDown(marketTime_, limitStep(seconds));
    const double p = progress(ease::quadIn, marketTime_, marketSlideSeconds);
    // The share by which the market is in: it follows p on the way in and mirrors it on the way
    // out, so the interpolations below serve both directions.
    const double in = marketVisible_ ? p : 1 - p;
    const Element panel = self()["Panel"];
    const Element holder = panel["ShowHide"];
    const Element arrow = holder["Arrow"];
    panel.setOffset({interpolate(marketHiddenX_, marketVisibleX_, in), panel.offset().y});
    arrow.setFloat("rotation", radians(interpolate(arrow.getFloat("closeAngle"), arrow.getFloat("openAngle"), in)));
    holder.setOffset({interpolate(0, -arrowHolderShift * metrics().menuScaleY, in), holder.offset().y});
    // The exact comparison counts on countDown stopping at 0. The final positions are already set
    // above when the flag drops.
    if (marketTime_ == 0)
        marketAnimating_ = false;
}

void PaintUI::toggleMarket()
{
    // A toggle during a slide is ignored, so a slide runs its full time from one end to the other.
    if (marketAnimating_)
        return;
    marketVisible_ = !marketVisible_;
    marketAnimating_ = true;
    marketTime_ = marketSlideSeconds;
}

void PaintUI::selectMarketTab(const std::string& tab)
{
    // Choosing the current tab again keeps the page. A new tab sets it to -1, which
    // refreshMarketItems turns into the page of the selected tile.
    if (tab != marketTab_) {
        marketTab_ = tab;
        page_ = -1;
        refreshMarket();
    }
    for (std::string_view each : tabs)
        self()[each].run("deselectTab");
    if (const Element current = self().find(marketTab_))
        current.run("selectTab");
    if (!marketVisible_)
        toggleMarket();
}

// Redraws the market for the current tab. The filters tab trades the slots for check boxes and
// counts as one page, which makes updatePageNav hide the page controls.
void PaintUI::refreshMarket()
{
    if (marketTab_ == filtersTab) {
        totalPages_ = 1;
        for (std::string_view box : checkBoxes)
            self()[box].run("setVisible");
        for (int number = 1; number <= itemsPerPage; ++number) {
            slot(number).run("hide");
            slot(number)["Cost"].run("hide");
        }
    } else {
        for (std::string_view box : checkBoxes)
            self()[box].run("setInvisible");
        refreshMarketItems();
    }
    updatePageNav();
}

// An adjustment is a difference from the starting stock, not from the current one: with 5 at the
// start and an adjustment of -2, the result is 3.
int PaintUI::storedAmount(const PaintTile& tile) const
{
    const auto adjustment = storageAdjustments_.find(tile.structureId);
    return adjustment != storageAdjustments_.end() ? tile.startingStoredAmount + adjustment->second : tile.storedAmount;
}

// A tab other than the three tile tabs, such as the filters tab or the empty name before the first
// choice, matches nothing and gives an empty list.
std::vector<PaintTile> PaintUI::getFilteredItems() const
{
    std::vector<PaintTile> shown;
    for (const PaintTile& tile : tiles_) {
        if ((marketTab_ == storedTab && storedAmount(tile) > 0) || (marketTab_ == nativeTab && tile.native) ||
            (marketTab_ == crossIslandTab && !tile.native))
            shown.push_back(tile);
    }

    const bool byStock = marketTab_ == storedTab;
    // On the stored tab the largest stock comes first. Then lower diamond prices lead, so tiles
    // with a diamond price of 0 stand before those sold for diamonds and are ordered among
    // themselves by coin price. The id settles ties.
    std::stable_sort(shown.begin(), shown.end(), [&](const PaintTile& a, const PaintTile& b) {
        if (byStock && storedAmount(a) != storedAmount(b))
            return storedAmount(a) > storedAmount(b);
        if (a.diamondPrice != b.diamondPrice)
            return a.diamondPrice < b.diamondPrice;
        if (a.coinPrice != b.coinPrice)
            return a.coinPrice < b.coinPrice;
        return a.structureId < b.structureId;
    });
    return shown;
}

void PaintUI::giveFilteredItems(const Handler& receiver) const
{
    const std::vector<PaintTile> shown = getFilteredItems();
    std::vector<Argument> results;
    results.reserve(shown.size());
    for (const PaintTile& tile : shown)
        results.emplace_back(static_cast<std::int64_t>(tile.structureId));
    receiver(results);
}

void PaintUI::refreshMarketItems()
{
    const std::vector<PaintTile> shown = getFilteredItems();
    const int count = static_cast<int>(shown.size());

    if (page_ == -1) {
        page_ = 1;
        for (int position = 1; position <= count; ++position) {
            if (shown[position - 1].structureId == selected_) {
                // Positions count from 1: the 10th tile gives 9 / 10 + 1 = 1, the 11th 10 / 10 + 1
                // = 2. A selection missing from the tab leaves page 1.
                page_ = (position - 1) / itemsPerPage + 1;
                break;
            }
        }
    }
    // Rounds up: 21 tiles give 30 / 10 = 3 pages, 20 give 29 / 10 = 2.
    totalPages_ = (count + itemsPerPage - 1) / itemsPerPage;
    // A tab without tiles has no pages, and its page becomes 0.
    page_ = std::min(page_, totalPages_);

    const Player& player = host().player;
    const CurrencyLook& coins = player.currencyLook(ethereal_ ? Currency::Ethereal : Currency::Coins);
    const CurrencyLook& diamonds = player.currencyLook(Currency::Diamonds);
    // Coin prices wear the island's own coin, as the store's cells do.
    const std::string& islandCoin = host().islands.current().currencyIcon;
    const std::string_view coinIcon = islandCoin.empty() ? std::string_view(coins.icon) : islandCoin;
    for (int number = 1; number <= itemsPerPage; ++number) {
        const Element tileSlot = slot(number);
        const Element cost = tileSlot["Cost"];
        // On page 2, slot 3 shows position 13. Page 0 gives the positions -9 to 0, which the lower
        // bound turns into hidden slots.
        const int position = (page_ - 1) * itemsPerPage + number;
        if (position < 1 || position > count) {
            tileSlot.run("hide");
            cost.run("hide");
            continue;
        }

        const PaintTile& tile = shown[position - 1];
        tileSlot.run("enable");
        const auto showCost = [&](std::int64_t amount, std::string_view icon, const CurrencyLook& look,
                                  Color textColor) {
            cost["Text"].setText(std::to_string(amount));
            cost["Text"].setColor(textColor);
            cost["Icon"].setString("spriteName", icon);
            cost["Icon"].setString("sheetName", look.sheet);
            cost.run("show");
            tileSlot["Stored"].setText("");
        };
        const int stored = storedAmount(tile);
        // The order of the cases matters: in sell mode the sale price wins even over stock, stock
        // wins over a price, and a diamond price over a coin price. With 3 in stock outside sell
        // mode, the slot shows x3 and no cost.
        if (mode_ == sellMode) {
            showCost(tile.salePrice, coinIcon, coins, sellColor);
        } else if (stored > 0) {
            cost.run("hide");
            tileSlot["Stored"].setText("x" + std::to_string(stored));
        } else if (tile.diamondPrice > 0) {
            showCost(tile.diamondPrice, diamonds.icon, diamonds, diamonds.textColor);
        } else {
            showCost(tile.coinPrice, coinIcon, coins, coins.textColor);
        }

        const Element animation = tileSlot["tile"];
        const std::string file = "xml_bin/" + tile.animationFile;
        // An animation already on the slot is left alone. For a new one the slot is hidden first
        // and brought back through showDelay.
        if (animation.getString("animationName") != file) {
            animation.setString("animationName", file);
            tileSlot.run("hide");
            tileSlot.run("showDelay");
        } else {
            tileSlot.run("show");
        }

        // Must follow the price and stock above, because it overwrites both texts for a tile
        // beyond the player's level.
        if (player.level() < tile.requiredLevel) {
            tileSlot.run("disable");
            cost["Text"].setText("?");
            tileSlot["Stored"].setText("");
            tileSlot["Locked"].setText(replacePlaceholders(host().text.translate("NOTIFICATION_REQUIRES_LEVEL"),
                                                           {{"XXX", tile.requiredLevel}}));
            tileSlot["Locked"].run("show");
        }

        tileSlot.setInt("StructureId", static_cast<int>(tile.structureId));
        tileSlot.run(tile.structureId == selected_ ? Name("select") : Name("deselect"));
    }
}

// Draws page_ and totalPages_ as they stand, without recomputing them. On page 1 of 3, the
// previous button is disabled and grey, the next one enabled and white.
void PaintUI::updatePageNav()
{
    const Element panel = self()["Panel"];
    const Element label = panel["PageLabel"];
    const Element previous = panel["PreviousButton"];
    const Element next = panel["NextButton"];
    label.setText(std::to_string(page_) + "/" + std::to_string(totalPages_));
    if (totalPages_ <= 1) {
        for (const Element& each : {previous, label, next})
            each.run("hide");
        return;
    }

    for (const Element& each : {previous, label, next})
        each.run("show");
    const auto drawArrow = [](Element button, bool atEnd) {
        button.run(atEnd ? Name("disable") : Name("enable"));
        button["Arrow"].setColor(atEnd ? color::grey : color::white);
    };
    drawArrow(previous, page_ <= 1);
    drawArrow(next, page_ >= totalPages_);
}

void PaintUI::previousPage()
{
    // Also stops page 0 of an empty tab and the unresolved page -1.
    if (page_ <= 1)
        return;
    --page_;
    updatePageNav();
    refreshMarketItems();
}

void PaintUI::nextPage()
{
    if (page_ >= totalPages_)
        return;
    ++page_;
    updatePageNav();
    refreshMarketItems();
}

// The slot's mark lasts until the next redraw, which marks slots by comparing with selected_, so
// the choice must be stored there too.
void PaintUI::selectTileOption(Element tileSlot, int structureId)
{
    for (int number = 1; number <= itemsPerPage; ++number)
        slot(number).run("deselect");
    tileSlot.run("select");
    selected_ = EntityId{structureId};
    host().editing.setPaintSelection(selected_);
    showPathName();
    self()["PlaceButton"].run(selected_ == EntityId::None ? Name("disable") : Name("enable"));
}

void PaintUI::deselectAll()
{
    for (std::string_view button : modeButtons)
        self()[button].run("deselect");
}

void PaintUI::setMode(const std::string& mode)
{
    if (mode == mode_)
        return;
    mode_ = mode;
    host().editing.setPaintState(mode_);
    // Sell mode changes the prices on the slots. On the filters tab the list is empty, so this
    // redraw keeps them hidden.
    refreshMarketItems();
}

void PaintUI::apply()
{
    // One negative amount is enough: coins -200 with diamonds 50 picks the store confirmation, 0
    // with 0 the plain one.
    pushOnce(coinsAdjusted_ < 0 || diamondsAdjusted_ < 0 ? "popup_paint_apply_store_confirm"
                                                         : "popup_paint_apply_confirm");
}

void PaintUI::cancel()
{
    pushOnce("popup_paint_cancel_confirm");
}

void PaintUI::gotMsgPaintCurrencyAdjust(const msg::MsgPaintCurrencyAdjust& message)
{
    coinsAdjusted_ = message.coins;
    diamondsAdjusted_ = message.diamonds;
    const Element overlay = self()["ApplyButton"]["Overlay"];
    const std::string_view sprite = coinsAdjusted_ < 0 || diamondsAdjusted_ < 0 ? "button_no_save" : "button_save";
    if (overlay.getString("spriteName") != sprite)
        overlay.setString("spriteName", sprite);
}

void PaintUI::gotMsgPaintInventoryAdjust(const msg::MsgPaintInventoryAdjust& message)
{
    // Replaces the earlier adjustment for this structure instead of adding to it.
    storageAdjustments_[message.structureId] = message.storedAmount;
    refreshMarketItems();
}

void PaintUI::gotMsgPaintCancelPrompt(const msg::MsgPaintCancelPrompt&)
{
    cancel();
}

Element PaintUI::slot(int number) const
{
    return self()["Panel"]["paintTileItem" + std::to_string(number)];
}

void PaintUI::showPathName()
{
    const Entity* entity = host().entities.find(selected_);
    self()["PathText"].setText(entity ? host().text.translate(entity->nameKey) : "");
}

// Compares with the top popup alone: repeated taps do not stack a confirmation, but one lying
// lower down does not stop a push.
void PaintUI::pushOnce(std::string_view popup)
{
    if (host().popups.topName() != popup)
        host().popups.push(popup);
}

} // namespace menus
