#pragma once

#include "menus/script/ElementScript.h"

namespace menus {

// The offer of a bundle that the player picked in the store: its rewards on a strip, its price and, when it discounts
// another item, the old price. The buy button runs purchaseItem; the host then reveals what the bundle held.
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
