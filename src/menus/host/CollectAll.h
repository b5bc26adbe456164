#pragma once

#include "menus/host/Service.h"

namespace menus {

struct CollectAllStatus {
    bool unlocked = false;
    bool disabled = false;
    bool showTimer = false;
    bool showBounce = false;
    int bounceCount = 0; // below 0, until the button is pressed
};

// Collecting the earnings of a whole island at once.
class CollectAll : public Service {
public:
    virtual const CollectAllStatus& status() const = 0;

    // The host opens the collect-all popup and acts on its answer.
    virtual void requestConfirmation() = 0;
    virtual void markBounceSeen() = 0;
};

} // namespace menus
