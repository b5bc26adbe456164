#include "menus/toolkit/API.h"

#include <algorithm>

namespace menus {

namespace {

constexpr std::size_t separatorLength = 77;

std::string_view keyOf(const std::string& function)
{
    return function;
}
std::string_view keyOf(const ApiValue& value)
{
    return value.name;
}
std::string_view keyOf(const ApiTable& table)
{
    return table.name;
}

template<class Member>
std::vector<const Member*> orderedPairs(const std::vector<Member>& members)
{
    std::vector<const Member*> ordered;
    ordered.reserve(members.size());
    for (const Member& member : members)
        ordered.push_back(&member);
    std::sort(ordered.begin(), ordered.end(), [](const Member* a, const Member* b) { return keyOf(*a) < keyOf(*b); });
    return ordered;
}

struct Literal {
    std::string operator()(bool truth) const { return truth ? "true" : "false"; }
    std::string operator()(std::int64_t integer) const { return Value(integer).asText(); }
    std::string operator()(double real) const { return Value(real).asText(); }
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
};

std::string stub(const std::string& function)
{
    return function + " = function() end";
}

void printAPI(Log& log, const ApiTable& table, const std::string& prefix)
{
    const std::optional<ApiType>& type = table.type;
    const std::string inner = prefix + '\t';

    if (type && !type->name.empty())
        log(prefix + "---@class " + type->name + (type->bases.empty() ? "" : " : " + type->bases.front()));
    log(prefix + table.name + " = {");
    for (const ApiValue* value : orderedPairs(table.values))
        log(inner + value->name + '=' + std::visit(Literal{}, value->value) + ',');
    log("");
    for (const std::string* function : orderedPairs(table.functions))
        log(inner + stub(*function) + ',');
    log("");
    for (const ApiTable* nested : orderedPairs(table.tables))
        printAPI(log, *nested, inner);
    if (type) {
        for (const std::string* function : orderedPairs(type->functions)) {
            if (!function->starts_with("__"))
                log(inner + stub(*function) + ',');
        }
    }
    log(prefix + "},");
    log("");
}

} // namespace

void listAPI(Log& log, const ApiDescription& api)
{
    const std::string separator(separatorLength, '-');
    for (const std::string& function : api.globalFunctions)
        log(stub(function));
    log(separator);
    for (const ApiTable* table : {&api.system, &api.game}) {
        printAPI(log, *table, "");
        log(separator);
    }
}

} // namespace menus
