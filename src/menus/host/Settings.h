#pragma once

#include "menus/host/Service.h"

#include <string>
#include <string_view>

namespace menus {

// Texts that are kept on the device from one run to the next.
class Settings : public Service {
public:
    // "" for a key that was never set.
    virtual std::string get(std::string_view key) const = 0;
    virtual void set(std::string_view key, std::string_view value) = 0;
};

} // namespace menus
