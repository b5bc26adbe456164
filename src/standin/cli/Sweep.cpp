#include "standin/cli/Sweep.h"

#include "standin/cli/RandomPlay.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace standin {

namespace {

constexpr std::string_view islandRoot = "MenuReduxElement_Root";
// Random play that looks for the screens which no scenario opens.
constexpr std::uint32_t searchSeeds = 3;
constexpr int searchSteps = 1500;
// A close request may take one layer at a time, and its hide may take a while.
constexpr int closeRounds = 10;
// A step that the machine has not finished after this many of its own seconds hangs, even under the sanitizers.
constexpr unsigned longestStep = 60;

// How a player reaches a screen: the commands of one world, from its choice on, and the popup that is on top then.
struct Road {
    std::vector<std::string> commands;
    std::string popup;
};

using Roads = Layouts::ByName<Road>;

bool isUp(StandIn& host, std::string_view popup)
{
    for (const NodeId root : host.engine.popups.roots()) {
        if (host.layer.element(root).name() == popup)
            return true;
    }
    return false;
}

// Notes the screens that the last command reached for the first time, or by a shorter road.
void noteReached(StandIn& host, const std::vector<std::string>& commands, Roads& roads)
{
    const auto note = [&](const std::string& screen) {
        const auto known = roads.find(screen);
        if (known == roads.end() || known->second.commands.size() > commands.size())
            roads[screen] = {commands, std::string(host.engine.popups.topName())};
    };
    for (const NodeId root : host.engine.popups.roots())
        note(host.layer.element(root).name());
    for (const std::string& name : host.engine.tree.templatesBuilt)
        note(name);
}

bool isExpectation(std::string_view line)
{
    for (const std::string_view word : {"expect ", "tree", "snapshot "}) {
        if (line.starts_with(word))
            return true;
    }
    return false;
}

// The roads of the scenarios, without what they expect along the way.
void followScenarios(const Layouts& layouts, const std::string& folder, Roads& roads)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".scenario")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());

    std::ostream silence(nullptr);
    for (const std::filesystem::path& file : files) {
        Session session(layouts, {}, silence);
        std::ifstream stream(file);
        std::vector<std::string> commands;
        for (std::string line; std::getline(stream, line);) {
            line.erase(0, line.find_first_not_of(" \t"));
            if (line.empty() || line.starts_with('#') || isExpectation(line))
                continue;
            if (line.starts_with("world "))
                commands.clear();
            commands.push_back(line);
            session.execute(line);
            noteReached(session.host(), commands, roads);
        }
    }
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Random play, for the screens that the scenarios leave out.
void searchAtRandom(const Layouts& layouts, Roads& roads)
{
    std::ostream silence(nullptr);
    for (std::uint32_t seed = 1; seed <= searchSeeds; ++seed) {
        Session session(layouts, {}, silence);
        RandomPlay play(session, seed);
        for (int step = 0; step < searchSteps; ++step) {
            play.play(1);
            noteReached(session.host(), linesOf(play.scenario()), roads);
        }
    }
}

// A popup that the host opens by itself, as random play does; a template inherits the road of what works it in.
void addOtherRoads(const Layouts& layouts, const Layouts::ByName<std::vector<std::string>>& uses, Roads& roads)
{
    for (const auto& [name, blueprint] : layouts.popups) {
        if (!roads.contains(name) && !isScreen(*blueprint) && !isOpenedByItsCell(name))
            roads[name] = {{"world home", "host push " + name}, name};
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& [user, templates] : uses) {
            const auto road = roads.find(user);
            if (road == roads.end())
                continue;
            for (const std::string& used : templates) {
                const auto known = roads.find(used);
                if (known == roads.end() || known->second.commands.size() > road->second.commands.size()) {
                    roads[used] = road->second;
                    changed = true;
                }
            }
        }
    }
}

const Blueprint* screenOf(const Layouts& layouts, const LayoutPart& part)
{
    const auto& table = part.inTemplate ? layouts.templates : layouts.popups;
    const auto found = table.find(part.screen);
    return found != table.end() ? found->second.get() : nullptr;
}

void countNames(const Blueprint& blueprint, std::map<std::string, int>& counts)
{
    ++counts[blueprint.name];
    for (const Blueprint& part : blueprint.parts)
        countNames(part, counts);
}

// What the log may say because the part is missing, and only that: the names that went with it, the script that its
// element lacks now. A lack of a script passes only as a step that skips logs it: a callback that ends on one stops a
// screen half way.
std::vector<std::string> explainedFaults(const Layouts& whole, const Layouts& without, const LayoutPart& part)
{
    std::vector<std::string> explained;
    if (part.kind == LayoutPart::Kind::Script) {
        // An element built from a template has a name of its builder's choice.
        const bool onTemplateRoot = part.inTemplate && part.owner == part.screen;
        explained.push_back(onTemplateRoot ? "skipped lacks the script that it needs"
                                           : "skipped " + part.owner.substr(part.owner.rfind('/') + 1) +
                                                 "\" lacks the script that it needs");
        if (part.name == "ContextBar")
            explained.emplace_back("The bar has no handler");
        return explained;
    }
    if (part.kind == LayoutPart::Kind::Handler)
        return explained;

    std::map<std::string, int> before;
    std::map<std::string, int> after;
    if (const Blueprint* screen = screenOf(whole, part))
        countNames(*screen, before);
    if (const Blueprint* screen = screenOf(without, part))
        countNames(*screen, after);
    for (const auto& [name, count] : before) {
        if (after[name] < count)
            explained.push_back("No element \"" + name + '"');
    }
    // The layout's own steps and anchors that named it, and a script asked of the empty handle that a miss gives.
    explained.emplace_back("nothing is called");
    explained.emplace_back("is placed against itself");
    explained.emplace_back("skipped The element \"\" lacks the script that it needs");
    return explained;
}

// A part's process writes each command as it plays it, so that whatever ends the process, the scenario that plays it
// again stands in its report. A crash or a hang adds why.
void printWhyOnCrash()
{
    for (const int signal : {SIGABRT, SIGSEGV, SIGFPE, SIGALRM}) {
        std::signal(signal, [](int caught) {
            std::cout << (caught == SIGALRM ? "# The last step hangs.\n" : "# The last step crashes.\n") << std::flush;
            std::signal(caught, SIG_DFL);
            std::raise(caught);
        });
    }
}

// The road, a few hundred random steps and the close requests, without the part. Throws Failure.
void playWithout(const SweepOptions& options, const Layouts& whole, const LayoutPart& part, const Road& road)
{
    const Layouts without = loadWithout(options.layouts, part);
    std::ostream silence(nullptr);
    Session session(without, {}, silence);
    const auto step = [&](const std::string& command) {
        std::cout << command << '\n' << std::flush;
        alarm(longestStep); // SIGALRM ends the play
        session.execute(command);
        alarm(0);
    };
    for (const std::string& fault : explainedFaults(whole, without, part))
        step("allow " + fault);

    for (const std::string& command : road.commands) {
        try {
            step(command);
        } catch (const Failure& failure) {
            // A player whose road is cut by the missing part cannot go on, and the host opens the popup by itself; a
            // fault is the layer's.
            const bool isFault = session.host().engine.trace.find(std::string("fault ") + failure.what()).has_value();
            const auto popup = without.popups.find(part.screen);
            if (isFault || part.inTemplate || popup == without.popups.end() || isScreen(*popup->second) ||
                isOpenedByItsCell(part.screen))
                throw Failure(isFault ? failure.what() : "the part cuts its road at " + inQuotes(command));
            std::cout << "# The part cuts the road here, so the host opens the popup by itself.\n";
            step("world home");
            step("host push " + part.screen);
            break;
        }
    }

    RandomPlay play(session, static_cast<std::uint32_t>(std::hash<std::string>()(part.id())));
    for (int played = 0; played < options.steps; ++played) {
        const std::size_t written = play.scenario().size();
        try {
            play.playHere(1);
        } catch (...) {
            std::cout << play.scenario().substr(written);
            throw;
        }
        std::cout << play.scenario().substr(written) << std::flush;
    }

    // A layout that lacks its own way out keeps its popup up, as it says.
    if (part.removes)
        return;
    // A template's screen is the popup that was on top when it was first built.
    const std::string& popup = part.inTemplate ? road.popup : part.screen;
    const auto screen = whole.popups.find(popup);
    if (popup == islandRoot || screen == whole.popups.end() || isScreen(*screen->second))
        return;
    StandIn& host = session.host();
    // A close request never takes the root of the screen that is up.
    const std::vector<NodeId>& roots = host.engine.popups.roots();
    if (!roots.empty() && host.layer.element(roots.front()).name() == popup)
        return;
    for (int round = 0; round < closeRounds && isUp(host, popup); ++round) {
        step(host.engine.dialogs.isOpen() ? "answer no" : "close");
        step("wait 1");
    }
    if (isUp(host, popup))
        throw Failure("close requests leave " + popup + " up");
}

// In a process of its own, which gives 0 when the part passes.
[[noreturn]] void sweepPart(const SweepOptions& options, const Layouts& whole, const LayoutPart& part, const Road& road)
{
    printWhyOnCrash();
    std::cout << "# Saved as a scenario, this plays it again with standin-host --without '" << part.id() << "' FILE:\n";
    int status = 0;
    try {
        playWithout(options, whole, part, road);
    } catch (const std::exception& error) {
        std::cout << "# " << error.what() << '\n';
        status = 1;
    }
    std::cout.flush();
    _exit(status);
}

struct Child {
    pid_t pid = 0;
    std::FILE* output = nullptr;
    const LayoutPart* part = nullptr;
};

// Prints what a finished part wrote if it failed, and gives whether it failed.
bool finish(const Child& child, int status, std::ostream& output)
{
    const bool failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    if (failed) {
        output << "FAIL " << child.part->id() << " (" << child.part->screen << "): the replay follows, and then why\n";
        std::rewind(child.output);
        char buffer[4096];
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, child.output)) > 0;)
            output.write(buffer, static_cast<std::streamsize>(read));
        if (WIFSIGNALED(status))
            output << "(ended by signal " << WTERMSIG(status) << ")\n";
        output << '\n';
    }
    std::fclose(child.output);
    return failed;
}

} // namespace

std::string SweepOptions::defaultScenarioFolder()
{
    return STANDIN_SCENARIO_FOLDER;
}

Layouts layoutsWithout(const std::string& folder, const std::string& partId)
{
    for (const LayoutPart& part : layoutParts(folder)) {
        if (part.id() == partId)
            return loadWithout(folder, part);
    }
    throw Failure("no part of the layouts is " + inQuotes(partId));
}

int sweep(const SweepOptions& options, std::ostream& output)
{
    const auto started = std::chrono::steady_clock::now();
    const Layouts whole = Layouts::load(options.layouts);
    Roads roads;
    followScenarios(whole, options.scenarios, roads);
    searchAtRandom(whole, roads);
    addOtherRoads(whole, templateUses(options.layouts), roads);

    std::vector<const LayoutPart*> chosen;
    std::vector<std::string> roadless;
    const std::vector<LayoutPart> parts = layoutParts(options.layouts);
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const LayoutPart& part = parts[index];
        if (index % options.every != 0 ||
            (part.id().find(options.only) == std::string::npos && part.screen.find(options.only) == std::string::npos))
            continue;
        if (roads.contains(part.screen))
            chosen.push_back(&part);
        else if (std::find(roadless.begin(), roadless.end(), part.screen) == roadless.end())
            roadless.push_back(part.screen);
    }

    output.flush();
    std::map<pid_t, Child> running;
    std::set<std::string, std::less<>> screens;
    int failures = 0;
    const auto waitForOne = [&] {
        int status = 0;
        const pid_t ended = waitpid(-1, &status, 0);
        const auto child = running.find(ended);
        if (child == running.end())
            return;
        failures += finish(child->second, status, output) ? 1 : 0;
        output.flush();
        running.erase(child);
    };
    for (const LayoutPart* part : chosen) {
        screens.insert(part->screen);
        std::cout.flush(); // what is buffered would be written twice
        while (static_cast<int>(running.size()) >= std::max(options.jobs, 1))
            waitForOne();
        Child child{.output = std::tmpfile(), .part = part};
        if (!child.output)
            throw Failure("cannot make a file for a part's report");
        child.pid = fork();
        if (child.pid < 0)
            throw Failure("cannot start a process for a part");
        if (child.pid == 0) {
            dup2(fileno(child.output), STDOUT_FILENO);
            dup2(fileno(child.output), STDERR_FILENO);
            sweepPart(options, whole, *part, roads.at(part->screen));
        }
        running[child.pid] = child;
    }
    while (!running.empty())
        waitForOne();

    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
    output << chosen.size() << " parts removed, one at a time, from " << screens.size() << " screens: " << failures
           << (failures == 1 ? " failure" : " failures") << ", in " << seconds << " s\n";
    if (!roadless.empty()) {
        output << "Neither the scenarios nor random play build these, so their parts were not removed:";
        for (const std::string& screen : roadless)
            output << ' ' << screen;
        output << '\n';
    }
    return failures;
}

} // namespace standin
