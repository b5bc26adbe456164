#pragma once

// What the attuner's two kinds of cells share: the grey of a cell that cannot be chosen, and the pulse of a chosen one.

#include "menus/script/Element.h"

namespace menus {

inline constexpr Color greyedColor{0.5, 0.5, 0.5};

constexpr Color halved(Color color)
{
    return {color.red / 2, color.green / 2, color.blue / 2};
}

// Moves the pulse's clock on and writes its colourise factor, which every sprite drawn with that program shows.
void pulseSelection(Element cell, double& clock, double seconds);

} // namespace menus
