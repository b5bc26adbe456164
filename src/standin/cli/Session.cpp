/*
 * Runs scenarios, text with one command to a line, against a simulated host. play() feeds lines to
 * execute(), which looks the first word up in a table, lets that entry read its own arguments,
 * then demands that no words are left and that the engine logged no fault beyond the allowed ones.
 * Most commands go through host(), which fails until chooseWorld() has built a world and a host on
 * it. Expectations of trace lines share a cursor that moves only forward within a world, so they
 * have to stand in the order of the events. Whatever goes wrong is thrown as Failure, to which
 * play() adds the place.
 */
#include "standin/cli/Session.h"

#include "standin/cli/Snapshot.h"
#include "standin/cli/TreeDump.h"
#include "standin/engine/KeyNames.h"
#include "standin/game/SampleWorlds.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <utility>

namespace standin {

namespace {

double secondsIn(Words& words)
{
    constexpr double longest = 3600;
    const double seconds = words.number();
    if (seconds < 0 || seconds > longest)
        throw Failure("a time lies between 0 and 3600 seconds");
    return seconds;
}

Point pointIn(Words& words)
{
    const double x = words.number();
    return {x, words.number()};
}

Point distanceIn(Words& words)
{
    constexpr double farthest = 10000;
    const Point distance = pointIn(words);
    // Written as the negation of "within range", so that a NaN, for which both comparisons are
    // false, is refused too.
    if (!(std::abs(distance.x) <= farthest && std::abs(distance.y) <= farthest))
        throw Failure("a drag goes at most 10000 points each way");
    return distance;
}

double pinchFactorIn(Words& words)
{
    constexpr double largest = 100;
    const double factor = words.number();
    if (!(factor > 0 && factor <= largest))
        throw Failure("a pinch's factor lies above 0 and at most 100");
    return factor;
}

// A layout that names a script which no room registers is the layout's fault, so it is found before any play.
void requireKnownScripts(const Registry& registry, const Blueprint& blueprint)
{
    // An empty script name means that the node has none. The check covers this node first and then
    // its parts, so the outermost fault is the one reported.
    if (!blueprint.script.empty() && !registry.script(blueprint.script))
        throw Failure(blueprint.where + ": no script is registered as " + inQuotes(blueprint.script));
    for (const Blueprint& part : blueprint.parts)
        requireKnownScripts(registry, part);
}

// Scripts are known only to a host's registry, so a throwaway host on an empty world is built to
// ask it. That host is never started. Both the popups and the templates are walked, whether or not
// a scenario would open them.
void requireKnownScripts(const Layouts& layouts)
{
    World world;
    StandIn probe(world, layouts);
    for (const auto* blueprints : {&layouts.popups, &layouts.templates}) {
        for (const auto& [name, blueprint] : *blueprints)
            requireKnownScripts(probe.layer.registry(), *blueprint);
    }
}

// "@" and two numbers name a point of the screen, for where a path would be ambiguous.
void tap(Session& session, Words& words)
{
    if (words.take("@"))
        session.host().engine.input.tap(pointIn(words));
    else
        session.host().tap(words.text());
}

// The place is read into a local before the factor. As two arguments of one call they could be
// read in either order, and the words would be mixed up.
void pinch(Session& session, Words& words)
{
    if (words.take("@")) {
        const Point point = pointIn(words);
        session.host().engine.input.pinch(point, pinchFactorIn(words));
    } else {
        const std::string path = words.text();
        session.host().pinch(path, pinchFactorIn(words));
    }
}

// Goes through act(), as doAsHost() does, so that the popup closes within a callback of the host
// and not outside of one.
void close(Session& session, Words&)
{
    session.host().act([&] { session.host().engine.popups.closeTop(); });
}

// A test of one path or name, and what is wrong when it fails.
struct Check {
    std::string_view name;
    bool (*holds)(StandIn&, const std::string&);
    // Follows the quoted subject in the message, as in "Shop" is not shown, so it has to read on
    // as the rest of that sentence.
    std::string_view otherwise;
};

constexpr Check checks[] = {
    {"shown", [](StandIn& host, const std::string& path) { return host.isShown(path); }, "is not shown"},
    {"hidden", [](StandIn& host, const std::string& path) { return !host.isShown(path); }, "is shown"},
    {"absent", [](StandIn& host, const std::string& path) { return !host.find(path); }, "is there"},
    {"tappable", [](StandIn& host, const std::string& path) { return host.canTap(path); }, "cannot be tapped"},
    {"untappable", [](StandIn& host, const std::string& path) { return !host.canTap(path); }, "can be tapped"},
    {"top", [](StandIn& host, const std::string& name) { return host.engine.popups.topName() == name; },
     "is not the top popup"},
    {"current", [](StandIn& host, const std::string& name) { return host.engine.contexts.current() == name; },
     "is not the current context"},
    {"gone", [](StandIn& host, const std::string& label) { return !host.world.objects.contains(label); },
     "is still on the island"},
};

void printEntry(std::ostream& output, const std::string& usage, std::string_view description)
{
    // The least width of the usage column; a longer usage is not cut but pushes its description to
    // the right. Two blanks, 44 columns and one more blank put a description after 47 characters,
    // and a further line gets there with 46 blanks and the one that precedes its text.
    constexpr int usageWidth = 44;
    output << "  " << std::left << std::setw(usageWidth) << usage;
    // A description's further lines stand under its first.
    for (std::size_t end = description.find('\n'); end != std::string_view::npos; end = description.find('\n')) {
        output << ' ' << description.substr(0, end) << '\n' << std::string(usageWidth + 2, ' ');
        description.remove_prefix(end + 1);
    }
    output << ' ' << description << '\n';
}

} // namespace

// One entry of the scenario language. The table is a static member, so the lambdas in it have
// Session's own access, while the free functions named there make do with host().
struct Session::Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view description;
    void (*run)(Session&, Words&);
};

// clang-format off
const Session::Command Session::commands[] = {
    {"world", "NAME [WIDTH HEIGHT] [with VARIATION...]", "start afresh in a sample world, changed so",
     [](Session& session, Words& words) { session.chooseWorld(words); }},
    {"select", "OBJECT", "select an island object",
     [](Session& session, Words& words) { session.host().select(words.text()); }},
    {"deselect", "", "tap the bare island",
     [](Session& session, Words&) { session.host().deselect(); }},
    {"tap", "PLACE", "touch and lift; fails if it cannot be touched", tap},
    {"press", "PATH", "touch and hold",
     [](Session& session, Words& words) { session.host().press(words.text()); }},
    {"release", "", "lift the finger",
     [](Session& session, Words&) { session.host().engine.input.release(); }},
    {"drag", "PLACE DX DY", "drag over nine frames, and lift at rest",
     [](Session& session, Words& words) { session.drag(words, StandIn::Ending::Rest); }},
    {"fling", "PLACE DX DY", "drag, and lift while moving",
     [](Session& session, Words& words) { session.drag(words, StandIn::Ending::Fling); }},
    {"pinch", "PLACE FACTOR", "zoom with two fingers", pinch},
    {"type", "TEXT", "type characters",
     [](Session& session, Words& words) { session.host().engine.input.type(words.rest()); }},
    {"key", "[Control] KEY", "press Escape, Enter, Backspace, Space or a capital",
     [](Session& session, Words& words) { session.pressKey(words); }},
    {"answer", "yes|no", "answer the open dialog, or dismiss a notification",
     [](Session& session, Words& words) { session.host().answer(words.choice()); }},
    {"close", "", "ask to close the top popup", close},
    {"wait", "SECONDS", "run frames of 1/60 s",
     [](Session& session, Words& words) { session.host().wait(secondsIn(words)); }},
    {"frame", "SECONDS", "run one frame of that length",
     [](Session& session, Words& words) { session.host().frame(secondsIn(words)); }},
    {"host", "ACTION ...", "do what only a host does (see below)",
     [](Session& session, Words& words) { session.doAsHost(words); }},
    {"expect", "...", "fail unless it holds (see below)",
     [](Session& session, Words& words) { session.expect(words); }},
    {"allow", "[skipped] TEXT", "let faults that contain the text, quotes and all, pass; skipped: only\n"
     "as a step that skips logs them, not where a callback ends on one",
     [](Session& session, Words& words) {
         // The words are read only to use them up, since execute() fails on any that are left. The
         // text itself comes from arguments_, which still has its quotes: from skipped "a" b the
         // keyword's 7 characters go, then the blank, and "a" b remains with its quotes. It is
         // copied because the next command overwrites arguments_. The list is not emptied by a new
         // world, so an allowance lasts as long as the session.
         const bool skipped = words.take("skipped");
         words.rest();
         std::string_view text = session.arguments_;
         if (skipped) {
             text.remove_prefix(std::string_view("skipped").size());
             text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
         }
         session.allowedFaults_.push_back({std::string(text), !skipped});
     }},
    {"tree", "[PATH]", "print the elements and their variables",
     [](Session& session, Words& words) { session.printTree(words); }},
    {"snapshot", "NAME", "draw the screen as NAME.svg",
     [](Session& session, Words& words) { session.snapshot(words); }},
};
// clang-format on

Size readScreen(Words& words)
{
    constexpr double largest = 10000;
    const double width = words.number();
    const double height = words.number();
    if (!(width >= 1 && width <= largest && height >= 1 && height <= largest))
        throw Failure("a screen is 1 to 10000 points wide and high");
    return {width, height};
}

Session::Session(const Layouts& layouts, Options options, std::ostream& output)
    : layouts_(layouts), options_(std::move(options)), output_(output)
{
    // A layout with an unknown script fails here, in the constructor, so no session exists on such
    // layouts.
    requireKnownScripts(layouts_);
}

// The reference holds only until the next choice of a world, which destroys this host and builds
// another.
StandIn& Session::host()
{
    if (!host_)
        throw Failure("choose a world first");
    return *host_;
}

void Session::play(std::istream& scenario, const std::string& name)
{
    std::string line;
    int number = 1;
    for (; std::getline(scenario, line); ++number) {
        try {
            execute(line);
        } catch (const Failure& failure) {
            // Puts the place before the message, as in name:3: ..., and ends the play at the first
            // failure. Other exceptions pass through without a place.
            throw Failure(name + ':' + std::to_string(number) + ": " + failure.what());
        }
    }
    if (!host_)
        throw Failure(name + ':' + std::to_string(number) + ": the scenario ends without choosing a world");
}

// Runs one line. Blank lines and comments do nothing, not even an echo. The echo comes before the
// command runs, so the trace lines that the command causes are printed beneath it.
void Session::execute(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos || line[start] == '#')
        return;
    output_ << "> " << line.substr(start) << '\n';

    Words words(line);
    const std::string name = words.text();
    const std::string_view rest = line.substr(start + name.size());
    // Keeps the raw text after the command's name, without the blanks around it, for a command
    // that needs it as it was written. With nothing after the name, the search gives npos, which
    // min() turns into the text's size. In the next line npos + 1 wraps to 0, so the erasure
    // leaves an empty string.
    arguments_ = rest.substr(std::min(rest.find_first_not_of(" \t"), rest.size()));
    arguments_.erase(arguments_.find_last_not_of(" \t\r") + 1);
    const auto command = std::find_if(std::begin(commands), std::end(commands),
                                      [&](const Command& known) { return known.name == name; });
    if (command == std::end(commands))
        throw Failure("unknown command " + inQuotes(name));

    command->run(*this, words);
    // Both checks come after the command, so a surplus word fails the step although its effect has
    // taken place, and a fault is charged to the step that caused it. Neither is reached if the
    // command itself throws.
    words.requireEnd();
    requireNoFaults();
}

void Session::requireNoFaults()
{
    if (!host_)
        return;
    // Takes the faults out of the trace, so that each is judged once and an allowed one does not
    // come up again after the next step.
    for (const std::string& fault : std::exchange(host_->engine.trace.faults, {})) {
        // The runtime logs a callback that ended on an error as "Error in CALLBACK: ...".
        const bool callbackEnded = fault.starts_with("Error in ");
        // An allowance made without "skipped" lets a fault of either kind pass if it contains the
        // text. One made with it does not match a fault that starts with "Error in ", even if the
        // text is there.
        if (std::none_of(allowedFaults_.begin(), allowedFaults_.end(), [&](const AllowedFault& allowed) {
                return (allowed.whereACallbackEnds || !callbackEnded) && fault.find(allowed.text) != std::string::npos;
            }))
            throw Failure(fault);
    }
}

// Reads the whole command before it touches the session: an unknown variation or a bad size leaves
// the current world and host as they were.
void Session::chooseWorld(Words& words)
{
    World chosen = makeWorld(words.text());
    std::optional<Size> screen = options_.screen;
    bool varied = words.take("with");
    // Whatever follows the name without being "with" has to be a size, and "with" may still come
    // after that.
    if (!words.empty() && !varied) {
        screen = readScreen(words);
        varied = words.take("with");
    }
    if (varied && words.empty())
        throw Failure("\"with\" names at least one variation");
    while (varied && !words.empty())
        vary(chosen, words.text());
    // Applied after the variations, so the size wins over metrics that they set. A size in the
    // command wins over the one in the options; with neither, the world keeps its own.
    if (screen)
        chosen.metrics = screenOf(screen->width, screen->height);

    // The old host was built on world_, so it goes before world_ is overwritten. The cursor
    // returns to 0 because the new host's trace begins anew.
    host_.reset();
    world_ = std::move(chosen);
    unmatched_ = 0;
    host_ = std::make_unique<StandIn>(world_, layouts_);
    // Set before start(), so that the lines logged while the host starts are printed too. A time
    // of 1.5 comes out as 1.500, padded on the left to nine columns.
    host_->engine.trace.onLine = [this](const Trace::Line& line) {
        output_ << std::right << std::fixed << std::setprecision(3) << std::setw(9) << line.time << ' ' << line.text
                << '\n';
    };
    host_->start();
}

void Session::doAsHost(Words& words)
{
    const std::string name = words.text();
    const auto action =
        std::find_if(actions_.begin(), actions_.end(), [&](const HostAction& known) { return known.name == name; });
    if (action == actions_.end())
        throw Failure("unknown host action " + inQuotes(name));
    // The action reads its own arguments inside act(), so a wrong argument is found only once the
    // callback is under way.
    host().act([&] { action->run(host(), words); });
}

void Session::pressKey(Words& words)
{
    const Modifier modifier = words.take("Control") ? Modifier::Control : Modifier::None;
    const std::string name = words.text();
    const std::optional<Key> key = keyNamed(name);
    if (!key)
        throw Failure("unknown key " + inQuotes(name));
    host().engine.input.pressKey(*key, modifier);
}

// As in pinch(), the place is taken from the words in a statement of its own, ahead of the
// distance.
void Session::drag(Words& words, StandIn::Ending ending)
{
    if (words.take("@")) {
        const Point from = pointIn(words);
        host().drag(from, distanceIn(words), ending);
    } else {
        const std::string path = words.text();
        host().drag(path, distanceIn(words), ending);
    }
}

void Session::expect(Words& words)
{
    // The names of the checks are tried before the trace, so they are reserved: a trace line that
    // begins with one of them cannot be expected by its text. A new check takes its word away from
    // expectTrace() in the same way.
    for (const Check& check : checks) {
        if (!words.take(check.name))
            continue;
        const std::string subject = words.text();
        if (!check.holds(host(), subject))
            throw Failure(inQuotes(subject) + ' ' + std::string(check.otherwise));
        return;
    }

    if (words.take("value"))
        expectValue(words);
    else
        expectTrace(words);
}

void Session::expectValue(Words& words)
{
    constexpr double tolerance = 1e-3;
    const Element element = host().at(words.text());
    const std::string variable = words.text();
    const std::string wanted = words.rest();
    // A component's live state goes before the stored variable of that name, which may lag behind
    // it or never have been written. Only when both are missing does the expectation fail for want
    // of a value.
    const std::optional<double> live = host().engine.components.stateAsVariable(element.id(), variable);
    if (!live && !element.has(variable))
        throw Failure(inQuotes(variable) + " was never written");

    const std::string actual = live ? Value(*live).asText() : element.getString(variable);
    double wantedNumber = 0;
    double actualNumber = 0;
    // Compares as numbers only if both sides parse as such: 1.5 matches 1.5004 but not 1.502.
    // Otherwise the texts have to be equal to the letter.
    const bool numeric = parseNumber(wanted, wantedNumber) && parseNumber(actual, actualNumber);
    if (numeric ? std::abs(wantedNumber - actualNumber) > tolerance : wanted != actual)
        throw Failure(inQuotes(variable) + " is " + inQuotes(actual) + ", not " + inQuotes(wanted));
}

void Session::expectTrace(Words& words)
{
    const bool wanted = !words.take("no");
    const std::string line = words.rest();
    const std::optional<std::size_t> found = host().engine.trace.find(line, unmatched_);
    if (found.has_value() != wanted)
        throw Failure((wanted ? "the trace lacks " : "the trace has ") + inQuotes(line));
    if (found)
        unmatched_ = *found + 1;
}

void Session::printTree(Words& words)
{
    Engine& engine = host().engine;
    // Without a path, the tree of every root that the popups report is printed; with one, only the
    // element it names and what dumpTree() prints from there.
    const std::vector<NodeId> roots = words.empty() ? engine.popups.roots() : std::vector{host().at(words.text()).id()};
    for (const NodeId root : roots)
        dumpTree(engine, root, output_);
}

void Session::snapshot(Words& words)
{
    const std::string name = words.text();
    if (name.empty() || name.find_first_of("/\\") != std::string::npos)
        throw Failure("a snapshot's name is a plain file name");

    // Drawn even when no folder is set, so that a scenario exercises the drawing in either case
    // and only the file is left out.
    const std::string svg = drawSnapshot(host().engine);
    if (options_.snapshotFolder.empty())
        return;

    const std::filesystem::path path = std::filesystem::path(options_.snapshotFolder) / (name + ".svg");
    std::error_code ignored; // the write tells
    std::filesystem::create_directories(options_.snapshotFolder, ignored);
    // The flush is part of the tested expression, so an error that shows only when the buffer is
    // written out counts as well as a file that cannot be opened. An existing file of that name is
    // replaced.
    if (!(std::ofstream(path) << svg << std::flush))
        throw Failure("cannot write " + inQuotes(path.string()));
}

// Needs no world. Commands, host actions, worlds and variations are listed from the tables that
// the session works with, so new entries appear by themselves.
void Session::printLanguage(std::ostream& output)
{
    output << "Commands, one to a line (# starts a comment line):\n";
    for (const Command& command : commands)
        printEntry(output, std::string(command.name) + ' ' + std::string(command.arguments), command.description);

    output << "\nA PATH is names with slashes between them. The first is a bar button's id, a popup's name, or an\n"
              "element of the topmost popup that has it. A PLACE is a PATH, or \"@ X Y\" for a point of the screen.\n"
              "\nExpectations:\n";
    // These entries are written by hand and not drawn from the table of checks, so a new check
    // needs its line here.
    printEntry(output, "expect KIND [DETAILS]", "a trace line starts so, after the last one expected");
    printEntry(output, "expect no KIND [DETAILS]", "none does");
    printEntry(output, "expect value PATH VARIABLE VALUE", "the variable holds the value; a swipe's scrollOffset and");
    printEntry(output, "", "scrollOffsetY are where it has scrolled to, a zoom's zoom its factor");
    printEntry(output, "expect shown|hidden|absent PATH", "what can be seen, and what exists");
    printEntry(output, "expect tappable|untappable PATH", "what a finger can reach");
    printEntry(output, "expect top POPUP", "the top popup");
    printEntry(output, "expect current CONTEXT", "the island screen's context");
    printEntry(output, "expect gone OBJECT", "the island object is no more");

    output << "\nHost actions:\n";
    for (const HostAction& action : allHostActions())
        printEntry(output, "host " + std::string(action.name) + ' ' + std::string(action.arguments),
                   action.description);

    output << "\nWorlds:\n";
    for (const SampleWorld& world : sampleWorlds())
        printEntry(output, std::string(world.name), world.description);

    output << "\nVariations of a world:\n";
    for (const WorldVariation& variation : worldVariations())
        printEntry(output, std::string(variation.name), variation.description);
}

} // namespace standin
