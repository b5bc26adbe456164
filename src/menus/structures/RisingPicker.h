#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"
#include "menus/toolkit/ScrollingListHelper.h"

namespace menus {

// The shell of the structures' monster pickers: a panel "Panel" that rises over a dimmer "Fade", with a vertical list
// "List", its scroll bar and a draggable "ScrollMarker", and a "CloseButton". While it shows, the bar's close button
// is off. Setting "Refresh" to 1 fills the list again on the next tick. What the list holds is the picker's own.
class RisingPicker : public ElementScript {
public:
    using ElementScript::ElementScript;

    void onTick(double seconds) override;

    void Show();
    void Hide();
    void dragMarker(const Touch&) const;

protected:
    // From the picker's onInit, with its list's spacing and padding.
    void initPicker(const ScrollingListHelper::ListOptions&);

    Element list() const { return self()["List"]; }
    // Moves the list's swiper to the marker's "scrollOffset", as its "setScrollOffsetToMarker" does.
    void scrollToMarker() const;
    Element panel() const { return self()["Panel"]; }

private:
    FadeTransition fade_;
    MenuElementPositionOffsetTransition::TickOptions slide_{.ease = ease::backIn};
};

} // namespace menus
