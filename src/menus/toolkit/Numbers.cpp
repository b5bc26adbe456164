/*
 * Turns texts and fractional amounts into 64-bit whole numbers.
 */
#include "menus/toolkit/Numbers.h"

#include "menus/host/Value.h"

#include <charconv>
#include <cmath>

namespace menus {

std::optional<std::int64_t> readWholeNumber(std::string_view text)
{
    // from_chars accepts a minus sign but no plus, so a plus is skipped here. "+-5" keeps its plus
    // and is refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::int64_t roundedDown(double amount)
{
    // Floor, unlike a cast, takes -2.5 to -3.
    return toInteger(std::floor(amount));
}

std::int64_t scaledDown(double amount, double factor)
{
    return roundedDown(amount * factor);
}

} // namespace menus
