#pragma once

#include "menus/script/ElementScript.h"

namespace menus {

// The store's currency cell, for currency packs and the exchange cells. Its template draws the content and takes the
// taps; the cell keeps the locks, the sale tag and the hiding and showing. Once disabled it stays so.
class StoreCurrencyItem : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;

    void enableAndPopulateCosts();
    void disableAllCosts();
    void setLocked();
    void setDisabled();
    void hideItem();
    void showItem();
    void hideSale();
    void showSale();

    bool isDisabled() const { return disabled_; }

private:
    int index() const { return self().getInt("ID"); }
    bool hasSale() const;
    void makeSaleTag();

    Element frame_, animation_, newSprite_, newText_, amountSprite_, amountText_, timerText_, iapCost_, anyCost_,
        levelReq_, exchangeReset_, touch_;
    bool disabled_ = false;
    bool timerColorHalved_ = false;
};

} // namespace menus
