#pragma once

#include "menus/script/ElementScript.h"

namespace menus {

class RewardsOverlay;

// Reveals a buff that the player collects as one tile on the reveal overlay. The host writes the buff's id into
// "BuffId" and calls Show; the popup goes once the overlay has faded out.
class BuffCollect final : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void queuePop() override;

    void Show();
    void Hide();

    Element popup;

private:
    // Null where the layout lacks it.
    RewardsOverlay* overlay() const;
};

} // namespace menus
