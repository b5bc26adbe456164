#pragma once

#include "menus/host/Service.h"

#include <cstdint>

namespace menus {

// The layer's only source of chance.
class Random : public Service {
public:
    virtual void seed(std::int64_t) = 0;
    // From 0 up to, but not including, 1.
    virtual double uniform() = 0;
    // Both ends included.
    virtual int between(int lowest, int highest) = 0;
};

} // namespace menus
