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

namespace {

// The number that a name ends in, written as Name{prefix, number} writes it, if it is one that an index keeps.
std::optional<std::size_t> endingNumber(std::string_view name, std::size_t mostKept)
{
    const std::size_t digits = name.size() - std::min(name.size(), name.find_last_not_of("0123456789") + 1);
    if (digits == 0 || digits > 9 || (digits > 1 && name[name.size() - digits] == '0'))
        return std::nullopt;

    std::size_t number = 0;
    for (const char digit : name.substr(name.size() - digits))
        number = 10 * number + static_cast<std::size_t>(digit - '0');
    return number < mostKept ? std::optional(number) : std::nullopt;
}

} // namespace

void ChildIndex::emplace(Node* node)
{
    // A sparse numbering is left to the hashed slots.
    constexpr std::size_t fewerGaps = 4;
    constexpr std::size_t leeway = 64;
    if (find(node->nameHash))
        return;

    insert(node->nameHash, node);
    if (const auto number = endingNumber(node->name, fewerGaps * size_ + leeway)) {
        if (*number >= numbered_.size())
            numbered_.resize(*number + 1);
        if (!numbered_[*number].node)
            numbered_[*number] = {node->nameHash, node};
    }
}

void ChildIndex::insert(std::uint64_t nameHash, Node* node)
{
    // At most half full, so that a search soon meets a free slot.
    if (2 * (size_ + 1) > slots_.size())
        grow();
    std::size_t slot = home(nameHash);
    for (; slots_[slot].node; slot = (slot + 1) & (slots_.size() - 1)) {
    }
    slots_[slot] = {nameHash, node};
    ++size_;
}

void ChildIndex::erase(const Node& node)
{
    if (const auto number = endingNumber(node.name, numbered_.size()); number && numbered_[*number].node == &node)
        numbered_[*number] = {};

    const std::uint64_t nameHash = node.nameHash;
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
            insert(slot.nameHash, slot.node);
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
