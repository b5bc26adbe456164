/*
 * Runs a countdown from two variables of an element. OnInit stores the length and leaves it idle,
 * Start loads it, and OnTick counts it down.
 */
#include "menus/toolkit/ScheduledEvent.h"

#include "menus/toolkit/Timing.h"

namespace menus::ScheduledEvent {

namespace {

constexpr Name remainingTime = "scheduledEventRemainingTime";
constexpr Name totalTime = "scheduledEventTotalTime";

} // namespace

void OnInit(Element element, const Options& options)
{
    element.setFloat(remainingTime, 0);
    element.setFloat(totalTime, options.duration);
}

void OnTick(Element element, double seconds, const Handlers& handlers)
{
    double remaining = element.getFloat(remainingTime);
    if (remaining <= 0)
        return;

    const bool complete = countDown(remaining, seconds);
    // Stored before the handlers run, so an onComplete that calls Start again is not overwritten.
    element.setFloat(remainingTime, remaining);
    if (complete)
        handlers.onComplete(element);
    else
        handlers.onUpdate(element, seconds);
}

void Start(Element element)
{
    element.setFloat(remainingTime, element.getFloat(totalTime));
}

void Cancel(Element element)
{
    // At 0 the next tick returns early, so onComplete is not called.
    element.setFloat(remainingTime, 0);
}

} // namespace menus::ScheduledEvent
