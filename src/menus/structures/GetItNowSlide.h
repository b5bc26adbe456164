#pragma once

// What the three get-it-now popups share: the slide in from the left over the dimmer, which keeps the layer "Clipping"
// fitted to the panel.
//
// Layout contract of all three: the panel "bg", which slides in by its "xOffset"; the dimmer "FadedBG" with its
// "Sprite"; the "Clipping" layer's clip, set from the panel while it moves. The host writes the popup's variables,
// where it has any, and then runs "update". Of the host: the metrics and device scales; removal of the popup.

#include "menus/toolkit/SlideIn.h"

namespace menus {

SlideIn getItNowSlide(Element popup);

} // namespace menus
