#pragma once

#include "menus/host/Geometry.h"

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace menus {

// A token as it stands in a text, such as "${LEVEL}" or "XXX", and the text or whole number that takes its place.
struct Placeholder {
    Placeholder(std::string_view written, std::string_view text) : token(written), value(text) {}
    template<std::integral Number>
    Placeholder(std::string_view written, Number number) : token(written), value(std::to_string(number))
    {}

    std::string_view token;
    std::string value;
};

// Replaces every occurrence of each token, in one pass: what is inserted, a player's name say, is never scanned again.
// Where two tokens start at the same place the earlier in the list wins.
//
//     replacePlaceholders(host().text.translate("GIFT_FROM"), {{"${NAME}", name}, {"${AMOUNT}", 3}})
std::string replacePlaceholders(std::string_view text, std::initializer_list<Placeholder>);

// A colour as texts carry it: "#" and two hexadecimal digits for each of red, green and blue.
std::string colorCode(Color);

} // namespace menus
