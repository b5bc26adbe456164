#pragma once

#include "menus/host/Callback.h"
#include "menus/toolkit/PointTransition.h"

#include <numbers>

namespace menus {

// Moves a point on a spiral: its distance from the centre is the angle times a factor. With the defaults, a show winds
// in by one full turn.
struct Spiral {
    double centerX = 0;
    double centerY = 0;
    double startRadians = 2 * std::numbers::pi;
    double endRadians = 0;
    double factorStart = 1; // the factor runs the same way in a show and in a hide
    double factorEnd = 0;
    double duration = defaultTransitionSeconds;
    double delayOnShow = 0;
    double delayOnHide = 0;
    Easing ease = ease::linear;  // of the angle
    Easing easeR = ease::linear; // of the factor

    Callback<void(double x, double y, Spiral&)> onUpdate;
    Callback<void(Spiral&)> onDoneDelay;
    Callback<void(Spiral&)> onDoneShow;
    Callback<void(Spiral&)> onDoneHide;

    double x = 0;
    double y = 0;
    TransitionState state = TransitionState::Idle;
    double remainingTime = 0;
    double delayRemaining = 0;

    void Show();
    void Hide();
    double GetTransitionTime() const { return remainingTime; }
    void SetOffset(double newX, double newY);
    void Tick(double seconds);
};

} // namespace menus
