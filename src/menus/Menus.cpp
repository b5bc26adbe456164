/*
 * Forwards the host's calls to one runtime, whose registry the constructor fills with the scripts
 * of every menu area. Calls that run script code or look up a name catch whatever is thrown,
 * report it to the host and return a neutral result: false, an empty Value or null. A caller
 * therefore learns of a failure only from that result and the log.
 */
#include "menus/Menus.h"

#include "menus/battle/Scripts.h"
#include "menus/collection/Scripts.h"
#include "menus/events/Scripts.h"
#include "menus/gamedata/Scripts.h"
#include "menus/island/Scripts.h"
#include "menus/map/Scripts.h"
#include "menus/script/Registry.h"
#include "menus/store/Scripts.h"
#include "menus/structures/Scripts.h"
#include "menus/toolkit/Scripts.h"

namespace menus {

Menus::Menus(const Host& host) : runtime_(host)
{
    toolkit::registerScripts(registry());
    gamedata::registerScripts(registry());
    island::registerScripts(registry());
    collection::registerScripts(registry());
    structures::registerScripts(registry());
    map::registerScripts(registry());
    store::registerScripts(registry());
    battle::registerScripts(registry());
    events::registerScripts(registry());
}

bool Menus::attach(NodeId node, std::string_view scriptName) noexcept
{
    try {
        // A plain false means that nothing was thrown, so it gets its own log line; an exception
        // is reported below, and both end in the same return.
        if (runtime_.attach(node, scriptName))
            return true;
        runtime_.host().log.error("Cannot attach the script \"" + std::string(scriptName) + '"');
    } catch (...) {
        reportException(runtime_.host(), scriptName);
    }
    return false;
}

void Menus::release(NodeId node) noexcept
{
    // Nothing is caught here, so the runtime's release must not throw: leaving a noexcept function
    // by exception ends the process.
    runtime_.release(node);
}

Value Menus::runWith(NodeId node, Name handler, Arguments arguments) noexcept
{
    try {
        return runtime_.run(node, handler, arguments);
    } catch (...) {
        reportException(runtime_.host(), handler);
        return {};
    }
}

bool Menus::hasHandler(NodeId node, Name handler) const noexcept
{
    return runtime_.hasHandler(node, handler);
}

void Menus::runHook(std::string_view name) noexcept
{
    try {
        // An unknown name yields an empty hook, which must not be called.
        if (const Hook hook = registry().hook(name))
            hook(runtime_);
        else
            runtime_.host().log.error("Unknown hook \"" + std::string(name) + '"');
    } catch (...) {
        reportException(runtime_.host(), name);
    }
}

std::shared_ptr<Module> Menus::loadModule(std::string_view name) noexcept
{
    try {
        if (registry().module(name))
            return runtime_.loadModule(name);
        runtime_.host().log.error("Unknown module \"" + std::string(name) + '"');
    } catch (...) {
        reportException(runtime_.host(), name);
    }
    return nullptr;
}

} // namespace menus
