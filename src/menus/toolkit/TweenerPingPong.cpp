#include "menus/toolkit/TweenerPingPong.h"

#include "menus/host/Host.h"
#include "menus/host/Metrics.h"

#include <cmath>

namespace menus {

void TweenerPingPong::swell(Element target, double value)
{
    constexpr double restingSize = 0.6;
    constexpr double growth = 0.25;
    if (target)
        target.setFloat("size", restingSize * target.host().metrics.hudScale * (1 + growth * value));
}

void TweenerPingPong::Tick(double seconds)
{
    if (!active || loopTime <= maxStepSeconds)
        return;

    currentTime += limitStep(seconds);
    if (currentTime >= loopTime) {
        currentTime -= loopTime;
        ping = 1 - ping;
    }

    // By index, since the handler may change the list.
    const double value = std::abs(ping - ease(currentTime, 0, 1, loopTime));
    for (std::size_t index = 0; index < targets.size(); ++index)
        onUpdate(targets[index], value);
}

} // namespace menus
