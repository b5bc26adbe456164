#pragma once

// The layout sweep: every popup and template is played without one of its parts at a time, to show that layout data
// which lacks a part neither crashes the layer nor leaves a screen that cannot be closed.

#include "standin/engine/LayoutParts.h"

#include <iosfwd>

namespace standin {

struct SweepOptions {
    std::string layouts = Layouts::defaultFolder();
    std::string scenarios = defaultScenarioFolder();
    int steps = 200;       // random steps on each screen
    std::size_t every = 1; // sweeps one part in this many, the first of them included
    std::string only;      // sweeps only the parts whose id or screen contains this
    int jobs = 1;          // parts played side by side, each in a process of its own

    static std::string defaultScenarioFolder();
};

// Prints each failure with its part and a scenario that plays it again, then the counts and the screens that no road
// reaches. Gives the failures.
int sweep(const SweepOptions&, std::ostream& output);

// The layouts without the part that `LayoutPart::id` names; throws Failure when none has it.
Layouts layoutsWithout(const std::string& folder, const std::string& partId);

} // namespace standin
