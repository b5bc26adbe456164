#pragma once

#include "menus/host/Service.h"

#include <string>

namespace menus {

// The offer that the HUD's promotion button shows.
struct HudPromotion {
    std::string iconSheet; // a file name in "xml_resources/"
    std::string iconImage;
    double secondsLeft = 0;
    int activations = 0;
    int maxActivations = 0; // 0 or below: no cap
    std::string placement;  // what a tap opens; may be empty
};

// What the island screen's HUD shows beyond the player's counters.
class Hud : public Service {
public:
    // 0 or below when there is none.
    virtual int promotionId() const = 0;
    // Null once the promotion is gone.
    virtual const HudPromotion* promotion(int id) const = 0;

    // While the player paints path tiles.
    virtual bool isPaintMode() const = 0;

    // Shows it again after a full-screen popup.
    virtual void show() = 0;
};

} // namespace menus
