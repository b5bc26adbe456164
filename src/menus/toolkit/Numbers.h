#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace menus {

// Reads a whole text as a 64-bit whole number, with an optional sign: "-1200" is one, "12 coins", "" and a number out
// of range are not. It never throws.
std::optional<std::int64_t> readWholeNumber(std::string_view text);

// An amount rounded down to a whole number, or first times a factor, as prices are scaled.
std::int64_t roundedDown(double amount);
std::int64_t scaledDown(double amount, double factor);

} // namespace menus
