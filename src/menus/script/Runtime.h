#pragma once

#include "menus/host/Host.h"
#include "menus/script/Element.h"
#include "menus/script/Module.h"

#include <map>
#include <unordered_map>

namespace menus {

class HandlerTable;
class Registry;

// All the state of one layer: the script and the installed handlers of each element, the module cache, and the elements
// published under global names. Scripts reach most of it through Element.
class Runtime {
public:
    explicit Runtime(const Host&);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    const Host& host() const { return host_; }
    Registry& registry() { return *registry_; }

    // False for an unknown script, or a node that has one already.
    bool attach(NodeId, std::string_view scriptName);
    void release(NodeId);
    ElementScript* script(NodeId) const;

    Value run(NodeId, Name handler, Arguments);
    bool hasHandler(NodeId, Name) const;
    Handler resolve(NodeId, Name);
    // An empty handler takes the installed one away.
    void install(NodeId, Name, Handler);

    // Null for an unknown name.
    std::shared_ptr<Module> loadModule(std::string_view name);
    template<class SharedModule>
    std::shared_ptr<SharedModule> load()
    {
        return std::dynamic_pointer_cast<SharedModule>(loadModule(SharedModule::moduleName));
    }
    void emptyModuleCache();

    // Publishing an empty element withdraws the name.
    void publish(Name globalName, Element);
    Element published(Name globalName);

private:
    struct Binding {
        std::unique_ptr<ElementScript> script;
        const HandlerTable* scriptHandlers = nullptr;
        std::vector<std::pair<std::uint64_t, Handler>> installed;

        const Handler* findInstalled(Name) const;
        // By an installed handler or the script's own.
        bool answers(Name) const;
    };

    const Binding* find(NodeId) const;

    const Host host_;
    std::unique_ptr<Registry> registry_;
    std::map<std::string, std::shared_ptr<Module>, std::less<>> modules_;
    std::unordered_map<std::uint64_t, NodeId> published_;
    std::unordered_map<NodeId, Binding> bindings_;
};

// The top popup's root (0), that of the one beneath it (1), and so on.
Element topPopup(Runtime&, std::size_t depth = 0);
// Gives the new popup's root.
Element pushPopup(Runtime&, std::string_view name);
// Pushes unless the top popup already carries the name. Empty when it pushed nothing.
Element pushPopupOnce(Runtime&, std::string_view name);

// From inside a catch block: logs what was caught as an error that ended the named callback.
void reportException(const Host&, Name callback) noexcept;

} // namespace menus
