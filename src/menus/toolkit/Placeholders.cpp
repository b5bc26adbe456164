/*
 * Fills tokens into a text in one walk from left to right, and writes colours as hexadecimal
 * codes.
 */
#include "menus/toolkit/Placeholders.h"

#include <algorithm>
#include <cmath>

namespace menus {

std::string replacePlaceholders(std::string_view text, std::initializer_list<Placeholder> placeholders)
{
    std::string result;
    while (!text.empty()) {
        const auto found =
            std::find_if(placeholders.begin(), placeholders.end(), [text](const Placeholder& placeholder) {
                // An empty token would match everywhere without shortening the text, and the loop
                // would never end.
                return !placeholder.token.empty() && text.starts_with(placeholder.token);
            });
        if (found != placeholders.end()) {
            result += found->value;
            text.remove_prefix(found->token.size());
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

std::string colorCode(Color color)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string code = "#";
    for (const double channel : {color.red, color.green, color.blue}) {
        const double bounded = channel >= 0 ? std::min(channel, 1.0) : 0.0; // NaN gives 0
        // A channel of 0.5 gives 127.5, rounded to 128, whose digits 8 and 0 are written as "80".
        const int value = static_cast<int>(std::lround(bounded * 255));
        code += digits[value / 16];
        code += digits[value % 16];
    }
    return code;
}

} // namespace menus
