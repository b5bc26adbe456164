#include "standin/engine/Engine.h"

namespace standin {

void Engine::frame(double seconds)
{
    trace.now += seconds;
    components.advance(seconds);
    post(msg::MsgUpdate{seconds});

    // What is created during the frame is first ticked in the next one.
    ticked_.clear();
    for (const NodeId root : popups.roots())
        ElementTree::collect(*tree.find(root), ticked_);

    for (const NodeId node : ticked_) {
        if (tree.isAlive(node) && layer().hasHandler(node, "onTick")) {
            layer().run(node, "onTick", seconds);
            settle();
        }
    }
}

void Engine::post(const Message& message)
{
    bus.post(message);
    settle();
}

void Engine::settle()
{
    constexpr int mostSwitchesInARow = 100;
    for (int switches = 0; contexts.applyPendingSwitch(); ++switches) {
        if (switches == mostSwitchesInARow) {
            trace.fault("The context keeps switching");
            break;
        }
    }

    // A coroutine's frame may refer to its element's script, so it goes first.
    scheduler.freeEnded();
    tree.freeRemoved();
}

void Engine::shutDown()
{
    popups.clear();
    scheduler.killAll();
    scheduler.freeEnded();
    tree.freeRemoved();
}

} // namespace standin
