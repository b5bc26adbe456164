#include "menus/toolkit/Placeholders.h"

#include <algorithm>

namespace menus {

std::string replacePlaceholders(std::string_view text, std::initializer_list<Placeholder> placeholders)
{
    std::string result;
    while (!text.empty()) {
        const auto found =
            std::find_if(placeholders.begin(), placeholders.end(), [text](const Placeholder& placeholder) {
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

} // namespace menus
