#pragma once

#include "menus/script/Element.h"

namespace menus {

// How most popups come and go: the panel slides in from the left while the background darkens, and slides back out
// after a close request, whereupon the popup removes itself. Each way takes a third of a second: the transition time
// runs between 0 and 1 at 3 a second. The popup's script calls Tick from onTick and Close from queuePop:
//
//     SlideIn slide_{.popup = self(), .afterRemoval = [this] { answer(); }};
struct SlideIn {
    enum class State { Settled, Opening, Closing };

    // An element of the popup that is moved through its "xOffset".
    struct Panel {
        std::string_view name;
        double restingOffset = 0;
        bool mirrored = false; // comes from the right
    };

    Element popup;
    std::vector<Panel> panels = std::vector<Panel>(1, Panel{.name = "bg"});
    double offsetFactor = 0.5; // a panel rests (0.5 - this) screen widths to the right
    bool dimmed = true;        // fades the "Sprite" of "FadedBG"

    Callback<void()> afterPlacing; // follows every placement, the arrival's and those on demand too
    Callback<void()> onArrival;
    Callback<void()> beforeRemoval;
    Callback<void()> afterRemoval;

    State transitionState = State::Opening;
    double transitionTime = 0; // from 0, out of sight, to 1, at rest
    // The first tick reports a missing panel or dimmer; every placement after it goes on silently without the part.
    bool partsChecked = false;

    // Starts from out of sight, and not yet accepted.
    void Open();
    // A popup that is still opening turns back from where it is.
    void Close() { transitionState = State::Closing; }
    bool isSettled() const { return transitionState == State::Settled; }

    // The choice is the popup's variable "choice", so that a button's layout data can make it "true" as well.
    void Accept();
    bool isAccepted() const;

    // Places the panels and the dimmer for the current time, without moving on.
    void Place() const;
    // Counts a long frame in full. False once the popup is gone: the owner's tick ends there.
    bool Tick(double seconds);
};

} // namespace menus
