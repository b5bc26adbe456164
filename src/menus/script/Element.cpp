/*
 * Implements a light handle, a runtime pointer and a node id, through which scripts reach the
 * element tree. The handle owns no node: reads and writes are forwarded to the runtime's tree
 * under that id, which is why even the setters are const. Handlers go through the runtime instead,
 * and subscriptions and shader programs through the host. On a handle without a runtime most calls
 * do nothing or give an empty value, so lookups can be chained without a test at each step; asking
 * it for its runtime or host throws.
 */
#include "menus/script/Element.h"

#include "menus/host/Bus.h"
#include "menus/host/Components.h"
#include "menus/host/Log.h"
#include "menus/script/Runtime.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace menus {

namespace {

// Lives as long as the program, so name and getString can return a reference to it when there is
// no text to refer to.
const std::string noText;

// The names from the popup's root down, for the log.
std::string pathOf(Element element)
{
    std::string path = element.name();
    // Puts each ancestor's name in front, so c inside b inside a becomes a/b/c. The walk ends at
    // the parent whose id is None.
    for (Element above = element.parent(); above.id() != NodeId::None; above = above.parent())
        path.insert(0, above.name() + '/');
    return path;
}

} // namespace

void detail::throwWrongMessage(Name expected)
{
    throw std::invalid_argument("The handler expects " + expected.str());
}

Tree* Element::tree() const
{
    return runtime_ ? &runtime_->host().tree : nullptr;
}

Element Element::sibling(NodeId id) const
{
    // Dereferences the runtime without a test, so callers check runtime_ first.
    return {*runtime_, id};
}

Element::operator bool() const
{
    // A handle may outlast its node, so having a runtime is not enough; the tree is asked whether
    // the id is still alive.
    return runtime_ && tree()->isAlive(id_);
}

NodeKind Element::kind() const
{
    return runtime_ ? tree()->kind(id_) : NodeKind::Element;
}

const std::string& Element::name() const
{
    return runtime_ ? tree()->name(id_) : noText;
}

Runtime& Element::runtime() const
{
    if (!runtime_)
        throw std::logic_error("An empty element belongs to no layer");
    return *runtime_;
}

const Host& Element::host() const
{
    return runtime().host();
}

Element Element::find(Name name) const
{
    if (!runtime_)
        return {};
    // A component of the element itself wins over a descendant of the same name; the tree below is
    // searched when there is no such component.
    const NodeId own = tree()->component(id_, name);
    return sibling(own != NodeId::None ? own : tree()->descendant(id_, name));
}

Element Element::operator[](Name name) const
{
    const Element found = find(name);
    // Logs just when this element is alive. In a chain of lookups the first miss is reported, and
    // the lookups made on its empty result add no further lines.
    if (found.id_ == NodeId::None && *this)
        host().log.error("No element \"" + name.str() + "\" in " + pathOf(*this));
    return found;
}

Element Element::child(Name name) const
{
    return runtime_ ? sibling(tree()->child(id_, name)) : Element();
}

Element Element::component(Name name) const
{
    return runtime_ ? sibling(tree()->component(id_, name)) : Element();
}

Element Element::parent() const
{
    return runtime_ ? sibling(tree()->parent(id_)) : Element();
}

Element Element::root() const
{
    Element top = *this;
    for (Element above = parent(); above.id_ != NodeId::None; above = above.parent())
        top = above;
    return top;
}

std::vector<Element> Element::children() const
{
    std::vector<Element> all;
    // The list's size doubles as the next index, and None marks the end. Testing runtime_ first
    // leaves the list empty for an empty handle.
    for (NodeId next; runtime_ && (next = tree()->childAt(id_, all.size())) != NodeId::None;)
        all.push_back(sibling(next));
    return all;
}

std::vector<Element> Element::components() const
{
    std::vector<Element> all;
    for (NodeId next; runtime_ && (next = tree()->componentAt(id_, all.size())) != NodeId::None;)
        all.push_back(sibling(next));
    return all;
}

void Element::setSearchable(bool searchable) const
{
    if (runtime_)
        tree()->setSearchable(id_, searchable);
}

Element Element::create(std::string_view templateName, Name name) const
{
    return runtime_ ? sibling(tree()->create(id_, templateName, name)) : Element();
}

void Element::place(const Placement& placement) const
{
    // Without a live target the element is placed relative to its parent, and without target
    // anchors its own anchors are used on both sides.
    setRelativeTo(placement.relativeTo ? placement.relativeTo : parent());
    setOffset(placement.offset);
    setPriority(placement.priority);
    setAnchors(placement.anchors);
    setTargetAnchors(placement.targetAnchors.value_or(placement.anchors));
}

void Element::init() const
{
    if (runtime_)
        tree()->init(id_);
}

void Element::postInit() const
{
    if (runtime_)
        tree()->postInit(id_);
}

void Element::setPositionBroadcast(bool on) const
{
    if (runtime_)
        tree()->setPositionBroadcast(id_, on);
}

void Element::recomputeLayout() const
{
    if (runtime_)
        tree()->recomputeLayout(id_);
}

void Element::launch() const
{
    init();
    setPositionBroadcast();
    // Comes last, so that whatever it runs finds the node initialised and its position broadcast
    // already set.
    postInit();
}

void Element::setParent(Element parent) const
{
    if (runtime_)
        tree()->setParent(id_, parent.id_);
}

void Element::remove() const
{
    if (runtime_)
        tree()->remove(id_);
}

bool Element::has(Name variable) const
{
    // Tells a variable that holds 0 from one that does not exist; the getters give 0 for both.
    return runtime_ && tree()->variable(id_, variable);
}

int Element::getInt(Name variable) const
{
    // Clamps instead of letting the cast wrap: 3000000000 is read as 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(getInt64(variable), INT_MIN, INT_MAX));
}

std::int64_t Element::getInt64(Name variable) const
{
    const Value* value = runtime_ ? tree()->variable(id_, variable) : nullptr;
    return value ? value->asInteger() : 0;
}

double Element::getFloat(Name variable) const
{
    const Value* value = runtime_ ? tree()->variable(id_, variable) : nullptr;
    return value ? value->asReal() : 0;
}

// Gives a reference, so a caller that keeps the text across later changes to the tree needs its
// own copy.
const std::string& Element::getString(Name variable) const
{
    const Value* value = runtime_ ? tree()->variable(id_, variable) : nullptr;
    return value ? value->asText() : noText;
}

void Element::setInteger(Name variable, std::int64_t value) const
{
    if (runtime_)
        tree()->setInteger(id_, variable, value);
}

void Element::setFloat(Name variable, double value) const
{
    if (runtime_)
        tree()->setReal(id_, variable, value);
}

void Element::setString(Name variable, std::string_view value) const
{
    if (runtime_)
        tree()->setText(id_, variable, value);
}

void Element::set(std::initializer_list<Variable> variables) const
{
    // Written in list order, so a name given twice ends with its later value. A kind that is
    // neither integer nor real is written as text.
    for (const auto& [name, value] : variables) {
        if (value.kind() == Argument::Kind::Integer)
            setInteger(name, value.asInteger());
        else if (value.kind() == Argument::Kind::Real)
            setFloat(name, value.asReal());
        else
            setString(name, value.asTextView());
    }
}

void Element::setColor(Color color) const
{
    // Colour is stored as three ordinary variables, the same ones that color() reads back; one
    // that was never set reads as 0.
    setFloat("red", color.red);
    setFloat("green", color.green);
    setFloat("blue", color.blue);
}

void Element::setOffset(Point offset) const
{
    setFloat("xOffset", offset.x);
    setFloat("yOffset", offset.y);
}

Color Element::color() const
{
    return {getFloat("red"), getFloat("green"), getFloat("blue")};
}

Point Element::offset() const
{
    return {getFloat("xOffset"), getFloat("yOffset")};
}

Rect Element::rect() const
{
    return runtime_ ? tree()->absoluteRect(id_) : Rect();
}

void Element::setSize(Size size) const
{
    if (runtime_)
        tree()->setSize(id_, size);
}

void Element::setScale(double x, double y) const
{
    if (runtime_)
        tree()->setScale(id_, x, y);
}

Point Element::scale() const
{
    return runtime_ ? tree()->scale(id_) : Point{};
}

void Element::setRelativeTo(Element target) const
{
    if (runtime_)
        tree()->setRelativeTo(id_, target.id_);
}

void Element::setAnchors(Anchors own) const
{
    if (runtime_)
        tree()->setAnchors(id_, own);
}

void Element::setTargetAnchors(Anchors onTarget) const
{
    if (runtime_)
        tree()->setTargetAnchors(id_, onTarget);
}

double Element::priority() const
{
    return runtime_ ? tree()->priority(id_) : 0;
}

void Element::setPriority(double priority) const
{
    if (runtime_)
        tree()->setPriority(id_, priority);
}

void Element::setClip(Rect clip) const
{
    if (runtime_)
        tree()->setClip(id_, clip);
}

void Element::attachProgram(ShaderProgram* program) const
{
    if (runtime_)
        host().components.attachProgram(id_, program);
}

Value Element::runWith(Name handler, Arguments arguments) const
{
    // Goes through the runtime, where install places handlers, whereas runTemplateWith asks the
    // tree for the template's handler.
    return runtime_ ? runtime_->run(id_, handler, arguments) : Value();
}

Value Element::runTemplateWith(Name handler, Arguments arguments) const
{
    return runtime_ ? tree()->runTemplateHandler(id_, handler, arguments) : Value();
}

bool Element::hasHandler(Name name) const
{
    return runtime_ && runtime_->hasHandler(id_, name);
}

Handler Element::handler(Name name) const
{
    return runtime_ ? runtime_->resolve(id_, name) : Handler();
}

void Element::install(Name name, Handler handler) const
{
    if (runtime_)
        runtime_->install(id_, name, std::move(handler));
}

void Element::chain(Name name, Handler first, Handler second) const
{
    // The new handler owns both parts, so they outlive this call. Both receive the same arguments;
    // the first one's result is dropped and the second one's is returned. If the first throws, the
    // second does not run.
    install(name, [first = std::move(first), second = std::move(second)](Arguments arguments) {
        first(arguments);
        return second(arguments);
    });
}

void Element::clearHandler(Name name) const
{
    // Installs an empty handler under the name, so clearing takes the same path as installing.
    install(name, nullptr);
}

void Element::subscribe(Name messageType, Name handler) const
{
    if (runtime_)
        host().bus.subscribe(id_, messageType, handler);
}

ElementScript* Element::anyScript() const
{
    // Null without a runtime, so callers test the result before use.
    return runtime_ ? runtime_->script(id_) : nullptr;
}

namespace {

std::string missingScriptMessage(Element element)
{
    return "The element \"" + pathOf(element) + "\" lacks the script that it needs";
}

} // namespace

void Element::throwMissingScript() const
{
    throw std::logic_error(missingScriptMessage(*this));
}

void Element::logMissingScript() const
{
    // host() throws for a handle without a runtime, so logging needs an element that belongs to
    // one.
    host().log.error(missingScriptMessage(*this));
}

} // namespace menus
