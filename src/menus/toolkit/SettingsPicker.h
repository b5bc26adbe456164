#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/ScrollingListHelper.h"

namespace menus {

// What the settings pickers share: a list of rows, of which one is chosen. Choosing a row only marks it; closing the
// popup applies the choice. The script sits on the popup's root.
//
// Parts: the panel "BG", whose script answers "Show" and "Hide" (a BasicPanel) and whose variables hold the choice;
// the fader "Fade"; the list "SMP_LIST" with its swipe "Swiper"; and, beside the list, the bar "SMP_SCROLLBAR" (its
// absolute y and height) and the marker "SMP_SCROLLMARKER" with its "Touch". A missing bar or marker is logged once,
// and the picker goes on without it.
// Variables from layout data: the list's size, its view; the marker's "yOffset", its resting place, which it keeps in
// "originalYOffset". The list's settings are the picker's own, whatever the layout writes: vertical, 5 times the
// menu's vertical scale between rows, and ScrollingListHelper's defaults for the rest. It keeps "NewSelectedEntry" and
// "CurrentSelectedEntry" (row names, "" for none) and "scrollOffset" on the list, and "scrollOffset" on the marker.
// Handlers that it installs on its parts: on the list "onInit", "populate" and "onTick"; on the swipe "onInit",
// "onTick", "refresh", "setScrollOffset", "setSwiperScrollOffset" and "setScrollOffsetToMarker"; on the marker "onInit"
// and on its touch "onTouchDrag".
// Template handlers that it runs: "show" and "hide" on the fader; "Select" and "Unselect" on rows (and "Disable" on
// a window size that the host does not allow), and each frame "updateClipping" on every row, with the list's box in
// the row's "clipX", "clipY", "clipW" and "clipH": a row that lacks it stays unclipped. It runs the handlers that it
// installs by name ("populate", "setScrollOffset", "setSwiperScrollOffset", "setScrollOffsetToMarker", the swipe's
// "refresh"), so that layout data may replace them.
// Rows: a child of the list named "entry" and its number, from the subclass's template, with "List" ("SMP_LIST"), its
// "Text" filled with the host's text font ("font") and its label ("text").
// Layout data: a row's tap writes the row's name to the list's "NewSelectedEntry" and runs "ListSelectNewEntry" on the
// root; the panel's "onDoneHide" removes the popup once the panel has hidden.
// Of the host: the text font; plays "audio/sfx/menu_slide.wav" as it shows and hides.
class SettingsPicker : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    // Binds the parts to the handlers below, and fills the list.
    void onInit() override;
    void onPostInit() override { Show(); }
    void queuePop() override { Hide(); }

    // Also sets the list back to its top.
    void Show();
    void Hide();
    void ContentInit();

    void ListOnInit();
    void ListPopulate();
    void ListSelectNewEntry();
    void ListOnTick(double seconds);

    void SwiperOnInit() { commonSwiper_.onInit(swiper()); }
    void SwiperOnTick() { commonSwiper_.onTick(swiper()); }
    void SwiperRefresh() { commonSwiper_.refresh(swiper()); }
    void SwiperSetScrollOffset();
    void SwiperSetScrollOffsetToMarker() { commonSwiper_.setScrollOffsetToMarker(swiper()); }

    void ScrollMarkerOnInit();
    void ScrollMarkerOnTouchDrag(const Touch& touch) { commonSwiper_.dragMarker(swiper(), touch.position); }

protected:
    enum class RowState { Current, Available, Disabled };

    Element panel() const { return self()["BG"]; }
    Element list() const { return self()["SMP_LIST"]; }

private:
    virtual int rowCount() const = 0;
    // A new child of the list, with the variables that say what it stands for.
    virtual Element createRow(int index, Name name) const = 0;
    virtual std::string labelOf(Element row) const = 0;
    virtual RowState stateOf(Element row) const = 0;

    // The choice is kept in the panel's variables.
    virtual void resetChoice() = 0;
    virtual void choose(Element row) = 0;
    virtual void applyChoice() = 0;

    Element swiper() const { return list()["Swiper"]; }
    // The swiper's initialisation reports a missing marker.
    Element marker() const { return self().find(commonSwiper_.scrollMarkerName); }
    Element buildRow(int index, const std::string& name);
    void bringChosenRowIntoView();

    const ScrollingListHelper::CommonListSwiper commonSwiper_{"SMP_SCROLLBAR", "SMP_SCROLLMARKER"};
    bool applied_ = false;
};

} // namespace menus
