/*
 * Orders two dotted version strings by cutting one part at a time off the front of both; the first
 * unequal pair decides.
 */
#include "menus/toolkit/VersionCompare.h"

#include "menus/host/Log.h"
#include "menus/script/Runtime.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace menus {

namespace {

// Takes the next non-empty part off the version.
double takePart(std::string_view& version)
{
    // Skipping leading dots makes "1..2" read like "1.2". The min clamps npos, so a version of
    // dots alone becomes empty.
    version.remove_prefix(std::min(version.find_first_not_of('.'), version.size()));
    const std::string_view part = version.substr(0, version.find('.'));
    version.remove_prefix(part.size());

    double number = 0;
    const char* const end = part.data() + part.size();
    // from_chars also accepts "inf" and "nan". Both count 0 here, since a NaN would differ even
    // from itself.
    return std::from_chars(part.data(), end, number).ptr == end && std::isfinite(number) ? number : 0;
}

} // namespace

VersionCompare::VersionCompare(Runtime& runtime) : log_(runtime.host().log) {}

int VersionCompare::operator()(std::string_view first, std::string_view second) const
{
    log_("Comparing versions:", first, second);
    // "1.2" against "1.2.0" runs a third round of 0 against 0 and ends equal.
    while (!first.empty() || !second.empty()) {
        const double a = takePart(first);
        const double b = takePart(second);
        if (a != b)
            return a < b ? -1 : 1;
    }
    return 0;
}

} // namespace menus
