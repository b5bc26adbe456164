#pragma once

#include "menus/host/Service.h"

namespace menus {

enum class Process { Building, ObstacleRemoval, Fuzing, Hatching, Breeding, Baking, Evolving, Attuning, Synthesizing };

// The timed processes of the selected structure.
class Processes : public Service {
public:
    // Goes on below 0 once the time is up.
    virtual double secondsLeft(Process) const = 0;
    // The host's own test that the result can be collected.
    virtual bool isFinished(Process) const = 0;
};

} // namespace menus
