#pragma once

#include "menus/host/Callback.h"
#include "menus/host/Ids.h"
#include "menus/host/Message.h"

#include <coroutine>
#include <exception>
#include <memory>

namespace menus {

struct Host;

// What a coroutine waits for: the first message of the type, to the receiver, that the filter accepts.
struct WaitCondition {
    NodeId receiver = NodeId::None; // None is the global receiver
    Name type;
    Callback<bool(const Message&)> filter; // an empty one accepts every message
};

// A coroutine of the layer. It does nothing until the host runs it (startCoroutine), its owner steps it (ListBuild), or
// another task awaits it. An exception passes to the awaiting task.
//
// g++ 12 destroys temporaries twice when an aggregate or a capturing lambda is written inside a co_await expression:
// name such a value first. For the same reason a coroutine is never a capturing lambda.
class [[nodiscard]] Task {
public:
    // What a task and all the tasks that it awaits share.
    struct Context {
        const Host* host = nullptr;
        bool runByHost = false;

        const WaitCondition* wait = nullptr;
        std::coroutine_handle<> innermost;
        bool handedOver = false;
    };

    struct promise_type {
        Task get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Context ownContext;
        Context* context = &ownContext;
        std::coroutine_handle<> awaiting;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    // co_await Task::Wait(condition) suspends until the condition is met; Task::Wait() until the next step or frame.
    class Wait {
    public:
        Wait() {}
        explicit Wait(const WaitCondition& condition) : condition_(&condition) {}
        explicit Wait(WaitCondition&&) = delete;

        bool await_ready() const { return false; }
        void await_suspend(Handle waiting) const { waiting.promise().context->wait = condition_; }
        void await_resume() const {}

    private:
        const WaitCondition* condition_ = nullptr;
    };

    // co_await Task::GetContext() tells a task who runs it, without suspending.
    class GetContext {
    public:
        GetContext() {}

        bool await_ready() const { return false; }
        bool await_suspend(Handle asking)
        {
            context_ = asking.promise().context;
            return false;
        }
        const Context* await_resume() const { return context_; }

    private:
        const Context* context_ = nullptr;
    };

    Task() = default;

    bool done() const;

    // Runs up to the next wait and passes on what the task throws. The task may be dropped from inside its own step.
    void step(const Host&, bool runByHost = false);
    // Null unless the task is suspended on a condition.
    const WaitCondition* waitCondition() const;

    bool await_ready() const { return done(); }
    void await_suspend(Handle awaiting) const;
    void await_resume() const;

private:
    struct Frame;

    std::shared_ptr<Frame> frame_;
};

// Has the host run the task, at once and up to its first wait. Without an owner it outlives every element, so it must
// own whatever it uses.
CoroutineId startCoroutine(const Host&, Task, NodeId owner = NodeId::None);

// A long list build: a task that its element's tick resumes once a frame.
class ListBuild {
public:
    // Replaces any build under way and runs the first step, whose error it passes on.
    void start(const Host&, Task);
    // Runs the next step, if there is one. An error ends the build silently.
    void resume(const Host&);
    void stop() { task_ = {}; }
    bool isRunning() const { return !task_.done(); }

private:
    Task task_;
};

} // namespace menus
