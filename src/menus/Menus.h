#pragma once

// The one include for a client: the layer, its registry, and every interface and record of the host boundary.

#include "menus/host/Analytics.h"
#include "menus/host/Api.h"
#include "menus/host/Audio.h"
#include "menus/host/BattleIsland.h"
#include "menus/host/BattleResults.h"
#include "menus/host/Battles.h"
#include "menus/host/Book.h"
#include "menus/host/Buffs.h"
#include "menus/host/BuildFlags.h"
#include "menus/host/Bus.h"
#include "menus/host/Calendar.h"
#include "menus/host/Callback.h"
#include "menus/host/Camera.h"
#include "menus/host/Clock.h"
#include "menus/host/CollectAll.h"
#include "menus/host/Components.h"
#include "menus/host/Contexts.h"
#include "menus/host/Costumes.h"
#include "menus/host/Currency.h"
#include "menus/host/Cutscenes.h"
#include "menus/host/Device.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Editing.h"
#include "menus/host/Entities.h"
#include "menus/host/EyeController.h"
#include "menus/host/Fanfares.h"
#include "menus/host/Geometry.h"
#include "menus/host/Handler.h"
#include "menus/host/Host.h"
#include "menus/host/Hud.h"
#include "menus/host/Ids.h"
#include "menus/host/InfoPanels.h"
#include "menus/host/IslandProps.h"
#include "menus/host/Islands.h"
#include "menus/host/Keys.h"
#include "menus/host/Log.h"
#include "menus/host/Message.h"
#include "menus/host/Metrics.h"
#include "menus/host/MiniGames.h"
#include "menus/host/Monsters.h"
#include "menus/host/Name.h"
#include "menus/host/Particles.h"
#include "menus/host/Placements.h"
#include "menus/host/Player.h"
#include "menus/host/Popups.h"
#include "menus/host/Processes.h"
#include "menus/host/Quests.h"
#include "menus/host/Random.h"
#include "menus/host/Rewards.h"
#include "menus/host/Scheduler.h"
#include "menus/host/Screens.h"
#include "menus/host/ScriptMemory.h"
#include "menus/host/Selection.h"
#include "menus/host/Service.h"
#include "menus/host/Settings.h"
#include "menus/host/Shaders.h"
#include "menus/host/Social.h"
#include "menus/host/Store.h"
#include "menus/host/Structures.h"
#include "menus/host/SupportFaq.h"
#include "menus/host/Text.h"
#include "menus/host/Themes.h"
#include "menus/host/Tree.h"
#include "menus/host/Value.h"
#include "menus/host/Visits.h"
#include "menus/host/WorldMap.h"
#include "menus/script/Registry.h"
#include "menus/script/Runtime.h"

namespace menus {

// The menu layer, as the game client drives it. Every call comes from the host's main thread, and none lets an
// exception out: a script's error ends the call and goes to the log. docs/runtime.md has the rules that both sides
// keep.
class Menus {
public:
    // The services outlive the layer. Remove all elements and end all coroutines before destroying it.
    explicit Menus(const Host&);

    // Gives a node the script that its layout data names, once the node's whole tree stands. False, and logged, for an
    // unknown script.
    bool attach(NodeId, std::string_view scriptName) noexcept;
    // Frees the script and the handlers of a removed node. Call it for every node, after the outermost callback has
    // returned.
    void release(NodeId) noexcept;

    // Runs a callback or a stored handler: "onInit", "onPostInit", "onTick" with the seconds, "onDestroy", "queuePop",
    // "onTouchDown", "onTouchDrag", "onTouchUp" and "onTouchRelease" with a Touch, a subscribed handler with its
    // Message, or any other by its name. Where neither a script nor an installed handler answers, the template's
    // handler runs.
    template<class... Values>
    Value run(NodeId node, Name handler, const Values&... values) noexcept
    {
        const Argument arguments[]{Argument(values)..., Argument()};
        return runWith(node, handler, Arguments(arguments, sizeof...(values)));
    }
    Value runWith(NodeId, Name handler, Arguments) noexcept;
    bool hasHandler(NodeId, Name handler) const noexcept;

    // Calls an entry point of a script directly: call<Popup>(root, [&](Popup& popup) { popup.setup(...); }).
    template<class Script, class Function>
    void call(NodeId node, Function function) noexcept
    {
        try {
            function(element(node).as<Script>());
        } catch (...) {
            reportException(runtime_.host(), "a call from the host");
        }
    }

    // Both log an unknown name.
    void runHook(std::string_view name) noexcept;
    std::shared_ptr<Module> loadModule(std::string_view name) noexcept;

    const Host& host() const noexcept { return runtime_.host(); }
    Element element(NodeId node) noexcept { return {runtime_, node}; }
    // Where a client adds scripts of its own.
    Registry& registry() noexcept { return runtime_.registry(); }

private:
    Runtime runtime_;
};

} // namespace menus
