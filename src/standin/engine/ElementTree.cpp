/*
 * Builds, finds, changes and frees the nodes of the element tree, which callers name by NodeId. A
 * node is added to a slot, started in two phases, and on removal only marked and detached;
 * freeRemoved() later destroys it and gives its slot a new id. Writes to variables pass through
 * wrote(), which hands on those that affect placing, text or animation. Changes of geometry only
 * tell the placer, and rectangles are worked out when read. Each node also counts the ticking
 * nodes within it, so that the tick order is rebuilt only when stale and without visiting idle
 * branches.
 */
#include "standin/engine/ElementTree.h"

#include "standin/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace standin {

namespace {

// With the ninth child a parent gets an index by name; up to eight are scanned in order. The index
// stays when the number falls again.
constexpr std::size_t mostChildrenScanned = 8;

NodeId idOf(const Node* node)
{
    return node ? node->id : NodeId::None;
}

Node* firstNamed(const std::vector<Node*>& nodes, std::uint64_t nameHash)
{
    for (Node* node : nodes) {
        if (node->nameHash == nameHash)
            return node;
    }
    return nullptr;
}

Node* childOf(const Node& parent, Name name)
{
    if (!parent.childIndex)
        return firstNamed(parent.children, name.hash());
    return parent.childIndex->find(name);
}

// Looks at all direct children before it goes deeper, so a direct child wins over an earlier
// sibling's descendant of the same name. A child that is not searchable can itself be found, but
// nothing below it can. Components are not looked at.
Node* descendantOf(const Node& parent, Name name)
{
    if (Node* child = childOf(parent, name))
        return child;
    for (const Node* child : parent.children) {
        if (Node* found = child->searchable ? descendantOf(*child, name) : nullptr)
            return found;
    }
    return nullptr;
}

void attach(Node& node, Node& parent)
{
    node.parent = &parent;
    if (!node.isElement()) {
        parent.components.push_back(&node);
        return;
    }

    parent.children.push_back(&node);
    if (parent.childIndex) {
        parent.childIndex->emplace(&node);
    } else if (parent.children.size() > mostChildrenScanned) {
        parent.childIndex = std::make_unique<ChildIndex>();
        for (Node* child : parent.children)
            parent.childIndex->emplace(child);
    }
}

// The node goes on knowing its parent.
void detach(Node& node)
{
    if (!node.parent)
        return;

    std::vector<Node*>& siblings = node.isElement() ? node.parent->children : node.parent->components;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &node));
    if (auto* index = node.parent->childIndex.get(); index && node.isElement()) {
        index->erase(node);
        // The index holds one node per name, so being smaller than the list means that some name
        // is shared. With children A, A, B and the first A removed, the index has only B for two
        // siblings, and the second A must take the freed entry or it could no longer be found.
        const bool namesAreShared = index->size() < siblings.size();
        if (Node* namesake = namesAreShared ? firstNamed(siblings, node.nameHash) : nullptr)
            index->emplace(namesake);
    }
}

} // namespace

// Slot 0 is filled with null from the start and never handed out, so the first node gets slot 1.
ElementTree::ElementTree(Engine& engine) : placer(engine.metrics, engine.trace), engine_(engine), slots_(1) {}

// The chunks are raw storage, so the nodes' destructors must be run by hand. Removed nodes that
// were not yet freed still have their slot and are covered too.
ElementTree::~ElementTree()
{
    for (Node* node : slots_) {
        if (node)
            std::destroy_at(node);
    }
}

// --- Lifetime ---

Node* ElementTree::findAlive(NodeId id) const
{
    Node* node = find(id);
    return node && !node->removed ? node : nullptr;
}

Node& ElementTree::add(Node* parent, NodeKind kind, Name name)
{
    if (freeIds_.empty()) {
        // The next slot lies past the last chunk. Chunks are added and never moved, so a Node*
        // stays valid until its node is freed, however many nodes follow.
        if (slots_.size() / nodesInChunk == chunks_.size())
            chunks_.emplace_back(new NodeStorage[nodesInChunk]);
        freeIds_.push_back(NodeId{slots_.size()});
        slots_.emplace_back();
    }
    const std::size_t slot = raw(freeIds_.back()) & slotMask;
    Node& node = *(slots_[slot] = new (chunks_[slot / nodesInChunk][slot % nodesInChunk].bytes) Node);
    node.id = freeIds_.back();
    freeIds_.pop_back();

    // Unlike slots, serials are not reused, so they tell which of two nodes is older; setTicks()
    // relies on that.
    node.serial = serials_++;
    node.kind = kind;
    node.name = name.str();
    node.nameHash = name.hash();
    if (parent)
        attach(node, *parent);
    // A node is placed relative to its parent until setRelativeTo() names another target.
    placer.setRelativeTo(node, parent);

    // Room for the defaults below and a few more, which spares the vector from growing while the
    // node is built. A drawn input node starts with six variables.
    const std::size_t usualVariableCount = node.isDrawn() ? 10 : 4;
    node.variables.reserve(usualVariableCount);
    variableFor(node, "visible").setInteger(1);
    if (node.isInput())
        variableFor(node, "enabled").setInteger(1);
    if (node.isDrawn()) {
        static constexpr Name channels[] = {"alpha", "red", "green", "blue"};
        for (const Name& channel : channels)
            variableFor(node, channel).setReal(1);
    }
    return node;
}

// Gives None for a dead parent without a word, but reports a component as parent and an unknown
// template. The new nodes have not had their callbacks yet; start() runs those.
NodeId ElementTree::create(NodeId parent, std::string_view templateName, Name name)
{
    Node* owner = findAlive(parent);
    if (!owner)
        return NodeId::None;
    if (!owner->isElement()) {
        engine_.trace.fault("The component " + owner->path() + " cannot have a child");
        return NodeId::None;
    }

    const auto found = engine_.layouts.templates.find(templateName);
    if (found == engine_.layouts.templates.end()) {
        engine_.trace.fault("Unknown template " + inQuotes(templateName));
        return NodeId::None;
    }
    if (std::find(templatesBuilt.begin(), templatesBuilt.end(), templateName) == templatesBuilt.end())
        templatesBuilt.emplace_back(templateName);
    return engine_.builder.build(*found->second, owner, name);
}

void ElementTree::start(NodeId root)
{
    // The whole subtree gets onInit before any of it gets onPostInit. The root is looked up again
    // for the second phase, since a callback of the first may have removed it.
    for (const Phase phase : {Phase::Init, Phase::PostInit}) {
        if (Node* node = findAlive(root))
            walk(*node, phase);
    }
}

void ElementTree::init(NodeId id)
{
    if (Node* node = findAlive(id)) {
        // Set before the walk, so that a walk from further up, even one begun by these callbacks,
        // passes over this node and all below it. A second call by hand still runs the callbacks
        // again.
        node->initialisedByHand = true;
        walk(*node, Phase::Init);
    }
}

void ElementTree::postInit(NodeId id)
{
    if (Node* node = findAlive(id)) {
        node->postInitialisedByHand = true;
        walk(*node, Phase::PostInit);
    }
}

// Runs a node's own callback first, then its components and then its children. Parts that the
// callback adds are included, since the list is taken after it; parts added later in the loop are
// not. If the callback removes the node, its parts are marked as removed as well and are skipped.
void ElementTree::walk(Node& node, Phase phase)
{
    if (phase == Phase::Init) {
        engine_.builder.applyLateSettings(node);
        // Marks the call as the engine's own, so that runTemplateHandler() does not note a
        // template that merely lacks this handler.
        const OwnCallback own(*this, node.id, "onInit");
        engine_.layer().run(node.id, "onInit");
    } else {
        const OwnCallback own(*this, node.id, "onPostInit");
        engine_.layer().run(node.id, "onPostInit");
    }

    // A copy, since the callbacks may add and remove parts. Nothing is freed meanwhile.
    std::vector<Node*> parts = node.components;
    parts.insert(parts.end(), node.children.begin(), node.children.end());
    for (Node* part : parts) {
        if (!part->removed && !(phase == Phase::Init ? part->initialisedByHand : part->postInitialisedByHand))
            walk(*part, phase);
    }
}

void ElementTree::collect(const Node& node, std::vector<NodeId>& ids)
{
    ids.push_back(node.id);
    for (const Node* component : node.components)
        ids.push_back(component->id);
    for (const Node* child : node.children)
        collect(*child, ids);
}

void ElementTree::remove(NodeId id)
{
    Node* node = findAlive(id);
    if (!node)
        return;

    const std::size_t first = removed_.size();
    collect(*node, removed_);
    const std::size_t end = removed_.size();
    // The whole subtree is marked before any onDestroy runs. A callback that removes a part of it
    // again then finds nothing alive, and no node gets onDestroy twice.
    for (std::size_t index = first; index < end; ++index)
        find(removed_[index])->removed = true;

    if (node->tickingWithin > 0) {
        // The ancestors lose the count of the whole branch: one with 5 that loses a branch of 2 is
        // left with 3.
        countTicking(node->parent, -std::int64_t{node->tickingWithin});
        tickOrderStale_ = true;
    }
    detach(*node);
    if (!node->parent)
        engine_.popups.forget(id);
    else if (!node->isElement())
        placer.resized(*node);

    // Up to the end noted above, since a callback that removes other nodes appends them to
    // removed_ and runs their onDestroy itself.
    for (std::size_t index = first; index < end; ++index) {
        const OwnCallback own(*this, removed_[index], "onDestroy");
        engine_.layer().run(removed_[index], "onDestroy");
    }
}

void ElementTree::freeRemoved()
{
    if (removed_.empty())
        return;

    engine_.bus.forgetRemoved();
    // By index, since a script's destructor may remove more.
    for (std::size_t index = 0; index < removed_.size(); ++index)
        engine_.layer().release(removed_[index]);

    // First every removed node lets go of its target. The dependents left after that are all
    // survivors, and their parents are alive, since removal takes whole subtrees. In a single
    // pass, a removed dependent could be tied to a parent that was already destroyed.
    for (const NodeId id : removed_)
        placer.setRelativeTo(*find(id), nullptr);
    for (const NodeId id : removed_) {
        // Tying a survivor to its parent takes it off this list, which is what ends the loop.
        for (const auto& survivors = find(id)->dependents; !survivors.empty();)
            placer.setRelativeTo(*survivors.back(), survivors.back()->parent);
        std::destroy_at(std::exchange(slots_[raw(id) & slotMask], nullptr));
        // The slot bits stay and the part above them goes up by one, so an old id does not equal
        // the new node's. Were the mask 0xff, id 0x105 would come back as 0x205.
        freeIds_.push_back(NodeId{raw(id) + slotMask + 1});
    }
    removed_.clear();
}

// --- Look-up ---

Node* ElementTree::follow(Node& from, std::string_view path) const
{
    // A leading slash climbs to the root, and the empty name before it is then skipped. In
    // "/a/../b" the steps are the root, a, the parent of a, and b. A step can span levels, since a
    // name that matches no component is looked for among all searchable descendants. Going above
    // the root gives null.
    Node* node = &from;
    while (path.starts_with('/') && node->parent)
        node = node->parent;

    while (node && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == "..") {
            node = node->parent;
        } else if (!name.empty()) {
            Node* component = firstNamed(node->components, Name(name).hash());
            node = component ? component : descendantOf(*node, name);
        }
    }
    return node;
}

NodeKind ElementTree::kind(NodeId id) const
{
    const Node* node = find(id);
    return node ? node->kind : NodeKind::Element;
}

const std::string& ElementTree::name(NodeId id) const
{
    static const std::string none;
    const Node* node = find(id);
    return node ? node->name : none;
}

NodeId ElementTree::parent(NodeId id) const
{
    const Node* node = find(id);
    return node ? idOf(node->parent) : NodeId::None;
}

void ElementTree::setParent(NodeId id, NodeId parentId)
{
    Node* node = findAlive(id);
    Node* parent = findAlive(parentId);
    if (!node || !parent || node->parent == parent)
        return;
    // Refuses to move a root, to put a node under a component, or to put it inside its own
    // subtree, which would make a cycle.
    if (!node->parent || !parent->isElement() || parent->isWithin(*node)) {
        engine_.trace.fault(parent->path() + " cannot be the parent of " + node->path());
        return;
    }

    // Compared while node->parent is still the old one. A node that was placed by its parent
    // follows the new one; one with another target keeps it.
    if (node->relativeTo == node->parent)
        placer.setRelativeTo(*node, parent);
    if (node->tickingWithin > 0) {
        countTicking(node->parent, -std::int64_t{node->tickingWithin});
        countTicking(parent, node->tickingWithin);
        tickOrderStale_ = true;
    }
    // Uses the old parent, which attach() overwrites. The node becomes the last among its new
    // siblings.
    detach(*node);
    attach(*node, *parent);
}

NodeId ElementTree::childAt(NodeId id, std::size_t index) const
{
    const Node* node = find(id);
    return node && index < node->children.size() ? node->children[index]->id : NodeId::None;
}

NodeId ElementTree::componentAt(NodeId id, std::size_t index) const
{
    const Node* node = find(id);
    return node && index < node->components.size() ? node->components[index]->id : NodeId::None;
}

NodeId ElementTree::child(NodeId id, Name name) const
{
    const Node* node = find(id);
    return node ? idOf(childOf(*node, name)) : NodeId::None;
}

NodeId ElementTree::component(NodeId id, Name name) const
{
    const Node* node = find(id);
    return node ? idOf(firstNamed(node->components, name.hash())) : NodeId::None;
}

NodeId ElementTree::descendant(NodeId id, Name name) const
{
    const Node* node = find(id);
    return node ? idOf(descendantOf(*node, name)) : NodeId::None;
}

void ElementTree::setSearchable(NodeId id, bool searchable)
{
    if (Node* node = find(id))
        node->searchable = searchable;
}

// --- Variables ---

const Value* ElementTree::variable(NodeId id, Name name) const
{
    Node* node = find(id);
    return node ? node->find(name) : nullptr;
}

// The reference is good only until the node's next new variable, which may make the vector grow.
Value& ElementTree::variableFor(Node& node, const Name& name)
{
    Value* value = node.find(name);
    return value ? *value : addVariable(node, name);
}

Value& ElementTree::addVariable(Node& node, const Name& name)
{
    // Nodes keep only the hash of a name; its text is stored once for the whole tree.
    if (!variableNames_.contains(name.hash()))
        variableNames_.emplace(name.hash(), name.str());
    node.variables.push_back({.nameHash = name.hash()});
    return node.variables.back().value;
}

// Goes through the typed setters, so that wrote() sees the change. A value of any other kind
// leaves the variable as it is.
void ElementTree::set(Node& node, Name name, const Value& value)
{
    if (value.kind() == Value::Kind::Integer)
        setInteger(node.id, name, value.asInteger());
    else if (value.kind() == Value::Kind::Real)
        setReal(node.id, name, value.asReal());
    else if (value.kind() == Value::Kind::Text)
        setText(node.id, name, value.asText());
}

void ElementTree::setInteger(NodeId id, Name name, std::int64_t integer)
{
    if (Node* node = find(id)) {
        Value& value = variableFor(*node, name);
        value.setInteger(integer);
        wrote(*node, name, value);
    }
}

void ElementTree::setReal(NodeId id, Name name, double real)
{
    if (Node* node = find(id)) {
        // No host can place, draw or time by it: an answer at the edge of its type went unbounded on the way here.
        if (!std::isfinite(real))
            engine_.trace.fault(node->path() + " is given " + std::to_string(real) + " as " + inQuotes(name.str()));
        // A value that is not finite has been reported, but is stored all the same.
        Value& value = variableFor(*node, name);
        value.setReal(real);
        wrote(*node, name, value);
    }
}

void ElementTree::setText(NodeId id, Name name, std::string_view text)
{
    if (Node* node = find(id)) {
        // Stored before wrote() is called, because measure() reads the text back from the
        // variable.
        Value& value = variableFor(*node, name);
        value.setText(text);
        wrote(*node, name, value);
    }
}

// The variables that mean something to the engine.
void ElementTree::wrote(Node& node, const Name& name, const Value& value)
{
    const auto moveTo = [&](double& coordinate) {
        if (std::exchange(coordinate, value.asReal()) != coordinate)
            placer.moved(node);
    };

    // The labels are hashes known at compile time, so two names here that share a hash would not
    // compile.
    switch (name.hash()) {
    case Name("xOffset").hash(): moveTo(node.offset.x); break;
    case Name("yOffset").hash(): moveTo(node.offset.y); break;
    case Name("size").hash():
    case Name("multiline").hash():
    case Name("autoScale").hash(): placer.resized(node); break;
    case Name("height").hash():
        // For a text or a node that is not drawn, "height" stays a plain variable.
        if (node.isDrawn() && node.kind != NodeKind::Text) {
            node.height = value.asReal();
            placer.resized(node);
        }
        break;
    case Name("text").hash():
    case Name("noTranslate").hash():
        if (node.kind == NodeKind::Text)
            measure(node);
        break;
    case Name("animation").hash(): engine_.components.resetAnimation(node.id); break;
    default: break;
    }
}

std::string ElementTree::shownText(const Node& text) const
{
    return std::string(engine_.text.shown(text.text("text"), !text.flag("noTranslate")));
}

// Counts the lines, and the characters of the longest one. Bytes of the form 10xxxxxx continue a
// UTF-8 character and are not counted: "ab\ncdé" gives 2 lines and 3 glyphs, though its second
// line has 4 bytes. An empty text has 1 line and 0 glyphs.
void ElementTree::measure(Node& text)
{
    text.glyphCount = 0;
    text.lineCount = 1;
    std::size_t inLine = 0;
    for (const char byte : engine_.text.shown(text.text("text"), !text.flag("noTranslate"))) {
        const bool startsCharacter = (byte & 0xc0) != 0x80;
        inLine = byte == '\n' ? 0 : inLine + startsCharacter;
        text.lineCount += byte == '\n';
        text.glyphCount = std::max(text.glyphCount, inLine);
    }
    placer.resized(text);
}

// --- Geometry ---

Rect ElementTree::absoluteRect(NodeId id)
{
    Node* node = find(id);
    return node ? placer.rectOf(*node) : Rect();
}

void ElementTree::setSize(NodeId id, Size size)
{
    Node* node = find(id);
    if (!node)
        return;

    const bool isImage = node->isDrawn() && node->kind != NodeKind::Text;
    // An image's size is kept as a multiple of its imageSize: a width of 100 with an imageSize of
    // 50 is stored as 2. An imageSize of 0 counts as 1, to avoid dividing by zero.
    const double factor = isImage && placer.imageSize(*node) != 0 ? placer.imageSize(*node) : 1;
    node->width = size.width / factor;
    node->height = size.height / factor;
    // The size asked for is the final one, so an earlier scale must not be applied on top.
    node->scale = {1, 1};
    placer.resized(*node);
}

void ElementTree::setScale(NodeId id, double x, double y)
{
    if (Node* node = find(id)) {
        if (!std::isfinite(x) || !std::isfinite(y))
            engine_.trace.fault(node->path() + " is given the scale " + std::to_string(x) + ", " + std::to_string(y));
        node->scale = {x, y};
        placer.resized(*node);
    }
}

Point ElementTree::scale(NodeId id) const
{
    const Node* node = find(id);
    return node ? node->scale : Point{};
}

void ElementTree::setRelativeTo(NodeId id, NodeId target)
{
    // An unknown target becomes null, which leaves the node with no target.
    if (Node* node = find(id))
        placer.setRelativeTo(*node, find(target));
}

void ElementTree::setAnchors(NodeId id, Anchors anchors)
{
    if (Node* node = find(id)) {
        node->anchors = anchors;
        placer.moved(*node);
    }
}

void ElementTree::setTargetAnchors(NodeId id, Anchors anchors)
{
    if (Node* node = find(id)) {
        node->targetAnchors = anchors;
        placer.moved(*node);
    }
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

void ElementTree::setPositionBroadcast(NodeId id, bool on)
{
    if (Node* node = find(id))
        node->broadcastsPosition = on;
}

// Rectangles are worked out as they are read, so placing the subtree again is making each of its nodes stale.
void ElementTree::recomputeLayout(NodeId id)
{
    Node* node = find(id);
    if (!node)
        return;
    engine_.trace.add("layout", node->path());
    std::vector<Node*> pending{node};
    while (!pending.empty()) {
        Node* next = pending.back();
        pending.pop_back();
        placer.moved(*next);
        pending.insert(pending.end(), next->components.begin(), next->components.end());
        pending.insert(pending.end(), next->children.begin(), next->children.end());
    }
}

void ElementTree::setClip(NodeId id, Rect clip)
{
    if (Node* node = find(id))
        node->clip = clip;
}

void ElementTree::setLayerClip(std::string_view layer, Rect devicePixels)
{
    engine_.trace.add("clip", layer, devicePixels.x, devicePixels.y, devicePixels.width, devicePixels.height);
    engine_.stage.setLayerClip(layer, devicePixels);
}

// --- The template's handlers ---

bool ElementTree::hasTemplateHandler(NodeId id, Name name) const
{
    const Node* node = find(id);
    return node && Builder::hasHandler(*node, name);
}

Value ElementTree::runTemplateHandler(NodeId id, Name name, Arguments arguments)
{
    Node* node = find(id);
    if (!node)
        return {};
    if (!Builder::hasHandler(*node, name)) {
        // The engine's own callback may go unanswered without a note, but only once: after the
        // reset, a script that asks for the same missing handler is noted.
        if (ownCallback_ == Call{id, name.hash()})
            ownCallback_.reset();
        else
            noteUnanswered(*node, name);
        return {};
    }
    return engine_.builder.runHandler(*node, name, arguments);
}

// Notes a missing handler once for each pairing of blueprint, parent's blueprint and name, however
// many nodes share them. The note is a path from the nearest popup or template: for a node ok in a
// frame of the popup Shop, the parts grow from "/ok" to "/frame/ok", and the note reads
// "Shop/frame/ok: onTap".
void ElementTree::noteUnanswered(const Node& node, Name name)
{
    // Known ones cost no allocation, so that a frame that runs one stays free of them.
    const Noted key{node.blueprint, node.parent ? node.parent->blueprint : nullptr, name.hash()};
    if (noted_.contains(key))
        return;
    noted_.insert(key);

    std::string parts;
    const Node* part = &node;
    for (; part && headedBy(part->blueprint).empty(); part = part->parent)
        parts.insert(0, '/' + (part->blueprint ? part->blueprint->name : "(made by a script)"));
    const std::string& head = part ? headedBy(part->blueprint) : "(made by a script)";
    unanswered.insert(head + parts + ": " + name.str());
}

// The name under which a popup or template has this blueprint as its root, or empty for an inner
// one. The empty answer is kept too, so the folders are gone through once for each blueprint.
const std::string& ElementTree::headedBy(const Blueprint* blueprint)
{
    static const std::string none;
    if (!blueprint)
        return none;
    if (const auto known = heads_.find(blueprint); known != heads_.end())
        return known->second;

    std::string head;
    for (const auto* folder : {&engine_.layouts.popups, &engine_.layouts.templates}) {
        for (const auto& [name, headed] : *folder) {
            if (headed.get() == blueprint)
                head = name;
        }
    }
    return heads_.emplace(blueprint, std::move(head)).first->second;
}

void ElementTree::setTicking(NodeId id, bool ticking)
{
    if (Node* node = find(id))
        setTicks(*node, &Node::layerTicks, ticking);
}

// --- Ticks ---

void ElementTree::setTemplateTicks(Node& node)
{
    setTicks(node, &Node::templateTicks, true);
}

void ElementTree::setTicks(Node& node, bool Node::*source, bool on)
{
    const bool ticked = node.ticks();
    node.*source = on;
    // The layer and the template each have their own flag, and only a change in node.ticks() as a
    // whole matters. A removed node is left out, since its ancestors have already given up its
    // count.
    if (node.removed || node.ticks() == ticked)
        return;

    countTicking(&node, on ? 1 : -1);
    tickOrderStale_ = true;
    // Raised only by a node that is older than the serial in ticksBegan_: with 40 there, node 12
    // raises it when turned on and node 45 does not.
    latecomers_ |= on && ticksBegan_ && node.serial < *ticksBegan_;
}

// Adds the change to the node and all its ancestors, so that tickingWithin covers the node itself
// and everything below it. The change is signed and 64 bits wide, so that a decrease works on the
// unsigned count.
void ElementTree::countTicking(Node* node, std::int64_t change)
{
    for (; node; node = node->parent)
        node->tickingWithin = static_cast<std::uint32_t>(node->tickingWithin + change);
}

// Gives the kept list while nothing has changed and the roots are the same and in the same order.
// The reference is to that list, which a later call may rewrite.
const std::vector<NodeId>& ElementTree::tickOrder(const std::vector<NodeId>& roots)
{
    if (!tickOrderStale_ && roots == tickRoots_)
        return tickOrder_;

    tickRoots_ = roots;
    tickOrder_.clear();
    for (const NodeId root : roots) {
        if (const Node* node = findAlive(root); node && node->tickingWithin > 0)
            collectTicking(*node);
    }
    tickOrderStale_ = false;
    return tickOrder_;
}

// The order is the node, its components, then each child's branch. A branch whose count is 0 is
// skipped whole, so a count that is too low would silently stop nodes from ticking.
void ElementTree::collectTicking(const Node& node)
{
    if (node.ticks())
        tickOrder_.push_back(node.id);
    for (const Node* component : node.components) {
        if (component->ticks())
            tickOrder_.push_back(component->id);
    }
    for (const Node* child : node.children) {
        if (child->tickingWithin > 0)
            collectTicking(*child);
    }
}

} // namespace standin
