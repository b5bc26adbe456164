/*
 * Fits the "Clipping" layer's clip to the popup's panel, from a callback that the SlideIn carries
 * as its afterPlacing.
 */
#include "menus/structures/GetItNowSlide.h"

#include "menus/host/Host.h"
#include "menus/toolkit/MenuHelpers.h"

namespace menus {

namespace {

constexpr double sideInset = 10;
constexpr double topInset = 50; // times the HUD scale

void clipToPanel(Element popup)
{
    const Rect panel = popup["bg"].rect();
    const double top = topInset * popup.host().metrics.hudScale;
    // With a hudScale of 1, a 400 by 300 panel gives a clip of 380 by 240.
    MenuHelpers::setLayerClip(popup.host(), "Clipping",
                              {.x = panel.x + sideInset,
                               .y = panel.y + top,
                               .width = panel.width - 2 * sideInset,
                               .height = panel.height - top - sideInset});
}

} // namespace

SlideIn getItNowSlide(Element popup)
{
    return {.popup = popup, .afterPlacing = [popup] { clipToPanel(popup); }};
}

} // namespace menus
