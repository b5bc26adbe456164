#include "standin/engine/Engine.h"

#include <algorithm>
#include <iterator>

namespace standin {

void Engine::frame(double seconds)
{
    trace.now += seconds;
    components.advance(seconds);
    post(msg::MsgUpdate{seconds});

    // What is made during the frame is first ticked in the next one. A node that starts ticking during the frame ticks
    // in it if its turn is still to come.
    ticked_ = tree.tickOrder(popups.roots());
    tree.beginTicks();
    for (std::size_t index = 0; index < ticked_.size(); ++index) {
        if (const NodeId node = ticked_[index]; tree.ticks(node)) {
            layer().run(node, "onTick", seconds);
            settle();
        }
        if (tree.takeLatecomers())
            reorderTicksAfter(index);
    }
    tree.endTicks();
}

// Those still to tick are what ticks now after the last of the ticked that still does, and was there when the frame
// began.
void Engine::reorderTicksAfter(std::size_t index)
{
    const std::vector<NodeId>& now = tree.tickOrder(popups.roots());
    auto next = now.begin();
    for (std::size_t ticked = index + 1; ticked-- > 0;) {
        if (const auto found = std::find(now.begin(), now.end(), ticked_[ticked]); found != now.end()) {
            next = found + 1;
            break;
        }
    }

    ticked_.resize(index + 1);
    std::copy_if(next, now.end(), std::back_inserter(ticked_), [&](NodeId node) { return tree.madeBeforeTicks(node); });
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
