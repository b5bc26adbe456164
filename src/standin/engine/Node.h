#pragma once

#include "menus/host/Tree.h"
#include "standin/engine/Common.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace menus {
class ShaderProgram;
}

namespace standin {

struct Blueprint;
struct Node;

// The first child of each name, for a node with many children. It keeps its slots side by side, so that a walk over
// thousands of entries finds each with one look into a compact table. A child whose name ends in a number also has a
// place by that number, so that a walk over "entry0", "entry1" and on reads one table in order.
class ChildIndex {
public:
    Node* find(std::uint64_t nameHash) const;
    Node* find(const Name& name) const
    {
        const std::optional<std::int64_t> number = name.number();
        if (number && *number >= 0 && static_cast<std::size_t>(*number) < numbered_.size()) {
            const Slot& slot = numbered_[static_cast<std::size_t>(*number)];
            if (slot.node && slot.nameHash == name.hash())
                return slot.node;
        }
        return find(name.hash());
    }
    // Keeps the child that is there already.
    void emplace(Node*);
    void erase(const Node&);
    std::size_t size() const { return size_; }

private:
    struct Slot {
        std::uint64_t nameHash = 0;
        Node* node = nullptr; // null for a free slot
    };

    // Where a search for the name starts.
    std::size_t home(std::uint64_t nameHash) const;
    void grow();
    void insert(std::uint64_t nameHash, Node*);

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
    // By the number that ends a child's name, the child that find(nameHash) gives, as long as both agree.
    std::vector<Slot> numbered_;
};

// An element or a component of the stand-in's tree.
struct alignas(64) Node {
    struct Variable {
        std::uint64_t nameHash = 0;
        Value value;
    };

    bool isElement() const { return kind == NodeKind::Element; }
    bool isDrawn() const
    {
        return kind == NodeKind::Sprite || kind == NodeKind::Text || kind == NodeKind::Animation ||
               kind == NodeKind::Particle;
    }
    bool isInput() const { return !isElement() && !isDrawn(); }
    bool isWithin(const Node& ancestor) const;
    // The names from the popup's root down.
    std::string path() const;

    Value* find(const Name& variable)
    {
        const std::uint64_t hash = variable.hash();
        const std::size_t guess = lastFound[hash % lastFound.size()];
        return guess < variables.size() && variables[guess].nameHash == hash ? &variables[guess].value : search(hash);
    }
    Value* search(std::uint64_t variableHash);
    const Value* find(Name variable) const { return const_cast<Node*>(this)->find(variable); }
    double real(Name variable, double whenUnwritten = 0) const;
    bool flag(Name variable) const { return real(variable) != 0; }
    const std::string& text(Name variable) const;

    // What a frame that scrolls a list reads and writes of each entry lies in the first cache line.
    NodeId id = NodeId::None;
    std::vector<Variable> variables;
    std::array<std::uint8_t, 12> lastFound{}; // by a hash's remainder: where to look first
    bool removed = false;
    // Placement. A stale node's dependents are all stale.
    bool stale = true;
    bool beingPlaced = false;
    // Whether the blueprint or a behaviour defines handlers, which spares the others a look at either.
    bool definesHandlers = false;
    Point offset;

    NodeKind kind = NodeKind::Element;
    // Whether the layer's script or installed handlers, or the template, answer "onTick".
    bool layerTicks = false;
    bool templateTicks = false;
    bool ticks() const { return layerTicks || templateTicks; }
    bool searchable = true;
    bool initialisedByHand = false;
    // Of the node, its components and its descendants, those that tick.
    std::uint32_t tickingWithin = 0;
    bool postInitialisedByHand = false;
    bool broadcastsPosition = false;
    std::vector<Node*> dependents;
    Node* parent = nullptr;
    Node* relativeTo = nullptr;
    const Blueprint* blueprint = nullptr;
    // What working out a rectangle reads, in the third and fourth lines.
    Rect rect;
    // For an image, the size when its variable "size" is 1; for a text, its box.
    std::optional<double> width;
    std::optional<double> height;
    Anchors anchors;
    Anchors targetAnchors;
    Point scale{1, 1};
    std::vector<Node*> components;

    std::uint64_t nameHash = 0;
    std::vector<std::pair<std::uint64_t, Handler>> behaviourHandlers;
    std::vector<Node*> children;
    // The first child of each name; kept only once there are many.
    std::unique_ptr<ChildIndex> childIndex;

    std::size_t indexInDependents = 0;
    double priority = 0;
    std::size_t glyphCount = 0; // of a text's longest line
    std::size_t lineCount = 1;

    std::optional<Rect> clip;
    ShaderProgram* program = nullptr;
    std::string name;
    std::uint64_t serial = 0; // counts the nodes made before it
};

} // namespace standin
