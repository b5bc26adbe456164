#pragma once

#include "menus/host/Service.h"

namespace menus {

// The automatic memory collection of the host's script engine. A screen that must not stutter holds it off while it
// moves and steps it by hand.
class ScriptMemory : public Service {
public:
    virtual void stopCollection() = 0;
    virtual void restartCollection() = 0;
    // One incremental step. The size is in the collector's own unit.
    virtual void stepCollection(int size) = 0;
    virtual void collectAll() = 0;
};

} // namespace menus
