#pragma once

#include "menus/battle/LoadoutPane.h"

namespace menus {

// The pane "InfoPane" of the friend-versus popup: a versus team for a battle against a friend. It slides in with its
// popup, and the popup goes once it has slid out.
class BattleVersusFriendsInfoPaneUI : public LoadoutPane {
public:
    static constexpr PaneRules rules{
        .kind = BattleKind::Versus,
        .start = PaneRules::Start::Friend,
        .headerKey = "BATTLE_VERSUS_MAX_TEAM_SIZE",
        .headerToken = "${MAX_SIZE}",
        .headerInTeamInfo = true,
        .countsBeds = true,
        .rowAlpha = 0,
        .rowActive = 1,
        .fadesOwnAlpha = true,
        .slides = true,
    };

    explicit BattleVersusFriendsInfoPaneUI(Element self) : LoadoutPane(self, rules) {}
};

} // namespace menus
