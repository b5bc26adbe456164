/*
 * Stores and finds scripts, modules and hooks by name; a later module or hook replaces an earlier
 * one, and an unknown name gives an empty result.
 */
#include "menus/script/Registry.h"

namespace menus {

void Registry::addModule(std::string_view name, ModuleFactory factory)
{
    modules_[std::string(name)] = std::move(factory);
}

void Registry::addHook(std::string_view name, Hook hook)
{
    hooks_[std::string(name)] = std::move(hook);
}

// The pointer stays good while further scripts are added, since a std::map never moves its nodes.
const ScriptClass* Registry::script(std::string_view name) const
{
    const auto found = scripts_.find(name);
    return found != scripts_.end() ? &found->second : nullptr;
}

ModuleFactory Registry::module(std::string_view name) const
{
    const auto found = modules_.find(name);
    return found != modules_.end() ? found->second : nullptr;
}

Hook Registry::hook(std::string_view name) const
{
    const auto found = hooks_.find(name);
    return found != hooks_.end() ? found->second : nullptr;
}

// The names come out sorted, in the map's order.
std::vector<std::string> Registry::scriptNames() const
{
    std::vector<std::string> names;
    names.reserve(scripts_.size());
    for (const auto& [name, script] : scripts_)
        names.push_back(name);
    return names;
}

} // namespace menus
