#pragma once

#include "menus/host/Scheduler.h"
#include "standin/engine/Common.h"

namespace standin {

// Runs the layer's coroutines. One that has ended is destroyed only when no callback runs.
class CoroutineScheduler final : public Scheduler {
public:
    explicit CoroutineScheduler(Engine& engine) : engine_(engine) {}

    // Numbers a delivery, so that the waits that begin during it can be told from the earlier ones.
    std::uint64_t beginDelivery() { return ++deliveries_; }
    void offer(NodeId receiver, const Message&, std::uint64_t delivery);

    void killAll();
    void freeEnded();
    std::size_t count() const { return entries_.size(); }

    CoroutineId start(std::unique_ptr<Coroutine>, NodeId owner) override;
    void kill(CoroutineId) override;
    bool isRunning(CoroutineId) const override;

private:
    struct Entry {
        CoroutineId id = CoroutineId::None;
        NodeId owner = NodeId::None;
        std::unique_ptr<Coroutine> coroutine;
        std::uint64_t waitsSince = 0; // the last delivery that began before its wait
        bool busy = false;
        bool ended = false;
    };

    bool isLive(const Entry&) const;
    void resume(Entry&);

    Engine& engine_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t lastId_ = 0;
    std::uint64_t deliveries_ = 0;
};

} // namespace standin
