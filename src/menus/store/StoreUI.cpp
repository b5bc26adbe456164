/*
 * Fills the store's row with item cells and keeps the counters, XP bars, filter buttons and
 * loading bar around it in step with the open category. populate starts a coroutine, onTick
 * resumes it, and stopPopulate or the element's destruction ends it. For each usable store item
 * the coroutine creates a cell, writes its variables, places it after the cell before and only
 * then initialises it. The monster store may add a buyback cell at the end, and the currency store
 * adds its exchange cells there. The chosen filter lives in the Store, which is also told where
 * the filters begin in the currency row. The tables at the top tie categories to buttons and
 * handler names, so registering, showing and hiding all read the same rows.
 */
#include "menus/store/StoreUI.h"

#include "menus/gamedata/CostumesHelper.h"
#include "menus/host/Clock.h"
#include "menus/host/Islands.h"
#include "menus/host/Player.h"
#include "menus/host/Text.h"
#include "menus/toolkit/ElementFader.h"
#include "menus/toolkit/template_load_overlay.h"

#include <algorithm>
#include <array>
#include <span>

namespace menus {

namespace {

// A build works this long before it asks whether the rest is worth a loading bar, and yields this often once the bar
// is up. In wall-clock milliseconds.
constexpr std::int64_t estimateWindowMs = 500;
constexpr std::int64_t barStepMs = 50;
constexpr double cellFadeSeconds = 0.2;
// Exchange cells use this fixed priority, while item and buyback cells take theirs from the
// store's row layout.
constexpr double exchangeCellPriority = 18;
constexpr double barMarginUnits = 10; // times the smaller window scale, beside the quit button's height

constexpr std::string_view currencyFilters[] = {"CoinsFilter", "DiamondFilter", "FoodFilter", "KeysFilter",
                                                "CurrencyExchangeFilter"};
constexpr std::string_view decorationFilters[] = {"TreeFilter",  "StatueFilter",   "MusicalFilter", "TileFilter",
                                                  "RelicFilter", "ObstacleFilter", "SpecialFilter"};
constexpr std::string_view starpowerFilters[] = {"MonsterFilter", "DecorationFilter"};
constexpr std::string_view monsterFilters[] = {"MonsterSingleGeneFilter", "MonsterDoubleGeneFilter",
                                               "MonsterTripleGeneFilter", "MonsterQuadGeneFilter",
                                               "MonsterFiveGeneFilter",   "MonsterSpecialGeneFilter"};
constexpr std::string_view costumeFilters[] = {"CostumeBattleFilter", "CostumeSeasonalFilter"};

// One row drives three things: the pair of handlers registered in describe, the buttons that
// showFilterGroup switches, and the category that brings the group up. A new group needs its row
// here and its enumerator, and no handler of its own.
struct FilterGroupRow {
    StoreUI::FilterGroup group;
    std::optional<StoreCategory> category; // whose store shows the group
    std::span<const std::string_view> buttons;
    std::string_view enable, disable; // the handlers that show and hide the group
};

using Group = StoreUI::FilterGroup;

// The island group has no buttons. Its two handlers still exist and can be run, but they loop over
// an empty span and change nothing.
constexpr FilterGroupRow filterGroups[] = {
    {Group::Currency, StoreCategory::Currency, currencyFilters, "enableCurrencyFiltering", "disableCurrencyFiltering"},
    {Group::Decoration, StoreCategory::Decorations, decorationFilters, "enableDecorationFiltering",
     "disableDecorationFiltering"},
    {Group::Starpower, StoreCategory::Starpower, starpowerFilters, "enableStarpowerFiltering",
     "disableStarpowerFiltering"},
    {Group::Island, StoreCategory::Islands, {}, "enableIslandFiltering", "disableIslandFiltering"},
    {Group::Monster, StoreCategory::Monsters, monsterFilters, "enableMonsterFiltering", "disableMonsterFiltering"},
    {Group::Costume, StoreCategory::Costumes, costumeFilters, "enableCostumeFiltering", "disableCostumeFiltering"},
};

// The currency filter buttons by the kind that each stands for; the exchange's has its own filter.
constexpr std::pair<Currency, std::string_view> currencyFilterButtons[] = {
    {Currency::Coins, "CoinsFilter"},
    {Currency::Diamonds, "DiamondFilter"},
    {Currency::Food, "FoodFilter"},
    {Currency::Keys, "KeysFilter"},
};
// The same text must be the Filter variable of the exchange cells, the key of their filter start
// and the value compared with the store's filter, so all three places use this constant.
constexpr std::string_view exchangeFilter = "currency_exchange";

// These four are switched together by showCounters. The food, starpower and extra coin counters
// are not in the list and have to be shown or hidden one by one.
constexpr std::string_view currencyCounters[] = {"IslandCurrencyCounter", "DiamondCounter", "KeyCounter",
                                                 "RelicCounter"};
constexpr std::string_view counterParts[] = {"BackingSprite", "Icon", "Text"};

struct ExchangeCell {
    std::string_view name;
    std::string_view title;
    std::string_view animation;
    Currency paid;
    Currency gained;
    bool etherealOnly;
};

// The order is a contract with makeExchangeCells: its paid and gained arrays are read with the
// index of the entry here, and the entry at index 3 also sets the row's width. Moving or inserting
// an entry means changing that method too.
constexpr ExchangeCell exchangeCells[] = {
    {"currencyExchange", "CURRENCY_EXCHANGE", "currency_swap", Currency::Diamonds, Currency::Coins, false},
    {"diamondsToRelicsCurrencyExchange", "DIAMONDS_TO_RELICS", "diamonds_to_relics", Currency::Diamonds,
     Currency::Relics, false},
    {"coinsToEthCurrencyExchange", "COINS_TO_ETH", "coins_to_shards", Currency::Coins, Currency::Ethereal, true},
    {"diamondsToEthCurrencyExchange", "DIAMONDS_TO_ETH", "diamonds_to_shards", Currency::Diamonds, Currency::Ethereal,
     true},
};

// Decides two things: whether the exchanges into the ethereal currency are offered, and whether
// the currency and island stores use the wide counters.
bool isEtherealOrTribal(const Island& island)
{
    return island.is(IslandKind::Ethereal, IslandKind::Tribal);
}

// Whether the player may place the item for free, from the inventory.
bool isFreeItem(const Host& host, StoreCategory category, const StoreItemRecord& item)
{
    // In the other categories the inventory is not even asked, so an entity that the player holds
    // does not make such an item free.
    const bool placeable = category == StoreCategory::Monsters || category == StoreCategory::Structures ||
                           category == StoreCategory::Decorations || category == StoreCategory::Starpower;
    return placeable && host.player.inventoryAmount(item.entity) >= 1;
}

// The view returned may point into the item's own record, so it has to be used while that record
// is still in place. makeItemCell passes it straight to create. An empty template name on a
// cross-promotion item falls back to the common template.
std::string_view cellTemplate(StoreCategory category, const StoreItemRecord& item)
{
    if (category == StoreCategory::Currency)
        return "template_storecurrencyitem";
    if (category == StoreCategory::CrossPromotion)
        return item.templateName.empty() ? std::string_view("template_storecrosspitem") : item.templateName;
    return "template_storeitem";
}

void runOnEach(Element root, std::span<const std::string_view> names, Name handler)
{
    for (std::string_view name : names)
        root[Name(name)].run(handler);
}

} // namespace

void StoreUI::describe(HandlerTable& handlers)
{
    handlers.add("populate", &StoreUI::populate);
    handlers.add("stopPopulate", &StoreUI::stopPopulate);
    handlers.add("gotMsgStoreCategoryChanged", &StoreUI::gotMsgStoreCategoryChanged);
    for (const FilterGroupRow& row : filterGroups) {
        for (const bool visible : {true, false}) {
            // The row is captured by reference, which holds because the table has static storage
            // and outlives the handlers. The visible flag is a loop variable, so it must be
            // copied. The cast relies on these handlers being run only on a StoreUI script.
            handlers.insert(visible ? row.enable : row.disable,
                            [&row, visible](ElementScript& script, Runtime&, Arguments) {
                                static_cast<StoreUI&>(script).showFilterGroup(row.group, visible);
                                return Value();
                            });
        }
    }
    handlers.add("onMonsterFilterSelected", &StoreUI::onMonsterFilterSelected);
    handlers.add("deselectAllCurrency", &StoreUI::deselectAllCurrency);
    handlers.add("deselectAllDecorations", &StoreUI::deselectAllDecorations);
    handlers.add("deselectAllMonsters", &StoreUI::deselectAllMonsters);
    handlers.add("deselectAllCostumes", &StoreUI::deselectAllCostumes);
    handlers.add("disableBackButtons", &StoreUI::disableBackButtons);
    handlers.add("disableBackButtonOnly", &StoreUI::disableBackButtonOnly);
    handlers.add("hideScrollBar", &StoreUI::hideScrollBar);
    // showScrollBar takes a flag but the handler takes no argument, so the lambda fixes it to
    // true. The plus turns the lambda into a plain function pointer.
    handlers.add(
        "showScrollBar", +[](StoreUI& ui) { ui.showScrollBar(true); });
    handlers.add("fadeInStoreItem", &StoreUI::fadeInStoreItem);
}

void StoreUI::onInit()
{
    self()["StoreItems"].run("populate");
}

// Starts from a bare frame: filter buttons, scroll bar, XP bars and most counters are hidden here,
// and gotMsgStoreCategoryChanged brings back what the category needs once its message arrives.
void StoreUI::onPostInit()
{
    hideAllFilterGroups();
    subscribe("gotMsgStoreCategoryChanged", &StoreUI::gotMsgStoreCategoryChanged);
    hideScrollBar();
    for (std::string_view name : {"XpBarBacking", "XpBar", "BattleXpBar"})
        self()[Name(name)].find("Sprite").setVisible(false);
    for (std::string_view name : {"XpBar", "BattleXpBar"}) {
        self()[Name(name)]["Icon"].setVisible(false);
        self()[Name(name)]["Text"].setVisible(false);
    }
    for (std::string_view name : {"ExtraCoinCounter", "FoodCounter"}) {
        for (std::string_view part : counterParts)
            self()[Name(name)][Name(part)].setVisible(false);
    }
    showCounters(false);
}

void StoreUI::onTick(double)
{
    // Each tick lets the build run on to its next wait, so the waits in build decide how long a
    // frame is held up.
    if (!build_.isRunning())
        return;
    // A build that fails on its way leaves its bar to stopPopulate.
    build_.resume(host());
}

void StoreUI::onDestroy()
{
    // The build holds references to the host and the store and works on this element's children,
    // so it must not be resumed after the element goes.
    stopPopulate(false);
}

// --- The build ---

void StoreUI::populate(std::optional<Element> given)
{
    // An element that is given but empty counts as none, so both cases fall back to the frame's
    // own row.
    const Element row = given && *given ? *given : self()["StoreItems"];
    // Only the build under way is dropped; a bar that it showed stays until stopPopulate.
    build_.start(host(), build(row));
}

void StoreUI::stopPopulate(std::optional<bool> fade)
{
    // The bar is hidden whether or not a build is running, which also clears one left by a build
    // that failed. Without an argument it goes without a fade.
    setLoadingBar(false, fade.value_or(false));
    build_.stop();
}

// Like the bar's showing and hiding, its progress is skipped where the layout lacks it.
void StoreUI::updateLoadingBar(double progress)
{
    if (auto* bar = self().find("LoadingBar").script<template_load_overlay>())
        bar->updateLoader(progress);
}

void StoreUI::setLoadingBar(bool visible, bool fade)
{
    if (auto* bar = self()["LoadingBar"].script<template_load_overlay>())
        bar->setVisible(visible, fade);
}

// A coroutine, so its locals survive each wait. The category and the item count are read once at
// the start and hold for the loop; a change of category needs a new populate, which replaces this
// build.
Task StoreUI::build(Element row)
{
    const Host& host = this->host();
    Store& store = host.store;
    const std::optional<StoreCategory> category = store.category();
    const int n = store.itemCount();
    // Locked items are taken to stand at the end of the store's list. With 10 items of which 3 are
    // locked, unlocked is 7 and the cells at 7, 8 and 9 are locked below.
    const int unlocked = n - store.lockedCount();

    const Element removeAds = self().find("RemoveAdsText");
    if (removeAds) {
        const bool shows =
            category == StoreCategory::Currency && host.player.profile().seesAdverts && !host.player.profile().premium;
        const Element text = removeAds["Text"];
        if (shows)
            text.setString("hAlign", "center");
        text.setVisible(shows);
    }

    row.setInt("numItems", n);
    std::int64_t windowStart = host.clock.wallMilliseconds();
    bool barShown = false;

    // The last cell really made, not the one at i - 1. An item that yields no cell is passed over
    // without leaving a gap in the row.
    Element previous;
    Element last;
    int made = 0;
    std::string lastType;
    bool metType = false;
    for (int i = 0; i < n; ++i) {
        const Element cell = makeItemCell(row, i, previous);
        if (!cell)
            continue;
        ++made;
        last = cell;

        if (category == StoreCategory::Currency) {
            const std::string& type = cell.getString("Type");
            // Only a change of type records a start, so a run of cells with one type is entered
            // once, at its first cell. The metType flag makes the first cell count even if its
            // type is empty and so equals the initial lastType.
            if (!metType || type != lastType) {
                store.setFilterStart(type, cell.getFloat("xOffset"));
                lastType = type;
                metType = true;
            }
        }

        if (const Element anyCost = cell.child("AnyCost"))
            anyCost["Text"].init();
        // The cell's variables and place are set by now, and initialisation draws from them, so it
        // cannot come earlier. It also has to be done before the next turn, where placeAfter reads
        // this cell's width.
        cell.init();
        cell.setPositionBroadcast();
        cell.postInit();
        fadeInStoreItem(cell);
        // Runs after postInit, so the cell's parts exist when the lock is put on.
        if (i >= unlocked)
            cell.run("setLocked");
        if (i == n - 1)
            row.setFloat("width", cell.x() + cell.width());
        previous = cell;

        const std::int64_t elapsed = host.clock.wallMilliseconds() - windowStart;
        const double progress = static_cast<double>(i) / n;
        // Suppose the first 500 ms run out at i = 9 with 600 ms elapsed, so a cell costs 60 ms.
        // With n = 30, 21 * 60 = 1260 ms is over the window and the bar comes up. With n = 15, 6 *
        // 60 = 360 ms is not, and the build goes on without a bar. Until the bar is up nothing
        // waits, so a short build finishes within a single resume.
        if (!barShown && elapsed >= estimateWindowMs) {
            const double perCell = static_cast<double>(elapsed) / (i + 1);
            if ((n - i) * perCell > estimateWindowMs) {
                barShown = true;
                setLoadingBar(true, true);
                updateLoadingBar(progress);
                co_await Task::Wait();
            }
            windowStart = host.clock.wallMilliseconds();
        } else if (barShown && elapsed >= barStepMs) {
            updateLoadingBar(progress);
            co_await Task::Wait();
            // Read after the wait, so the time spent suspended does not count towards the next 50
            // ms of work.
            windowStart = host.clock.wallMilliseconds();
        }
    }

    // The buyback cell is not one of the store's items: it gets no item variables and no index,
    // and it counts in made but not in n.
    if (category == StoreCategory::Monsters && store.hasBuyback()) {
        const Element cell = row.create("template_buybackitem", "buyback");
        placeAfter(cell, row, previous, store.rowLayout().unselectedPriority);
        cell.launch();
        fadeInStoreItem(cell);
        previous = last = cell;
        ++made;
    }

    if (category == StoreCategory::Currency) {
        // previous goes in by reference and comes back as the last exchange cell, which then
        // serves as last for the height check below.
        made += makeExchangeCells(row, previous);
        if (previous)
            last = previous;
    }

    // The row moves only if its last cell is taller than the space between two equal bars at top
    // and bottom. With a screen height of 600, bars of 70 and a cell of 500, overflow is 600 - 140
    // - 500 = -40 and the shift is -20. A cell that fits leaves it at 0, and so does an empty row.
    double shift = 0;
    if (last) {
        const Metrics& metrics = host.metrics;
        const double bar = self()["QuitButton"].height() +
                           barMarginUnits * std::min(metrics.windowScaleX, metrics.windowScaleY) +
                           metrics.deviceMarginY;
        const double overflow = metrics.screenHeight - 2 * bar - last.height();
        if (overflow < 0)
            shift = overflow / 2;
    }
    row.setInt("numItems", n);
    row.setInt("xOffset", 0);
    row.setInt("yOffset", shift);
    row.setPositionBroadcast();
    // numItems is the store's own count, while this one counts the cells in the row, with buyback
    // and exchange cells and without the items that were passed over. It is written before the
    // scroll size is updated.
    row.setInt("realNumItems", made);
    store.updateScrollSize(row.id());
    store.itemsFinished();
    if (barShown)
        setLoadingBar(false, true);
}

Element StoreUI::makeItemCell(Element row, int i, Element previous)
{
    const Host& host = this->host();
    Store& store = host.store;
    const StoreItemRecord* item = store.item(i);
    const std::optional<StoreCategory> category = store.category();
    // Checked before create, so an item that is gone or a closed store leaves no half-made cell in
    // the row. The caller sees the empty element and goes on to the next index.
    if (!item || !category)
        return {};

    const Element cell = row.create(cellTemplate(*category, *item), {"storeItem", i});
    const std::string purchaseKind = host.player.currencyLook(item->purchaseType).kind;

    std::string cost;
    std::string type;
    // An owned island shows a word in place of a price, and the type "none" in place of a
    // currency. CurrencyType further down still carries the record's own kind.
    if (*category == StoreCategory::Islands && item->ownedIsland) {
        cost = "OWNED";
        type = "none";
    } else if (*category == StoreCategory::Costumes) {
        // For a costume the price and the currency come from CostumesHelper and not from the
        // store's record.
        const CostumeId costume{item->itemId};
        cost = std::to_string(CostumesHelper::GetItemCost(host, costume));
        type = host.player.currencyLook(CostumesHelper::GetPurchaseType(host, costume)).kind;
    } else {
        cost = host.text.withSeparators(item->cost);
        type = purchaseKind;
    }
    const bool currency = *category == StoreCategory::Currency;
    // A free item drops everything about sales and timers: sale amount, description and sale price
    // are cleared, and the three timed flags are 0 whatever the record says. Its ordinary cost is
    // still written.
    const bool free = isFreeItem(host, *category, *item);
    const std::int64_t saleAmount = free ? 0 : store.saleAmount(i);
    std::string saleDesc = free ? "" : store.saleDescription(i);
    // Sale tags key on a description; a sale without one still needs some text.
    if (!free && saleDesc.empty() && saleAmount != 0)
        saleDesc = "Zup";

    cell.setInt("ItemId", item->itemId);
    cell.setInt("SaleAmount", saleAmount);
    cell.setInt("BoxMonster", item->boxMonster);
    cell.setString("SpriteName", "portrait_frame");
    cell.setString("SheetName", "xml_resources/hud01.xml");
    cell.setString("ItemTitle", item->title);
    cell.setString("Action", item->action);
    cell.setString("Cost", cost);
    cell.setString("Type", type);
    cell.setString("Filter", type);
    cell.setString("AnimationFile", item->animationFile);
    cell.setString("AnimationName", item->animationName);
    cell.setInt("RequiresLevel", item->requiredLevel);
    cell.setInt("RequiresBattleLevel", item->requiredBattleLevel);
    cell.setInt("RequiresIsland", item->requiredIsland);
    cell.setString("SaleDesc", saleDesc);
    cell.setInt("Premium", item->premium);
    // The cell's way back to its store item: StoreItem reads this variable as its index. It is the
    // position in the store's list, which can differ from the position in the row when items were
    // passed over.
    cell.setInt("ID", i);
    cell.setString("CurrencyType", purchaseKind);
    cell.setString("CurrencyGained", host.text.withSeparators(item->currencyGained));
    cell.setString("ItemPriceAsStr", item->priceText);
    cell.setString("SaleItemPriceAsStr", free ? "" : item->salePriceText);
    cell.setString("ItemName", currency ? item->name : "");
    cell.setString("ItemGroup", currency ? item->group : "");
    cell.setInt("TimedSaleOn", !free && item->timedSale);
    cell.setInt("TimedAvailabilityOn", !free && item->timedAvailability);
    cell.setInt("TimedUnavailabilityOn", !free && item->timedUnavailability);
    cell.setInt("1LeftIAP", item->oneLeft);
    cell.setInt("IsPromoItem", item->promotion);
    cell.setInt("IsBestValue", item->bestValue);
    cell.setInt("IsMostPopular", item->mostPopular);
    cell.setInt("Costume", *category == StoreCategory::Costumes ? item->itemId : 0);

    placeAfter(cell, row, previous, store.rowLayout().unselectedPriority);
    return cell;
}

// The first cell starts at the layout's first offset, and each later one at the right edge of the
// one before plus the gap: an offset of 200, a width of 150 and a gap of 10 give 360. The previous
// cell must already have its final width.
void StoreUI::placeAfter(Element cell, Element row, Element previous, double priority)
{
    const StoreRowLayout& layout = host().store.rowLayout();
    const double x =
        previous ? previous.getFloat("xOffset") + previous.width() + layout.cellGap : layout.firstCellOffset;
    cell.place(
        {.relativeTo = row, .offset = {x, 0}, .priority = priority, .anchors = {HAnchor::Left, VAnchor::Center}});
}

int StoreUI::makeExchangeCells(Element row, Element& previous)
{
    const Host& host = this->host();
    const StoreExchangeTerms& terms = host.store.exchangeTerms();
    const bool ethereal = isEtherealOrTribal(host.islands.current());

    // Both arrays run parallel to exchangeCells and are indexed by the table position, not by the
    // number of cells made, so skipping an ethereal entry does not shift the amounts.
    const std::array<std::int64_t, 4> paid{terms.coinExchangeDiamonds, terms.relicPriceDiamonds,
                                           terms.etherealExchangeCoins, terms.etherealExchangeDiamonds};
    const std::array<std::string, 4> gained{host.text.withSeparators(terms.coinExchangeCoins), "1",
                                            host.text.withSeparators(terms.etherealForCoins),
                                            host.text.withSeparators(terms.etherealForDiamonds)};
    int made = 0;
    for (std::size_t index = 0; index < std::size(exchangeCells); ++index) {
        const ExchangeCell& exchange = exchangeCells[index];
        if (exchange.etherealOnly && !ethereal)
            continue;
        const Element cell = row.create("template_storecurrencyitem", Name(exchange.name));
        cell.setString("SpriteName", "portrait_frame");
        cell.setString("SheetName", "xml_resources/hud01.xml");
        cell.setString("ItemTitle", exchange.title);
        cell.setString("Cost", std::to_string(paid[index]));
        cell.setString("Type", host.player.currencyLook(exchange.paid).kind);
        cell.setString("Filter", exchangeFilter);
        cell.setString("AnimationFile", "currency.bin");
        cell.setString("AnimationName", exchange.animation);
        cell.setInt("RequiresLevel", 0);
        cell.setInt("RequiresBattleLevel", 0);
        cell.setInt("RequiresIsland", -1);
        cell.setString("SaleDesc", "");
        cell.setInt("Premium", 0);
        // An exchange is not in the store's list, so it has no index there. The variables that
        // item cells carry are otherwise filled with neutral values, because both kinds of cell
        // share one template.
        cell.setInt("ID", -1);
        cell.setString("CurrencyType", host.player.currencyLook(exchange.gained).kind);
        cell.setString("CurrencyGained", gained[index]);
        cell.setString("ItemPriceAsStr", "0");
        cell.setString("SaleItemPriceAsStr", "0");
        cell.setString("ItemName", exchange.name);
        cell.setString("ItemGroup", "");
        for (Name flag : {"TimedSaleOn", "TimedAvailabilityOn", "TimedUnavailabilityOn", "1LeftIAP", "IsPromoItem",
                          "IsBestValue", "IsMostPopular"})
            cell.setInt(flag, 0);

        placeAfter(cell, row, previous, exchangeCellPriority);
        // Only the first exchange cell marks where the filter begins; the rest follow it directly.
        // The first two table entries are open on every island, so there is always one.
        if (made++ == 0)
            host.store.setFilterStart(exchangeFilter, cell.getFloat("xOffset"));
        if (const Element anyCost = cell.child("AnyCost"))
            anyCost["Text"].init();
        cell.init();
        cell.setPositionBroadcast();
        cell.postInit();
        fadeInStoreItem(cell);

        // The reset texts show only on the exchange that yields relics, and only once some were
        // bought today. This comes after postInit so that it acts on parts already set up.
        if (exchange.gained == Currency::Relics && terms.relicsBoughtToday > 0) {
            const Element reset = cell["ExchangeRateResetText"];
            reset.setInt("relicExchangeItem", 1);
            reset["TitleText"].setVisible(true);
            reset["TimerText"].setVisible(true);
        }
        if (index == 3)
            row.setFloat("width", cell.x() + cell.width());
        previous = cell;
    }
    return made;
}

// --- Each cell's fade ---

void StoreUI::fadeInStoreItem(Element cell)
{
    // The handlers below each hold a share of the fader, which keeps it alive after this method
    // returns and for as long as the cell keeps them.
    std::shared_ptr<ElementFader> fader = ElementFader::New(cell, {.duration = cellFadeSeconds});
    fader->onUpdateComponent = [](Element component, double, ElementFader&) { component.run("colorChange"); };
    cell.setHandler("onTick", [fader](double seconds) { fader->tick(seconds); });
    // A cell shown again later starts its fade with no delay, while hiding takes effect at once.
    // Both are hooked after the cell's own handlers, so showItem and hideItem still do their own
    // work first.
    cell.after("showItem", [fader] {
        fader->delayOnShow = 0;
        fader->Show();
    });
    cell.after("hideItem", [fader] { fader->Hide(ElementFader::Pace::Instant); });
    fader->Show();
}

// --- Counters and filters ---

void StoreUI::gotMsgStoreCategoryChanged(const msg::MsgStoreCategoryChanged&)
{
    const Host& host = this->host();
    const Metrics& metrics = host.metrics;
    const Island& island = host.islands.current();
    const std::optional<StoreCategory> category = host.store.category();

    // Hiding every group first means that only the group of the new category can be visible
    // afterwards, whichever was open before.
    hideAllFilterGroups();

    const Element backing = self()["XpBarBacking"];
    const Element xpBar = self()["XpBar"];
    const Element battleBar = self()["BattleXpBar"];
    const Element extraCoins = self()["ExtraCoinCounter"];
    // A part that the bar lacks is passed over, so the one helper serves the backing as well as
    // the two bars.
    auto showBar = [](Element bar, bool visible) {
        for (std::string_view part : {"Sprite", "Icon", "Text"}) {
            if (const Element found = bar.find(Name(part)))
                found.setVisible(visible);
        }
    };
    auto showCounter = [](Element counter, bool visible) {
        for (std::string_view part : counterParts)
            counter[Name(part)].setVisible(visible);
    };

    double width = 100 * metrics.menuScaleX;
    const bool wideCounters =
        isEtherealOrTribal(island) && (category == StoreCategory::Currency || category == StoreCategory::Islands);
    // The wide counters take the place of the XP bars: each gets a quarter of the screen between
    // the margins. A screen of 1000 with margins of 20 gives (1000 - 40) / 4 = 240. The extra coin
    // counter appears only in this layout.
    if (wideCounters) {
        width = (metrics.screenWidth - 2 * metrics.deviceMarginX) / 4;
        showBar(backing, false);
        showBar(xpBar, false);
        showBar(battleBar, false);
        showCounter(extraCoins, true);
        extraCoins["BackingSprite"].setInt("width", width);
    } else {
        const bool battle = island.is(IslandKind::Battle);
        showBar(backing, true);
        showBar(xpBar, !battle);
        showBar(battleBar, battle);
        showCounter(extraCoins, false);
    }

    showCounters(true);
    const Element food = self()["FoodCounter"];
    // The food counter doubles as the medal counter on a battle island, except in the currency
    // store, where it stays with food.
    food.run(island.is(IslandKind::Battle) && category != StoreCategory::Currency ? "setAsMedal" : "setAsFood");

    for (std::string_view name : {"IslandCurrencyCounter", "DiamondCounter", "FoodCounter", "StarpowerCounter"})
        self()[Name(name)]["BackingSprite"].setInt("width", width);
    for (std::string_view name : {"FoodCounter", "StarpowerCounter"}) {
        const Element counter = self()[Name(name)];
        counter.setFloat("xOffset", counter.getFloat("xOffset"));
    }

    // With a cell selected, the filter groups stay hidden as they were left above; the counters
    // and bars have already been updated.
    if (host.store.selectedCell() != NodeId::None)
        return;
    // No category means that no store is open, so what was shown above is taken back. The food and
    // starpower counters need their own calls because showCounters does not cover them.
    if (!category) {
        showCounter(food, false);
        showBar(backing, false);
        showBar(xpBar, false);
        showBar(battleBar, false);
        showCounter(extraCoins, false);
        showCounter(self()["StarpowerCounter"], false);
        showCounters(false);
        return;
    }
    for (const FilterGroupRow& row : filterGroups) {
        if (row.category != category)
            continue;
        // On a battle island the decoration store opens without its filter buttons.
        if (row.group == FilterGroup::Decoration && island.is(IslandKind::Battle))
            continue;
        showFilterGroup(row.group, true);
        if (row.group == FilterGroup::Currency) {
            // The buttons have just been shown and know nothing of a filter already set in the
            // store, so the matching one is selected again. An exchange filter matches no currency
            // in the table and is tested by itself.
            const std::string& filter = host.store.filter();
            for (const auto& [currency, button] : currencyFilterButtons) {
                if (filter == host.player.currencyLook(currency).kind)
                    self()[Name(button)].run("select");
            }
            if (filter == exchangeFilter)
                self()["CurrencyExchangeFilter"].run("select");
        }
    }
}

void StoreUI::showCounters(bool visible)
{
    for (std::string_view name : currencyCounters) {
        for (std::string_view part : counterParts)
            self()[Name(name)][Name(part)].setVisible(visible);
    }
}

void StoreUI::showFilterGroup(FilterGroup group, bool visible)
{
    for (const FilterGroupRow& row : filterGroups) {
        if (row.group == group)
            runOnEach(self(), row.buttons, visible ? "setVisible" : "setInvisible");
    }
}

void StoreUI::hideAllFilterGroups()
{
    for (const FilterGroupRow& row : filterGroups)
        showFilterGroup(row.group, false);
}

void StoreUI::onMonsterFilterSelected(Element button, std::string_view filter)
{
    Store& store = host().store;
    // Tapping the active filter a second time clears it. Any other filter replaces the current
    // one, and all monster buttons are deselected before the tapped one is selected, so that a
    // single button stays lit.
    if (store.filter() == filter) {
        store.setFilter("");
        button.run("deselect");
        return;
    }
    store.setFilter(filter);
    deselectAllMonsters();
    button.run("select");
}

void StoreUI::deselectAllCurrency()
{
    runOnEach(self(), currencyFilters, "deselect");
}

void StoreUI::deselectAllDecorations()
{
    // The starpower buttons are cleared along with the decoration ones, since they have no
    // deselect handler of their own.
    runOnEach(self(), decorationFilters, "deselect");
    runOnEach(self(), starpowerFilters, "deselect");
}

void StoreUI::deselectAllMonsters()
{
    runOnEach(self(), monsterFilters, "deselect");
}

void StoreUI::deselectAllCostumes()
{
    host().log.write("deselect all costumes");
    runOnEach(self(), costumeFilters, "deselect");
}

void StoreUI::disableBackButtons()
{
    self()["QuitButton"].run("disable");
    self()["BackButton"].run("disable");
}

void StoreUI::disableBackButtonOnly()
{
    self()["BackButton"].run("disable");
}

void StoreUI::showScrollBar(bool visible)
{
    self()["ScrollBar"]["Sprite"].setVisible(visible);
    self()["ScrollMarker"]["Marker"].setVisible(visible);
}

} // namespace menus
