#pragma once

#include "menus/host/Service.h"

namespace menus {

// The island's cutscene mode, and the borders above and below its picture.
class Cutscenes : public Service {
public:
    virtual void start() = 0;
    virtual void end() = 0;

    virtual void showBorders(double height, double seconds) = 0;
    virtual void hideBorders(double seconds) = 0;
    // Draws every game object of the island with the alpha, at once.
    virtual void setGameObjectsAlpha(double alpha) = 0;
};

} // namespace menus
