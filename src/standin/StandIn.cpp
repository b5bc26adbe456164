/*
 * Joins a world, an engine, a backend and the menu layer into one running host and plays the
 * user's part on it. Gestures given by path first resolve it to a node, then pass a screen
 * position to the engine's input. Anything impossible for a player is reported by throwing. Time
 * advances only through frames, and work started from outside is settled before control returns to
 * the caller or the next frame begins.
 */
#include "standin/StandIn.h"

#include "standin/behaviours/Behaviours.h"
#include "standin/game/ScreenSwitch.h"
#include "standin/game/Services.h"

#include <algorithm>
#include <cmath>

namespace standin {

// Members are initialised in the order of their declaration, and each needs the one before: the
// backend takes the engine, the layer takes the backend. The engine can be connected to the layer
// only once all exist.
StandIn::StandIn(World& state, const Layouts& layouts)
    : world(state), engine(layouts, state.metrics), backend(state, engine), layer(serveAll(backend))
{
    engine.connect(layer);
    engine.shaders.failLinks = state.shadersFailToLink;
    engine.shaders.failingSources = state.failingShaders;
    engine.text.refusedInput = decodeUtf8(state.refusedInput);
    engine.builder.behaviours = allBehaviours();
}

StandIn::~StandIn()
{
    // The listener is dropped first, so lines traced during the shutdown do not reach it. The
    // layer and the backend are still alive at this point.
    engine.trace.onLine = nullptr;
    engine.shutDown();
}

void StandIn::start()
{
    enterScreen(backend, Screen::Island);
    engine.settle();
}

void StandIn::frame(double seconds)
{
    engine.settle();
    backend.beginFrame(seconds);
    engine.frame(seconds);
}

void StandIn::wait(double seconds)
{
    // Without the slack, a quotient a hair above 6 for 0.1 seconds would cost a seventh frame.
    // 0.11 seconds is 6.6 frames and runs 7; zero runs none.
    constexpr double roundingSlack = 1e-6;
    for (auto frames = toInteger(std::ceil(seconds / frameSeconds - roundingSlack)); frames > 0; --frames)
        frame();
}

void StandIn::act(const Callback<void()>& action)
{
    action();
    engine.settle();
}

Element StandIn::find(std::string_view path)
{
    const std::string_view first = path.substr(0, path.find('/'));
    // "bg/YesButton" splits into "bg" and "YesButton". Without a slash, the min keeps the offset
    // inside the path and the rest is empty.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));

    Node* found = engine.tree.find(engine.contexts.button(first));
    if (found)
        found = engine.tree.follow(*found, rest);
    // Also reached when the button exists but the rest of the path is not below it. A popup that
    // bears the first name is searched for the rest, any other for the whole path.
    for (std::size_t depth = 0; !found && !first.empty() && depth < engine.popups.count(); ++depth) {
        Node& root = *engine.tree.find(engine.popups.fromTop(depth));
        found = engine.tree.follow(root, root.name == first ? rest : path);
    }
    return layer.element(found ? found->id : NodeId::None);
}

Element StandIn::at(std::string_view path)
{
    const Element found = find(path);
    if (!found)
        throw Failure("there is no element " + inQuotes(path));
    return found;
}

bool StandIn::isShown(std::string_view path)
{
    return engine.stage.isShown(*engine.tree.find(at(path).id()));
}

bool StandIn::canTap(std::string_view path)
{
    return engine.input.reach(*engine.tree.find(at(path).id())).has_value();
}

void StandIn::requireNoDialog() const
{
    if (engine.dialogs.isOpen())
        throw Failure("the dialog " + inQuotes(engine.dialogs.front().text) + " waits for an answer");
}

Point StandIn::pointOn(std::string_view path)
{
    requireNoDialog();
    const std::optional<Point> point = engine.input.reach(*engine.tree.find(at(path).id()));
    if (!point)
        throw Failure(inQuotes(path) + " cannot be touched: it is disabled, hidden, covered or off the screen");
    return *point;
}

void StandIn::select(std::string_view label)
{
    requireNoDialog();
    const std::string context = world.contextOnSelecting(label);
    // Set before the switch, so that whatever runs during it already sees the new selection.
    world.selected = label;
    act([&] { engine.contexts.switchNow(context); });
}

void StandIn::deselect()
{
    requireNoDialog();
    world.selected.clear();
    act([&] { engine.contexts.switchNow(engine.contexts.defaultContext()); });
}

void StandIn::tap(std::string_view path)
{
    engine.input.tap(pointOn(path));
}

void StandIn::press(std::string_view path)
{
    engine.input.press(pointOn(path));
}

void StandIn::drag(std::string_view path, Point distance, Ending ending)
{
    // A list is dragged wherever the finger lands on it, also on one of its entries.
    requireNoDialog();
    const Node& node = *engine.tree.find(at(path).id());
    const Point middle = at(path).rect().center();
    const std::vector<Node*> hits = engine.input.hitTest(middle);
    // The middle serves if the first hit is the node or lies within it. Otherwise pointOn looks
    // for a reachable point or throws.
    drag(!hits.empty() && hits.front()->isWithin(node) ? middle : pointOn(path), distance, ending);
}

void StandIn::drag(Point from, Point distance, Ending ending)
{
    constexpr int steps = 8;
    engine.input.press(from);
    for (int step = 1; step <= steps; ++step) {
        // Each position is worked out from the start, so rounding does not add up: a distance of
        // 80 passes 10, 20 and so on, and ends exactly at 80.
        engine.input.moveTo({from.x + distance.x * step / steps, from.y + distance.y * step / steps});
        frame();
    }
    // The extra frame passes without movement before the release; a fling lets go right after the
    // last move.
    if (ending == Ending::Rest)
        frame();
    engine.input.release();
}

void StandIn::pinch(std::string_view path, double factor)
{
    requireNoDialog();
    engine.input.pinch(at(path).rect().center(), factor);
}

void StandIn::answer(bool choice)
{
    if (!engine.dialogs.isOpen())
        throw Failure("no dialog is open");
    engine.dialogs.answer(choice);
}

} // namespace standin
