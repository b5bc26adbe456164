/*
 * Works out which battle or versus tier sets the limits for the player's next team, and checks
 * monsters against it. The factory fills a record from the host's current state, and the two
 * checks then pass the record's slot requirement to the battle island. The record borrows pointers
 * into the host's data and owns nothing.
 */
#include "menus/battle/TeamRecord.h"

#include <algorithm>

namespace menus {

TeamRecord TeamRecord::of(const Host& host, BattleKind kind)
{
    TeamRecord record;
    if (kind == BattleKind::Campaign) {
        record.campaign = host.battleIsland.campaign(host.battles.selectedCampaignId());
        if (!record.campaign)
            return record;
        // A completed campaign has no current battle.
        record.battleIndex = host.battles.progress(record.campaign->id);
        // With five battles, progress 4 picks the last one, while progress 5 leaves battle null
        // and the record tests false.
        if (record.battleIndex >= 0 && record.battleIndex < static_cast<int>(record.campaign->battles.size()))
            record.battle = &record.campaign->battles[record.battleIndex];
        return record;
    }

    record.campaign = host.battleIsland.campaign(host.battles.status().versusCampaignId);
    if (!record.campaign)
        return record;
    const VersusPlayer* player = host.battles.versusPlayer();
    const int tier = std::max(0, player ? player->tier : 0);
    // A tier past the end of the list leaves the record without a tier, and so without slots.
    if (tier < static_cast<int>(record.campaign->tiers.size()))
        record.tier = &record.campaign->tiers[tier];
    return record;
}

bool TeamRecord::accepts(const Host& host, int slot, UserMonsterId monster) const
{
    return campaign && host.battleIsland.meetsCampaign(campaign->id, monster) &&
           host.battleIsland.meetsSlot(requirement(slot), monster);
}

bool TeamRecord::slotMayStayEmpty(const Host& host, int slot) const
{
    // Only the slot's own requirement is asked here; the campaign's rule, which accepts also
    // checks, plays no part.
    return host.battleIsland.meetsSlot(requirement(slot), UserMonsterId::None);
}

} // namespace menus
