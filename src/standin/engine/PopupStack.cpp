/*
 * Keeps the order of the roots that are up, while the tree owns the nodes themselves. A push
 * builds a layout, records its root and only then starts it. Removal goes the other way round: the
 * code here asks the tree to remove a root, and the entry goes when the tree calls back into
 * forget().
 */
#include "standin/engine/PopupStack.h"

#include "standin/engine/Engine.h"

#include <algorithm>

namespace standin {

NodeId PopupStack::push(std::string_view name)
{
    const auto found = engine_.layouts.popups.find(name);
    if (found == engine_.layouts.popups.end()) {
        engine_.trace.fault("Unknown popup " + inQuotes(name));
        return NodeId::None;
    }

    engine_.trace.add("push", name);
    // The root is on the stack before it starts, so whatever runs at the start already finds it as
    // the top popup.
    const NodeId root = engine_.builder.build(*found->second, nullptr, name);
    roots_.push_back(root);
    engine_.tree.start(root);
    return root;
}

void PopupStack::forget(NodeId root)
{
    // The trace line needs the root's name, so the tree must still know the node at this call.
    if (std::erase(roots_, root) > 0)
        engine_.trace.add("remove", engine_.tree.name(root));
}

void PopupStack::clear(NodeId kept)
{
    // The target size is worked out anew on each pass, 1 while the kept root is up and otherwise
    // 0. With roots A, B and kept K on top, B goes first, then A, and K stays.
    while (roots_.size() > (std::find(roots_.begin(), roots_.end(), kept) != roots_.end() ? 1u : 0u)) {
        const NodeId top = roots_.back() == kept ? roots_[roots_.size() - 2] : roots_.back();
        engine_.tree.remove(top);
    }
}

void PopupStack::raise(NodeId root)
{
    // A root that is not up is ignored, not added.
    if (std::erase(roots_, root) > 0)
        roots_.push_back(root);
}

void PopupStack::closeTop()
{
    // The request is traced even when only the screen's root is left and nothing closes.
    engine_.trace.add("close", topName());
    if (roots_.size() <= 1)
        return;

    const NodeId top = roots_.back();
    // A popup with a "queuePop" handler is not removed here; the handler takes over the closing.
    if (engine_.layer().hasHandler(top, "queuePop"))
        engine_.layer().run(top, "queuePop");
    else
        engine_.tree.remove(top);
}

void PopupStack::removeTop()
{
    if (roots_.size() > 1)
        engine_.tree.remove(roots_.back());
}

std::string_view PopupStack::topName() const
{
    return engine_.tree.name(fromTop(0));
}

NodeId PopupStack::fromTop(std::size_t depth) const
{
    // With three roots, depth 0 gives index 2 and depth 2 gives index 0, the screen's root. The
    // test comes first because the unsigned subtraction would wrap for a greater depth.
    return depth < roots_.size() ? roots_[roots_.size() - 1 - depth] : NodeId::None;
}

} // namespace standin
