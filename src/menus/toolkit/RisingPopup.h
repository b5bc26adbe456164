#pragma once

#include "menus/toolkit/MenuElementPositionOffsetTransition.h"

namespace menus {

// The behaviour of a popup whose panel rises from below the screen, and which removes itself once the panel has gone
// down again. The popup's script keeps one as a field, and calls it from onInit, onTick and queuePop.
class RisingPopup {
public:
    struct Options {
        Name panel = "bg";
        double restingY = 0; // the panel's offset while it is up
        Easing ease = ease::quadIn;
        Name dimmer = "Fade";
        Name hideDimmer = "Hide"; // the dimmer's handler
        Callback<void()> beforeRemoval;
        Callback<void()> afterRemoval;
    };

    // Puts the panel below the screen. The texts of the names must outlive the object.
    void init(Element popup, const Options&);
    void rise() const;
    void descend() const;
    // It may remove the popup: a script with more to do in its tick tests self() first.
    void tick(double seconds) const { MenuElementPositionOffsetTransition::OnTick(panel_, seconds, slide_); }

private:
    void playSlideSound() const;

    Element popup_;
    Element panel_;
    Element dimmer_;
    Name hideDimmer_ = "Hide";
    MenuElementPositionOffsetTransition::TickOptions slide_;
};

} // namespace menus
