#pragma once

#include "menus/host/Service.h"

#include <cstdint>

namespace menus {

// The layer reads no clock of its own.
class Clock : public Service {
public:
    virtual std::int64_t serverMilliseconds() const = 0;
    // The client's clock. It also runs within a frame, so work is sliced by it.
    virtual std::int64_t wallMilliseconds() = 0;
    virtual double processorSeconds() const = 0;
};

} // namespace menus
