/*
 * Flattens the trees of all open popups into one list of components, ordered from back to front,
 * each with its rectangle and the clip that applies to it. gather() walks a tree and hands the
 * layer and the clip down by value, so a change made by a node reaches only what is below it.
 * items() then sorts by layer, and isShown() asks that list what is visible. The list is built
 * anew for every question.
 */
#include "standin/engine/Stage.h"

#include "standin/engine/Engine.h"

#include <algorithm>

namespace standin {

namespace {

// Rectangles that do not meet give a size of 0, never a negative one: spans 0 to 10 and 20 to 25
// give x 20 and width max(0, 10 - 20) = 0.
Rect intersection(const Rect& first, const Rect& second)
{
    const double x = std::max(first.x, second.x);
    const double y = std::max(first.y, second.y);
    return {x, y, std::max(0.0, std::min(first.right(), second.right()) - x),
            std::max(0.0, std::min(first.bottom(), second.bottom()) - y)};
}

std::vector<Node*> backToFront(std::vector<Node*> siblings)
{
    // Priorities 1, 5, 3 become 5, 3, 1, so the lowest is drawn last. The sort is stable, so of
    // equal siblings the later one is in front.
    std::stable_sort(siblings.begin(), siblings.end(),
                     [](const Node* left, const Node* right) { return left->priority > right->priority; });
    return siblings;
}

} // namespace

Rect Stage::Item::uncovered() const
{
    return intersection(rect, clip);
}

std::vector<Stage::Item> Stage::items()
{
    const Rect screen{0, 0, engine_.metrics.screenWidth, engine_.metrics.screenHeight};
    std::vector<Item> all;
    for (const NodeId root : engine_.popups.roots())
        gather(*engine_.tree.find(root), layerIndex("PopUps"), screen, all);
    // The sort must be stable: within a layer it keeps the order of popups and tree that gather()
    // produced.
    std::stable_sort(all.begin(), all.end(),
                     [](const Item& left, const Item& right) { return left.layer < right.layer; });
    return all;
}

void Stage::gather(Node& node, std::size_t layer, Rect clip, std::vector<Item>& items)
{
    // Only a hidden group drops its whole subtree. Another invisible node stays in the list, and
    // isShown() rules it out.
    if (node.blueprint->group && !node.flag("visible"))
        return;
    if (const std::string& own = node.text("layer"); !own.empty())
        layer = layerIndex(own);
    if (node.clip)
        clip = intersection(clip, *node.clip);

    if (node.isElement()) {
        // Layout data may have an element, a scrolling list say, hide whatever of its own lies outside its box.
        if (node.flag("clipsContents"))
            clip = intersection(clip, engine_.tree.placer.rectOf(node));
        for (Node* component : backToFront(node.components))
            gather(*component, layer, clip, items);
        for (Node* child : backToFront(node.children))
            gather(*child, layer, clip, items);
        return;
    }

    // The layer's clip is applied only here, where the component's final layer is known; applied
    // higher up, it would also cut descendants that name another layer. It is in device pixels, so
    // at a scale of 2 a width of 200 becomes 100.
    if (const std::optional<Rect>& pixels = layerClips_[layer]) {
        const Point scale{engine_.metrics.deviceScaleX, engine_.metrics.deviceScaleY};
        clip = intersection(
            clip, {pixels->x / scale.x, pixels->y / scale.y, pixels->width / scale.x, pixels->height / scale.y});
    }
    items.push_back({&node, layer, engine_.tree.placer.rectOf(node), clip});
}

bool Stage::isShown(const Item& item)
{
    const Node& component = *item.component;
    const Rect seen = item.uncovered();
    return component.isDrawn() && component.flag("visible") && component.real("alpha") > 0 && seen.width > 0 &&
           seen.height > 0;
}

bool Stage::isShown(const Node& node)
{
    // Starting from the whole list lets hidden groups and clips above the node count too. Being
    // covered by something in front does not.
    const std::vector<Item> all = items();
    return std::any_of(all.begin(), all.end(),
                       [&](const Item& item) { return item.component->isWithin(node) && isShown(item); });
}

void Stage::setLayerClip(std::string_view layer, Rect devicePixels)
{
    layerClips_[layerIndex(layer)] = devicePixels;
}

std::optional<Rect> Stage::layerClip(std::string_view layer)
{
    return layerClips_[layerIndex(layer)];
}

std::size_t Stage::layerIndex(std::string_view layer)
{
    const auto found = std::find(layers.begin(), layers.end(), layer);
    if (found != layers.end())
        return static_cast<std::size_t>(found - layers.begin());
    // An unknown name is reported and then counts as the backmost layer, which keeps the index
    // valid for layerClips_.
    engine_.trace.fault("Unknown layer " + inQuotes(layer));
    return 0;
}

} // namespace standin
