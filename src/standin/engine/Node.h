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
// thousands of entries finds each with one look into a compact table.
class ChildIndex {
public:
    Node* find(std::uint64_t nameHash) const;
    // Keeps the child that is there already.
    void emplace(std::uint64_t nameHash, Node*);
    void erase(std::uint64_t nameHash);
    std::size_t size() const { return size_; }

private:
    struct Slot {
        std::uint64_t nameHash = 0;
        Node* node = nullptr; // null for a free slot
    };

    // Where a search for the name starts.
    std::size_t home(std::uint64_t nameHash) const;
    void grow();

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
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

    // What a frame that scrolls a list reads and writes of each entry lies in the first two cache lines.
    NodeId id = NodeId::None;
    std::vector<Variable> variables;
    std::array<std::uint8_t, 16> lastFound{}; // by a hash's low bits: where to look first
    NodeKind kind = NodeKind::Element;
    bool removed = false;
    // Placement. A stale node's dependents are all stale.
    bool stale = true;
    bool beingPlaced = false;
    // Whether the layer's script or installed handlers, or the template, answer "onTick".
    bool layerTicks = false;
    bool templateTicks = false;
    bool ticks() const { return layerTicks || templateTicks; }

    std::vector<Node*> dependents;
    Point offset;
    Node* parent = nullptr;
    Node* relativeTo = nullptr;
    // Of the node, its components and its descendants, those that tick.
    std::uint32_t tickingWithin = 0;
    bool searchable = true;
    bool initialisedByHand = false;
    bool postInitialisedByHand = false;
    bool broadcastsPosition = false;
    Rect rect;

    std::uint64_t nameHash = 0;
    const Blueprint* blueprint = nullptr;
    std::vector<std::pair<std::uint64_t, Handler>> behaviourHandlers;
    std::vector<Node*> children;
    std::vector<Node*> components;
    // The first child of each name; kept only once there are many.
    std::unique_ptr<ChildIndex> childIndex;

    std::size_t indexInDependents = 0;
    Anchors anchors;
    Anchors targetAnchors;
    double priority = 0;

    // For an image, the size when its variable "size" is 1; for a text, its box.
    std::optional<double> width;
    std::optional<double> height;
    Point scale{1, 1};
    std::size_t glyphCount = 0; // of a text's longest line
    std::size_t lineCount = 1;

    std::optional<Rect> clip;
    ShaderProgram* program = nullptr;
    std::string name;
    std::uint64_t serial = 0; // counts the nodes made before it
};

} // namespace standin
