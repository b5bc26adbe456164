#pragma once

#include "menus/host/Callback.h"
#include "menus/toolkit/Timing.h"

namespace menus {

// Moves one value, as a rule an alpha, from where it is to 0 or to a maximum. Its owner steps it, and may change any
// field between steps or from inside a handler.
struct FadeTransition {
    double duration = defaultTransitionSeconds;
    double maxFade = 1;
    double delayOnShow = 0;
    double delayOnHide = 0;
    Easing ease = ease::quadIn;

    Callback<void(double alpha, FadeTransition&)> onUpdate;
    // The handler follows the target, not the operation: a show to 0 ends through onDoneHide.
    Callback<void(FadeTransition&)> onDoneShow;
    Callback<void(FadeTransition&)> onDoneHide;

    double alpha = 0;
    double startAlpha = 0;
    double targetAlpha = 0;
    double remainingTime = 0;
    double delayRemaining = 0;

    // Both start from the current value, and change nothing until the next step.
    void Show();
    void Hide();
    void Cancel() { remainingTime = 0; }
    double GetTransitionTime() const { return remainingTime; }
    void SetAlpha(double value);
    void Tick(double seconds);

private:
    void start(double target, double delay);
};

} // namespace menus
