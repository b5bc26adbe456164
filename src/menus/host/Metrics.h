#pragma once

namespace menus {

// The screen and its scale factors. The host keeps the record up to date.
struct Metrics {
    // In menu units.
    double screenWidth = 0;
    double screenHeight = 0;
    double deviceMarginX = 0;
    double deviceMarginY = 0;

    // Reference sizes are multiplied by these.
    double hudScale = 1;
    double menuScaleX = 1;
    double menuScaleY = 1;
    double windowScaleX = 1;
    double windowScaleY = 1;
    double backgroundScale = 1;
    double mapScale = 1;
    double battleScale = 1;

    // Device pixels to one menu unit.
    double deviceScaleX = 1;
    double deviceScaleY = 1;
};

} // namespace menus
