#pragma once

#include "menus/battle/BattleResultsPopup.h"

namespace menus {

// The result of a campaign battle. A defeat shows at once; a victory waits for the rewards message, then shows the
// campaign's progress and a row of what was won.
class BattleCampaignResultsUI : public BattleResultsPopup {
public:
    explicit BattleCampaignResultsUI(Element self) : BattleResultsPopup(self, {.slideSound = false}) {}

    static void describe(HandlerTable&);

    // The host calls it once it has opened the popup; result 1 is a victory. The rewards message names the campaign.
    void SetResult(int campaignId, int result);
    void gotMsgBattleRewards(const msg::MsgBattleRewards&);
};

} // namespace menus
