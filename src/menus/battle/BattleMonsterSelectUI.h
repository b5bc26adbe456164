#pragma once

#include "menus/host/Battles.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"
#include "menus/toolkit/ScrollingListHelper.h"

namespace menus {

struct Touch;

// The monster picker "SelectMonstersPopup" of a loadout pane: a dimmer and a panel that slides up with a list of the
// monsters that may fill the slot just tapped. A pick fills the slot, takes the monster out of any other slot (which
// gets the tapped slot's old monster if it qualifies there), and saves the team as the player's preferred one. In
// versus battles a slot that may stay empty can be emptied through an entry at the top.
//
// Layout data gives the element "isPVP" (the versus pane) and "isFriend" (the friend pane); both 0 for a campaign.
class BattleMonsterSelectUI : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onInit() override { OnInit(); }
    void onTick(double seconds) override { OnTick(seconds); }

    void OnInit();
    void OnTick(double seconds);
    void Show();
    void Hide();
    void ListOnInit();
    void ListOnTick(double seconds);
    void ListPopulate();
    void ListSelectNewEntry();
    void SwiperSetScrollOffset();
    void ScrollMarkerOnInit();
    void ScrollMarkerOnTouchDrag(const Touch&);

private:
    BattleKind kind() const;
    std::string_view menuContext() const;
    Element list() const { return self()["SMP_LIST"]; }
    Element swiper() const { return list().component("Swiper"); }
    Element panel() const { return self()["SMP_PANEL"]; }
    Element dimmerTouch() const { return self()["SMP_FADE"].component("SMP_FADE_TOUCH"); }
    Element marker() const { return self()[swiper_.scrollMarkerName]; }
    Element addEntry(const std::string& name, UserMonsterId, bool selected, bool disabled) const;

    // The common swiper, and "setScrollOffsetX" beside it.
    const ScrollingListHelper::CommonListSwiper swiper_{"SMP_SCROLLBAR", "SMP_SCROLLMARKER"};
    FadeTransition fade_;
    MenuElementPositionOffsetTransition::TickOptions slide_;
};

} // namespace menus
