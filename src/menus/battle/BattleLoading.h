#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"

namespace menus {

struct BattleMember;

// The loading screen that covers the way from the island into a battle. Its halves and topper slide in, and once the
// topper stands it asks the host for the battle screen. As soon as the battle can start it shows both players and up
// to three portraits a side, holds them for a while and slides everything out, then removes itself.
//
// Its root's "show" is to run once as it opens. "IsWaiting" is 1 until the screen has been filled.
class BattleLoading : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onInit() override;
    void onTick(double seconds) override;

    void Show();
    void Hide();

    // Of each slot group, "PlayerSlots" and "OpponentSlots".
    void SlotsOnInit(Element group);
    void SlotsOnTick(Element group, double seconds);
    void SlotsShow(Element group);
    void SlotsHide(Element group);

private:
    void setUpInfo(Element info, double delay);
    void fill();
    void fillSlots(Element group, const std::vector<BattleMember>& team, bool mirrored);

    MenuElementPositionOffsetTransition::TickOptions slide_;
    MenuElementPositionOffsetTransition::TickOptions topperSlide_;
};

} // namespace menus
