#pragma once

#include "menus/host/Geometry.h"
#include "menus/host/Service.h"

#include <string_view>

namespace menus {

struct ParticleEffect {
    std::string_view file;
    std::string_view imagePrefix;
    Point position;
    std::string_view layer;
    double depth = 0.001; // the same in every request; its meaning is the host's
    double scale = 1;
    double emissionScale = 1;
};

// Effects that play once at a point of the screen.
class Particles : public Service {
public:
    virtual void play(const ParticleEffect&) = 0;
};

} // namespace menus
