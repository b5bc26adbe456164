/*
 * Decides which code answers a named handler on a node, and owns the scripts that do so. A node's
 * binding holds its script and the handlers installed at run time. Running, resolving and asking
 * all try the installed handler first, then the script's table, then the host's template.
 * Attaching adds a script to the binding, and releasing destroys the whole binding. Cached modules
 * and published names are kept apart from the bindings.
 */
#include "menus/script/Runtime.h"

#include "menus/host/Popups.h"
#include "menus/script/Registry.h"

#include <exception>
#include <utility>

namespace menus {

const Handler* Runtime::Binding::findInstalled(Name name) const
{
    for (const auto& [hash, handler] : installed) {
        if (hash == name.hash())
            return &handler;
    }
    return nullptr;
}

bool Runtime::Binding::answers(Name name) const
{
    // A binding made by install alone has no script, and its scriptHandlers is null, so the script
    // is tested first.
    return findInstalled(name) || (script && scriptHandlers->find(name));
}

Runtime::Runtime(const Host& host) : host_(host), registry_(std::make_unique<Registry>()) {}

Runtime::~Runtime()
{
    // One at a time, since a script's destructor may still look another script up.
    while (!bindings_.empty())
        release(bindings_.begin()->first);
}

const Runtime::Binding* Runtime::find(NodeId node) const
{
    const auto found = bindings_.find(node);
    return found != bindings_.end() ? &found->second : nullptr;
}

bool Runtime::attach(NodeId node, std::string_view scriptName)
{
    const ScriptClass* scriptClass = registry_->script(scriptName);
    if (!scriptClass || script(node))
        return false;

    // Built before the binding is touched: a constructor that throws attaches nothing, and
    // handlers it installs on its own node are kept, since the line below then finds their
    // binding.
    std::unique_ptr<ElementScript> made = scriptClass->make(Element(*this, node));
    Binding& binding = bindings_[node];
    binding.script = std::move(made);
    binding.scriptHandlers = &scriptClass->handlers;
    if (binding.answers("onTick"))
        host_.tree.setTicking(node, true);
    return true;
}

// While the script's destructor runs, a look-up of this node already finds no binding. Releasing a
// node without one does nothing.
void Runtime::release(NodeId node)
{
    // Out of the map first, and only then destroyed.
    const auto released = bindings_.extract(node);
}

ElementScript* Runtime::script(NodeId node) const
{
    const Binding* binding = find(node);
    return binding ? binding->script.get() : nullptr;
}

Value Runtime::run(NodeId node, Name name, Arguments arguments)
{
    if (const Binding* binding = find(node)) {
        if (const Handler* installed = binding->findInstalled(name))
            return (*installed)(arguments);
        if (const HandlerTable::Entry* entry = binding->script ? binding->scriptHandlers->find(name) : nullptr)
            return (*entry)(*binding->script, *this, arguments);
    }
    return host_.tree.runTemplateHandler(node, name, arguments);
}

bool Runtime::hasHandler(NodeId node, Name name) const
{
    if (const Binding* binding = find(node); binding && binding->answers(name))
        return true;
    return host_.tree.hasTemplateHandler(node, name);
}

Handler Runtime::resolve(NodeId node, Name name)
{
    if (const Binding* binding = find(node)) {
        if (const Handler* installed = binding->findInstalled(name))
            return *installed;
        if (const HandlerTable::Entry* entry = binding->script ? binding->scriptHandlers->find(name) : nullptr) {
            // Looks the script up at each call instead of holding it, so a handler kept past the
            // release gives an empty Value.
            return [this, node, entry](Arguments arguments) {
                ElementScript* owner = script(node);
                return owner ? (*entry)(*owner, *this, arguments) : Value();
            };
        }
    }
    if (!host_.tree.hasTemplateHandler(node, name))
        return {};
    return [this, node, text = name.str()](Arguments arguments) {
        return host_.tree.runTemplateHandler(node, text, arguments);
    };
}

void Runtime::install(NodeId node, Name name, Handler handler)
{
    if (!host_.tree.exists(node))
        return;

    Binding& binding = bindings_[node];
    // Erasing first keeps at most one handler for a name, and makes installing an empty handler a
    // plain removal.
    std::erase_if(binding.installed, [&](const auto& entry) { return entry.first == name.hash(); });
    if (handler)
        binding.installed.emplace_back(name.hash(), std::move(handler));
    // Asked after the change: taking away an installed onTick leaves the node ticking if its
    // script has its own.
    if (name == Name("onTick"))
        host_.tree.setTicking(node, binding.answers(name));
}

std::shared_ptr<Module> Runtime::loadModule(std::string_view name)
{
    if (const auto cached = modules_.find(name); cached != modules_.end())
        return cached->second;

    std::shared_ptr<Module> built = registry_->module(name)(*this);
    // A null result is not cached, so the next load runs the factory again.
    if (built)
        modules_.emplace(name, built);
    return built;
}

void Runtime::emptyModuleCache()
{
    // The member is already empty when the old modules are destroyed, so a destructor that loads a
    // module fills the new cache, not the map being cleared.
    const auto dropped = std::exchange(modules_, {});
}

void Runtime::publish(Name globalName, Element element)
{
    // An empty element stores NodeId::None, which published also gives for an unknown name.
    published_[globalName.hash()] = element.id();
}

Element Runtime::published(Name globalName)
{
    const auto found = published_.find(globalName.hash());
    return {*this, found != published_.end() ? found->second : NodeId::None};
}

Element topPopup(Runtime& runtime, std::size_t depth)
{
    return {runtime, runtime.host().popups.fromTop(depth)};
}

Element pushPopup(Runtime& runtime, std::string_view name)
{
    return {runtime, runtime.host().popups.push(name)};
}

Element pushPopupOnce(Runtime& runtime, std::string_view name)
{
    // Only the top popup is compared; one of the same name further down does not stop the push.
    return runtime.host().popups.topName() == name ? Element(runtime, NodeId::None) : pushPopup(runtime, name);
}

void reportException(const Host& host, Name callback) noexcept
{
    try {
        // Rethrows the exception being handled to learn its type. With none being handled, this
        // would end the program.
        throw;
    } catch (const std::exception& error) {
        host.log.error("Error in " + callback.str() + ": " + error.what());
    } catch (...) {
        host.log.error("Error in " + callback.str());
    }
}

} // namespace menus
