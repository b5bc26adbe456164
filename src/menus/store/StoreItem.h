#pragma once

#include "menus/host/Store.h"
#include "menus/script/ElementScript.h"

namespace menus {

// The store's item cell. The frame writes the cell's variables before its initialisation; from them and from the store
// the cell draws its content, locks and dims itself, counts down its timers, and explains itself or selects its item
// when tapped.
class StoreItem : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;

    void setLocked();
    void setDisabled();
    void setEnabled();
    void hideItem();
    void showItem();
    void hideSale();
    void showSale();
    void addLock();
    void removeLock();
    void revertTimeAvail();
    void enableAndPopulateCosts();
    void disableAllCosts();

    bool isEnabled() const { return enabled_; }

private:
    // The content, as the parts are initialised.
    void initTitle();
    void initAnimation();
    void initNewLabel();
    void initCurrencyAmount();
    void initIapCost();
    void setCurrency();
    void initLevelReq();
    void initMaxAmount();
    void initMonsterCount();
    void makeSaleTag();
    void makeRemixButton();
    void makeSticker();
    void makeGeneRow();

    // Locks, timers and the tap.
    void addAwakenerLock();
    void addTitansoulLock();
    void showConundrumLook();
    Element makeLock(std::string_view templateName, Name name, double priority);
    void initTimerLabel();
    void tickTimers();
    double remainingSeconds(bool withUnavailability) const;
    void refreshSaleAmount();
    void dropSaleTag();
    void showTimerTexts(bool visible);
    void tap();
    bool explainCategoryLock();

    std::optional<StoreCategory> category() const;
    bool in(StoreCategory) const;
    int index() const { return self().getInt("ID"); }
    const StoreItemRecord* item() const;
    std::string kindText(Currency) const;
    bool isExchangeCell() const;

    Element frame_, title_, animation_, newSprite_, newText_, amountSprite_, amountText_, iapCost_, anyCost_, levelReq_,
        maxAmountText_, monsterCount_, tempAvail_, availableUntil_, timerText_, exchangeReset_, touch_;
    Element saleTag_;
    Element sticker_;
    bool costumeTag_ = false; // the sale tag is that of a costume that can be bought outright
    int geneCount_ = 0;
    int maxAmount_ = 0;
    bool enabled_ = true;
    bool touchEnabled_ = true;
    bool expiryReported_ = false;
    bool timerColorsHalved_ = false;
};

} // namespace menus
