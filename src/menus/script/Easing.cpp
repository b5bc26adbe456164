/*
 * Computes eased values from a few base curves over 0 to 1. Each public function divides time by
 * duration, passes the result through in, out or inOut together with a curve, and scales what
 * comes back by change before adding begin. The curves therefore need only their ease-in shape,
 * and a correction to one reaches its whole family, except that the in-out forms of back and
 * elastic use wider variants. No state is held, so calls may come in any order.
 */
#include "menus/script/Easing.h"

#include <cmath>
#include <numbers>

namespace menus {

namespace {

using std::numbers::pi;

// The ease-in form of each family, from (0, 0) to (1, 1). The other two forms are its mirror images.
using Curve = double (*)(double);

double quad(double t)
{
    return t * t;
}

double cubic(double t)
{
    return t * t * t;
}

double quart(double t)
{
    return quad(quad(t));
}

double quint(double t)
{
    return quart(t) * t;
}

double sine(double t)
{
    return 1 - std::cos(t * pi / 2);
}

double expo(double t)
{
    // The power alone would give 2^-10, about 0.001, at the start, so zero is handled apart to
    // begin exactly at begin.
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}

double circ(double t)
{
    // Past t = 1 the difference turns negative; fmax holds it at 0, so the result stays 1 instead
    // of becoming NaN.
    return 1 - std::sqrt(std::fmax(0, 1 - t * t));
}

constexpr double backOvershoot = 1.70158;
constexpr double elasticPeriod = 0.3;

double backWith(double overshoot, double t)
{
    // Negative while t is below overshoot / (overshoot + 1). With 1.70158 it dips to about -0.1
    // near t = 0.42 before rising to 1.
    return t * t * ((overshoot + 1) * t - overshoot);
}

double elasticWith(double period, double t)
{
    // The quarter-period shift brings the sine to -1 at t = 1, which the leading minus turns into
    // 1. Both ends are returned directly, free of rounding.
    return t == 0 || t == 1 ? t : -expo(t) * std::sin((t - 1 - period / 4) * 2 * pi / period);
}

double back(double t)
{
    return backWith(backOvershoot, t);
}

double elastic(double t)
{
    return elasticWith(elasticPeriod, t);
}

// In their in-out form these two swing wider.
double wideBack(double t)
{
    // inOut halves a curve's height, which would halve the dip too. The larger overshoot dips to
    // about -0.2, so about -0.1 remains after halving.
    return backWith(backOvershoot * 1.525, t);
}

double wideElastic(double t)
{
    return elasticWith(elasticPeriod * 1.5, t);
}

// Four parabolas, each lower than the one before.
double bounce(double t)
{
    // Runs backwards from 2.75 at t = 0 to 0 at t = 1, so the smallest hop comes first. The peaks
    // are 1/64, 1/16, 1/4 and 1, and neighbouring parabolas meet at 0. For t = 0.5, along is 1.375
    // and the result 0.25 - 0.015625 = 0.234375.
    const double along = (1 - t) * 2.75;
    if (along < 1)
        return 1 - quad(along);
    if (along < 2)
        return 0.25 - quad(along - 1.5);
    if (along < 2.5)
        return 0.0625 - quad(along - 2.25);
    return 0.015625 - quad(along - 2.625);
}

double in(Curve curve, double t)
{
    return curve(t);
}

double out(Curve curve, double t)
{
    // Turns the curve by half a circle about its middle: quad at 0.25 gives 1 - 0.5625 = 0.4375.
    return 1 - curve(1 - t);
}

double inOut(Curve curve, double t)
{
    // Each half runs the curve at double speed and half height, and they meet at 0.5. With quad,
    // 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5 ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

} // namespace

namespace ease {

double linear(double time, double begin, double change, double duration)
{
    // As in the functions below, duration must not be zero, and time is not clamped: a time past
    // the duration carries on beyond the end value.
    return begin + change * time / duration;
}

double quadIn(double time, double begin, double change, double duration)
{
    return begin + change * in(quad, time / duration);
}

double quadOut(double time, double begin, double change, double duration)
{
    return begin + change * out(quad, time / duration);
}

double quadInOut(double time, double begin, double change, double duration)
{
    return begin + change * inOut(quad, time / duration);
}

double cubicIn(double time, double begin, double change, double duration)
{
    return begin + change * in(cubic, time / duration);
}

double cubicOut(double time, double begin, double change, double duration)
{
    return begin + change * out(cubic, time / duration);
}

double cubicInOut(double time, double begin, double change, double duration)
{
    return begin + change * inOut(cubic, time / duration);
}

double quartIn(double time, double begin, double change, double duration)
{
    return begin + change * in(quart, time / duration);
}

double quartOut(double time, double begin, double change, double duration)
{
    return begin + change * out(quart, time / duration);
}

double quartInOut(double time, double begin, double change, double duration)
{
    return begin + change * inOut(quart, time / duration);
}

double quintIn(double time, double begin, double change, double duration)
{
    return begin + change * in(quint, time / duration);
}

double quintOut(double time, double begin, double change, double duration)
{
    return begin + change * out(quint, time / duration);
}

double quintInOut(double time, double begin, double change, double duration)
{
    return begin + change * inOut(quint, time / duration);
}

double sineIn(double time, double begin, double change, double duration)
{
    return begin + change * in(sine, time / duration);
}

double sineOut(double time, double begin, double change, double duration)
{
    return begin + change * out(sine, time / duration);
}

double sineInOut(double time, double begin, double change, double duration)
{
    return begin + change * inOut(sine, time / duration);
}

double expoIn(double time, double begin, double change, double duration)
{
    return begin + change * in(expo, time / duration);
}

double expoOut(double time, double begin, double change, double duration)
{
    return begin + change * out(expo, time / duration);
}

double expoInOut(double time, double begin, double change, double duration)
{
    return begin + change * inOut(expo, time / duration);
}

double circIn(double time, double begin, double change, double duration)
{
    return begin + change * in(circ, time / duration);
}

double circOut(double time, double begin, double change, double duration)
{
    return begin + change * out(circ, time / duration);
}

double circInOut(double time, double begin, double change, double duration)
{
    return begin + change * inOut(circ, time / duration);
}

double backIn(double time, double begin, double change, double duration)
{
    return begin + change * in(back, time / duration);
}

double backOut(double time, double begin, double change, double duration)
{
    return begin + change * out(back, time / duration);
}

double backInOut(double time, double begin, double change, double duration)
{
    return begin + change * inOut(wideBack, time / duration);
}

double elasticIn(double time, double begin, double change, double duration)
{
    return begin + change * in(elastic, time / duration);
}

double elasticOut(double time, double begin, double change, double duration)
{
    return begin + change * out(elastic, time / duration);
}

double elasticInOut(double time, double begin, double change, double duration)
{
    return begin + change * inOut(wideElastic, time / duration);
}

double bounceIn(double time, double begin, double change, double duration)
{
    return begin + change * in(bounce, time / duration);
}

// Mirroring puts the long fall first and the shrinking hops last, like a dropped ball coming to
// rest.
double bounceOut(double time, double begin, double change, double duration)
{
    return begin + change * out(bounce, time / duration);
}

double bounceInOut(double time, double begin, double change, double duration)
{
    return begin + change * inOut(bounce, time / duration);
}

} // namespace ease

double interpolateSmoothly(double from, double to, double progress)
{
    const double t = clampTo(progress, 0, 1);
    // The test for 1 returns the target itself, since from + (to - from) can miss it by rounding.
    // From 0 to 100, a progress of 0.25 gives 15.625; a NaN progress is clamped to 0 and gives
    // from.
    return t == 1 ? to : interpolate(from, to, t * t * (3 - 2 * t));
}

} // namespace menus
