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
struct Node {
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

    NodeId id = NodeId::None;
    NodeKind kind = NodeKind::Element;
    std::string name;
    std::uint64_t nameHash = 0;
    const Blueprint* blueprint = nullptr;
    std::vector<Variable> variables;
    std::array<std::uint8_t, 16> lastFound{}; // by a hash's low bits: where to look first
    std::vector<std::pair<std::uint64_t, Handler>> behaviourHandlers;

    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<Node*> components;
    // The first child of each name; kept only once there are many.
    std::unique_ptr<ChildIndex> childIndex;
    bool removed = false;
    bool searchable = true;
    bool initialisedByHand = false;
    bool postInitialisedByHand = false;
    bool broadcastsPosition = false;

    // Placement. A stale node's dependents are all stale.
    Node* relativeTo = nullptr;
    std::vector<Node*> dependents;
    std::size_t indexInDependents = 0;
    Anchors anchors;
    Anchors targetAnchors;
    Point offset;
    double priority = 0;
    Rect rect;
    bool stale = true;
    bool beingPlaced = false;

    // For an image, the size when its variable "size" is 1; for a text, its box.
    std::optional<double> width;
    std::optional<double> height;
    Point scale{1, 1};
    std::size_t glyphCount = 0; // of a text's longest line
    std::size_t lineCount = 1;

    std::optional<Rect> clip;
    ShaderProgram* program = nullptr;
};

} // namespace standin
