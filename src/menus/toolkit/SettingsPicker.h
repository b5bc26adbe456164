#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/ScrollingListHelper.h"

namespace menus {

// What the settings pickers share: the panel "BG", the fader "Fade", and the list "SMP_LIST" with its siblings
// "SMP_SCROLLBAR" and "SMP_SCROLLMARKER". Choosing a row only marks it; closing the popup applies the choice.
//
// A row's tap writes its name to the list's "NewSelectedEntry" and runs "ListSelectNewEntry". The layout removes the
// popup once the panel has hidden.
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
    Element marker() const { return self()[commonSwiper_.scrollMarkerName]; }
    Element buildRow(int index, const std::string& name);
    void bringChosenRowIntoView();

    const ScrollingListHelper::CommonListSwiper commonSwiper_{"SMP_SCROLLBAR", "SMP_SCROLLMARKER"};
    bool applied_ = false;
};

} // namespace menus
