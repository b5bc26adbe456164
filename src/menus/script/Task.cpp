/*
 * Runs coroutines that can await one another, for the host's scheduler or for an element that
 * steps them by hand. The outermost task's promise holds the context that the whole chain shares.
 * Awaiting a task and finishing one both just change which handle is innermost, and the loop in
 * step() goes on with that handle until a coroutine truly waits or the outermost one ends. An
 * exception rests in the promise of the task that threw it until the awaiting task or step()
 * rethrows it.
 */
#include "menus/script/Task.h"

#include "menus/host/Bus.h"
#include "menus/host/Scheduler.h"
#include "menus/script/Runtime.h"

#include <utility>

namespace menus {

// Sole owner of the coroutine's frame, shared through Task's shared_ptr. A copy would destroy the
// same handle twice.
struct Task::Frame {
    explicit Frame(Handle owned) : handle(owned) {}
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame() { handle.destroy(); }

    Handle handle;
    bool stepping = false;
};

namespace {

// Keeps a task's exceptions from the host.
class HostedTask final : public Coroutine {
public:
    HostedTask(const Host& host, Task task) : host_(host), task_(std::move(task)) {}

    // After a failure, the task's own or its filter's, the task is not stepped again and the
    // result is false.
    bool resume() noexcept override
    {
        try {
            if (!failed_)
                task_.step(host_, true);
        } catch (...) {
            fail();
        }
        return !failed_ && !task_.done();
    }

    bool accepts(NodeId receiver, const Message& message) noexcept override
    {
        const WaitCondition* wait = task_.waitCondition();
        // A bare wait has no condition, so the next update message resumes the task, whoever
        // receives it.
        if (!wait)
            return message.typeName() == msg::MsgUpdate::type;
        if (wait->receiver != receiver || wait->type != message.typeName())
            return false;
        try {
            return !wait->filter || wait->filter(message);
        } catch (...) {
            fail();
            return true; // the resumption ends it
        }
    }

private:
    void fail()
    {
        reportException(host_, "a coroutine");
        failed_ = true;
    }

    const Host& host_;
    Task task_;
    bool failed_ = false;
};

} // namespace

Task Task::promise_type::get_return_object()
{
    const Handle handle = Handle::from_promise(*this);
    ownContext.innermost = handle;

    Task task;
    task.frame_ = std::make_shared<Frame>(handle);
    return task;
}

std::suspend_always Task::promise_type::final_suspend() noexcept
{
    // The outermost task has no awaiting handle, so handedOver becomes false and the loop in
    // step() ends. A nested one names its awaiter, which the loop resumes next.
    context->innermost = awaiting;
    context->handedOver = static_cast<bool>(awaiting);
    return {};
}

bool Task::done() const
{
    return !frame_ || frame_->handle.done();
}

void Task::step(const Host& host, bool runByHost)
{
    // A running coroutine must not be resumed, so a step from inside the task's own step does
    // nothing.
    if (done() || frame_->stepping)
        return;

    // This copy keeps the frame alive if the code being run drops the Task; from here on the
    // members of this are not touched.
    const std::shared_ptr<Frame> frame = frame_;
    promise_type& promise = frame->handle.promise();
    Context& context = promise.ownContext;
    context.host = &host;
    context.runByHost = runByHost;
    // The condition belongs to the waiting code and may be gone once that code runs on.
    context.wait = nullptr;

    // Nested tasks hand over through this loop, so that the stack stays flat in every kind of build.
    frame->stepping = true;
    do {
        context.innermost.resume();
    } while (std::exchange(context.handedOver, false));
    frame->stepping = false;

    if (promise.error)
        std::rethrow_exception(std::exchange(promise.error, nullptr));
}

const WaitCondition* Task::waitCondition() const
{
    return frame_ ? frame_->handle.promise().ownContext.wait : nullptr;
}

void Task::await_suspend(Handle awaiting) const
{
    // If A awaits B, B becomes innermost and the loop resumes it; when B ends, A is innermost
    // again and await_resume() gives it B's error.
    promise_type& promise = frame_->handle.promise();
    promise.awaiting = awaiting;
    promise.context = awaiting.promise().context;
    promise.context->innermost = frame_->handle;
    promise.context->handedOver = true;
}

void Task::await_resume() const
{
    if (frame_ && frame_->handle.promise().error)
        std::rethrow_exception(frame_->handle.promise().error);
}

CoroutineId startCoroutine(const Host& host, Task task, NodeId owner)
{
    return host.scheduler.start(std::make_unique<HostedTask>(host, std::move(task)), owner);
}

void ListBuild::start(const Host& host, Task task)
{
    task_ = std::move(task);
    task_.step(host);
}

void ListBuild::resume(const Host& host)
{
    try {
        task_.step(host);
    } catch (...) {
        // The task is done, and the list stays as far as it got.
        return;
    }
}

} // namespace menus
