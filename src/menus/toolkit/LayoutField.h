#pragma once

#include "menus/script/Element.h"

namespace menus {

// The first value of a script's field that layout data may give, as a variable of the same name.
inline double layoutField(Element element, Name name, double fallback)
{
    return element.has(name) ? element.getFloat(name) : fallback;
}

} // namespace menus
