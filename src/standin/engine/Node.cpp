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

Value* Node::find(Name variable)
{
    const std::uint64_t hash = variable.hash();
    for (Variable *next = variables.data(), *end = next + variables.size(); next != end; ++next) {
        if (next->nameHash == hash)
            return &next->value;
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
