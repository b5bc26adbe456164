#include "standin/engine/Node.h"

namespace standin {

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
