#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Service.h"

#include <cstdint>
#include <string>

namespace menus {

enum class Process { Building, ObstacleRemoval, Fuzing, Hatching, Breeding, Baking, Evolving, Attuning, Synthesizing };

// The timed processes of the selected structure.
class Processes : public Service {
public:
    // Goes on below 0 once the time is up.
    virtual double secondsLeft(Process) const = 0;
    // The host's own test that the result can be collected.
    virtual bool isFinished(Process) const = 0;
    // In diamonds, to finish this many seconds at once; 0 when nothing is left to pay for.
    virtual std::int64_t diamondPrice(double seconds) const = 0;
    // The image of the egg that the selected structure holds; its sheet is "xml_resources/" + image + ".xml".
    virtual std::string eggImage() const = 0;

    // Collects a breeding, a bake or an attunement whose time is up.
    virtual void finish(Process) = 0;
    // The second argument's meaning is the host's.
    virtual void finishTraining(UserMonsterId, bool) = 0;
    virtual void removeBreeding() = 0;
};

} // namespace menus
