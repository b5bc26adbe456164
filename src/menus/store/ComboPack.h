#pragma once

#include "menus/host/Store.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/SlideIn.h"

namespace menus {

// A combo pack's offer: fixed amounts of up to five currencies, or a bundle of rewards on a strip. Its frame slides in
// over a dimmer and out after a close request. Buying is the layout's and the host's.
//
// ComboPack is opened outside the store for the host's combo-pack promotion; ComboPackStoreContext by the store, for
// the combo-pack item of the selected cell, and also writes the pack's texts and prices.
//
// The popups "combo_pack" and "combo_pack_store". Parts: the panel "Frame" ("Sprite", resized for a bundle), which
// slides in; the dimmer "FadedBG" ("Sprite"); "TitleText"; "DescriptionText", "TagValue", "OldValue" and
// "PercentageLabel" ("Text" each; the store's variant writes them); the entries "Diamonds", "Coins", "Food", "Keys"
// and "Relics", each with a "Sprite" and a "Value" ("Sprite", "Text"), whose "hide" it installs; the reward strip
// "Bundle" (RewardListUI.h), whose reward tiles it creates.
// The store's variant reads the selected cell's "ItemName".
// Of the host: the combo-pack promotion or the one by name, the store's components, titles and descriptions
// (`Store`), texts, time texts and the background scale.
class ComboPack : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override { slide_.Tick(seconds); }
    void queuePop() override { slide_.Close(); }

    // Of one of the five entries.
    static void hide(Element entry);

protected:
    // The promotion shown, or null.
    virtual const StorePromotion* promotion() const;
    virtual void open();
    virtual void describeBundle() {}
    virtual void describeAmount(std::string_view, std::int64_t) {}
    // The frame's height for a bundle: in the menu's vertical scale here, its horizontal one in the store.
    virtual double bundleFrameHeight() const;

    std::string itemName_;

private:
    SlideIn slide_{.popup = self(), .panels = {{.name = "Frame"}}};
};

class ComboPackStoreContext : public ComboPack {
public:
    using ComboPack::ComboPack;

private:
    // The "ItemName" of the selected cell.
    std::string pickedItemName() const;
    const StorePromotion* promotion() const override;
    void open() override;
    void describeBundle() override;
    void describeAmount(std::string_view component, std::int64_t value) override;
    double bundleFrameHeight() const override;
};

} // namespace menus
