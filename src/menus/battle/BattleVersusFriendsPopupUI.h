#pragma once

#include "menus/battle/BattleVersusPopupUI.h"

namespace menus {

// The popup "battle_versus_friends_popup": the season card alone, which opens straight into its view for a battle
// against a friend. A close request always closes the whole popup.
//
// Its layout contract is the versus popup's (BattleVersusPopupUI.h) without the champion card.
class BattleVersusFriendsPopupUI : public BattleVersusPopupUI {
public:
    static constexpr Form friendsForm{.championCard = false, .context = "BATTLE_VERSUS_FRIENDS_MENU"};

    explicit BattleVersusFriendsPopupUI(Element self) : BattleVersusPopupUI(self, friendsForm) {}

    static void describe(HandlerTable&);
};

} // namespace menus
