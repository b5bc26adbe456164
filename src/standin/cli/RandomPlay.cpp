#include "standin/cli/RandomPlay.h"

#include "standin/cli/HostActions.h"
#include "standin/game/SampleWorlds.h"

#include <algorithm>
#include <limits>

#include <unistd.h>

namespace standin {

namespace {

constexpr int stepsInAWorld = 250;
// No cutscene or transition keeps touches off for longer than this, in seconds of play.
constexpr double longestBlock = 30;
// A step that the machine has not finished after this many of its own seconds hangs, even under the sanitizers.
constexpr unsigned longestStep = 60;

constexpr const char* pauses[] = {"frame 0",  "frame 0.016", "frame 0.016", "frame 2",
                                  "wait 0.1", "wait 0.4",    "wait 0.8"};
// Popups that a host never opens bare: the store's service opens them as the player picks their cell (someOffer()).
constexpr std::string_view openedByTheirCell[] = {"store_bundle_offer"};
// The steps in which a player on the way to an offer's cell reaches it, while the store opens and builds its row.
constexpr int stepsToAnOffer = 6;

constexpr const char* keystrokes[] = {"key Escape",    "key Enter", "key Backspace",
                                      "key Control V", "key M",     "type a\u00e9"};

} // namespace

bool isScreen(const Blueprint& blueprint)
{
    return blueprint.script == "ContextBar" || std::any_of(blueprint.parts.begin(), blueprint.parts.end(),
                                                           [](const Blueprint& part) { return isScreen(part); });
}

bool isOpenedByItsCell(std::string_view popup)
{
    return std::find(std::begin(openedByTheirCell), std::end(openedByTheirCell), popup) != std::end(openedByTheirCell);
}

void RandomPlay::play(int steps)
{
    for (int step = 0; step < steps; ++step) {
        // A world is left only once touches are on again, so that touches that stay off for good are found.
        const bool startsAfresh = stepsLeftInWorld_ <= 0 && !touchesOffSince_;
        std::string command = startsAfresh ? someWorld() : stepsLeftInWorld_ <= 0 ? "wait 1" : nextCommand();
        if (startsAfresh) {
            scenario_.clear();
            unread_ = 0;
            stepsLeftInWorld_ = stepsInAWorld;
            stepsToOffer_ = 0;
        }
        --stepsLeftInWorld_;
        scenario_ += command + '\n';
        alarm(longestStep); // SIGALRM ends the play
        session_.execute(command);
        alarm(0);
        watch();
    }
}

void RandomPlay::playHere(int steps)
{
    stepsLeftInWorld_ = std::numeric_limits<int>::max();
    play(steps);
}

// Some worlds are changed in one or two ways that a host or its data may differ.
std::string RandomPlay::someWorld()
{
    std::string command = "world " + std::string(oneOf(sampleWorlds()).name);
    const std::span<const WorldVariation> variations = worldVariations();
    const std::size_t count = below(2) == 0 ? 0 : 1 + below(2);
    std::set<std::size_t> chosen;
    for (std::size_t n = 0; n < count; ++n)
        chosen.insert(below(variations.size()));
    std::vector<std::string_view> names;
    if (!variation_.empty())
        names.push_back(variation_);
    for (const std::size_t index : chosen) {
        if (variations[index].name != variation_)
            names.push_back(variations[index].name);
    }
    for (const std::string_view name : names)
        command += (name == names.front() ? " with " : " ") + std::string(name);
    return command;
}

void RandomPlay::watch()
{
    const Engine& engine = session_.host().engine;
    const std::vector<Trace::Line>& lines = engine.trace.lines;
    for (; unread_ < lines.size(); ++unread_) {
        const std::string_view text = lines[unread_].text;
        if (text.starts_with("push "))
            popups_.emplace(text.substr(5));
        else if (text.starts_with("context "))
            contexts_.emplace(text.substr(8));
    }

    if (engine.components.takesTouches()) {
        touchesOffSince_.reset();
    } else if (!touchesOffSince_) {
        touchesOffSince_ = engine.trace.now;
    } else if (engine.trace.now - *touchesOffSince_ > longestBlock) {
        throw Failure("touches have been off since " + std::to_string(*touchesOffSince_) + " s");
    }
}

std::string RandomPlay::reachReport() const
{
    const Layouts& layouts = session_.host().engine.layouts;
    std::string report;
    const auto tell = [&](std::string_view kind, const auto& defined,
                          const std::set<std::string, std::less<>>& reached) {
        std::string missed;
        std::size_t count = 0;
        for (const auto& [name, record] : defined) {
            if (reached.contains(name)) {
                ++count;
            } else {
                missed += ' ' + name;
            }
        }
        report +=
            std::to_string(count) + " of " + std::to_string(defined.size()) + ' ' + std::string(kind) + " reached";
        report += missed.empty() ? "\n" : "; not reached:" + missed + '\n';
    };
    tell("contexts", layouts.contexts, contexts_);
    tell("popups", layouts.popups, popups_);
    return report;
}

std::string RandomPlay::nextCommand()
{
    if (stepsToOffer_ > 0) {
        if (std::optional<std::string> command = towardsOffer())
            return *command;
    }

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
    if (roll < 67) {
        const std::size_t kind = below(32);
        return kind == 0 ? someOffer() : kind < 5 ? someLayout() : someHostAction();
    }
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

// Any context or popup of the layouts, as a host may switch to it or open it by itself.
std::string RandomPlay::someLayout()
{
    const Layouts& layouts = session_.host().engine.layouts;
    if (below(2) == 0)
        return "host context " + oneOf(layouts.contexts).first;
    const auto& [popup, blueprint] = oneOf(layouts.popups);
    if (isScreen(*blueprint) || isOpenedByItsCell(popup))
        return oneOf(pauses);
    return "host push " + popup;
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

// A cell of the store that opens a popup of its own, as a bundle does: the store's service opens it as the player picks
// the cell, so that a host never opens it bare. The player goes to the cell's category, by the host's buttons, which
// open the store on it if need be, and picks the cell once its row has been built.
std::string RandomPlay::someOffer()
{
    std::vector<Offer> offers;
    for (const auto& [category, items] : session_.host().world.store.items) {
        for (std::size_t index = 0; index < items.size(); ++index) {
            if (!items[index].opens.empty() && !storeCategoryWord(category).empty())
                offers.push_back({category, static_cast<int>(index)});
        }
    }
    if (offers.empty())
        return someHostAction();
    offer_ = oneOf(offers);
    stepsToOffer_ = stepsToAnOffer;
    const std::optional<std::string> command = towardsOffer();
    return command ? *command : oneOf(pauses);
}

// The next step to the offer's cell, if the player is still on the way: a dialog, a popup over the store or a row that
// does not show the cell ends it.
std::optional<std::string> RandomPlay::towardsOffer()
{
    StandIn& host = session_.host();
    --stepsToOffer_;
    const bool storeShown = host.world.screen == Screen::Store && host.engine.popups.count() == 1;
    if (host.engine.dialogs.isOpen() || (host.world.screen == Screen::Store && !storeShown)) {
        stepsToOffer_ = 0;
        return std::nullopt;
    }
    if (!storeShown || host.world.storeCategory != offer_->category)
        return "host store-category " + std::string(storeCategoryWord(offer_->category));

    const Element row = host.layer.element(host.engine.popups.fromTop(0)).find("StoreItems");
    for (const Element& cell : row.children()) {
        if (cell.getInt("ID") == offer_->index && host.find(cell.name()).id() == cell.id() &&
            host.canTap(cell.name())) {
            stepsToOffer_ = 0;
            return "tap " + cell.name();
        }
    }
    if (stepsToOffer_ <= 0)
        return std::nullopt;
    return "wait 0.4";
}

} // namespace standin
