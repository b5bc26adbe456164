#pragma once

#include "menus/host/Callback.h"
#include "menus/toolkit/PointTransition.h"

namespace menus {

// Moves a point between its hidden end (start) and its shown end. Its owner steps it, and may change any field between
// steps or from inside a handler.
struct OffsetTransition {
    double startX = 0;
    double startY = 0;
    double endX = 0;
    double endY = 0;
    double duration = defaultTransitionSeconds;
    double delayOnShow = 0;
    double delayOnHide = 0;
    Easing ease = ease::backIn;
    Easing easeX = nullptr; // null uses `ease`
    Easing easeY = nullptr;

    Callback<void(double x, double y, OffsetTransition&)> onUpdate;
    Callback<void(OffsetTransition&)> onDoneDelay;
    Callback<void(OffsetTransition&)> onDoneShow;
    Callback<void(OffsetTransition&)> onDoneHide;

    double x = 0;
    double y = 0;
    TransitionState state = TransitionState::Idle;
    double remainingTime = 0;
    double delayRemaining = 0;

    // Both run the whole way from the far end, wherever the point is.
    void Show();
    void Hide();
    void Cancel() { remainingTime = 0; }
    double GetTransitionTime() const { return remainingTime; }
    void SetOffset(double newX, double newY);
    void Tick(double seconds);
};

} // namespace menus
