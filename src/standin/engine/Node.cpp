#include "standin/engine/Node.h"

#include <algorithm>
#include <utility>

namespace standin {

std::size_t ChildIndex::home(std::uint64_t nameHash) const
{
    // 2 to the 64 over the golden ratio, which spreads similar hashes over the table.
    constexpr std::uint64_t spread = 0x9E3779B97F4A7C15;
    constexpr int keptBits = 32;
    return (nameHash * spread >> keptBits) & (slots_.size() - 1);
}

Node* ChildIndex::find(std::uint64_t nameHash) const
{
    if (slots_.empty())
        return nullptr;
    for (std::size_t slot = home(nameHash);; slot = (slot + 1) & (slots_.size() - 1)) {
        if (!slots_[slot].node || slots_[slot].nameHash == nameHash)
            return slots_[slot].node;
    }
}

void ChildIndex::emplace(std::uint64_t nameHash, Node* node)
{
    // At most half full, so that a search soon meets a free slot.
    if (2 * (size_ + 1) > slots_.size())
        grow();
    std::size_t slot = home(nameHash);
    for (; slots_[slot].node; slot = (slot + 1) & (slots_.size() - 1)) {
        if (slots_[slot].nameHash == nameHash)
            return;
    }
    slots_[slot] = {nameHash, node};
    ++size_;
}

void ChildIndex::erase(std::uint64_t nameHash)
{
    if (slots_.empty())
        return;
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = home(nameHash);
    for (; slots_[hole].node && slots_[hole].nameHash != nameHash; hole = (hole + 1) & mask) {
    }
    if (!slots_[hole].node)
        return;

    // Moves back each later slot of the run that could not stand in its home while the hole was taken.
    for (std::size_t next = (hole + 1) & mask; slots_[next].node; next = (next + 1) & mask) {
        const std::size_t wanted = home(slots_[next].nameHash);
        if (((next - wanted) & mask) >= ((next - hole) & mask)) {
            slots_[hole] = slots_[next];
            hole = next;
        }
    }
    slots_[hole] = {};
    --size_;
}

void ChildIndex::grow()
{
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(std::max<std::size_t>(32, 2 * slots_.size())));
    size_ = 0;
    for (const Slot& slot : old) {
        if (slot.node)
            emplace(slot.nameHash, slot.node);
    }
}

bool Node::isWithin(const Node& ancestor) const
{
    return this == &ancestor || (parent && parent->isWithin(ancestor));
}

std::string Node::path() const
{
    return parent ? parent->path() + '/' + name : name;
}

Value* Node::search(std::uint64_t hash)
{
    for (Variable *first = variables.data(), *end = first + variables.size(), *next = first; next != end; ++next) {
        if (next->nameHash == hash) {
            lastFound[hash % lastFound.size()] = static_cast<std::uint8_t>(next - first);
            return &next->value;
        }
    }
    return nullptr;
}

double Node::real(Name variable, double whenUnwritten) const
{
    const Value* value = find(variable);
    return value ? value->asReal() : whenUnwritten;
}

const std::string& Node::text(Name variable) const
{
    static const Value nothing;
    const Value* value = find(variable);
    return (value ? *value : nothing).asText();
}

} // namespace standin
