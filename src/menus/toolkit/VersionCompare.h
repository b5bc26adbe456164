#pragma once

#include "menus/script/Module.h"

#include <string_view>

namespace menus {

class Log;
class Runtime;

// Compares two dotted versions part by part. A part that is missing, or not wholly a number, counts 0.
class VersionCompare : public Module {
public:
    static constexpr std::string_view moduleName = "VersionCompare";
    explicit VersionCompare(Runtime&);

    // -1 when the first is the lower version, 1 when it is the higher, else 0.
    int operator()(std::string_view first, std::string_view second) const;

private:
    Log& log_;
};

} // namespace menus
