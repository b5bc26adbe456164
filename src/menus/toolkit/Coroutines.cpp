/*
 * Each wait here first asks its task for the context and gives up with a log line when the host
 * does not run the task. Otherwise it suspends on conditions whose filters are called with the
 * awaited message. The timed waits share nextFrame, which passes a frame's seconds to a local of
 * the waiting coroutine.
 */
#include "menus/toolkit/Coroutines.h"

#include "menus/host/Bus.h"
#include "menus/host/Components.h"
#include "menus/host/Host.h"
#include "menus/host/Log.h"

namespace menus::Coroutines {

namespace {

bool canWait(const Task::Context& context, std::string_view waitName)
{
    if (!context.runByHost)
        context.host->log(std::string(waitName) + " not called in a coroutine!");
    return context.runByHost;
}

} // namespace

WaitCondition nextFrame(Callback<void(double)> onFrame)
{
    return {.type = msg::MsgUpdate::type, .filter = [onFrame = std::move(onFrame)](const Message& message) {
                onFrame(message.as<msg::MsgUpdate>()->time);
                return true;
            }};
}

Task WaitForSeconds(double seconds)
{
    const Task::Context* context = co_await Task::GetContext();
    if (!canWait(*context, "WaitForSeconds"))
        co_return;

    // The filter writes to this local by reference, which holds across suspensions because the
    // coroutine keeps its locals. Whole frames are counted: with 1 s asked and frames of 0.4 s,
    // the wait ends after the third, at 1.2 s. For 0 or less it returns without waiting for a
    // frame.
    double elapsed = 0;
    const WaitCondition frame = nextFrame([&elapsed](double time) { elapsed += time; });
    while (elapsed < seconds)
        co_await Task::Wait(frame);
}

Task WaitForAnimation(Element animation)
{
    const Task::Context* context = co_await Task::GetContext();
    if (!canWait(*context, "WaitForAnimation"))
        co_return;

    WaitCondition finished{.receiver = animation.id(), .type = msg::MsgAnimationFinished::type};
    finished.filter = [context] {
        context->host->log("Got MsgAnimationFinished!");
        return true;
    };
    co_await Task::Wait(finished);
}

Task detail::stepEachFrame(std::string_view waitName, Callback<bool()> isRunning, Callback<void(double)> tick)
{
    const Task::Context* context = co_await Task::GetContext();
    if (!canWait(*context, waitName))
        co_return;

    // Stays 0 for the first tick, which runs before any frame is awaited.
    double step = 0;
    const WaitCondition frame = nextFrame([&step](double time) { step = time; });
    while (isRunning()) {
        tick(step);
        co_await Task::Wait(frame);
    }
}

} // namespace menus::Coroutines
