/*
 * Runs the store: the shelf of the chosen category, the picked cell with its info pane, promotions
 * and purchases. Items are addressed by their index on the current shelf, so an index means
 * something else once the category changes. A picked cell is kept in the world by name and found
 * again in the store's layout when needed. The setters for the pane write straight to its
 * elements, while popups wait for the next frame.
 */
#include "menus/host/Store.h"

#include "menus/Menus.h"
#include "menus/host/Host.h"
#include "menus/host/Player.h"
#include "menus/store/StoreBundleRewardsPopupUI.h"

#include "standin/game/Backend.h"
#include "standin/game/Services.h"

#include <cmath>

namespace standin {

namespace {

class StoreService final : public Serves<Store> {
public:
    using Serves::Serves;

    void setPurchaseEntity(EntityId entity) override { request("setPurchaseEntity", entity); }

    bool isAvailableOnCurrentIsland(EntityId entity) const override { return world.storeEntities.contains(entity); }
    void showEntity(EntityId entity, std::string_view filter) override { request("showStoreEntity", entity, filter); }
    std::optional<StoreCategory> category() const override { return world.storeCategory; }
    int itemCount() const override { return static_cast<int>(shelf().size()); }

    int lockedCount() const override
    {
        // Locked items are counted by category, so without a chosen category there are none.
        const int* locked = world.storeCategory ? findIn(world.store.locked, *world.storeCategory) : nullptr;
        return locked ? *locked : 0;
    }

    const StoreItemRecord* item(int index) const override
    {
        const ShelfItem* found = at(index);
        return found ? &found->item : nullptr;
    }

    const std::string& filter() const override { return world.store.filter; }

    void setFilter(std::string_view filter) override
    {
        request("setStoreFilter", filter);
        world.store.filter = filter;
    }

    const StoreRowLayout& rowLayout() const override { return world.store.layout; }
    bool hasBuyback() const override { return world.store.buyback; }
    const StoreExchangeTerms& exchangeTerms() const override { return world.store.exchange; }

    // The exchange cells' index, -1, names a cell that can always be bought and has no sale.
    bool canBuyAnother(int index) const override
    {
        const ShelfItem* found = at(index);
        // An index outside the shelf takes the same way as the exchange cells: it can be bought,
        // and the getters below give zero or an empty text for it.
        return !found || found->canBuyAnother;
    }
    int maxAmount(int index) const override
    {
        const ShelfItem* found = at(index);
        return found ? found->maxAmount : 0;
    }
    int currentAmount(int index) const override
    {
        const ShelfItem* found = at(index);
        return found ? found->currentAmount : 0;
    }
    std::int64_t saleAmount(int index) const override
    {
        const ShelfItem* found = at(index);
        return found ? found->saleAmount : 0;
    }
    std::string saleDescription(int index) const override
    {
        const ShelfItem* found = at(index);
        return found ? found->saleDescription : "";
    }

    double secondsLeft(int index, StoreTimer timer) const override
    {
        const ShelfItem* found = at(index);
        const std::int64_t* endsAt = found ? findIn(found->endsAt, timer) : nullptr;
        // An item without this timer reads like one whose timer has run out.
        if (!endsAt)
            return 0;
        // The world's start is in milliseconds and the engine's clock in seconds. A start of
        // 1,000,000 and 2.5 seconds played give 1,002,500; an end at 1,010,000 then leaves 7.5
        // seconds.
        const std::int64_t now = world.startMilliseconds + std::llround(engine.trace.now * 1000);
        // Kept at zero once the end has passed, so callers never get a negative time.
        return std::max<std::int64_t>(0, *endsAt - now) / 1000.0;
    }

    void setFilterStart(std::string_view filter, double xOffset) override
    {
        request("setFilterStart", filter, xOffset);
    }
    void itemsFinished() override { request("storeItemsFinished"); }

    // The store's layout works the scroll size out, from the cells that the row holds.
    void updateScrollSize(NodeId row) override { engine.layer().element(row).runTemplate("updateScrollSize"); }

    void select(std::string_view cellName) override
    {
        request("selectStoreItem", cellName);
        // Must be stored before the next line, as selectedCell() finds the element by this name.
        world.store.selectedCell = cellName;
        const Element cell = engine.layer().element(selectedCell());
        // The cell's own ID is its index on the shelf, which ties the layout's element to the
        // item's data.
        const ShelfItem* item = at(cell.getInt("ID"));
        // By the next frame the player may have left the store, or picked another cell.
        if (item && !item->opens.empty())
            backend.nextFrame([this, popup = item->opens, picked = std::string(cellName)] {
                if (world.screen == Screen::Store && world.store.selectedCell == picked)
                    engine.popups.push(popup);
            });
        // The pane is filled within this call, ahead of any popup that the item opens.
        showInfoPane(cell.getInt("ID"));
    }

    // The selected item beside the info pane: its title, icon, lock, locked look and availability line.
    void setSelectedTitle(std::string_view title) override
    {
        request("setStoreTitle", title);
        showTitle(title);
    }
    // An island's or a theme's look, from the islands' icons; nothing shows before the first selection.
    void setSelectedAnimation(std::string_view animation) override
    {
        request("setStoreAnimation", animation);
        const Element icon = infoPart("ItemIcon")["Sprite"];
        icon.set({{"animationName", "xml_bin/island_icons.bin"}, {"animation", animation}});
        icon.setVisible(true);
    }
    void showSelectedLock(bool shown) override
    {
        request("showStoreLock", shown);
        infoPart("ItemLock").setVisible(shown);
    }
    void setSelectedLockedLook(bool on, std::string_view text) override
    {
        request("storeLockedLook", on, text);
        const Element look = infoPart("LockedText");
        look.setText(text);
        // An empty text would leave a blank label, so the line shows only when it is wanted and
        // has something to say.
        look.setVisible(on && !text.empty());
    }
    void setSelectedAvailability(std::string_view key, std::string_view time, bool shown) override
    {
        request("setStoreAvailability", key, time, shown);
        const Element line = infoPart("AvailText");
        // The key is translated, the time is added as it comes, and the space between them appears
        // only when there is a time.
        line.setText(engine.text.translate(key) + (time.empty() ? "" : " " + std::string(time)));
        line.setVisible(shown);
    }
    void hideSelectedCost() override { request("hideStoreCost"); }
    bool buySelected() override
    {
        request("buySelectedStoreItem", world.store.selectedCell);
        // Reports whether the purchase is accepted, as the world's setting decides. What was
        // bought is revealed by buy(), not here.
        return !world.refusesPurchases;
    }

    NodeId selectedCell() const override
    {
        if (world.store.selectedCell.empty())
            return NodeId::None;
        // The popup farthest from the top is the store's screen, so the row is found even with
        // other popups open above it.
        const Element row = engine.layer().element(engine.popups.fromTop(engine.popups.count() - 1)).find("StoreItems");
        return row.child(Name(world.store.selectedCell)).id();
    }

    const StorePromotion* comboPromotion() const override
    {
        // The first promotion in the world's list is the one on show, so their order matters.
        return world.store.comboPromotions.empty() ? nullptr : &world.store.comboPromotions.front();
    }
    const StorePromotion* promotion(std::string_view name) const override
    {
        // A promotion may be listed under a name that differs from its store item. If it is
        // listed, the item's name is searched for, otherwise the given name is taken as the
        // item's.
        const std::string* item = findIn(world.store.promotionItems, name);
        for (const StorePromotion& promotion : world.store.comboPromotions) {
            if (promotion.storeItemName == (item ? std::string_view(*item) : name))
                return &promotion;
        }
        return nullptr;
    }
    std::int64_t componentValue(std::string_view item, std::string_view component) const override
    {
        // Two lookups, first the item and then its component. If either is missing, the value is
        // zero.
        const auto* components = findIn(world.store.components, item);
        const std::int64_t* value = components ? findIn(*components, component) : nullptr;
        return value ? *value : 0;
    }
    std::string componentPriceText(std::string_view item, std::string_view component) const override
    {
        // The value is the whole dollars: 4 gives "$4.99". Zero means no such component and gives
        // an empty text, not "$0.99".
        return componentValue(item, component) ? "$" + std::to_string(componentValue(item, component)) + ".99" : "";
    }
    std::vector<Reward> componentRewards(std::string_view item, std::string_view component) const override
    {
        // Only the component called "bundle" holds rewards; the others give an empty list.
        const auto* rewards = component == "bundle" ? findIn(world.store.comboBundles, item) : nullptr;
        return rewards ? *rewards : std::vector<Reward>{};
    }
    std::string comboTitle(std::string_view item) const override { return "COMBO_TITLE_" + std::string(item); }
    std::string comboDescription(std::string_view item) const override
    {
        return "COMBO_DESCRIPTION_" + std::string(item);
    }

    const StoreOffer* offer(int id) const override { return findIn(world.store.offers, id); }

    bool checkAffordable(std::int64_t amount, Currency currency) override
    {
        const std::int64_t* balance = findIn(world.balances, currency);
        // A currency without an entry can't pay for anything, not even an amount of zero. A
        // balance equal to the amount is enough.
        if (check("affordable", balance && *balance >= amount, amount, static_cast<int>(currency)))
            return true;
        // Reached only when the check fails, so the shortage is requested once for each refused
        // purchase.
        request("notEnoughCurrency", amount, static_cast<int>(currency));
        return false;
    }
    bool nurseryHasRoom() const override { return check("nurseryRoom", world.nurseryRoom); }

    // What the offer held is revealed once the purchase has gone through.
    void buy(int offerId) override
    {
        request("buyStoreItem", offerId);
        const StoreOffer* bought = offer(offerId);
        // For an unknown offer the request is all that happens, and no popup opens.
        if (!bought)
            return;
        // Kept in the world because the popup reads it from there a frame later, rather than
        // holding on to the offer.
        world.store.bundleContents = bought->contents;
        backend.nextFrame([this] {
            const Element popup = engine.layer().element(engine.popups.push("store_bundle_rewards"));
            // What a layout lacks, the host leaves undone.
            if (auto* rewards = popup.script<StoreBundleRewardsPopupUI>())
                rewards->Setup(world.store.bundleContents);
        });
    }
    void reportExpired(std::string_view cellName) override { request("storeItemExpired", cellName); }

private:
    void showTitle(std::string_view title) { infoPart("ItemTitle").setText(title); }

    Element infoPane() const
    {
        // Looked for in the store's own screen at the bottom of the popups, like the row of cells.
        // Without a pane the element is empty, which showInfoPane() tests.
        return engine.layer().element(engine.popups.fromTop(engine.popups.count() - 1)).find("InfoPane");
    }
    Element infoPart(std::string_view name) const
    {
        const Element part = infoPane().find(Name(name));
        // Some parts are a frame around a Text component and others are the element itself.
        // Returning the text where there is one lets callers use setText() on either.
        return part.component("Text") ? part.component("Text") : part;
    }

    // The host fills the pane for the item and fades it in; an island item gets its tabs.
    void showInfoPane(int index)
    {
        const Element pane = infoPane();
        const ShelfItem* item = at(index);
        // Nothing is filled in when the layout has no pane or the cell's ID is not on the shelf.
        if (!pane || !item)
            return;
        // Islands are left out here: their title and picture come through setSelectedTitle() and
        // setSelectedAnimation().
        if (world.storeCategory != StoreCategory::Islands) {
            // Some titles are keys to translate and others are finished text, and the item says
            // which.
            showTitle(item->item.translatesTitle ? engine.text.translate(item->item.title) : item->item.title);
            const Element icon = infoPart("ItemIcon")["Sprite"];
            icon.set({{"animationName", item->item.animationFile}, {"animation", item->item.animationName}});
            icon.setVisible(true);
        }
        const Element price = pane["BuyPrice"];
        price.run("hideContext");
        price["Text"].setText(std::to_string(item->item.cost));
        // The price's icon comes from the player's currency table, so the item's currency must
        // have a row there.
        price["CurrencySprite"].setString("spriteName", pane.host().player.currencyLook(item->item.purchaseType).icon);
        price.run("setVisible");
        // Every other item shows its description, with the view buttons of its category.
        if (world.storeCategory == StoreCategory::Islands) {
            pane.run("initIslandTabs", item->item.itemId, index);
        } else if (world.storeCategory == StoreCategory::Costumes) {
            // Takes away the buttons of the item picked before, which may belong to another kind.
            pane.run("hideButtons");
            pane["CostumeInfo"].setInt("costumeId", item->item.itemId);
            pane.run("showCostumeInfo");
        } else {
            const Entity* entity = findIn(world.entities, item->item.entity);
            // The entity's description key is set as it stands. An item without a known entity
            // clears the text, so the last item's description doesn't linger.
            pane["ObjectDesc"]["Text"].setText(entity ? entity->descriptionKey : "");
            pane.run("hideButtons");
            pane.run("showButtons");
            pane.run("showBio");
        }
        // The pane is made opaque after its contents are in place, and updateComponents then runs
        // with all the values set.
        pane["bg"].setFloat("alpha", 1);
        pane.run("updateComponents");
    }

    const std::vector<ShelfItem>& shelf() const
    {
        // The function returns a reference, so the empty shelf has to outlive the call.
        static const std::vector<ShelfItem> none;
        const auto* items = world.storeCategory ? findIn(world.store.items, *world.storeCategory) : nullptr;
        return items ? *items : none;
    }
    const ShelfItem* at(int index) const
    {
        const auto& items = shelf();
        // The size is cast to int so that a negative index is compared as a signed number. With 3
        // items, 0 to 2 are valid, and -1 or 3 gives null.
        return index >= 0 && index < static_cast<int>(items.size()) ? &items[index] : nullptr;
    }
};

} // namespace

Store& serveStore(Backend& backend)
{
    return backend.add<StoreService>();
}

} // namespace standin
