/*
 * Keeps the nodes, popups, subscriptions, coroutines and context bar that a menu layer works on,
 * and drives that layer frame by frame. The parts reach one another and the layer through the
 * shared MenuSystem, so connect must come before anything that runs a callback. Frames and touches
 * run callbacks in the layer, which come back as pushes, removals, messages and context switches.
 * Removing a node or ending a coroutine only marks it; settle, after an outermost callback,
 * carries out a pending switch and then frees what was marked. Nodes are held by id, since a
 * callback may change the tree.
 */
#include "MenuSystem.h"

#include <algorithm>
#include <cstdio>

namespace client {

namespace {

// How often a plain switch may lead to another before the host gives up.
constexpr int mostSwitchesInARow = 100;

// In menu units.
constexpr double buttonWidth = 44;
constexpr double buttonHeight = 52;

// A node of these kinds starts with "enabled" set to 1, which MenuSystem::touch asks for before it
// delivers a touch.
bool isInput(NodeKind kind)
{
    return kind == NodeKind::Touch || kind == NodeKind::Swipe || kind == NodeKind::Zoom;
}

// A node of these kinds starts with full "alpha", "red", "green" and "blue", so a script that
// reads a channel before writing it gets 1.0.
bool isDrawn(NodeKind kind)
{
    return kind == NodeKind::Sprite || kind == NodeKind::Text || kind == NodeKind::Animation ||
           kind == NodeKind::Particle;
}

} // namespace

// --- The element tree ---

void ElementTree::addLayout(std::string name, Layout layout)
{
    layouts_.insert_or_assign(std::move(name), std::move(layout));
}

NodeId ElementTree::build(std::string_view layout, NodeId parent, std::string_view name)
{
    // The map compares with std::less<>, so the view is looked up without building a string.
    const auto found = layouts_.find(layout);
    if (found == layouts_.end()) {
        system_.log.error("Unknown popup or template \"" + std::string(layout) + '"');
        // Nothing has been added to the tree yet, so the caller has nothing to undo; push only has
        // to test for None.
        return NodeId::None;
    }

    // With NodeId::None as parent, add finds no node to list the new root under, so a popup's root
    // hangs below nothing and is reached through the popup stack.
    LayoutBuilder builder(system_, add(parent, NodeKind::Element, name));
    // A copy, since a layout may add others.
    const Layout lay = found->second;
    lay(builder);
    // Scripts come once the whole tree stands.
    for (const auto& [node, script] : builder.scripts())
        system_.layer().attach(node, script);
    // Neither "onInit" nor "onPostInit" has run at this point. push runs both itself; after create
    // they take separate calls to init and postInit.
    return builder.root();
}

NodeId ElementTree::create(NodeId parent, std::string_view templateName, Name name)
{
    // A removed parent gets no new children: remove has already collected its subtree, so a node
    // made below it by an "onDestroy" handler would be missed and never freed.
    return isAlive(parent) ? build(templateName, parent, name.str()) : NodeId::None;
}

NodeId ElementTree::add(NodeId parent, NodeKind kind, std::string_view name)
{
    // Ids count up and are not used again, so an id kept after its node was freed finds nothing
    // rather than some newer node.
    const auto id = NodeId{++lastId_};
    // The reference stays good while further nodes are added, since an unordered_map does not move
    // its elements when it grows.
    Node& node = nodes_[id];
    node.kind = kind;
    node.name = name;
    node.parent = parent;
    node.variables[Name("visible").hash()] = Value(1);
    if (isInput(kind))
        node.variables[Name("enabled").hash()] = Value(1);
    if (isDrawn(kind)) {
        for (const Name channel : {Name("alpha"), Name("red"), Name("green"), Name("blue")})
            node.variables[channel.hash()] = Value(1.0);
    }
    // The kind alone decides the list: an Element goes among the children, anything else among the
    // components. setParent follows the same rule.
    if (Node* above = find(parent))
        (kind == NodeKind::Element ? above->children : above->components).push_back(id);
    return id;
}

// Also finds a node that was removed but not yet freed; a caller that needs a living one must test
// alive as well. The pointer holds until freeRemoved erases the node.
ElementTree::Node* ElementTree::find(NodeId id)
{
    const auto found = nodes_.find(id);
    return found != nodes_.end() ? &found->second : nullptr;
}

const ElementTree::Node* ElementTree::find(NodeId id) const
{
    const auto found = nodes_.find(id);
    return found != nodes_.end() ? &found->second : nullptr;
}

// The last parameter picks the flag that records the callback, so that init and postInit share
// this walk and each keeps its own record.
void ElementTree::walk(NodeId start, Name callback, bool Node::*done)
{
    // By index, and by id, since a callback may add to the tree or remove from it.
    std::vector<NodeId> order{start};
    for (std::size_t index = 0; index < order.size(); ++index) {
        Node* node = find(order[index]);
        // The start node gets the callback even if it has had it before. Any other node that has
        // had it is passed over together with everything below it.
        if (!node || !node->alive || (index > 0 && node->*done))
            continue;
        // Set before the call, so that a walk begun higher up from inside the callback does not
        // run it on this node a second time.
        node->*done = true;
        system_.layer().run(order[index], callback);
        // Looked up again after the callback, and its lists are read only now, so parts that the
        // callback has just added are visited too.
        if ((node = find(order[index]))) {
            // Inserting right behind the current index makes the walk depth first. A root with
            // component T and children A and B, where A has a child C, gives root, T, A, C, B.
            order.insert(order.begin() + static_cast<std::ptrdiff_t>(index) + 1, node->components.begin(),
                         node->components.end());
            order.insert(order.begin() + static_cast<std::ptrdiff_t>(index + 1 + node->components.size()),
                         node->children.begin(), node->children.end());
        }
    }
}

void ElementTree::remove(NodeId id)
{
    // A second removal does nothing, so an "onDestroy" handler that removes its own node does not
    // start the work again.
    if (!isAlive(id))
        return;

    std::vector<NodeId> subtree{id};
    for (std::size_t index = 0; index < subtree.size(); ++index) {
        const Node& node = *find(subtree[index]);
        subtree.insert(subtree.end(), node.components.begin(), node.components.end());
        subtree.insert(subtree.end(), node.children.begin(), node.children.end());
    }
    // The whole subtree is marked before the first "onDestroy", so no handler sees a part of it as
    // still alive.
    for (const NodeId removed : subtree)
        find(removed)->alive = false;
    // Only the top is taken off its parent. The links inside the subtree stay, so its "onDestroy"
    // handlers can still find their parents and children.
    detach(id);
    // Does nothing unless the node is the root of a popup on the stack.
    system_.popups.forget(id);

    // Parents first. Their coroutines end with them; their subscriptions end as the bus finds them removed.
    for (const NodeId removed : subtree) {
        system_.layer().run(removed, "onDestroy");
        // Comes after "onDestroy", so that a coroutine which that handler starts for the node is
        // ended as well.
        system_.scheduler.killOwnedBy(removed);
        removed_.push_back(removed);
    }
}

// The node must exist. Its own parent field is left as it is, so a removed node can still name its
// former parent.
void ElementTree::detach(NodeId id)
{
    Node& node = *find(id);
    if (Node* above = find(node.parent)) {
        std::erase(above->children, id);
        std::erase(above->components, id);
    }
}

void ElementTree::freeRemoved()
{
    // By index, since a script's destructor may remove more.
    for (std::size_t index = 0; index < removed_.size(); ++index)
        system_.layer().release(removed_[index]);
    // Nodes are erased only when every release is done, so a script's destructor can still read
    // its own node and the others removed with it.
    for (const NodeId id : removed_)
        nodes_.erase(id);
    removed_.clear();
}

NodeKind ElementTree::kind(NodeId id) const
{
    const Node* node = find(id);
    return node ? node->kind : NodeKind::Element;
}

// Returns a reference, so an unknown id needs a string that outlives the call: the static empty
// one.
const std::string& ElementTree::name(NodeId id) const
{
    static const std::string none;
    const Node* node = find(id);
    return node ? node->name : none;
}

NodeId ElementTree::parent(NodeId id) const
{
    const Node* node = find(id);
    return node ? node->parent : NodeId::None;
}

void ElementTree::setParent(NodeId id, NodeId parent)
{
    Node* node = find(id);
    Node* above = find(parent);
    if (!node || !node->alive || !above || node->parent == parent)
        return;
    // Must come before the parent field changes, since detach uses that field to find the lists to
    // clear. The node then joins the end of its new parent's list.
    detach(id);
    node->parent = parent;
    (node->kind == NodeKind::Element ? above->children : above->components).push_back(id);
}

NodeId ElementTree::childAt(NodeId id, std::size_t index) const
{
    const Node* node = find(id);
    return node && index < node->children.size() ? node->children[index] : NodeId::None;
}

NodeId ElementTree::componentAt(NodeId id, std::size_t index) const
{
    const Node* node = find(id);
    return node && index < node->components.size() ? node->components[index] : NodeId::None;
}

// Looks at direct children only, and the first of several with the same name wins. The inner find
// needs no null test: a removed node leaves its parent's list or is freed along with that parent.
NodeId ElementTree::child(NodeId id, Name name) const
{
    if (const Node* node = find(id)) {
        for (const NodeId child : node->children) {
            if (Name(find(child)->name) == name)
                return child;
        }
    }
    return NodeId::None;
}

NodeId ElementTree::component(NodeId id, Name name) const
{
    if (const Node* node = find(id)) {
        for (const NodeId component : node->components) {
            if (Name(find(component)->name) == name)
                return component;
        }
    }
    return NodeId::None;
}

// A direct child first, then the descendants, breadth first, except below an element that is not searchable.
NodeId ElementTree::descendant(NodeId id, Name name) const
{
    // An id that names no node, such as an empty handle's, has no descendants.
    if (!find(id))
        return NodeId::None;
    // Each round holds one depth of the tree, so the nearest match wins: a node two levels down is
    // found before one of the same name three levels down.
    std::vector<NodeId> level{id};
    while (!level.empty()) {
        std::vector<NodeId> next;
        for (const NodeId above : level) {
            if (const NodeId found = child(above, name); found != NodeId::None)
                return found;
            for (const NodeId below : find(above)->children) {
                // An element that is not searchable can itself be found by name; only what lies
                // below it is left out. The flag of the element where the search starts is not
                // asked.
                if (find(below)->searchable)
                    next.push_back(below);
            }
        }
        level = std::move(next);
    }
    return NodeId::None;
}

void ElementTree::setSearchable(NodeId id, bool searchable)
{
    if (Node* node = find(id))
        node->searchable = searchable;
}

// Null means either no such node or no such variable. The pointer leads into the node's own map,
// so a later write under the same name shows through it, and it must not be kept beyond the node's
// life.
const Value* ElementTree::variable(NodeId id, Name name) const
{
    const Node* node = find(id);
    if (!node)
        return nullptr;
    const auto found = node->variables.find(name.hash());
    return found != node->variables.end() ? &found->second : nullptr;
}

void ElementTree::setScale(NodeId id, double x, double y)
{
    if (Node* node = find(id))
        node->scale = {x, y};
}

Point ElementTree::scale(NodeId id) const
{
    const Node* node = find(id);
    return node ? node->scale : Point{1, 1};
}

double ElementTree::priority(NodeId id) const
{
    const Node* node = find(id);
    return node ? node->priority : 0;
}

void ElementTree::setPriority(NodeId id, double priority)
{
    if (Node* node = find(id))
        node->priority = priority;
}

void ElementTree::defineTemplateHandler(NodeId id, Name name, std::function<void()> handler)
{
    if (Node* node = find(id))
        node->templateHandlers[name.hash()] = std::move(handler);
}

bool ElementTree::hasTemplateHandler(NodeId id, Name name) const
{
    const Node* node = find(id);
    return node && node->templateHandlers.contains(name.hash());
}

// Template handlers take no arguments and give no result: they capture what they need when the
// layout is built, and the caller gets an empty Value whether or not one ran.
Value ElementTree::runTemplateHandler(NodeId id, Name name, Arguments)
{
    if (!hasTemplateHandler(id, name))
        return {};
    // A copy, since the handler may replace itself or remove its node.
    const std::function<void()> handler = find(id)->templateHandlers[name.hash()];
    handler();
    return {};
}

void ElementTree::setTicking(NodeId id, bool ticking)
{
    if (Node* node = find(id))
        node->ticking = ticking;
}

bool ElementTree::ticks(NodeId id) const
{
    const Node* node = find(id);
    return node && node->alive && (node->ticking || node->templateHandlers.contains(Name("onTick").hash()));
}

std::vector<NodeId> ElementTree::frameOrder(NodeId root) const
{
    std::vector<NodeId> order;
    // The lambda is handed itself as an argument because it cannot name itself. Plain recursion is
    // enough here, unlike in walk, since no callback runs while the ids are collected.
    const auto visit = [&](const auto& self, NodeId id) -> void {
        const Node* node = find(id);
        if (!node || !node->alive)
            return;
        order.push_back(id);
        order.insert(order.end(), node->components.begin(), node->components.end());
        for (const NodeId child : node->children)
            self(self, child);
    };
    visit(visit, root);
    return order;
}

// --- Layout data ---

NodeId LayoutBuilder::add(NodeId parent, std::string_view name, NodeKind kind)
{
    return system.tree.add(parent, kind, name);
}

LayoutBuilder& LayoutBuilder::set(NodeId node, Name variable, Value value)
{
    // add has already written the defaults, so a layout can override them here, for example to
    // start a node with "visible" at 0.
    system.tree.write(node, variable, std::move(value));
    return *this;
}

LayoutBuilder& LayoutBuilder::script(NodeId node, std::string_view script)
{
    // Only noted here; build attaches the scripts once the layout function has returned.
    scripts_.emplace_back(node, script);
    return *this;
}

LayoutBuilder& LayoutBuilder::handler(NodeId node, Name name, std::function<void()> handler)
{
    system.tree.defineTemplateHandler(node, name, std::move(handler));
    return *this;
}

// --- The popup stack ---

NodeId PopupStack::push(std::string_view name)
{
    // The one name serves both as the key of the layout and as the name of the root element.
    const NodeId root = system_.tree.build(name, NodeId::None, name);
    if (root == NodeId::None)
        return root;
    // On the stack before init, so that "onInit" already sees the popup as the top one and a
    // removal during it can take the entry off again.
    stack_.push_back({std::string(name), root});
    system_.tree.init(root);
    // Runs once init has been through the whole tree. If "onInit" removed the popup, the walk
    // finds its root dead and runs nothing.
    system_.tree.postInit(root);
    return root;
}

// The bottom popup, the screen's own root, is never taken by a close request.
void PopupStack::closeTop()
{
    if (stack_.size() < 2)
        return;
    const NodeId top = stack_.back().root;
    // A popup with "queuePop" decides for itself how it closes, and stays on the stack until its
    // root is removed.
    if (system_.layer().hasHandler(top, "queuePop"))
        system_.layer().run(top, "queuePop");
    else
        system_.tree.remove(top);
}

// Removes the top popup without asking its "queuePop", but spares the bottom one as closeTop does.
void PopupStack::removeTop()
{
    if (stack_.size() >= 2)
        system_.tree.remove(stack_.back().root);
}

NodeId PopupStack::fromTop(std::size_t depth) const
{
    // Depth 0 is the top. With three popups, depth 2 gives index 0 and depth 3 gives None; testing
    // first keeps the unsigned subtraction from wrapping.
    return depth < stack_.size() ? stack_[stack_.size() - 1 - depth].root : NodeId::None;
}

void PopupStack::forget(NodeId root)
{
    std::erase_if(stack_, [&](const Entry& entry) { return entry.root == root; });
}

// Bottom popup first, and a copy, so the stack may change while a caller goes through it.
std::vector<NodeId> PopupStack::roots() const
{
    std::vector<NodeId> roots;
    for (const Entry& entry : stack_)
        roots.push_back(entry.root);
    return roots;
}

// --- The message bus ---

void MessageBus::subscribe(NodeId element, Name type, Name handler)
{
    std::vector<Subscription>& subscriptions = byType_[type.hash()];
    // The same element, type and handler count once, so subscribing again does not double the
    // call. One element may still have several different handlers for a type.
    const bool known = std::any_of(subscriptions.begin(), subscriptions.end(), [&](const Subscription& other) {
        return other.element == element && Name(other.handler) == handler;
    });
    if (!known && system_.tree.isAlive(element))
        subscriptions.push_back({element, handler.str()});
}

void MessageBus::post(const Message& message)
{
    // Who subscribes or begins a wait meanwhile does not get this message; a removed subscriber gets it no more.
    const std::vector<CoroutineId> waiting = system_.scheduler.waiting();
    if (const auto found = byType_.find(message.typeName().hash()); found != byType_.end()) {
        std::vector<Subscription>& subscriptions = found->second;
        // Subscriptions of removed elements are dropped here, when the next message of their type
        // is posted.
        std::erase_if(subscriptions, [&](const Subscription& other) { return !system_.tree.isAlive(other.element); });
        // The loop runs over a copy because a handler may subscribe to this same type, which can
        // move the vector's storage.
        const std::vector<Subscription> now = subscriptions;
        for (const Subscription& subscription : now) {
            // Asked again for each one, since an earlier handler of this message may have removed
            // a later subscriber.
            if (system_.tree.isAlive(subscription.element))
                system_.layer().run(subscription.element, subscription.handler, message);
        }
    }
    // Coroutines get the message after the subscribers, and only those that were waiting before
    // the first subscriber ran.
    system_.scheduler.offer(globalReceiver, message, waiting);
}

// --- The coroutine scheduler ---

CoroutineId CoroutineScheduler::start(std::unique_ptr<Coroutine> coroutine, NodeId owner)
{
    const auto id = CoroutineId{++lastId_};
    // A std::map keeps its elements in place, so this reference survives when the coroutine starts
    // others during resume.
    Running& running = running_[id];
    running.coroutine = std::move(coroutine);
    running.owner = owner;
    // The coroutine runs at once, up to its first wait. When resume returns false it has finished,
    // and its entry stays until freeEnded.
    running.ended = !running.coroutine->resume();
    return id;
}

std::vector<CoroutineId> CoroutineScheduler::waiting() const
{
    std::vector<CoroutineId> ids;
    for (const auto& [id, running] : running_) {
        if (!running.ended)
            ids.push_back(id);
    }
    return ids;
}

void CoroutineScheduler::offer(NodeId receiver, const Message& message, const std::vector<CoroutineId>& waiting)
{
    for (const CoroutineId id : waiting) {
        // Looked up afresh for each id, since a coroutine resumed earlier in the loop may have
        // ended this one. Each id comes up once, so one offer resumes a coroutine at most once.
        const auto found = running_.find(id);
        if (found == running_.end() || found->second.ended)
            continue;
        if (found->second.coroutine->accepts(receiver, message))
            found->second.ended = !found->second.coroutine->resume();
    }
}

void CoroutineScheduler::kill(CoroutineId id)
{
    // The frame itself stays until freeEnded, so a kill from inside a callback destroys nothing
    // that is still executing.
    if (const auto found = running_.find(id); found != running_.end())
        found->second.ended = true;
}

bool CoroutineScheduler::isRunning(CoroutineId id) const
{
    const auto found = running_.find(id);
    return found != running_.end() && !found->second.ended;
}

void CoroutineScheduler::killOwnedBy(NodeId owner)
{
    for (auto& [id, running] : running_) {
        // Coroutines started without an owner are left alone here; only kill and killAll end them
        // from outside.
        if (owner != NodeId::None && running.owner == owner)
            running.ended = true;
    }
}

void CoroutineScheduler::killAll()
{
    for (auto& [id, running] : running_)
        running.ended = true;
}

void CoroutineScheduler::freeEnded()
{
    // Out of the map first, and only then destroyed, since a coroutine's frame may start another.
    std::vector<std::unique_ptr<Coroutine>> ended;
    for (auto entry = running_.begin(); entry != running_.end();) {
        if (entry->second.ended) {
            // The frames are destroyed when the vector goes out of scope, with the map whole
            // again. One that a frame starts on its way out is entered normally and, once ended,
            // waits for the next call.
            ended.push_back(std::move(entry->second.coroutine));
            entry = running_.erase(entry);
        } else {
            ++entry;
        }
    }
}

// --- The context manager ---

const ContextRecord& ContextManager::record() const
{
    // Stands in while no context of the table is current: it has no buttons and no oninit handler,
    // so the button count is 0.
    static const ContextRecord none;
    const auto found =
        std::find_if(table_.begin(), table_.end(), [&](const ContextRecord& known) { return known.name == current_; });
    return found != table_.end() ? *found : none;
}

bool ContextManager::applyPendingSwitch()
{
    if (pending_.empty())
        return false;
    // Passes a copy, since switchNow clears pending_ before it reads its argument. switchTo just
    // overwrites pending_, so of several requests the last one counts.
    switchNow(std::string(pending_));
    return true;
}

// Every switch rebuilds the bar: the context bar's "repopulate" removes the last build and builds the new context's
// buttons, and then runs its oninit handler.
void ContextManager::switchNow(std::string_view context)
{
    // Cleared first, so a direct switch cancels a plain one requested earlier, while one that a
    // handler requests during "repopulate" is kept for the next turn of settle.
    pending_.clear();
    const bool known =
        std::any_of(table_.begin(), table_.end(), [&](const ContextRecord& record) { return record.name == context; });
    if (!known) {
        system_.log.error("Unknown context \"" + std::string(context) + '"');
        return;
    }

    current_ = context;
    // The old elements are forgotten before "repopulate", during which takeButton fills the slots
    // anew.
    slots_.clear();
    filled_ = 0;
    if (const Element shown = bar()) {
        shown.setVisible(true);
        system_.layer().run(shown.id(), "repopulate");
        // Once more after the oninit handler, which may have changed which buttons show.
        arrange();
    }
}

Element ContextManager::bar() const
{
    return system_.layer().element(screenRoot_).child("ContextBar");
}

double ContextManager::barHeight() const
{
    return bar().getInt("numItems") > 0 ? buttonHeight : 0;
}

// BarSource is a private base, so this return value is how the bar gets at the button records.
// Slots of an earlier bar are dropped.
BarSource& ContextManager::barSource(NodeId root)
{
    screenRoot_ = root;
    slots_.clear();
    filled_ = 0;
    return *this;
}

BarButtonRecord ContextManager::buttonRecord(int index) const
{
    if (index < 0 || index >= buttonCount())
        return {};
    const ContextButton& button = record().buttons[static_cast<std::size_t>(index)];
    // Field by field: -Wextra in g++ warns of each field that a designated initialiser leaves to its default.
    BarButtonRecord record;
    record.id = button.id;
    record.image = button.image;
    record.labelKey = button.label;
    record.handler = button.handler;
    return record;
}

void ContextManager::takeButton(int index, NodeId element)
{
    if (index < 0 || index >= buttonCount())
        return;
    // Cuts off this slot and all after it, so buttons must be handed over in rising order. With
    // five slots left from an earlier build, index 0 leaves just the new button.
    slots_.resize(static_cast<std::size_t>(index));
    slots_.push_back(system_.layer().element(element));
    filled_ = slots_.size();
    arrange();
}

// The first button stands at 0 and the next ones to its left. At a hudScale of 1, three buttons
// with the middle one hidden get 0, -44 and -44.
void ContextManager::arrange()
{
    double x = 0;
    for (const Element& button : slots_) {
        button.setFloat("xOffset", x);
        button.setFloat("yOffset", 0);
        if (button.getBool("visible"))
            x -= buttonWidth * system_.layer().host().metrics.hudScale;
    }
}

// Gives the position in the context's table, not a fixed element. An unknown id gives the number
// of buttons, which filled_ never exceeds, so callers need only compare with filled_.
std::size_t ContextManager::slotOf(std::string_view id) const
{
    const std::vector<ContextButton>& buttons = record().buttons;
    return static_cast<std::size_t>(
        std::find_if(buttons.begin(), buttons.end(), [&](const ContextButton& button) { return button.id == id; }) -
        buttons.begin());
}

// After a shifting removal an id means whatever now fills its position. With a, b and c, removing
// a makes "a" name b's old element and "b" name c's, while "c" gives an empty Element.
Element ContextManager::content(std::string_view id) const
{
    const std::size_t slot = slotOf(id);
    return slot < filled_ ? slots_[slot] : Element();
}

void ContextManager::setButtonVisible(std::string_view id, bool visible)
{
    content(id).setVisible(visible);
    arrange();
}

// A disabled button is drawn disabled and takes no taps; the explaining lock turns its touch on again afterwards.
void ContextManager::setButtonEnabled(std::string_view id, bool enabled)
{
    const Element button = content(id);
    button.setInt("enabled", enabled);
    // Written in two places because they are read apart: isButtonEnabled asks the button,
    // MenuSystem::touch asks its "Touch" component.
    button.component("Touch").setInt("enabled", enabled);
    if (!enabled)
        button.setInt("ButtonState", 0);
}

void ContextManager::setButtonImage(std::string_view id, std::string_view image, std::string_view sheet)
{
    content(id).setString("ButtonImageName", image);
    // An empty sheet leaves the present one in place, which changeButton relies on.
    if (!sheet.empty())
        content(id).setString("ButtonSheetName", sheet);
}

void ContextManager::setButtonLabel(std::string_view id, std::string_view key)
{
    content(id).setString("ButtonLabelText", key);
}

void ContextManager::setButtonHandler(std::string_view id, std::string_view handler)
{
    content(id).setString("FunctionName", handler);
}

// This client builds no attached indicators; the bar tests for one before it uses it.
void ContextManager::setButtonAttachedTemplate(std::string_view id, std::string_view templateName)
{
    content(id).setString("AttachedTemplate", templateName);
}

void ContextManager::setButtonFlipped(std::string_view id, bool horizontally)
{
    content(id).setInt("ButtonHFlip", horizontally);
}

// A real host lets the key act as a tap on the button; this one has no keys.
void ContextManager::setButtonKey(std::string_view id, Key key)
{
    content(id).setInt("ButtonMapping", static_cast<int>(key));
}

void ContextManager::changeButton(std::string_view id, const ButtonLook& look)
{
    setButtonImage(id, look.image, {});
    setButtonLabel(id, look.label);
    setButtonHandler(id, look.handler);
    // A look without a template leaves the button's present one unchanged; an empty string clears
    // it.
    if (look.attachedTemplate)
        setButtonAttachedTemplate(id, *look.attachedTemplate);
}

// The slot's element moves to the end, so that every later button's whole content moves one slot on.
void ContextManager::removeButton(std::string_view id)
{
    const std::size_t slot = slotOf(id);
    if (slot >= filled_)
        return;
    // Hidden before the rotation, while the slot still holds this button; afterwards it holds the
    // next one.
    slots_[slot].setVisible(false);
    const auto at = slots_.begin() + static_cast<std::ptrdiff_t>(slot);
    std::rotate(at, at + 1, slots_.end());
    --filled_;
    arrange();
}

void ContextManager::insertButton(std::string_view id, const ButtonLook& look)
{
    const std::size_t slot = slotOf(id);
    if (slot >= slots_.size() || slot > filled_)
        return;
    // Brings the last slot's element here and moves the rest on. After removing a from a, b, c the
    // slots are B, C, A with two filled; inserting at "b" gives B, A, C. If no slot was empty, the
    // last button gives up its element and its content.
    std::rotate(slots_.begin() + static_cast<std::ptrdiff_t>(slot), slots_.end() - 1, slots_.end());
    // Raised before the calls below, since they find the button through content, which sees only
    // filled slots.
    filled_ = std::min(filled_ + 1, slots_.size());
    slots_[slot].setVisible(true);
    setButtonEnabled(id, true);
    // The reused element may still carry a template from its former use, so a missing one is
    // passed on as an empty string to overwrite it.
    changeButton(id, {look.image, look.label, look.handler, look.attachedTemplate.value_or("")});
    arrange();
}

ButtonLook ContextManager::buttonLook(std::string_view id) const
{
    const Element button = content(id);
    return {button.getString("ButtonImageName"), button.getString("ButtonLabelText"), button.getString("FunctionName"),
            button.getString("AttachedTemplate")};
}

std::string_view ContextManager::findButtonByImage(std::string_view image) const
{
    for (std::size_t slot = 0; slot < filled_; ++slot) {
        // The id returned is that of the slot's position in the table, so it fits the other button
        // methods even after buttons have shifted.
        if (slots_[slot].getString("ButtonImageName") == image)
            return record().buttons[slot].id;
    }
    return {};
}

// --- The log ---

void ConsoleLog::write(std::string_view line)
{
    // A string_view need not end in a zero byte, so the length is passed along with the data.
    std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
}

void ConsoleLog::error(std::string_view line)
{
    ++errors;
    errorLines.emplace_back(line);
    std::printf("ERROR %.*s\n", static_cast<int>(line.size()), line.data());
}

// --- Driving the layer ---

void MenuSystem::frame(double seconds)
{
    bus.post(msg::MsgUpdate{seconds});
    // Settled before the order is gathered, so a popup pushed by the update already ticks in this
    // frame and a removed one is left out.
    settle();

    // What stands as the frame begins, visited in order; whether a node ticks is asked at its turn.
    std::vector<NodeId> order;
    for (const NodeId root : popups.roots()) {
        const std::vector<NodeId> ofPopup = tree.frameOrder(root);
        order.insert(order.end(), ofPopup.begin(), ofPopup.end());
    }
    for (const NodeId node : order) {
        // An id may have been removed, or even freed, by an earlier tick of this frame; ticks then
        // answers false.
        if (tree.ticks(node)) {
            layer().run(node, "onTick", seconds);
            settle();
        }
    }
}

bool MenuSystem::tap(std::string_view buttonId)
{
    const Element button = layer().element(contexts.button(buttonId));
    return contexts.bar().getBool("visible") && touch(button.component("Touch"));
}

bool MenuSystem::touch(Element touch)
{
    // "enabled" is read from the touch component itself, and visibility from it and its direct
    // parent only.
    if (!touch.getBool("visible") || !touch.parent().getBool("visible") || !touch.getBool("enabled"))
        return false;

    const Touch finger{};
    layer().run(touch.id(), "onTouchDown", finger);
    // Touching down and lifting are two outermost callbacks, so a switch requested by the first is
    // carried out before the second.
    settle();
    layer().run(touch.id(), "onTouchUp", finger);
    settle();
    return true;
}

void MenuSystem::settle()
{
    for (int switches = 0; contexts.applyPendingSwitch(); ++switches) {
        // Tested after the switch has been made, so the loop gives up after the 101st in a row. A
        // request still pending then waits for the next settle.
        if (switches == mostSwitchesInARow) {
            log.error("The context keeps switching");
            break;
        }
    }
    // A coroutine's frame may refer to its element's script, so the coroutines go first.
    scheduler.freeEnded();
    tree.freeRemoved();
}

void MenuSystem::shutDown()
{
    // Each removal takes its entry off the stack, so the loop ends. Unlike closeTop it also takes
    // the bottom popup and asks no "queuePop".
    while (popups.count() > 0)
        tree.remove(popups.fromTop(0));
    // Ends the coroutines that no removed node owned. The layer must still exist here, since
    // freeRemoved calls its release.
    scheduler.killAll();
    scheduler.freeEnded();
    tree.freeRemoved();
}

} // namespace client
