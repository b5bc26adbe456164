/*
 * Turns blueprints into a tree of nodes and runs the handlers that layouts and C++ behaviours give
 * them. build makes the nodes, then connects them and lets behaviours define handlers, then
 * attaches scripts; settings that read variables wait for applyLateSettings. Later, runHandler
 * runs a node's binding step by step and then its behaviour handler. A step acts on the host, the
 * popups or the contexts, or follows a path to other nodes and sets their variables or runs their
 * handlers, which may lead back here. Values come from constants, formulas or variables looked up
 * from the node upwards.
 */
#include "standin/engine/Builder.h"

#include "menus/host/Audio.h"
#include "standin/engine/Engine.h"

namespace standin {

namespace {

// Takes the first match, and define() inserts at the front, so the latest definition of a name
// wins.
const Handler* findBehaviourHandler(const Node& node, Name name)
{
    for (const auto& [hash, handler] : node.behaviourHandlers) {
        if (hash == name.hash())
            return &handler;
    }
    return nullptr;
}

const Binding* findBinding(const Node& node, Name name)
{
    for (const Binding& binding : node.blueprint->bindings) {
        if (binding.nameHash == name.hash())
            return &binding;
    }
    return nullptr;
}

// What "$name" stands for: the handler's argument, the element's name or the element itself, or the nearest variable
// from the element up.
Value lookUp(const std::string& name, const Node& node, Arguments arguments)
{
    // A component has no scope of its own here: its lookups start at the element that holds it.
    const Node* element = node.isElement() ? &node : node.parent;
    // These three names come before any variable, so a variable called "arg", "name" or "self"
    // cannot be reached through "$".
    if (name == "arg")
        return arguments.empty() ? Value() : arguments.front().asValue();
    if (name == "name")
        return element->name;
    if (name == "self")
        return raw(element->id);

    const Name variable = name;
    for (; element; element = element->parent) {
        if (const Value* value = element->find(variable))
            return *value;
    }
    return {};
}

// Counts the bindings on the call stack, so that one that runs itself fails before the stack does.
class Nesting {
public:
    explicit Nesting(const Step& step)
    {
        // The check comes before the count goes up, because a constructor that throws gets no
        // destructor call to bring it down again. With 64 steps under way, the next one fails.
        if (depth_ == deepest)
            throw Failure(step.where + ": the handlers keep running each other");
        ++depth_;
    }
    // A copy would lower the count a second time when it is destroyed.
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --depth_; }

private:
    static constexpr int deepest = 64;
    static inline thread_local int depth_ = 0;
};

} // namespace

void Behaviour::define(Element part, Name name, Handler handler) const
{
    if (Node* node = engine.tree.find(part.id())) {
        node->behaviourHandlers.emplace(node->behaviourHandlers.begin(), name.hash(), std::move(handler));
        // hasHandler and runHandler look no further while this flag is false, so a handler added
        // without it would never run.
        node->definesHandlers = true;
        if (name == Name("onTick"))
            engine.tree.setTemplateTicks(*node);
    }
}

// Works in three passes over the new tree, because a relativeTo path may name a part that is made
// later, and scripts should find the behaviours' handlers already defined.
NodeId Builder::build(const Blueprint& blueprint, Node* parent, Name name)
{
    const Node& root = make(blueprint, parent, name);

    // The ids are collected before any behaviour runs, so nodes that a behaviour adds are not
    // connected again here. The lookups below are not checked: a behaviour must leave the
    // collected nodes in the tree.
    std::vector<NodeId> ids;
    ElementTree::collect(root, ids);
    for (const NodeId id : ids)
        connect(*engine_.tree.find(id));
    for (const NodeId id : ids) {
        if (const std::string& script = engine_.tree.find(id)->blueprint->script; !script.empty())
            engine_.layer().attach(id, script);
    }
    return root.id;
}

Node& Builder::make(const Blueprint& blueprint, Node* parent, Name name)
{
    Node& node = engine_.tree.add(parent, blueprint.kind, name);
    // The node only points at its blueprint and reads bindings and settings from it later, so the
    // blueprint must outlive the node.
    node.blueprint = &blueprint;
    node.anchors = blueprint.anchors;
    node.targetAnchors = blueprint.targetAnchors.value_or(blueprint.anchors);
    node.priority = blueprint.priority;
    node.definesHandlers = !blueprint.bindings.empty();
    if (findBinding(node, "onTick"))
        engine_.tree.setTemplateTicks(node);
    if (!parent) {
        node.width = engine_.metrics.screenWidth;
        node.height = engine_.metrics.screenHeight;
    }
    // The node's own early settings come before its parts are made, since a part's formula may ask
    // for the size of its parent.
    apply(node, Timing::Early);

    for (const Blueprint& part : blueprint.parts)
        make(part, &node, part.name);
    return node;
}

void Builder::connect(Node& node)
{
    const Blueprint& blueprint = *node.blueprint;
    if (!blueprint.relativeTo.empty()) {
        // The path starts at the parent, so a sibling is found by its plain name. A root without a
        // parent has nothing to follow and ends in the fault below.
        Node* target = node.parent ? engine_.tree.follow(*node.parent, blueprint.relativeTo) : nullptr;
        if (target)
            engine_.tree.placer.setRelativeTo(node, target);
        else
            engine_.trace.fault(blueprint.where + ": nothing is called " + inQuotes(blueprint.relativeTo));
    }

    if (!blueprint.behaviour.empty()) {
        const auto found = behaviours.find(blueprint.behaviour);
        if (found != behaviours.end())
            found->second(Behaviour(engine_, engine_.layer().element(node.id)));
        else
            engine_.trace.fault(blueprint.where + ": unknown behaviour " + inQuotes(blueprint.behaviour));
    }
}

void Builder::apply(Node& node, Timing timing)
{
    for (const Setting& setting : node.blueprint->settings) {
        // True in exactly one of the two passes, so a setting is applied either early or late, but
        // not twice.
        if (setting.readsVariables() == (timing == Timing::Late))
            engine_.tree.set(node, setting.name, valueOf(setting, node, {}));
    }
    applyGeometry(node, timing);
}

void Builder::applyGeometry(Node& node, Timing timing)
{
    const auto length = [&](const std::optional<Formula>& formula) -> std::optional<double> {
        // A missing length and one that belongs to the other pass both give nothing, and resize
        // then leaves that side alone.
        if (!formula || formula->readsVariables() != (timing == Timing::Late))
            return std::nullopt;
        return evaluate(*formula, node, {}) * engine_.metrics.hudScale;
    };

    const Blueprint& blueprint = *node.blueprint;
    if (const auto x = length(blueprint.x))
        engine_.tree.setReal(node.id, "xOffset", *x);
    if (const auto y = length(blueprint.y))
        engine_.tree.setReal(node.id, "yOffset", *y);

    // An image with both lengths has them at the size that it has now; one with a single length takes it as it stands,
    // and the other from its element.
    const bool isImage = node.isDrawn() && node.kind != NodeKind::Text;
    const bool sizesItself = isImage && blueprint.width && blueprint.height;
    // Read once, before either side changes, so that width and height are divided by the same
    // size. With a size of 0.5, a wanted length of 50 is stored as 100.
    const double size = sizesItself ? engine_.tree.placer.imageSize(node) : 1;
    const auto resize = [&](std::optional<double>& side, Name variable, std::optional<double> wanted) {
        // An image size of 0 would make the division below meaningless, so the side keeps what it
        // had.
        if (!wanted || size == 0)
            return;
        side = *wanted / size;
        if (isImage)
            engine_.tree.setReal(node.id, variable, *side);
        engine_.tree.placer.resized(node);
    };
    resize(node.width, "width", length(blueprint.width));
    resize(node.height, "height", length(blueprint.height));
}

// A formula goes first, then a copied variable, then the constant.
Value Builder::valueOf(const Setting& setting, const Node& node, Arguments arguments) const
{
    if (setting.formula)
        return evaluate(*setting.formula, node, arguments);
    return setting.copyOf.empty() ? setting.constant : lookUp(setting.copyOf, node, arguments);
}

double Builder::evaluate(const Formula& formula, const Node& node, Arguments arguments) const
{
    class NodeScope final : public Formula::Scope {
    public:
        NodeScope(const Engine& engine, const Node& node, Arguments arguments)
            : Scope(engine.metrics), engine_(engine), node_(node), arguments_(arguments)
        {}

        Size parentSize() const override
        {
            // A popup's root has no parent and measures itself against the screen.
            return node_.parent ? engine_.tree.placer.sizeOf(*node_.parent)
                                : Size{metrics.screenWidth, metrics.screenHeight};
        }
        double variable(const std::string& name) const override { return lookUp(name, node_, arguments_).asReal(); }

    private:
        const Engine& engine_;
        const Node& node_;
        Arguments arguments_;
    };
    return formula.evaluate(NodeScope(engine_, node, arguments));
}

bool Builder::hasHandler(const Node& node, Name name)
{
    return node.definesHandlers && (findBehaviourHandler(node, name) || findBinding(node, name));
}

// Only the behaviour handler can give a result; a node with bindings alone returns an empty value.
Value Builder::runHandler(Node& node, Name name, Arguments arguments)
{
    if (!node.definesHandlers)
        return {};

    // Where both define the name, the bindings run first.
    if (const Binding* binding = findBinding(node, name)) {
        // A condition is worked out just before its step, so it sees what the earlier steps of the
        // same binding have changed.
        for (const Step& step : binding->steps) {
            if (!step.condition || evaluate(*step.condition, node, arguments) != 0)
                run(step, node, arguments);
        }
    }
    // Looked up only now, so a handler that the bindings have just defined or replaced counts.
    const Handler* handler = findBehaviourHandler(node, name);
    return handler ? (*handler)(arguments) : Value();
}

void Builder::run(const Step& step, Node& node, Arguments arguments)
{
    const Nesting nesting(step);
    Node& element = node.isElement() ? node : *node.parent;
    switch (step.verb) {
    case Step::Verb::Close: return engine_.popups.closeTop();
    case Step::Verb::Remove: return engine_.tree.remove(engine_.tree.follow(element, "/")->id);
    case Step::Verb::Sound: return engine_.layer().host().audio.playSound(step.subject);
    case Step::Verb::Push: return static_cast<void>(engine_.popups.push(step.subject));
    case Step::Verb::Switch: return engine_.contexts.switchTo(step.subject);
    case Step::Verb::Open:
        // switchTo only notes the switch, so current() is still the context that is being left.
        engine_.contexts.setReturnContext(engine_.contexts.current());
        return engine_.contexts.switchTo(step.subject);
    case Step::Verb::Set:
    case Step::Verb::Run: break;
    }

    std::string_view path = step.target;
    const bool everyComponent = path.ends_with('*');
    // Takes off one character or none, as the flag converts to 1 or 0.
    path.remove_suffix(everyComponent);
    // A path may end in a variable that names its target, as "/$List" does.
    std::string named;
    if (const std::size_t dollar = path.find('$'); dollar != std::string_view::npos) {
        // With List holding "Rows", "/$List" becomes "/Rows". The text is kept outside this block
        // because path goes on pointing into it.
        named = std::string(path.substr(0, dollar)) +
                lookUp(std::string(path.substr(dollar + 1)), element, arguments).asText();
        path = named;
    }

    Node* target = engine_.tree.follow(element, path);
    if (!target) {
        // An earlier step may have removed this very node; a target that is missing then is no
        // mistake in the layout.
        if (!node.removed)
            engine_.trace.fault(step.where + ": nothing is called " + inQuotes(step.target));
        return;
    }
    if (!everyComponent)
        return applyTo(*target, step, node, arguments);

    // By index, since a handler may add or remove parts.
    const auto visit = [&](const auto& again, Node& owner) -> void {
        // Both sizes are read again on each turn, so parts appended meanwhile are visited too. An
        // element's own components come before those of its children.
        for (std::size_t index = 0; index < owner.components.size(); ++index)
            applyTo(*owner.components[index], step, node, arguments);
        for (std::size_t index = 0; index < owner.children.size(); ++index)
            again(again, *owner.children[index]);
    };
    visit(visit, *target);
}

// Values are worked out from the source, the node whose binding holds the step, and not from the
// target that receives them.
void Builder::applyTo(Node& target, const Step& step, const Node& source, Arguments arguments)
{
    if (step.verb == Step::Verb::Set) {
        for (const Setting& setting : step.settings)
            engine_.tree.set(target, setting.name, valueOf(setting, source, arguments));
        return;
    }

    // The arguments are complete before the handler starts, so nothing it changes can affect them.
    std::vector<Value> values;
    for (const Setting& setting : step.settings)
        values.push_back(valueOf(setting, source, arguments));
    const std::vector<Argument> passed(values.begin(), values.end());
    // An exception passes through, as it does through any stored handler.
    engine_.layer().element(target.id).runWith(step.subject, passed);
}

} // namespace standin
