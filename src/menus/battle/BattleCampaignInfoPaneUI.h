#pragma once

#include "menus/battle/LoadoutPane.h"

namespace menus {

// The pane "InfoPane" of the campaign list: the team for the selected campaign's next battle, and a tab with its
// opponents.
class BattleCampaignInfoPaneUI : public LoadoutPane {
public:
    static constexpr PaneRules rules{
        .kind = BattleKind::Campaign,
        .start = PaneRules::Start::Campaign,
        .headerKey = "BATTLE_CAMPAIGN_REQUIRED_TEAM_SIZE",
        .headerToken = "${TEAM_SIZE}",
        .hasOpponents = true,
        .rowAlpha = 0,
        .rowActive = 0,
        .fadeStartsAtInit = true,
        .progressPart = "ProgressInfoButton",
        .hidesProgressPanel = true,
        .hasTouchRelease = true,
        .whitensLabelOnStart = true,
    };

    explicit BattleCampaignInfoPaneUI(Element self) : LoadoutPane(self, rules) {}
};

} // namespace menus
