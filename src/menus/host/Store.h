#pragma once

#include "menus/host/Currency.h"
#include "menus/host/Ids.h"
#include "menus/host/Name.h"
#include "menus/host/Rewards.h"
#include "menus/host/Screens.h"
#include "menus/host/Service.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace menus {

// An item of the store's current category, as the store backend describes it. The questions that change while the store
// is open (timers, sales, whether another can be bought) are Store's methods.
struct StoreItemRecord {
    int itemId = 0; // an entity id, or a costume id in the costume category
    EntityId entity = EntityId::None;
    std::string title; // a localisation key or a plain name
    bool translatesTitle = true;
    std::string action;
    std::string templateName; // of a cross-promotion cell; empty for the usual one

    std::int64_t cost = 0;
    Currency purchaseType = Currency::Coins;
    std::string priceText; // a real-money price
    std::string salePriceText;
    Currency saleType = Currency::Coins;
    std::int64_t currencyGained = 0;
    std::string name; // of a currency item
    std::string group;

    std::string animationFile;
    std::string animationName;
    int requiredLevel = 0;
    int requiredBattleLevel = 0;
    IslandId requiredIsland = -1; // -1 for none

    bool premium = false;
    bool boxMonster = false;
    bool isNew = false;
    bool torch = false;
    bool ownedIsland = false;         // island category
    bool canUnlockIsland = true;      // island category
    std::string remix;                // island category; empty for none
    bool showsPossessedCount = false; // starpower category
    int geneCount = 0;

    bool timedSale = false;
    bool timedAvailability = false;
    bool timedUnavailability = false;
    bool oneLeft = false;
    bool promotion = false;
    bool bestValue = false;
    bool mostPopular = false;
};

// What the currency exchange cells trade.
struct StoreExchangeTerms {
    std::int64_t coinExchangeDiamonds = 0;
    std::int64_t coinExchangeCoins = 0;
    std::int64_t relicPriceDiamonds = 0;
    int relicsBoughtToday = 0;
    std::int64_t etherealExchangeCoins = 0;
    std::int64_t etherealForCoins = 0;
    std::int64_t etherealExchangeDiamonds = 0;
    std::int64_t etherealForDiamonds = 0;
};

// How the store's cells stand in their row.
struct StoreRowLayout {
    double firstCellOffset = 0;
    double cellGap = 0;
    double unselectedPriority = 0;
};

enum class StoreTimer { Availability, Unavailability, Sale };

// A priced bundle of rewards that the store sells, perhaps at a discount on another item.
struct StoreOffer {
    int id = 0;
    std::string title; // a localisation key
    std::string description;
    std::string name;
    std::string priceText;
    std::vector<Reward> contents;
    int fullPriceItem = 0;                     // the offer that it discounts; 0 for none
    std::optional<double> availabilitySeconds; // left of its availability event, if it has one
};

// A promotion of one of the store's items.
struct StorePromotion {
    std::string storeItemName;
    std::string fullPriceText;
    std::string discountText;
};

// The market, where the player buys. Items are asked for by their 0-based index in the current category; an index that
// names no item, such as the -1 of the exchange cells, is answered all the same.
class Store : public Service {
public:
    // What the host's own buy popup, "ingame_buy", offers.
    virtual void setPurchaseEntity(EntityId) = 0;

    // Whether the entity can be bought for the current island.
    virtual bool isAvailableOnCurrentIsland(EntityId) const = 0;
    // Opens the store on the entity; the filter is a store filter text, perhaps empty.
    virtual void showEntity(EntityId, std::string_view filter) = 0;
    // None while the store shows no category.
    virtual std::optional<StoreCategory> category() const = 0;
    virtual int itemCount() const = 0;
    // The last ones of the category.
    virtual int lockedCount() const = 0;
    // Null for an index without an item.
    virtual const StoreItemRecord* item(int index) const = 0;
    virtual const std::string& filter() const = 0;
    virtual void setFilter(std::string_view) = 0;

    virtual const StoreRowLayout& rowLayout() const = 0;
    virtual bool hasBuyback() const = 0;
    virtual const StoreExchangeTerms& exchangeTerms() const = 0;

    virtual bool canBuyAnother(int index) const = 0;
    virtual int maxAmount(int index) const = 0; // 0 for no maximum
    virtual int currentAmount(int index) const = 0;
    virtual std::int64_t saleAmount(int index) const = 0;
    virtual std::string saleDescription(int index) const = 0;
    virtual double secondsLeft(int index, StoreTimer) const = 0;

    // Where the cells of a currency filter begin in the row, by the cell's "xOffset".
    virtual void setFilterStart(std::string_view filter, double xOffset) = 0;
    virtual void itemsFinished() = 0;
    // Lets the row's scroll reach every cell.
    virtual void updateScrollSize(NodeId row) = 0;

    // By the cell's element name; the host then shows the info pane.
    virtual void select(std::string_view cellName) = 0;
    // The cell of the selected item; None while nothing is selected.
    virtual NodeId selectedCell() const = 0;
    virtual void reportExpired(std::string_view cellName) = 0;

    // Null for an unknown id.
    virtual const StoreOffer* offer(int id) const = 0;
    // The host carries the purchase out, and then shows what it brought.
    virtual void buy(int offerId) = 0;

    // Each null for none. The first is the first promotion of the combo-pack kind.
    virtual const StorePromotion* comboPromotion() const = 0;
    virtual const StorePromotion* promotion(std::string_view name) const = 0;
    // What a store item, by its name, holds of a component: "diamond", "coins", "food", "key", "relic", "bundle",
    // "combo". 0, "" or no rewards for none.
    virtual std::int64_t componentValue(std::string_view item, std::string_view component) const = 0;
    virtual std::string componentPriceText(std::string_view item, std::string_view component) const = 0;
    virtual std::vector<Reward> componentRewards(std::string_view item, std::string_view component) const = 0;
    // Localisation keys of a combo pack's title and description.
    virtual std::string comboTitle(std::string_view item) const = 0;
    virtual std::string comboDescription(std::string_view item) const = 0;

    // Whether the player can pay; when not, the store tells the player so.
    virtual bool checkAffordable(std::int64_t amount, Currency) = 0;
    // Whether a nursery of the current island has room for a new egg; when not, the store says nothing.
    virtual bool nurseryHasRoom() const = 0;

    // --- The selected item, as the store shows it beside its info pane ---

    virtual void setSelectedTitle(std::string_view title) = 0;
    virtual void setSelectedAnimation(std::string_view animation) = 0;
    virtual void showSelectedLock(bool shown) = 0;
    // The greyed look of an item that cannot be had, with a text that says why; off clears the text.
    virtual void setSelectedLockedLook(bool on, std::string_view text) = 0;
    // A localisation key with a time text after it.
    virtual void setSelectedAvailability(std::string_view key, std::string_view time, bool shown) = 0;
    virtual void hideSelectedCost() = 0;
    // The selected item's buy action; for an owned island the way there. True when it went through.
    virtual bool buySelected() = 0;
};

namespace msg {

struct MsgStoreCategoryChanged {
    static constexpr Name type = "game::msg::MsgStoreCategoryChanged";
};

} // namespace msg

} // namespace menus
