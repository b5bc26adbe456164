#pragma once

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
