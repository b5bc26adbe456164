/*
 * Works out the rectangles of nodes when they are asked for and keeps them until something they
 * depend on changes. A node stands against the node it is relative to, or against the screen if it
 * has none. Moving or resizing marks it and its dependents stale, and rectOf() then places the
 * stale chain from its far end back to the node. Both walks share pending_ as their stack, which
 * is empty between calls.
 */
#include "standin/engine/Placer.h"

#include "standin/engine/Trace.h"

#include <algorithm>
#include <utility>

namespace standin {

namespace {

// Of a text whose variable "size" is 1.
constexpr double fontHeight = 40;
constexpr double advanceToHeight = 0.5;

// Times the HUD scale.
constexpr double usualTextSize = 0.3;
constexpr double usualImageSize = 0.5;

// An image without a size of its own fills its element.
bool sizesItself(const Node& component)
{
    return component.kind == NodeKind::Text || (component.isDrawn() && component.width && component.height);
}

// A raw anchor of 1 lies halfway along the size, and 0 at its start.
Point anchorIn(Size size, Anchors anchors)
{
    return {size.width * raw(anchors.horizontal) / 2, size.height * raw(anchors.vertical) / 2};
}

} // namespace

double Placer::imageSize(const Node& image) const
{
    return image.real("size", usualImageSize * metrics_.hudScale);
}

TextShape Placer::shapeOf(const Node& text) const
{
    TextShape shape{.lineHeight = fontHeight * text.real("size", usualTextSize * metrics_.hudScale),
                    .columns = text.glyphCount};
    shape.advance = shape.lineHeight * advanceToHeight;
    std::size_t lines = text.lineCount;

    const double naturalWidth = shape.advance * static_cast<double>(text.glyphCount);
    // With a line height of 20 the advance is 10, so 30 glyphs are 300 wide. In a box 100 wide,
    // "multiline" gives 10 columns and 2 more lines, while "autoScale" shrinks the line height to
    // a third. With neither, the text keeps its natural width.
    if (text.width && *text.width > 0 && naturalWidth > *text.width) {
        if (text.flag("multiline")) {
            shape.columns = std::max<std::size_t>(1, static_cast<std::size_t>(*text.width / shape.advance));
            lines += (text.glyphCount - 1) / shape.columns;
        } else if (text.flag("autoScale")) {
            shape.lineHeight *= *text.width / naturalWidth;
            shape.advance = shape.lineHeight * advanceToHeight;
        }
    }
    shape.size = {shape.advance * static_cast<double>(shape.columns), shape.lineHeight * static_cast<double>(lines)};
    return shape;
}

Size Placer::sizeOf(const Node& node) const
{
    if (node.kind == NodeKind::Text)
        return shapeOf(node).size;
    if (sizesItself(node))
        return {*node.width * imageSize(node) * node.scale.x, *node.height * imageSize(node) * node.scale.y};
    if (node.width && node.height)
        return {*node.width, *node.height};

    // A component takes what it lacks from its element, and an element from its first component with a size.
    Size borrowed;
    if (!node.isElement()) {
        borrowed = node.parent ? sizeOf(*node.parent) : Size();
    } else {
        // Borrows just from components that size themselves. Any other would ask this element for
        // its size in turn, and the two calls would never end.
        const auto sized = std::find_if(node.components.begin(), node.components.end(),
                                        [](const Node* component) { return sizesItself(*component); });
        if (sized != node.components.end())
            borrowed = sizeOf(**sized);
    }
    return {node.width.value_or(borrowed.width), node.height.value_or(borrowed.height)};
}

const Rect& Placer::rectOf(Node& node)
{
    // Stops at the first node that is not stale, since its rectangle can be used as it stands.
    for (Node* next = &node; next && next->stale; next = next->relativeTo) {
        if (next->beingPlaced) {
            trace_.fault(next->path() + " is placed against itself");
            // Cuts the link that closes the circle, so that its node is placed against the screen.
            // That node is still stale, so moved() returns at once and leaves pending_ as this
            // walk needs it.
            setRelativeTo(*pending_.back(), nullptr);
            break;
        }
        next->beingPlaced = true;
        pending_.push_back(next);
    }

    // The last node pushed comes first, so each target has its rectangle before the node that
    // stands against it.
    for (; !pending_.empty(); pending_.pop_back()) {
        Node& next = *pending_.back();
        const Rect target =
            next.relativeTo ? next.relativeTo->rect : Rect{0, 0, metrics_.screenWidth, metrics_.screenHeight};
        const Size size = sizeOf(next);
        const Point onTarget = anchorIn({target.width, target.height}, next.targetAnchors);
        const Point own = anchorIn(size, next.anchors);
        // With a target at x 100 and 200 wide, a node 50 wide, both anchors halfway and an offset
        // of 10, x is 100 + 100 + 10 - 25 = 185.
        next.rect = {target.x + onTarget.x + next.offset.x - own.x, target.y + onTarget.y + next.offset.y - own.y,
                     size.width, size.height};
        next.stale = false;
        next.beingPlaced = false;
    }
    return node.rect;
}

void Placer::setRelativeTo(Node& node, Node* target)
{
    if (node.relativeTo == target)
        return;

    if (node.relativeTo) {
        std::vector<Node*>& others = node.relativeTo->dependents;
        // The last dependent takes the freed place, which avoids a search but does not keep the
        // order. Its stored index must change with it.
        others[node.indexInDependents] = others.back();
        others.back()->indexInDependents = node.indexInDependents;
        others.pop_back();
    }
    node.relativeTo = target;
    if (target) {
        node.indexInDependents = target->dependents.size();
        target->dependents.push_back(&node);
    }
    moved(node);
}

void Placer::moved(Node& node)
{
    // Dependents of a stale node are stale already, so there is nothing to pass on.
    if (node.stale)
        return;

    node.stale = true;
    pending_.push_back(&node);
    while (!pending_.empty()) {
        const Node* next = pending_.back();
        pending_.pop_back();
        for (Node* dependent : next->dependents) {
            // Marking a node as it is pushed makes the walk visit it once.
            if (!std::exchange(dependent->stale, true))
                pending_.push_back(dependent);
        }
    }
}

void Placer::resized(Node& node)
{
    moved(node);

    // An element and its components lend each other their sizes.
    Node* element = node.isElement() ? &node : node.parent;
    // An element with both sizes of its own borrows nothing, so a change in one component ends
    // there.
    if (!element || (element != &node && element->width && element->height))
        return;
    moved(*element);
    for (Node* component : element->components)
        moved(*component);
}

} // namespace standin
