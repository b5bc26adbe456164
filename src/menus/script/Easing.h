/*
 * Offers easing functions with one shared signature, so that any of them can be stored in an
 * Easing pointer and swapped without touching the caller, plus small helpers for blending, angles
 * and clamping. The easing functions take time and duration in the same unit, whichever it is,
 * since just their quotient matters. They do not limit time, so a caller whose clock may run past
 * the end has to clamp it first; interpolateSmoothly clamps its own progress.
 */
#pragma once

#include <numbers>

// Penner's easing equations. Each gives the value at `time` of a run from `begin` to `begin + change` that lasts
// `duration`.

namespace menus {

using Easing = double (*)(double time, double begin, double change, double duration);

namespace ease {

double linear(double time, double begin, double change, double duration);

// In starts slowly, Out ends slowly and InOut does both; the same suffixes hold for the families
// below.
double quadIn(double time, double begin, double change, double duration);
double quadOut(double time, double begin, double change, double duration);
double quadInOut(double time, double begin, double change, double duration);

double cubicIn(double time, double begin, double change, double duration);
double cubicOut(double time, double begin, double change, double duration);
double cubicInOut(double time, double begin, double change, double duration);

double quartIn(double time, double begin, double change, double duration);
double quartOut(double time, double begin, double change, double duration);
double quartInOut(double time, double begin, double change, double duration);

double quintIn(double time, double begin, double change, double duration);
double quintOut(double time, double begin, double change, double duration);
double quintInOut(double time, double begin, double change, double duration);

double sineIn(double time, double begin, double change, double duration);
double sineOut(double time, double begin, double change, double duration);
double sineInOut(double time, double begin, double change, double duration);

double expoIn(double time, double begin, double change, double duration);
double expoOut(double time, double begin, double change, double duration);
double expoInOut(double time, double begin, double change, double duration);

double circIn(double time, double begin, double change, double duration);
double circOut(double time, double begin, double change, double duration);
double circInOut(double time, double begin, double change, double duration);

// The back and elastic families leave the range between begin and begin + change on the way, so a
// value with hard limits, such as an alpha, needs clamping afterwards.
double backIn(double time, double begin, double change, double duration);
double backOut(double time, double begin, double change, double duration);
double backInOut(double time, double begin, double change, double duration);

double elasticIn(double time, double begin, double change, double duration);
double elasticOut(double time, double begin, double change, double duration);
double elasticInOut(double time, double begin, double change, double duration);

double bounceIn(double time, double begin, double change, double duration);
double bounceOut(double time, double begin, double change, double duration);
double bounceInOut(double time, double begin, double change, double duration);

} // namespace ease

// Progress is not limited: from 10 to 20, a progress of 1.5 gives 25.
constexpr double interpolate(double from, double to, double progress)
{
    return from + (to - from) * progress;
}

constexpr double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// Starts and ends gently, and gives exactly `to` once the progress has reached 1.
double interpolateSmoothly(double from, double to, double progress);

// Unlike std::clamp it bears reversed bounds: the upper one wins. NaN gives the lower one.
constexpr double clampTo(double value, double lowest, double highest)
{
    // Both comparisons are false for NaN, so it falls to lowest first. With reversed bounds,
    // clampTo(5, 10, 3) raises 5 to 10 and then returns 3.
    const double raised = value > lowest ? value : lowest;
    return raised < highest ? raised : highest;
}

} // namespace menus
