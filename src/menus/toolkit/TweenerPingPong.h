#pragma once

#include "menus/script/Element.h"
#include "menus/toolkit/Timing.h"

namespace menus {

// Swings a value from 0 to 1 and back for as long as it is active, and applies it to each of its targets.
struct TweenerPingPong {
    // The default handler: the target swells by a quarter.
    static void swell(Element target, double value);

    double loopTime = 0.25; // of one rise or one fall
    Easing ease = ease::linear;
    Callback<void(Element target, double value)> onUpdate = swell;
    std::vector<Element> targets;
    bool active = true;

    double currentTime = 0;
    int ping = 0; // 0 while rising, 1 while falling

    void Tick(double seconds);
};

} // namespace menus
