#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/LayoutField.h"

namespace menus {

// A dimmer: it fades its "Sprite" in, and its "Touch" blocks touches from the start of a show to the end of a hide.
// Each run ends with the element's handler "onDoneShow" or "onDoneHide", which is given the element.
class BasicFader : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onInit() override { Init(); }
    void onTick(double seconds) override { FadeTransition.Tick(seconds); }

    void Init();
    void Show();
    void Hide() { FadeTransition.Hide(); }
    void updateAlpha(double alpha) { self()["Sprite"].setAlpha(alpha); }

    // Read by Init.
    double duration = layoutField(self(), "duration", 0.66);
    double maxFade = layoutField(self(), "maxFade", 0.5);

    menus::FadeTransition FadeTransition;
};

} // namespace menus
