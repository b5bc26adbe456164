/*
 * Empties the list it sits on and refills it from the campaign selected at the host, giving each
 * row the campaign's id and its battle's index.
 */
#include "menus/battle/BattleCampaignProgressUI.h"

#include "menus/host/BattleIsland.h"
#include "menus/host/Battles.h"
#include "menus/toolkit/ScrollingListHelper.h"

namespace menus {

void BattleCampaignProgressUI::Populate()
{
    const Element list = self();
    ScrollingListHelper::ListClear(list);
    const int campaignId = host().battles.selectedCampaignId();
    const Campaign* campaign = host().battleIsland.campaign(campaignId);
    // The list was emptied first, so an unknown campaign leaves it blank instead of with old rows.
    if (!campaign)
        return;

    ScrollingListHelper::ListPopulate(
        list, static_cast<int>(campaign->battles.size()), [&](int index, const std::string& name) {
            const Element row = list.create("template_battle_campaign_progressinfo_entry", name);
            row.set({{"CampaignId", campaignId}, {"BattleId", index}, {"Layer", "MidPopUps"}});
            return row;
        });
}

} // namespace menus
