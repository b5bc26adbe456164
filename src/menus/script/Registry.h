/*
 * Maps names to script classes, module factories and hooks. Registering a script records how to
 * build it and fills its handler table, first with the callbacks that the class overrides, then
 * with what its describe adds. Runtime looks the class up by name, makes one instance for each
 * element it attaches, and keeps a pointer to the table that they share.
 */
#pragma once

#include "menus/script/ElementScript.h"
#include "menus/script/Module.h"

#include <map>

namespace menus {

struct ScriptClass {
    std::unique_ptr<ElementScript> (*make)(Element) = nullptr;
    HandlerTable handlers;
};

using ModuleFactory = Callback<std::shared_ptr<Module>(Runtime&)>;
using Hook = Callback<void(Runtime&)>;

// The scripts, modules and hooks that a layer knows by name. Each room's registerScripts adds its own.
class Registry {
public:
    template<class Script>
    void addScript(std::string_view name)
    {
        ScriptClass& added = scripts_[std::string(name)];
        added.make = [](Element self) { return std::unique_ptr<ElementScript>(new Script(self)); };

        // Only the callbacks that the script overrides hide the template's.
        addCallback(added, "onInit", &Script::onInit, &ElementScript::onInit);
        addCallback(added, "onPostInit", &Script::onPostInit, &ElementScript::onPostInit);
        addCallback(added, "onTick", &Script::onTick, &ElementScript::onTick);
        addCallback(added, "onDestroy", &Script::onDestroy, &ElementScript::onDestroy);
        addCallback(added, "queuePop", &Script::queuePop, &ElementScript::queuePop);
        addCallback(added, "onTouchDown", &Script::onTouchDown, &ElementScript::onTouchDown);
        addCallback(added, "onTouchDrag", &Script::onTouchDrag, &ElementScript::onTouchDrag);
        addCallback(added, "onTouchUp", &Script::onTouchUp, &ElementScript::onTouchUp);
        addCallback(added, "onTouchRelease", &Script::onTouchRelease, &ElementScript::onTouchRelease);
        // Runs last, so an entry that describe adds under a callback's name replaces the one added
        // above.
        Script::describe(added.handlers);
    }

    // A module class has a `moduleName` and is made from the Runtime.
    template<class SharedModule>
    void addModule()
    {
        addModule(SharedModule::moduleName, [](Runtime& runtime) { return std::make_shared<SharedModule>(runtime); });
    }
    void addModule(std::string_view name, ModuleFactory);
    void addHook(std::string_view name, Hook);

    const ScriptClass* script(std::string_view name) const;
    ModuleFactory module(std::string_view name) const;
    Hook hook(std::string_view name) const;
    std::vector<std::string> scriptNames() const;

private:
    template<class Own, class Base>
    static void addCallback(ScriptClass& script, Name name, Own, Base virtualMethod)
    {
        // A member pointer has the type of the class that declares the member. If Script merely
        // inherits onInit, both types are the same and nothing is added; an override, even in a
        // class between the two, makes them differ. The base's pointer is what gets stored, and
        // calling it still dispatches virtually to the override.
        if constexpr (!std::is_same_v<Own, Base>)
            script.handlers.add(name, virtualMethod);
    }

    std::map<std::string, ScriptClass, std::less<>> scripts_;
    std::map<std::string, ModuleFactory, std::less<>> modules_;
    std::map<std::string, Hook, std::less<>> hooks_;
};

} // namespace menus
