#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/LayoutField.h"
#include "menus/toolkit/OffsetTransition.h"

namespace menus {

// A panel that slides to its end offset when shown and back when hidden. Each run ends with the element's handler
// "onDoneShow" or "onDoneHide", which is given the element.
class BasicPanel : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onInit() override { Init(); }
    void onTick(double seconds) override { OffsetTransition.Tick(seconds); }

    // Makes the transition only once, so an owner that is initialised first may call it and then adjust the transition.
    void Init();
    void Show() { OffsetTransition.Show(); }
    void Hide() { OffsetTransition.Hide(); }

    // Read when the transition is made.
    double startX = layoutField(self(), "startX", 0);
    double startY = layoutField(self(), "startY", 0);
    double endX = layoutField(self(), "endX", 0);
    double endY = layoutField(self(), "endY", 6 * metrics().hudScale);
    double duration = layoutField(self(), "duration", 0.66);

    menus::OffsetTransition OffsetTransition;

private:
    bool hasTransition_ = false;
};

} // namespace menus
