#pragma once

#include "menus/battle/BattleResultsPopup.h"

namespace menus {

// The result of a campaign battle. A defeat shows at once; a victory waits for the rewards message, then shows the
// campaign's progress and a row of what was won.
//
// The popup "battle_campaign_results_popup". Its layout contract is the result popups' (BattleResultsPopup.h) and this:
// it keeps "win" and "gotResponse" on the root; the host calls `SetResult` (the campaign and 1 for a victory) after
// the push, and it subscribes to "game::msg::MsgBattleRewards". Templates it creates: a victory's rewards, the
// "template_battle_reward" elements "rewardEntry" and a number under "Victory". Of the host: the campaign and the
// player's progress, costumes, currency sprites and colours.
class BattleCampaignResultsUI : public BattleResultsPopup {
public:
    explicit BattleCampaignResultsUI(Element self) : BattleResultsPopup(self, {.slideSound = false}) {}

    static void describe(HandlerTable&);

    // The host calls it once it has opened the popup; result 1 is a victory. The rewards message names the campaign.
    void SetResult(int campaignId, int result);
    void gotMsgBattleRewards(const msg::MsgBattleRewards&);
};

} // namespace menus
