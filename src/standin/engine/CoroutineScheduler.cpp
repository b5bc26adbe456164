/*
 * Starts coroutines, wakes those whose awaited message arrives, and drops the ended ones. A
 * coroutine runs from start() and later from offer(), each time up to its next wait. kill() and
 * the death of an owner only make it count as not live; freeEnded() destroys it later. The number
 * passed to offer() comes from beginDelivery() and decides which waits a message may end.
 */
#include "standin/engine/CoroutineScheduler.h"

#include "standin/engine/Engine.h"

#include <algorithm>

namespace standin {

bool CoroutineScheduler::isLive(const Entry& entry) const
{
    return !entry.ended && (entry.owner == NodeId::None || engine_.tree.isAlive(entry.owner));
}

CoroutineId CoroutineScheduler::start(std::unique_ptr<Coroutine> coroutine, NodeId owner)
{
    // The entry has its own heap block, so this reference holds when the coroutine starts others
    // and entries_ grows.
    Entry& entry = *entries_.emplace_back(std::make_unique<Entry>());
    entry.id = CoroutineId{++lastId_};
    entry.owner = owner;
    entry.coroutine = std::move(coroutine);
    resume(entry);
    return entry.id;
}

void CoroutineScheduler::resume(Entry& entry)
{
    entry.busy = true;
    if (!isLive(entry) || !entry.coroutine->resume())
        entry.ended = true;
    entry.busy = false;
    entry.waitsSince = deliveries_;
}

void CoroutineScheduler::offer(NodeId receiver, const Message& message, std::uint64_t delivery)
{
    // By index, since a coroutine may start others.
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        Entry& entry = *entries_[index];
        // A wait that begins during delivery 5 has waitsSince 5, so 5 cannot wake it and 6 can.
        if (entry.busy || entry.waitsSince >= delivery || !isLive(entry))
            continue;

        entry.busy = true;
        const bool accepted = entry.coroutine->accepts(receiver, message);
        entry.busy = false;
        if (accepted)
            resume(entry);
    }
}

void CoroutineScheduler::kill(CoroutineId id)
{
    // An empty handle asks for nothing.
    if (id != CoroutineId::None)
        engine_.trace.add("request", "killCoroutine", raw(id));
    for (const auto& entry : entries_)
        entry->ended |= entry->id == id;
}

void CoroutineScheduler::killAll()
{
    for (const auto& entry : entries_)
        entry->ended = true;
}

bool CoroutineScheduler::isRunning(CoroutineId id) const
{
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& entry) { return entry->id == id && isLive(*entry); });
}

void CoroutineScheduler::freeEnded()
{
    // From the back, so that an erasure does not shift the entries still to be looked at.
    for (std::size_t index = entries_.size(); index-- > 0;) {
        if (isLive(*entries_[index]))
            continue;
        // Out of the list first: its locals' destructors may call the scheduler.
        const std::unique_ptr<Entry> ended = std::move(entries_[index]);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

} // namespace standin
