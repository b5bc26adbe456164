#pragma once

#include "menus/script/ElementScript.h"

namespace menus {

// The offer of a bundle that the player picked in the store: its rewards on a strip, its price and, when it discounts
// another item, the old price. The buy button runs purchaseItem; the host then reveals what the bundle held.
//
// The popup "store_bundle_offer". Parts: "TitleText" and "DescriptionText" ("Text"); the reward strip "Contents"
// (RewardListUI.h), whose tiles it creates; "FooterFrame" with "Sprite", "TagSprite" ("Sprite"), "TagValue" and
// "OldValue" ("Text"), "RedStrip" ("Sprite") and "PercentageLabel" ("Text", "Sprite"); "OfferTime" ("Text"); and
// "Fade" and "MainPanel", whose scripts answer "Show" and "Hide" (a BasicFader and a BasicPanel). Layout data binds
// the buy button to "purchaseItem".
// It reads the selected cell's "ItemId". Of the host: the store's offer records (`Store::offer`), texts and time
// texts, the busy spinner; asks `Store::buy`.
class StoreBundlePopupUI : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void queuePop() override { Hide(); }

    void Show();
    void Hide();
    void purchaseItem();

private:
    int itemId_ = 0;
};

} // namespace menus
