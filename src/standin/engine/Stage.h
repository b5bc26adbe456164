#pragma once

#include "standin/engine/Node.h"

#include <array>

namespace standin {

// What stands in front of what: by layer, then by popup, then by the tree, where an element's components come before
// its children and the sibling with the lower priority is in front.
class Stage {
public:
    // From the back to the front.
    static constexpr std::array<std::string_view, 10> layers{
        "Background",     "HUD",         "PopUps",   "MidPopUps", "Clipping", "ContextBar",
        "MidFrontPopUps", "FrontPopUps", "Tutorial", "Loading"};

    struct Item {
        Node* component = nullptr;
        std::size_t layer = 0;
        Rect rect;
        Rect clip; // the screen, the layer's clip and those of the component and the elements above it

        // The part of it that is not clipped away.
        Rect uncovered() const;
    };

    explicit Stage(Engine& engine) : engine_(engine) {}

    // Every component that no hidden group holds, from the back to the front.
    std::vector<Item> items();
    // Whether the node, or a component below it, can be seen on the screen.
    bool isShown(const Node&);
    static bool isShown(const Item&);

    void setLayerClip(std::string_view layer, Rect devicePixels);
    // In device pixels; absent until it is set.
    std::optional<Rect> layerClip(std::string_view layer);

private:
    std::size_t layerIndex(std::string_view layer);
    void gather(Node&, std::size_t layer, Rect clip, std::vector<Item>&);

    Engine& engine_;
    std::array<std::optional<Rect>, layers.size()> layerClips_;
};

} // namespace standin
