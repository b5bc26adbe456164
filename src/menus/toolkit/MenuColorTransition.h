#pragma once

#include "menus/script/Element.h"
#include "menus/toolkit/Timing.h"

#include <optional>

// Brightens an element's or a component's colour to a grey level, or darkens it to black. The whole state is in the
// target's variables.
namespace menus::MenuColorTransition {

struct Options {
    double duration = defaultTransitionSeconds;
    double maxFade = 1; // the grey level that a show reaches
    double delay = 0;
    std::optional<double> delayOnShow; // both default to `delay`
    std::optional<double> delayOnHide;
};

struct TickOptions {
    Easing ease = ease::quadIn;
    // The handler follows the colour, not the operation: a show to black ends through onDoneHide.
    Callback<void(Element)> onDoneShow;
    Callback<void(Element)> onDoneHide;
    Callback<void(Element, double step)> onUpdate; // in every moving step but the last
};

void OnInit(Element target, const Options& = {});
// Both start from the current colour.
void Show(Element target);
void Hide(Element target);
void OnTick(Element target, double seconds, const TickOptions& = {});

} // namespace menus::MenuColorTransition
