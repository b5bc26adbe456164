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
//
// The popup "battle_loading". Parts: "LeftBG", "RightBG" and "Topper", which slide; "PlayerInfo" and "OpponentInfo",
// each with the texts "Text" and "TierText"; the slot groups "PlayerSlots" and "OpponentSlots", each with "Slot0" to
// "Slot2" (a "Text", "CharacterImage" with its "Sprite", "CharacterLevel" with "level" and the template handler
// "refresh", and the handler "hide"); and "PlayerProfileImg" and "OpponentProfileImg" ("Type", "Info", the template
// handler "Refresh", and a "Sprite").
// The root's "show" and "hide" are the script's `Show` and `Hide`. It installs the slot groups' "onInit", "onTick",
// "show" and "hide" itself (`SlotsOnInit`, `SlotsOnTick`, `SlotsShow` and `SlotsHide`), and runs "hide" on a slot
// that no monster fills. The countdown keeps "scheduledEventRemainingTime" and "scheduledEventTotalTime" on the root.
// Of the host: whether the battle is ready and its settings (`Battles`), the player's name and avatar, the monster
// portraits; asks for the battle screen.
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
