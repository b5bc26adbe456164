#pragma once

#include "menus/host/Bus.h"
#include "menus/host/Callback.h"
#include "standin/engine/Common.h"

#include <deque>
#include <unordered_map>

namespace standin {

// Delivers each message to the subscribed elements, then to the waiting coroutines, then to the host's own listeners.
class MessageBus final : public Bus {
public:
    explicit MessageBus(Engine& engine) : engine_(engine) {}

    // To one receiver; only coroutines listen there.
    void send(NodeId receiver, const Message&);
    // For the game's side of the stand-in.
    template<MessageStruct T>
    void listen(Callback<void(const T&)> listener)
    {
        listeners_.push_back([listener](const Message& message) {
            if (const T* fields = message.as<T>())
                listener(*fields);
        });
    }

    void forgetRemoved();
    std::size_t subscriptionCount() const;

    void subscribe(NodeId element, Name type, Name handler) override;
    void post(const Message&) override;

private:
    struct Subscription {
        NodeId element = NodeId::None;
        std::string handler;
    };

    Engine& engine_;
    // A deque, so that a handler's name stays where it is while the handler subscribes.
    std::unordered_map<std::uint64_t, std::deque<Subscription>> byType_;
    std::vector<Callback<void(const Message&)>> listeners_;
};

// The bus as the layer holds it. What the layer posts leaves the line "post TYPE" and is then delivered like any
// message; what the stand-in posts as the host leaves none.
class LayerBus final : public Bus {
public:
    explicit LayerBus(Engine& engine) : engine_(engine) {}

    void subscribe(NodeId element, Name type, Name handler) override;
    void post(const Message&) override;

private:
    Engine& engine_;
};

} // namespace standin
