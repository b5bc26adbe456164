/*
 * Leaves the running battle: a versus campaign is finished with false, any other only reports the
 * quit with its progress, and both paths then show the island world.
 */
#include "menus/battle/Battle.h"

#include "menus/host/Analytics.h"
#include "menus/host/BattleIsland.h"
#include "menus/host/Battles.h"
#include "menus/host/Screens.h"

#include <string>

namespace menus::Battle {

void Quit(const Host& host)
{
    const int campaignId = host.battles.runningCampaignId();
    const Campaign* campaign = host.battleIsland.campaign(campaignId);
    // A campaign that is not found counts as not versus.
    if (campaign && campaign->versus) {
        host.battles.finishBattle(false);
    } else {
        host.analytics.send("battle_quit", {{"campaign_id", std::to_string(campaignId)},
                                            {"battle_id", std::to_string(host.battles.progress(campaignId))}});
    }
    host.screens.showIslandWorld({});
}

} // namespace menus::Battle
