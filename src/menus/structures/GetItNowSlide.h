#pragma once

// What the three get-it-now popups share: the slide in from the left over the dimmer, which keeps the layer "Clipping"
// fitted to the panel.

#include "menus/toolkit/SlideIn.h"

namespace menus {

SlideIn getItNowSlide(Element popup);

} // namespace menus
