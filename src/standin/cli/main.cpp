#include "standin/cli/RandomPlay.h"
#include "standin/cli/Sweep.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace standin {

namespace {

constexpr std::string_view usage = R"(Usage: standin-host [OPTION...] [SCENARIO]
       standin-host [OPTION...] --random SEED STEPS
       standin-host [OPTION...] --sweep [--every N] [--steps N] [--jobs N] [--only TEXT]

Runs the menu layer on a stand-in host. It plays a scenario file, or the same commands from standard
input. Each command is echoed after ">", and each trace line gives the time, a kind and the details:
context (a switch made), switch (a switch asked for, made once the callback is over), push, close,
remove, bar, button (a bar button enabled, disabled, shown, hidden, removed or inserted), confirm,
answer, notify, request (a host request, named as its method, killCoroutine among them), check (a
question that decides whether the player may go on, with its answer), program (a shader program
attached to a component, or none), remap, animation, clip, touches (the screen's touches switched
off or on), scroll (a swipe's offset, or both of a two-way swipe's, as a script sets it), zoom (a
zoom's factor, as a script sets it), post (a message that the layer posts on the bus, by its type),
sound, music, analytics, log, fault and a few more. Bad input, a failed expectation or a fault ends
the play with a message and the exit status 1.

A world's variations (listed below) stage what a host may lack, refuse or keep the player waiting
for, for a whole play; random play draws them too. A test sets the same fields of the world.

Options:
  --snapshots FOLDER     write the snapshots there (default: build/snapshots)
  --screen WIDTH HEIGHT  play on a screen of this size (default: 1136 640)
  --layouts FOLDER       read the layouts from there
  --random SEED STEPS    play at random; a failure prints a scenario that plays it again
  --sweep                for every part of every popup and template (an element, a component, a
                         script= or an <on>), read the layouts without it, take the road to its
                         screen that the scenarios or random play know, play random steps there and
                         ask to close it; it fails on a crash, a hang, undefined behaviour, a fault
                         that the missing part does not explain, a callback that ends on a
                         script the part took away, or a popup that stays up. A failure
                         prints the part and a scenario that plays it again
  --every N              sweep one part in N (default: all)
  --steps N              random steps on each screen (default: 200)
  --jobs N               parts played side by side (default: 1)
  --only TEXT            sweep the parts whose id or screen contains the text
  --without PART         read the layouts without the part that a sweep's failure names
  --with VARIATION       in random play, change every world so, beside the variations drawn
  --help                 print this

)";

struct CommandLine {
    Session::Options options{.snapshotFolder = "build/snapshots"};
    std::string layouts = Layouts::defaultFolder();
    std::string scenario;
    std::optional<int> seed;
    int steps = 0;
    std::string variation; // that every world of random play carries
    bool help = false;
    std::optional<SweepOptions> sweep;
    std::string without;
};

// The options that refine a sweep must come after --sweep, since only that one creates the
// settings: "--every 5 --sweep" fails here, "--sweep --every 5" does not.
SweepOptions& sweepOf(CommandLine& line)
{
    if (!line.sweep)
        throw Failure("--every, --steps, --jobs and --only follow --sweep");
    return *line.sweep;
}

// Takes words from the front until none are left; an option reads its values straight after its
// name. The checks on --random and --with wait until the loop is over, since a scenario or the
// seed may come later on the line.
CommandLine readCommandLine(Words words)
{
    CommandLine line;
    while (!words.empty()) {
        if (words.take("--help")) {
            line.help = true;
        } else if (words.take("--snapshots")) {
            line.options.snapshotFolder = words.text();
        } else if (words.take("--layouts")) {
            line.layouts = words.text();
        } else if (words.take("--screen")) {
            try {
                line.options.screen = readScreen(words);
            } catch (const Failure& failure) {
                throw Failure(std::string("--screen: ") + failure.what());
            }
        } else if (words.take("--sweep")) {
            line.sweep.emplace();
        } else if (words.take("--every")) {
            // A value below 1 counts as 1, so "--every 0" sweeps all parts.
            sweepOf(line).every = static_cast<std::size_t>(std::max(words.integer(), 1));
        } else if (words.take("--steps")) {
            sweepOf(line).steps = static_cast<int>(std::max(words.integer(), 0));
        } else if (words.take("--jobs")) {
            sweepOf(line).jobs = static_cast<int>(std::max(words.integer(), 1));
        } else if (words.take("--only")) {
            sweepOf(line).only = words.text();
        } else if (words.take("--without")) {
            line.without = words.text();
        } else if (words.take("--random")) {
            line.seed = words.integer();
            line.steps = words.integer();
        } else if (words.take("--with")) {
            line.variation = words.text();
        } else if (const std::string word = words.text(); word.starts_with('-') || !line.scenario.empty()) {
            // An unknown option and a second scenario both end up here.
            throw Failure("cannot make sense of " + inQuotes(word) + "; try --help");
        } else {
            line.scenario = word;
        }
    }
    // "--random 7 0" is refused, and so is a scenario beside --random, because random play makes
    // up its own steps.
    if (line.seed && (line.steps < 1 || !line.scenario.empty()))
        throw Failure("--random takes at least one step, and no scenario");
    if (!line.variation.empty() && !line.seed)
        throw Failure("--with goes with --random");
    return line;
}

// A crash gives its handlers no context, so the play under way is kept here.
const RandomPlay* playUnderWay = nullptr;

// Prints at most once for a play: the pointer is cleared afterwards, so a signal or the
// sanitizer's callback that follows a printed failure does not print the scenario again.
void printReplay()
{
    if (playUnderWay)
        std::cout << "# This scenario plays the failure again:\n" << playUnderWay->scenario() << std::flush;
    playUnderWay = nullptr;
}

// Random play raises SIGALRM when a step hangs.
void printReplayOnCrash()
{
    for (const int signal : {SIGABRT, SIGSEGV, SIGFPE, SIGALRM}) {
        std::signal(signal, [](int caught) {
            if (caught == SIGALRM)
                std::cerr << "The last step hangs.\n";
            printReplay();
            // With the default action back in place, raising the signal again ends the process by
            // that signal, so whoever started it still sees a crash and not a normal exit.
            std::signal(caught, SIG_DFL);
            std::raise(caught);
        });
    }
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer may end the process after its report without one of the signals above,
    // so it needs a hook of its own.
    __sanitizer_set_death_callback(printReplay);
#endif
}

void playAtRandom(const Layouts& layouts, const CommandLine& line)
{
    // A stream without a buffer discards what is written to it, so the session's trace stays out
    // of the output.
    std::ostream silence(nullptr);
    Session session(layouts, line.options, silence);
    RandomPlay play(session, static_cast<std::uint32_t>(*line.seed), line.variation);

    // The play lives in this stack frame, so the pointer must be cleared on both ways out: below
    // after success, in printReplay after an exception.
    playUnderWay = &play;
    printReplayOnCrash();
    try {
        play.play(line.steps);
    } catch (...) {
        // The scenario has to be printed here, as the play is destroyed once the exception leaves
        // this function.
        printReplay();
        throw;
    }
    playUnderWay = nullptr;
    std::cout << line.steps << " random steps played without a fault\n" << play.reachReport();
}

// Help goes before a sweep, a sweep before random play, and a scenario or standard input comes
// last; the first that applies ends the function.
void run(const CommandLine& line)
{
    if (line.help) {
        std::cout << usage;
        return Session::printLanguage(std::cout);
    }

    if (line.sweep) {
        SweepOptions options = *line.sweep;
        options.layouts = line.layouts;
        if (sweep(options, std::cout) > 0)
            throw Failure("The sweep failed");
        return;
    }

    const Layouts layouts =
        line.without.empty() ? Layouts::load(line.layouts) : layoutsWithout(line.layouts, line.without);
    if (line.seed)
        return playAtRandom(layouts, line);

    Session session(layouts, line.options, std::cout);
    if (line.scenario.empty()) {
        // Only a person at a terminal gets the hint, and it goes to the error stream to keep it
        // out of the trace.
        if (isatty(STDIN_FILENO))
            std::cerr
                << "Reading commands from standard input, one a line, until it ends (Ctrl-D); --help lists them.\n";
        return session.play(std::cin, "standard input");
    }

    std::ifstream file(line.scenario);
    // On Linux a directory can be opened as a file stream and fails only when it is read, so it is
    // refused explicitly.
    if (!file || std::filesystem::is_directory(line.scenario))
        throw Failure(line.scenario + ": cannot be read");
    session.play(file, line.scenario);
}

} // namespace

} // namespace standin

int main(int count, char** arguments)
{
    try {
        standin::run(
            standin::readCommandLine(standin::Words(std::vector<std::string>(arguments + 1, arguments + count))));
        return 0;
    } catch (const std::exception& error) {
        // Flushing first keeps the message behind the trace when both streams go to the same
        // place.
        std::cout.flush();
        std::cerr << error.what() << '\n';
        return 1;
    }
}
