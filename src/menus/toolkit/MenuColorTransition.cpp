/*
 * Three colour channels run on one shared clock, whose times are variables of the target just like
 * the channels' start and end levels. Show and Hide set those levels and start the clock; OnTick
 * advances it and writes the colour before running a handler.
 */
#include "menus/toolkit/MenuColorTransition.h"

#include "menus/toolkit/VariableRun.h"

namespace menus::MenuColorTransition {

namespace {

constexpr detail::VariableRun run{.remainingTime = "fadeTransitionRemainingTime",
                                  .totalTime = "fadeTransitionTotalTime",
                                  .delayRemaining = "fadeTransitionDelayRemaining",
                                  .delayOnShow = "fadeTransitionDelayOnShow",
                                  .delayOnHide = "fadeTransitionDelayOnHide"};
constexpr Name maxFade = "fadeTransitionMaxFade";

struct Channel {
    Name current;
    Name start;
    Name end;
};
constexpr Channel channels[]{
    {.current = "red", .start = "startRed", .end = "fadeTransitionTargetR"},
    {.current = "green", .start = "startGreen", .end = "fadeTransitionTargetG"},
    {.current = "blue", .start = "startBlue", .end = "fadeTransitionTargetB"},
};

void aimAt(Element target, double level)
{
    // Each channel starts from its own level, and all share the end. From red 0.2 and green 0.6, a
    // show to 1 brings both to 1 in the same step.
    for (const Channel& channel : channels) {
        target.setFloat(channel.start, target.getFloat(channel.current));
        target.setFloat(channel.end, level);
    }
}

} // namespace

void OnInit(Element target, const Options& options)
{
    run.init(target, options);
    target.setFloat(maxFade, options.maxFade);
    aimAt(target, 0);
}

void Show(Element target)
{
    aimAt(target, target.getFloat(maxFade));
    run.start(target, run.delayOnShow);
}

void Hide(Element target)
{
    aimAt(target, 0);
    run.start(target, run.delayOnHide);
}

void OnTick(Element target, double seconds, const TickOptions& options)
{
    const double step = limitStep(seconds);
    const std::optional<double> progress = run.advance(target, step, options.ease);
    // No progress means that the colour is left as it is and no handler runs.
    if (!progress)
        return;

    // The channels share one end level unless the variables are changed from elsewhere. With mixed
    // ends, such as 0 and 1, neither flag survives and the run ends without a handler.
    bool endsBlack = true;
    bool endsLit = true;
    for (const Channel& channel : channels) {
        const double end = target.getFloat(channel.end);
        target.setFloat(channel.current, interpolate(target.getFloat(channel.start), end, *progress));
        endsBlack = endsBlack && end == 0;
        endsLit = endsLit && end > 0;
    }

    if (run.isRunning(target))
        options.onUpdate(target, step);
    else if (endsBlack)
        options.onDoneHide(target);
    else if (endsLit)
        options.onDoneShow(target);
}

} // namespace menus::MenuColorTransition
