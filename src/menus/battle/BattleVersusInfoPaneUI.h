#pragma once

#include "menus/battle/LoadoutPane.h"

namespace menus {

// The pane "InfoPane" of the versus popup: the team for the season's versus campaign, within its tier's beds.
class BattleVersusInfoPaneUI : public LoadoutPane {
public:
    static constexpr PaneRules rules{
        .kind = BattleKind::Versus,
        .start = PaneRules::Start::Versus,
        .headerKey = "BATTLE_VERSUS_MAX_TEAM_SIZE",
        .headerToken = "${MAX_SIZE}",
        .headerInTeamInfo = true,
        .countsBeds = true,
        .rowAlpha = 1,
        .rowActive = 1,
        .fadesOwnAlpha = true,
        .progressPart = "ProgressInfo",
        .whitensLabelOnStart = true,
    };

    explicit BattleVersusInfoPaneUI(Element self) : LoadoutPane(self, rules) {}
};

} // namespace menus
