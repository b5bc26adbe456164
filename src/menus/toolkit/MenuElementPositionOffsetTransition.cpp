/*
 * An element's offset is moved between two fixed points, with the points, the clock and the
 * direction all stored in the element's variables. OnInit has to write them first; Show and Hide
 * then set the direction and start the clock, and OnTick turns the clock's progress into an
 * offset. One pair of points serves both directions.
 */
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"

#include "menus/toolkit/PointTransition.h"
#include "menus/toolkit/VariableRun.h"

namespace menus::MenuElementPositionOffsetTransition {

namespace {

// Holds only the names of variables, so a single constant serves all elements.
constexpr detail::VariableRun run{.remainingTime = "offsetTransitionRemainingTime",
                                  .totalTime = "offsetTransitionTotalTime",
                                  .delayRemaining = "offsetTransitionDelayRemaining",
                                  .delayOnShow = "offsetTransitionDelayOnShow",
                                  .delayOnHide = "offsetTransitionDelayOnHide"};

// The direction of the last run, which stays after that has ended.
constexpr Name state = "offsetTransitionState";
constexpr Name startX = "offsetTransitionStartX";
constexpr Name startY = "offsetTransitionStartY";
constexpr Name endX = "offsetTransitionEndX";
constexpr Name endY = "offsetTransitionEndY";

Point between(Point from, Point to, double progress)
{
    return {interpolate(from.x, to.x, progress), interpolate(from.y, to.y, progress)};
}

} // namespace

void OnInit(Element element, const Options& options)
{
    run.init(element, options);
    element.setInt(state, TransitionState::Idle);
    element.set({{startX, options.startX}, {startY, options.startY}, {endX, options.endX}, {endY, options.endY}});
}

void Show(Element element)
{
    element.setInt(state, TransitionState::Showing);
    run.start(element, run.delayOnShow);
}

// Goes back along the same points: with a start x of -200 and an end x of 0, a show moves from
// -200 to 0 and a hide from 0 to -200. The current offset is not consulted.
void Hide(Element element)
{
    element.setInt(state, TransitionState::Hiding);
    run.start(element, run.delayOnHide);
}

double GetTransitionTime(Element element)
{
    return element.getFloat(run.remainingTime);
}

void OnTick(Element element, double seconds, const TickOptions& options)
{
    const double step = limitStep(seconds);
    const std::optional<double> progress = run.advance(element, step, options.ease);
    // Without progress the offset is not written, so other code can move the element in the
    // meantime.
    if (!progress)
        return;

    const auto direction = element.get<TransitionState>(state);
    const Point start{element.getFloat(startX), element.getFloat(startY)};
    const Point end{element.getFloat(endX), element.getFloat(endY)};
    // Kept as it is when the direction is neither showing nor hiding, in which case the run also
    // ends without a handler.
    Point offset = element.offset();
    if (direction == TransitionState::Showing)
        offset = between(start, end, *progress);
    else if (direction == TransitionState::Hiding)
        offset = between(end, start, *progress);
    element.setOffset(offset);

    // Tested after the offset is set, so each handler finds the element already moved.
    if (run.isRunning(element))
        options.onUpdate(element, step);
    else if (direction == TransitionState::Hiding)
        options.onDoneHide(element);
    else if (direction == TransitionState::Showing)
        options.onDoneShow(element);
}

} // namespace menus::MenuElementPositionOffsetTransition
