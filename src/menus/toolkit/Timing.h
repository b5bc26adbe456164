#pragma once

// The arithmetic that all timed transitions share.

#include "menus/script/Easing.h"

#include <algorithm>

namespace menus {

inline constexpr double defaultTransitionSeconds = 0.33;

// A slow frame advances an animation by no more than this, so that it is seen rather than skipped.
inline constexpr double maxStepSeconds = 0.033;

constexpr double limitStep(double seconds)
{
    return std::min(seconds, maxStepSeconds);
}

// Takes the step off a timer, which stops at 0. True when it has run out.
constexpr bool countDown(double& remaining, double step)
{
    remaining = std::max(0.0, remaining - step);
    return remaining == 0;
}

// From 0 to 1 as the remaining time runs out. The curve is fed the remaining time, so an ease-in curve gives an
// ease-out motion.
inline double progress(Easing curve, double remaining, double duration)
{
    return duration > 0 ? 1 - curve(remaining, 0, 1, duration) : 1;
}

} // namespace menus
