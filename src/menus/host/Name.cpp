/*
 * Builds a name's text as an owned string.
 */
#include "menus/host/Name.h"

namespace menus {

std::string Name::str() const
{
    std::string text(text_);
    // A numbered name's text_ holds only the prefix.
    if (number_ != noNumber)
        text += std::to_string(number_);
    return text;
}

} // namespace menus
