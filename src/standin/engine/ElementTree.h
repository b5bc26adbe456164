#pragma once

#include "standin/engine/Placer.h"

#include <set>
#include <tuple>
#include <utility>

namespace standin {

// The tree of elements: its nodes and their lifetime, look-up, variables and the initialisation walks.
class ElementTree final : public Tree {
public:
    explicit ElementTree(Engine&);
    ElementTree(const ElementTree&) = delete;
    ElementTree& operator=(const ElementTree&) = delete;
    ~ElementTree() override;

    // Null once the node is freed.
    Node* find(NodeId id) const
    {
        const std::size_t slot = raw(id) & slotMask;
        return slot < slots_.size() && slots_[slot] && slots_[slot]->id == id ? slots_[slot] : nullptr;
    }
    // Null once the node is removed.
    Node* findAlive(NodeId) const;
    // Follows names and ".." from a node, as Element::find does; a leading slash starts at the popup's root.
    Node* follow(Node& from, std::string_view path) const;

    Node& add(Node* parent, NodeKind, Name);
    void set(Node&, Name variable, const Value&);
    // Gives a new popup its onInit and then its onPostInit.
    void start(NodeId root);
    // Frees what was removed. Only for when no callback runs.
    void freeRemoved();

    // The ids of a subtree: each element, then its components, then its children.
    static void collect(const Node&, std::vector<NodeId>& ids);
    // What a text component shows.
    std::string shownText(const Node& text) const;
    const std::string& variableName(std::uint64_t hash) const { return variableNames_.at(hash); }
    std::size_t nodeCount() const { return slots_.size() - freeIds_.size() - 1; }

    NodeId create(NodeId parent, std::string_view templateName, Name) override;
    void init(NodeId) override;
    void postInit(NodeId) override;
    void remove(NodeId) override;
    bool exists(NodeId id) const override { return find(id); }
    bool isAlive(NodeId id) const override { return findAlive(id); }
    NodeKind kind(NodeId) const override;
    const std::string& name(NodeId) const override;
    NodeId parent(NodeId) const override;
    void setParent(NodeId, NodeId parent) override;
    NodeId childAt(NodeId, std::size_t index) const override;
    NodeId componentAt(NodeId, std::size_t index) const override;
    NodeId child(NodeId, Name) const override;
    NodeId component(NodeId, Name) const override;
    NodeId descendant(NodeId, Name) const override;
    void setSearchable(NodeId, bool) override;
    const Value* variable(NodeId, Name) const override;
    void setInteger(NodeId, Name, std::int64_t) override;
    void setReal(NodeId, Name, double) override;
    void setText(NodeId, Name, std::string_view) override;
    Rect absoluteRect(NodeId) override;
    void setSize(NodeId, Size) override;
    void setScale(NodeId, double x, double y) override;
    Point scale(NodeId) const override;
    void setRelativeTo(NodeId, NodeId target) override;
    void setAnchors(NodeId, Anchors) override;
    void setTargetAnchors(NodeId, Anchors) override;
    double priority(NodeId) const override;
    void setPriority(NodeId, double) override;
    void setPositionBroadcast(NodeId, bool) override;
    void recomputeLayout(NodeId) override;
    void setClip(NodeId, Rect) override;
    void setLayerClip(std::string_view layer, Rect devicePixels) override;
    bool hasTemplateHandler(NodeId, Name) const override;
    Value runTemplateHandler(NodeId, Name, Arguments) override;
    void setTicking(NodeId, bool ticking) override;

    // --- Ticks ---

    void setTemplateTicks(Node&);
    bool ticks(NodeId id) const
    {
        const Node* node = findAlive(id);
        return node && node->ticks();
    }
    // The nodes that tick under the roots, in their order: each root's subtree in turn, each element before its
    // components and then its children. Kept until a node starts or stops ticking or a subtree with ticks moves.
    const std::vector<NodeId>& tickOrder(const std::vector<NodeId>& roots);
    // Between the two, a node made before the first that starts ticking is noted as a latecomer.
    void beginTicks() { ticksBegan_ = serials_; }
    void endTicks() { ticksBegan_.reset(); }
    bool takeLatecomers() { return std::exchange(latecomers_, false); }
    // Whether the node was made before beginTicks.
    bool madeBeforeTicks(NodeId id) const
    {
        const Node* node = find(id);
        return node && ticksBegan_ && node->serial < *ticksBegan_;
    }

    Placer placer;

    // Each template that a script has built by name, in the order of the first time: the layout sweep's roads.
    std::vector<std::string> templatesBuilt;

    // --- What layout data leaves unanswered ---

    // The host's own callback under way, which it sends to every node that may answer it, so that no answer is missed
    // when the node has none.
    class OwnCallback {
    public:
        OwnCallback(ElementTree& tree, NodeId node, Name name)
            : tree_(tree), previous_(std::exchange(tree.ownCallback_, Call{node, name.hash()}))
        {}
        OwnCallback(const OwnCallback&) = delete;
        OwnCallback& operator=(const OwnCallback&) = delete;
        ~OwnCallback() { tree_.ownCallback_ = previous_; }

    private:
        ElementTree& tree_;
        std::optional<std::pair<NodeId, std::uint64_t>> previous_;
    };
    // Each handler that the layer ran on a node whose layout answers nothing, once: the template or popup, the path of
    // parts within it and the handler, as "template_entry/Badge: show".
    std::set<std::string, std::less<>> unanswered;

private:
    using Call = std::pair<NodeId, std::uint64_t>;
    void noteUnanswered(const Node&, Name);
    // The popup or template that a blueprint heads, or empty.
    const std::string& headedBy(const Blueprint*);

    // An id is a slot, with the count of the slot's earlier nodes above it.
    static constexpr std::uint64_t slotMask = 0xffffffff;

    enum class Phase { Init, PostInit };

    void walk(Node&, Phase);
    void setTicks(Node&, bool Node::*source, bool on);
    // Adds to the count of ticking nodes of the node and those above it.
    static void countTicking(Node*, std::int64_t change);
    void collectTicking(const Node&);
    Value& variableFor(Node&, const Name&);
    Value& addVariable(Node&, const Name&);
    void wrote(Node&, const Name&, const Value&);
    void measure(Node& text);

    Engine& engine_;
    // Nodes live side by side in chunks, a slot's node always at the same place, so that the entries of a long list
    // share cache lines and making one costs no allocation.
    static constexpr std::size_t nodesInChunk = 256;
    struct alignas(Node) NodeStorage {
        std::byte bytes[sizeof(Node)];
    };
    std::vector<std::unique_ptr<NodeStorage[]>> chunks_;
    std::vector<Node*> slots_; // null while free; the first stays so, for NodeId::None
    std::vector<NodeId> freeIds_;
    std::vector<NodeId> removed_;
    std::unordered_map<std::uint64_t, std::string> variableNames_;

    std::uint64_t serials_ = 0;
    std::vector<NodeId> tickOrder_;
    std::vector<NodeId> tickRoots_; // those of tickOrder_
    bool tickOrderStale_ = true;
    std::optional<std::uint64_t> ticksBegan_;
    bool latecomers_ = false;
    std::optional<Call> ownCallback_;
    std::unordered_map<const Blueprint*, std::string> heads_;
    using Noted = std::tuple<const Blueprint*, const Blueprint*, std::uint64_t>; // the node's, its parent's, the name
    std::set<Noted> noted_;
};

} // namespace standin
