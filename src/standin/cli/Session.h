#pragma once

#include "standin/cli/HostActions.h"

#include <iosfwd>

namespace standin {

// A screen's width and height in points, each from 1 to 10000.
Size readScreen(Words&);

// Plays the commands of a scenario, echoing each with the trace that it causes.
class Session {
public:
    struct Options {
        std::string snapshotFolder; // without one, snapshots are drawn but not written
        std::optional<Size> screen; // in place of each world's own
    };

    // Throws Failure for a layout that names a script which no room registers.
    Session(const Layouts&, Options, std::ostream& output);

    // Throws Failure: for bad input, a failed expectation, or a fault that was not allowed.
    void execute(std::string_view line);
    // The same for a whole scenario; the message then starts with the name and the line.
    void play(std::istream& scenario, const std::string& name);

    // Throws Failure until a world is chosen.
    StandIn& host();
    const HostActions& hostActions() const { return actions_; }

    static void printLanguage(std::ostream&);

private:
    struct Command;
    static const Command commands[];

    void chooseWorld(Words&);
    void doAsHost(Words&);
    void pressKey(Words&);
    void drag(Words&, StandIn::Ending);
    void expect(Words&);
    void expectValue(Words&);
    void expectTrace(Words&);
    void printTree(Words&);
    void snapshot(Words&);
    void requireNoFaults();

    const Layouts& layouts_;
    const Options options_;
    std::ostream& output_;
    const HostActions actions_ = allHostActions();
    struct AllowedFault {
        std::string text;
        bool whereACallbackEnds; // also when a callback ends on it, not only when a step skips
    };
    std::vector<AllowedFault> allowedFaults_;
    std::string arguments_; // the command's, as the line has them
    World world_;
    std::unique_ptr<StandIn> host_;
    std::size_t unmatched_ = 0; // the first trace line that the next expectation may match
};

} // namespace standin
