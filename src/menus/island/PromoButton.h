#pragma once

#include "menus/script/ElementScript.h"

namespace menus {

struct HudPromotion;

// The HUD's button of the current promotion: its icon, its countdown, and a tap that opens it.
class PromoButton : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onPostInit() override;
    void onTick(double seconds) override;

    // Takes the host's promotion again. It does not show the button.
    void setupPromo();
    // Hide forgets the promotion; Show keeps whatever the button holds.
    void Hide();
    void Show();

    // Whether it holds a promotion that is neither gone, used up nor over.
    bool isLive() const;

private:
    const HudPromotion* promotion() const;
    void open();

    int id_ = 0;
    double lastSecondsLeft_ = 0;
};

} // namespace menus
