/*
 * Follows one finger from press to release, and turns it and the keyboard into callbacks on touch
 * components and messages on the bus. A press captures the components under the point, and later
 * moves and the release go to those, wherever the finger is by then. Each callback is followed by
 * a settle, which can free nodes, so captures are held as ids and looked up again before each use.
 * A press or pinch first ends a touch that is still under way.
 */
#include "standin/engine/Input.h"

#include "standin/engine/Engine.h"

#include <algorithm>
#include <utility>

namespace standin {

namespace {

bool takesTouches(const Node& node)
{
    return node.kind == NodeKind::Touch && node.flag("enabled");
}

} // namespace

std::vector<Node*> Input::hitTest(Point point)
{
    return hitTest(point, engine_.stage.items());
}

std::vector<Node*> Input::hitTest(Point point, const std::vector<Stage::Item>& items)
{
    std::vector<Node*> hits;
    if (!engine_.components.takesTouches())
        return hits;
    // Walks from the last item, which is the front one, to the back. The first component without
    // "passthrough" ends the walk and so hides those behind it.
    for (auto item = items.rbegin(); item != items.rend() && !engine_.dialogs.isOpen(); ++item) {
        if (!takesTouches(*item->component) || !item->uncovered().contains(point))
            continue;
        hits.push_back(item->component);
        if (!item->component->flag("passthrough"))
            break;
    }
    return hits;
}

std::optional<Point> Input::reach(const Node& node)
{
    // A disabled touch component counts here too, so a node that has one does not fall back to
    // those below it.
    const bool hasOwn = std::any_of(node.components.begin(), node.components.end(),
                                    [](const Node* component) { return component->kind == NodeKind::Touch; });
    const std::vector<Stage::Item> items = engine_.stage.items();
    for (const Stage::Item& item : items) {
        if (!takesTouches(*item.component) ||
            !(hasOwn ? item.component->parent == &node : item.component->isWithin(node)))
            continue;

        // The middle first; something may cover it and leave an edge free.
        const Rect area = item.uncovered();
        // Tries nine points, a row at a time. An area that starts at 20 and is 100 wide is tried
        // at 70, 25 and 115 across.
        for (const double down : {0.5, 0.05, 0.95}) {
            for (const double across : {0.5, 0.05, 0.95}) {
                const Point point{area.x + area.width * across, area.y + area.height * down};
                const std::vector<Node*> hits = hitTest(point, items);
                if (std::find(hits.begin(), hits.end(), item.component) != hits.end())
                    return point;
            }
        }
    }
    return std::nullopt;
}

void Input::send(NodeId touch, Name callback, Point step)
{
    // The callback of a component captured earlier may have removed this one.
    if (!engine_.tree.isAlive(touch))
        return;

    const Rect rect = engine_.tree.absoluteRect(touch);
    const ElementTree::OwnCallback own(engine_.tree, touch, callback);
    // The relative position is from the component's corner: a finger at (120, 50) over a rect at
    // (100, 40) gives (20, 10).
    engine_.layer().run(
        touch, callback,
        Touch{.position = *finger_, .relative = {finger_->x - rect.x, finger_->y - rect.y}, .step = step});
    engine_.settle();
}

void Input::press(Point point)
{
    release();
    finger_ = point;

    const std::vector<Node*> hits = hitTest(point);
    engine_.components.grab(point, hits);
    // The pointers in hits are good only until the first send, which may free nodes.
    for (const Node* hit : hits)
        captured_.push_back(hit->id);
    for (const NodeId touch : captured_)
        send(touch, "onTouchDown");
}

void Input::moveTo(Point point)
{
    if (!finger_)
        return;

    // Must be worked out before the finger moves on, or the step would be zero.
    const Point step{point.x - finger_->x, point.y - finger_->y};
    finger_ = point;
    engine_.components.drag(step);
    for (const NodeId touch : captured_)
        send(touch, "onTouchDrag", step);
}

void Input::release()
{
    if (!finger_)
        return;

    engine_.components.letGo();
    for (const NodeId touch : std::exchange(captured_, {})) {
        // Fetched anew for each touch, since the callback before may have changed what is on the
        // stage or what covers it.
        const std::vector<Stage::Item> items = engine_.stage.items();
        const bool endsOnIt = std::any_of(items.begin(), items.end(), [&](const Stage::Item& item) {
            return item.component->id == touch && takesTouches(*item.component) && item.uncovered().contains(*finger_);
        });
        send(touch, endsOnIt ? Name("onTouchUp") : Name("onTouchRelease"));
    }
    // Comes last, because the test above and send both read the finger's position.
    finger_.reset();
}

void Input::tap(Point point)
{
    press(point);
    release();
}

void Input::pinch(Point point, double factor)
{
    release();
    engine_.components.pinch(point, hitTest(point), factor);
    engine_.settle();
}

void Input::pressKey(Key key, Modifier modifier)
{
    if (engine_.dialogs.isOpen())
        return;

    // A key that is mapped to a bar button acts as a tap on it, unless the key's own message covers, uncovers or
    // replaces the button.
    const NodeId mapped = engine_.contexts.buttonOfKey(key);
    // Looks the button up on each call, as the key's message may free it in between.
    const auto pointOnButton = [&] {
        const Node* button = engine_.tree.findAlive(mapped);
        return button ? reach(*button) : std::nullopt;
    };
    const bool wasInReach = pointOnButton().has_value();

    engine_.post(msg::MsgKeyDown{key, modifier});
    if (const std::optional<Point> onButton = pointOnButton(); onButton && wasInReach)
        tap(*onButton);
    // Sent even if the key's message or the tap has opened a dialog.
    engine_.post(msg::MsgKeyUp{key, modifier});
}

void Input::type(std::string_view text)
{
    for (const char32_t character : decodeUtf8(text)) {
        // Asked for each character, since the message for one may open a dialog that keeps the
        // following ones out.
        if (!engine_.dialogs.isOpen())
            engine_.post(msg::MsgKeyChar{character});
    }
}

} // namespace standin
