/*
 * Keeps subscriptions by message type and hands a posted message to its receivers in a fixed
 * order. Elements run their handlers through the layer, then the scheduler is offered the message,
 * then the listeners are called. A message sent to one receiver goes to the scheduler alone.
 * LayerBus forwards to the same bus and adds a trace line for each post.
 */
#include "standin/engine/MessageBus.h"

#include "standin/engine/Engine.h"

#include <algorithm>

namespace standin {

void MessageBus::subscribe(NodeId element, Name type, Name handler)
{
    std::deque<Subscription>& subscriptions = byType_[type.hash()];
    // The same handler subscribed twice by one element for a type runs once per message.
    const auto isSame = [&](const Subscription& other) {
        return other.element == element && Name(other.handler) == handler;
    };
    if (engine_.tree.isAlive(element) && std::none_of(subscriptions.begin(), subscriptions.end(), isSame))
        subscriptions.push_back({element, handler.str()});
}

void MessageBus::post(const Message& message)
{
    // Taken before the handlers run, so the number predates whatever they start.
    const std::uint64_t delivery = engine_.scheduler.beginDelivery();
    if (const auto found = byType_.find(message.typeName().hash()); found != byType_.end()) {
        // Whoever subscribes meanwhile does not get this message.
        const std::deque<Subscription>& subscriptions = found->second;
        // Life is checked just before each call, because an earlier handler may have removed the
        // element.
        for (std::size_t index = 0, count = subscriptions.size(); index < count; ++index) {
            if (engine_.tree.isAlive(subscriptions[index].element))
                engine_.layer().run(subscriptions[index].element, subscriptions[index].handler, message);
        }
    }
    engine_.scheduler.offer(globalReceiver, message, delivery);

    for (std::size_t index = 0; index < listeners_.size(); ++index)
        listeners_[index](message);
}

void MessageBus::send(NodeId receiver, const Message& message)
{
    engine_.scheduler.offer(receiver, message, engine_.scheduler.beginDelivery());
}

void MessageBus::forgetRemoved()
{
    for (auto& [type, subscriptions] : byType_)
        std::erase_if(subscriptions,
                      [&](const Subscription& subscription) { return !engine_.tree.isAlive(subscription.element); });
}

std::size_t MessageBus::subscriptionCount() const
{
    std::size_t count = 0;
    // Subscriptions of removed elements count until forgetRemoved() drops them.
    for (const auto& [type, subscriptions] : byType_)
        count += subscriptions.size();
    return count;
}

void LayerBus::subscribe(NodeId element, Name type, Name handler)
{
    engine_.bus.subscribe(element, type, handler);
}

void LayerBus::post(const Message& message)
{
    engine_.trace.add("post", message.typeName().str());
    engine_.bus.post(message);
}

} // namespace standin
