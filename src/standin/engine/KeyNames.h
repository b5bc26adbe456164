#pragma once

#include "menus/host/Keys.h"

#include <optional>

namespace standin {

// A key as the context table and the scenarios name it: "Escape", "Enter", "Backspace", "Space", a capital or a digit.
std::optional<menus::Key> keyNamed(std::string_view name);
std::string nameOf(menus::Key);

} // namespace standin
