#pragma once

#include "menus/script/Element.h"
#include "menus/toolkit/Timing.h"

#include <optional>

// Slides an element between a hidden offset (start) and a shown one (end). The whole state is in the element's
// variables, so any script that holds the element can show, hide, step or inspect it.
namespace menus::MenuElementPositionOffsetTransition {

struct Options {
    double duration = defaultTransitionSeconds;
    double startX = 0;
    double startY = 0;
    double endX = 0;
    double endY = 0;
    double delay = 0;
    std::optional<double> delayOnShow; // both default to `delay`
    std::optional<double> delayOnHide;
};

// Making a Callback allocates, so an owner with handlers keeps its record between ticks.
struct TickOptions {
    Easing ease = ease::backIn;
    Callback<void(Element)> onDoneShow;
    Callback<void(Element)> onDoneHide;
    Callback<void(Element, double step)> onUpdate; // in every moving step but the last
};

// Does not move the element. A second call replaces the transition and leaves it idle.
void OnInit(Element, const Options& = {});
// Both run the whole way from the far end, wherever the element is.
void Show(Element);
void Hide(Element);
double GetTransitionTime(Element);
void OnTick(Element, double seconds, const TickOptions& = {});

} // namespace menus::MenuElementPositionOffsetTransition
