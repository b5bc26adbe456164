/*
 * Keeps the moving state of swipes, zooms and animations by node id and drives it over time.
 * Finger input arrives through grab, drag, pinch and letGo, which mark or move states; advance
 * then turns drags into speed, lets released swipes coast and reports finished animations. States
 * are made by stateOf alone, on behalf of the setters, so a component that was never set up is not
 * heard, and the readers answer with defaults for it. Scrolling and zooming by script leave a line
 * in the trace when they change something, while finger moves leave none.
 */
#include "standin/engine/LiveComponents.h"

#include "menus/script/Easing.h"
#include "standin/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace standin {

namespace {

// The rates, per second, at which momentum dies down and an overshoot springs back.
constexpr double friction = 5;
// Both rates work as exponents: within 0.2 seconds momentum falls to exp(-1), about 37 percent,
// and an overshoot to exp(-3), about 5 percent.
constexpr double spring = 15;

// A swipe rests once it is slower, in units a second, and nearer to its bounds than this.
constexpr double restingSpeed = 5;
constexpr double restingDistance = 0.5;

// Beyond its bounds, content follows the finger only partly.
constexpr double overshootGive = 0.5;

// Offsets run from 0 at the start down to minus the size. With a size of 300, 20 becomes 0, -350
// becomes -300 and -100 stays. The size must not be negative, or the bounds would cross.
double withinBounds(const Node& swipe, double offset, Name size = "scrollSize")
{
    return clampTo(offset, -swipe.real(size), 0);
}

// A two-way swipe keeps its sideways offset in along and its vertical one in across. Any other
// swipe uses along only, whichever way it runs.
bool isTwoWay(const Node& swipe)
{
    return swipe.real("direction") == raw(SwipeDirection::Both);
}

} // namespace

// Makes the state on first use, and gives null if the node is gone or of another kind. Don't hold
// the pointer across advance, which erases the states of nodes that no longer exist.
LiveComponents::State* LiveComponents::stateOf(NodeId id, NodeKind kind)
{
    const Node* node = engine_.tree.find(id);
    return node && node->kind == kind ? &states_[id] : nullptr;
}

// A component hears a finger that is on its element, unless something foreign covers the place. An element without an
// area, such as a list that its rows hang from, is heard through what lies within it.
bool LiveComponents::hears(const Node& component, const State& state, Point point, const std::vector<Node*>& hits)
{
    Node* element = engine_.tree.findAlive(state.listensTo);
    if (!element || !component.flag("enabled"))
        return false;
    const Rect area = engine_.tree.placer.rectOf(*element);
    if (!area.contains(point) && area.width > 0 && area.height > 0)
        return false;

    // A disabled Touch on the same element silences the component too; an element without a Touch
    // is no obstacle.
    const Node* touch = engine_.tree.find(engine_.tree.component(element->id, "Touch"));
    if (touch && !touch->flag("enabled"))
        return false;
    return std::any_of(hits.begin(), hits.end(), [&](const Node* hit) { return hit->isWithin(*element); });
}

// Takes hold of each swipe that hears the finger, not just the first, so nested ones can move
// together.
void LiveComponents::grab(Point point, const std::vector<Node*>& hits)
{
    for (auto& [id, state] : states_) {
        const Node* swipe = engine_.tree.findAlive(id);
        if (!swipe || swipe->kind != NodeKind::Swipe || swipe->real("mode") == raw(SwipeMode::Disabled) ||
            !hears(*swipe, state, point, hits))
            continue;
        // Clearing the speed stops coasting content under the finger. The coasting mark may stay
        // set, because scroll looks at held first.
        state.held = true;
        state.along.velocity = 0;
        state.across.velocity = 0;
    }
}

void LiveComponents::drag(Point step)
{
    for (auto& [id, state] : states_) {
        const Node* swipe = engine_.tree.findAlive(id);
        if (!swipe || !state.held || swipe->real("mode") == raw(SwipeMode::Disabled))
            continue;
        // The bound is taken from the offset before the move. From offset 0, a step of 10 counts
        // in full and gives 10; the next 10 starts outside the bounds and gives only 15. The full
        // distance is still added to draggedThisFrame, so the speed follows the finger and not the
        // slowed content.
        const auto move = [](Axis& axis, double bound, double distance) {
            axis.offset += bound == axis.offset ? distance : distance * overshootGive;
            axis.draggedThisFrame += distance;
        };
        const bool vertical = swipe->real("direction") == raw(SwipeDirection::Vertical);
        move(state.along, withinBounds(*swipe, state.along.offset), vertical ? step.y : step.x);
        if (isTwoWay(*swipe))
            move(state.across, withinBounds(*swipe, state.across.offset, "scrollSizeY"), step.y);
    }
}

// Only swipes that were held start to coast, at the speed that the last advance measured; one that
// was already coasting goes on.
void LiveComponents::letGo()
{
    for (auto& [id, state] : states_)
        state.coasting |= std::exchange(state.held, false);
}

void LiveComponents::pinch(Point point, const std::vector<Node*>& hits, double factor)
{
    for (auto& [id, state] : states_) {
        const Node* zoom = engine_.tree.findAlive(id);
        if (zoom && zoom->kind == NodeKind::Zoom && hears(*zoom, state, point, hits)) {
            // Factors multiply up: a zoom of 1.5 pinched by 2 gives 3, or 2.5 if maxZoom is 2.5.
            // Without the two variables the range is 0 to infinity.
            state.zoom = clampTo(state.zoom * factor, zoom->real("minZoom", 0), zoom->real("maxZoom", HUGE_VAL));
            state.zoomPoint = point;
        }
    }
}

// Moves one axis on by the time given and tells whether it still moves.
bool LiveComponents::coast(const Node& swipe, Axis& axis, Name size, double seconds)
{
    // Drag distance that no advance has measured before the release is dropped, so it can't leak
    // into the next drag's speed.
    axis.draggedThisFrame = 0;
    const double kept = std::exp(-friction * seconds);
    // This is the exact distance covered while speed decays, so the path doesn't depend on the
    // frame rate. At 500 units a second, 0.1 seconds keeps about 0.607 of the speed and moves the
    // content by 500 * 0.393 / 5, about 39 units.
    axis.offset += axis.velocity * (1 - kept) / friction;
    axis.velocity *= kept;

    const double bound = withinBounds(swipe, axis.offset, size);
    // Past a bound the momentum ends at once and only the spring acts: an overshoot of 20 shrinks
    // to about 4.5 in 0.1 seconds.
    if (bound != axis.offset) {
        axis.velocity = 0;
        axis.offset = interpolate(bound, axis.offset, std::exp(-spring * seconds));
    }
    // The spring alone would approach the bound without quite reaching it, so the last bit is
    // closed in one go. Within the bounds the distance is 0 and only the speed decides.
    if (std::abs(axis.velocity) < restingSpeed && std::abs(axis.offset - bound) < restingDistance) {
        axis.offset = bound;
        axis.velocity = 0;
        return false;
    }
    return true;
}

void LiveComponents::scroll(const Node& swipe, State& state, double seconds)
{
    // The speed is that of the latest frame alone: 8 units in 0.016 seconds give 500 a second, and
    // a finger that pauses before it lifts gives 0. With no time passed the distance is kept for
    // the next call, which also avoids a division by zero.
    if (state.held && seconds > 0) {
        state.along.velocity = std::exchange(state.along.draggedThisFrame, 0) / seconds;
        state.across.velocity = std::exchange(state.across.draggedThisFrame, 0) / seconds;
    }
    if (state.held || !state.coasting)
        return;

    bool moving = coast(swipe, state.along, "scrollSize", seconds);
    // The call stands before the or, so that the across axis is moved even when along is still
    // moving.
    if (isTwoWay(swipe))
        moving = coast(swipe, state.across, "scrollSizeY", seconds) || moving;
    state.coasting = moving;
}

void LiveComponents::advance(double seconds)
{
    // This must come first, because the loop below uses each node without checking that it is
    // there.
    std::erase_if(states_, [&](const auto& entry) { return !engine_.tree.exists(entry.first); });

    finished_.clear();
    for (auto& [id, state] : states_) {
        scroll(*engine_.tree.find(id), state, seconds);
        // The countdown is cleared as it ends, so each reset brings one message at most. A
        // duration of 1 in steps of 0.4 leaves 0.6, 0.2 and then -0.2, and so ends on the third.
        if (state.animationLeft && (*state.animationLeft -= seconds) <= 0) {
            state.animationLeft.reset();
            finished_.push_back(id);
        }
    }
    // Messages go out after the loop over the states, since what they set off may add states. The
    // engine settles after each, before the next animation reports.
    for (const NodeId animation : finished_) {
        engine_.bus.send(animation, msg::MsgAnimationFinished{});
        engine_.settle();
    }
}

namespace {

// The cast is unchecked, so every program passed in here must be a RecordedProgram.
std::string_view nameOf(const ShaderProgram* program)
{
    return program ? std::string_view(static_cast<const RecordedProgram*>(program)->name) : "none";
}

} // namespace

void LiveComponents::attachProgram(NodeId id, ShaderProgram* program)
{
    if (Node* node = engine_.tree.find(id); node && node->isDrawn() && node->program != program) {
        engine_.trace.add("program", node->path(), nameOf(program));
        node->program = program;
    }
}

void LiveComponents::setTouchInput(bool on)
{
    if (touchInput_ != on)
        engine_.trace.add("touches", on ? "on" : "off");
    touchInput_ = on;
}

void LiveComponents::listenToTouches(NodeId id, NodeId element)
{
    // Any kind but Zoom is asked for as a Swipe, and stateOf then refuses it if it isn't one.
    if (State* state = stateOf(id, engine_.tree.kind(id) == NodeKind::Zoom ? NodeKind::Zoom : NodeKind::Swipe))
        state->listensTo = element;
}

void LiveComponents::setScrollSize(NodeId id, double size)
{
    if (State* state = stateOf(id, NodeKind::Swipe)) {
        // The size is kept in the node's own variable, where withinBounds reads it on each move.
        engine_.tree.setReal(id, "scrollSize", size);
        // Content that has shrunk beneath the offset springs back.
        state->coasting |= state->along.offset < -size;
    }
}

void LiveComponents::setScrollArea(NodeId id, Size size)
{
    if (State* state = stateOf(id, NodeKind::Swipe)) {
        engine_.tree.setReal(id, "scrollSize", size.width);
        engine_.tree.setReal(id, "scrollSizeY", size.height);
        // The mark makes the next advance spring the content back: an offset of -250 with a new
        // width of 200 returns to -200.
        state->coasting |= state->along.offset < -size.width || state->across.offset < -size.height;
    }
}

Point LiveComponents::scrollPosition(NodeId id) const
{
    const auto found = states_.find(id);
    return found != states_.end() ? Point{found->second.along.offset, found->second.across.offset} : Point{};
}

void LiveComponents::setScrollPosition(NodeId id, Point offsets)
{
    if (State* state = stateOf(id, NodeKind::Swipe)) {
        if (state->along.offset != offsets.x || state->across.offset != offsets.y)
            engine_.trace.add("scroll", engine_.tree.find(id)->path(), offsets.x, offsets.y);
        // A fresh axis also drops speed and drag distance. The offset isn't clamped, and a finger
        // that holds the swipe keeps hold of it.
        state->along = {.offset = offsets.x};
        state->across = {.offset = offsets.y};
        state->coasting = false;
    }
}

double LiveComponents::scrollOffset(NodeId id) const
{
    const auto found = states_.find(id);
    return found != states_.end() ? found->second.along.offset : 0;
}

void LiveComponents::setScrollOffset(NodeId id, double offset)
{
    if (State* state = stateOf(id, NodeKind::Swipe); state && state->along.offset != offset)
        engine_.trace.add("scroll", engine_.tree.find(id)->path(), offset);
    // This moves along only; the across axis of a two-way swipe stays where it is.
    scrollAsHost(id, offset);
}

void LiveComponents::scrollAsHost(NodeId id, double offset)
{
    if (State* state = stateOf(id, NodeKind::Swipe)) {
        state->along = {.offset = offset};
        state->coasting = false;
    }
}

double LiveComponents::zoom(NodeId id) const
{
    const auto found = states_.find(id);
    return found != states_.end() ? found->second.zoom : 1;
}

void LiveComponents::setZoom(NodeId id, double factor)
{
    if (State* state = stateOf(id, NodeKind::Zoom)) {
        if (state->zoom != factor)
            engine_.trace.add("zoom", engine_.tree.find(id)->path(), factor);
        // The factor is taken as given; only pinch applies minZoom and maxZoom.
        state->zoom = factor;
    }
}

// An empty result means that the name is no live state of this kind of node. A swipe without a
// state yet still answers, with 0, and a zoom with 1.
std::optional<double> LiveComponents::stateAsVariable(NodeId id, std::string_view name) const
{
    const NodeKind kind = engine_.tree.kind(id);
    if (kind == NodeKind::Swipe && name == "scrollOffset")
        return scrollOffset(id);
    if (kind == NodeKind::Swipe && name == "scrollOffsetY")
        return scrollPosition(id).y;
    if (kind == NodeKind::Zoom && name == "zoom")
        return zoom(id);
    return std::nullopt;
}

Point LiveComponents::zoomPoint(NodeId id) const
{
    const auto found = states_.find(id);
    return found != states_.end() ? found->second.zoomPoint : Point{};
}

void LiveComponents::remapLayer(NodeId id, std::string_view layer, std::string_view image)
{
    State* state = stateOf(id, NodeKind::Animation);
    if (!state)
        return;
    // A layer that is new here starts out empty, so remapping it to an empty image adds no trace
    // line, yet it counts as remapped from then on.
    std::string& shown = state->layers[std::string(layer)];
    if (shown != image)
        engine_.trace.add("remap", engine_.tree.find(id)->path(), layer, image);
    shown = image;
}

std::optional<std::string> LiveComponents::remappedLayer(NodeId id, std::string_view layer) const
{
    const auto state = states_.find(id);
    if (state == states_.end() || !state->second.layers.contains(layer))
        return std::nullopt;
    return state->second.layers.find(layer)->second;
}

void LiveComponents::resetAnimation(NodeId id)
{
    if (State* state = stateOf(id, NodeKind::Animation)) {
        engine_.trace.add("animation", engine_.tree.find(id)->path(), "reset");
        // Starts the countdown that advance runs down, afresh even if one is under way; without a
        // duration it lasts 1 second.
        state->animationLeft = engine_.tree.find(id)->real("duration", 1);
    }
}

void LiveComponents::setLayerProgram(NodeId id, std::string_view layer, ShaderProgram* program)
{
    State* state = stateOf(id, NodeKind::Animation);
    if (!state)
        return;
    // The bare pointer is kept until it is replaced or the node's state goes, so the program must
    // live that long. Null detaches.
    ShaderProgram*& attached = state->layerPrograms[std::string(layer)];
    if (attached != program)
        engine_.trace.add("program", engine_.tree.find(id)->path(), "layer", layer, nameOf(program));
    attached = program;
}

ShaderProgram* LiveComponents::layerProgram(NodeId id, std::string_view layer) const
{
    const auto state = states_.find(id);
    if (state == states_.end())
        return nullptr;
    const auto found = state->second.layerPrograms.find(layer);
    return found != state->second.layerPrograms.end() ? found->second : nullptr;
}

Point LiveComponents::layerPosition(NodeId id, std::string_view layer) const
{
    const Node* node = engine_.tree.find(id);
    if (!node)
        return {};
    // Positions are plain variables of the node: the layer door reads door.x and door.y.
    const std::string name(layer);
    return {node->real(name + ".x"), node->real(name + ".y")};
}

void LiveComponents::defineLayers(std::string_view file, std::map<std::string, Rect, std::less<>> layers)
{
    // Replaces all layers known for the file instead of merging them.
    fileLayers_[std::string(file)] = std::move(layers);
}

std::optional<Rect> LiveComponents::layerRect(NodeId id, std::string_view layer) const
{
    const Node* node = engine_.tree.find(id);
    if (!node)
        return std::nullopt;
    // The animationName text must equal the name given to defineLayers exactly. An unknown node,
    // file or layer gives no rectangle.
    const auto file = fileLayers_.find(node->text("animationName"));
    if (file == fileLayers_.end())
        return std::nullopt;
    const auto found = file->second.find(layer);
    if (found == file->second.end())
        return std::nullopt;
    return found->second;
}

void LiveComponents::setAnimationTime(NodeId id, double seconds)
{
    if (State* state = stateOf(id, NodeKind::Animation)) {
        engine_.trace.add("animation", engine_.tree.find(id)->path(), "at", seconds);
        // This time is separate from the countdown to the finish, which it neither starts nor
        // shortens.
        state->animationTime = seconds;
    }
}

std::optional<double> LiveComponents::animationTime(NodeId id) const
{
    const auto state = states_.find(id);
    return state != states_.end() ? state->second.animationTime : std::nullopt;
}

double LiveComponents::nodeRotation(NodeId id, std::string_view name) const
{
    const Node* node = engine_.tree.find(id);
    return node ? node->real(std::string(name) + ".rotation") : 0;
}

} // namespace standin
