#include "standin/cli/RandomPlay.h"

#include "standin/game/SampleWorlds.h"

#include <algorithm>

namespace standin {

namespace {

constexpr int stepsInAWorld = 250;

constexpr const char* pauses[] = {"frame 0",  "frame 0.016", "frame 0.016", "frame 2",
                                  "wait 0.1", "wait 0.4",    "wait 0.8"};
constexpr const char* keystrokes[] = {"key Escape",    "key Enter", "key Backspace",
                                      "key Control V", "key M",     "type a\u00e9"};

} // namespace

void RandomPlay::play(int steps)
{
    for (int step = 0; step < steps; ++step) {
        const bool startsAfresh = step % stepsInAWorld == 0;
        const std::string command = startsAfresh ? "world " + std::string(oneOf(sampleWorlds()).name) : nextCommand();
        if (startsAfresh)
            scenario_.clear();
        scenario_ += command + '\n';
        session_.execute(command);
    }
}

std::string RandomPlay::nextCommand()
{
    const std::size_t roll = below(100);
    if (session_.host().engine.dialogs.isOpen() && roll < 80)
        return roll < 55 ? "answer yes" : "answer no";

    if (roll < 42)
        return "tap " + somePlace();
    if (roll < 48) {
        std::string command = (roll < 46 ? "drag " : "fling ") + somePlace();
        return command += someDistance();
    }
    if (roll < 49)
        return "pinch " + somePlace() + " 1.5";
    if (roll < 57)
        return someSelection();
    if (roll < 60)
        return "close";
    if (roll < 63)
        return oneOf(keystrokes);
    if (roll < 67)
        return someHostAction();
    return oneOf(pauses);
}

// Mostly the middle of something that takes touches there.
std::string RandomPlay::somePlace()
{
    Engine& engine = session_.host().engine;
    const std::vector<Stage::Item> items = engine.stage.items();
    std::vector<Point> points;
    for (const Stage::Item& item : items) {
        if (item.component->kind != NodeKind::Touch || item.uncovered().width <= 0)
            continue;
        const Point middle = item.uncovered().center();
        const std::vector<Node*> hits = engine.input.hitTest(middle, items);
        if (std::find(hits.begin(), hits.end(), item.component) != hits.end())
            points.push_back(middle);
    }

    const double across = static_cast<double>(below(100)) / 100;
    const double down = static_cast<double>(below(100)) / 100;
    points.push_back({across * engine.metrics.screenWidth, down * engine.metrics.screenHeight});

    const Point point = oneOf(points);
    return "@ " + std::to_string(toInteger(point.x)) + ' ' + std::to_string(toInteger(point.y));
}

std::string RandomPlay::someDistance()
{
    constexpr int farthest = 400;
    std::string distance;
    for (int axis = 0; axis < 2; ++axis)
        distance += ' ' + std::to_string(static_cast<int>(below(2 * farthest + 1)) - farthest);
    return distance;
}

// The island can be reached only while nothing covers it.
std::string RandomPlay::someSelection()
{
    const StandIn& host = session_.host();
    if (host.engine.popups.count() > 1 || host.engine.popups.topName() != "MenuReduxElement_Root")
        return oneOf(pauses);
    return host.world.objects.empty() || below(5) == 0 ? "deselect"
                                                       : "select " + inQuotes(oneOf(host.world.objects).first);
}

std::string RandomPlay::someHostAction()
{
    std::vector<const HostAction*> sampled;
    for (const HostAction& action : session_.hostActions()) {
        if (!action.samples.empty())
            sampled.push_back(&action);
    }
    const HostAction& action = *oneOf(sampled);
    return "host " + std::string(action.name) + ' ' + std::string(oneOf(action.samples));
}

} // namespace standin
