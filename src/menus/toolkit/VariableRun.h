#pragma once

#include "menus/script/Element.h"
#include "menus/toolkit/Timing.h"

#include <optional>

namespace menus::detail {

// The clock of a transition that lives in an element's variables, given by the names of those variables.
struct VariableRun {
    Name remainingTime;
    Name totalTime;
    Name delayRemaining;
    Name delayOnShow;
    Name delayOnHide;

    template<class Options>
    void init(Element element, const Options& options) const
    {
        element.setFloat(remainingTime, 0);
        element.setFloat(totalTime, options.duration);
        element.setFloat(delayRemaining, 0);
        element.setFloat(delayOnShow, options.delayOnShow.value_or(options.delay));
        element.setFloat(delayOnHide, options.delayOnHide.value_or(options.delay));
    }

    void start(Element element, Name delay) const
    {
        element.setFloat(delayRemaining, element.getFloat(delay));
        element.setFloat(remainingTime, element.getFloat(totalTime));
    }

    bool isRunning(Element element) const { return element.getFloat(remainingTime) > 0; }

    // The progress after the step. Nothing when idle or delaying: even the step that ends the delay is spent on it.
    std::optional<double> advance(Element element, double step, Easing curve) const
    {
        if (!isRunning(element))
            return std::nullopt;

        if (double delay = element.getFloat(delayRemaining); delay > 0) {
            countDown(delay, step);
            element.setFloat(delayRemaining, delay);
            return std::nullopt;
        }

        double remaining = element.getFloat(remainingTime);
        countDown(remaining, step);
        element.setFloat(remainingTime, remaining);
        return progress(curve, remaining, element.getFloat(totalTime));
    }
};

} // namespace menus::detail
