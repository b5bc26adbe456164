#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Message.h"
#include "menus/host/Service.h"

#include <memory>

namespace menus {

// The receiver of the messages that are posted to everyone.
inline constexpr NodeId globalReceiver = NodeId::None;

// A script's coroutine, as the scheduler sees it.
class Coroutine {
public:
    virtual ~Coroutine() = default;

    // Runs up to the next wait. False once the coroutine has ended.
    virtual bool resume() noexcept = 0;

    // Whether the message ends the current wait. It runs script code, so offer each message only once.
    virtual bool accepts(NodeId receiver, const Message&) noexcept = 0;
};

class Scheduler : public Service {
public:
    // Resumes the coroutine at once, and again after each message that it accepts; a message whose delivery began
    // before the wait is not offered. The coroutine ends with its owner, if it has one.
    virtual CoroutineId start(std::unique_ptr<Coroutine>, NodeId owner) = 0;

    // Does nothing for None or a finished coroutine. The running one ends at its next wait.
    virtual void kill(CoroutineId) = 0;
    virtual bool isRunning(CoroutineId) const = 0;
};

} // namespace menus
