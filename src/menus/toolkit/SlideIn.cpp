#include "menus/toolkit/SlideIn.h"

#include "menus/host/Host.h"
#include "menus/host/Metrics.h"

#include <algorithm>
#include <utility>

namespace menus {

namespace {

constexpr double slidesPerSecond = 3;
constexpr double dimmedAlpha = 0.5;
constexpr double offScreenWidths = -2;

} // namespace

void SlideIn::Open()
{
    transitionState = State::Opening;
    transitionTime = 0;
    popup.setString("choice", "none");
}

void SlideIn::Accept()
{
    popup.setString("choice", "true");
    Close();
}

bool SlideIn::isAccepted() const
{
    return popup.getString("choice") == "true";
}

void SlideIn::Place() const
{
    if (!popup)
        return;

    const double width = popup.host().metrics.screenWidth;
    const double offset =
        transitionTime > 0 ? width / 2 - offsetFactor * width / transitionTime : offScreenWidths * width;
    for (const Panel& panel : panels)
        popup.find(panel.name).setFloat("xOffset", (panel.mirrored ? -offset : offset) + panel.restingOffset);
    if (dimmed)
        popup.find("FadedBG").find("Sprite").setAlpha(dimmedAlpha * transitionTime);
    afterPlacing();
}

bool SlideIn::Tick(double seconds)
{
    if (!popup || isSettled())
        return bool(popup);

    if (!std::exchange(partsChecked, true)) {
        for (const Panel& panel : panels)
            popup[panel.name];
        if (dimmed)
            popup["FadedBG"]["Sprite"];
    }
    Place();
    const bool opening = transitionState == State::Opening;
    transitionTime = std::clamp(transitionTime + (opening ? slidesPerSecond : -slidesPerSecond) * seconds, 0.0, 1.0);

    if (opening && transitionTime == 1) {
        transitionState = State::Settled;
        Place();
        onArrival();
    } else if (!opening && transitionTime == 0) {
        beforeRemoval();
        popup.root().remove();
        afterRemoval();
    }
    return bool(popup);
}

} // namespace menus
