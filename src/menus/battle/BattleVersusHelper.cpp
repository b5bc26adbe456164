/*
 * Numbers the tiers of a versus season downwards from 1, while the campaign's own indexes count
 * upwards; the list and the two lookups share that mapping.
 */
#include "menus/battle/BattleVersusHelper.h"

#include "menus/host/BattleIsland.h"
#include "menus/host/Text.h"
#include "menus/toolkit/Placeholders.h"

#include <algorithm>

namespace menus::BattleVersusHelper {

namespace {

std::string tierName(const Host& host, int number)
{
    return replacePlaceholders(host.text.translate("BATTLE_VERSUS_SEASON_TIER"), {{"${TIER}", number}});
}

} // namespace

std::vector<SeasonTier> GetSeasonTiers(const Host& host, int campaignId)
{
    const Campaign* campaign = host.battleIsland.campaign(campaignId);
    if (!campaign)
        return {};
    // A count below 0 has no tiers below the champions: the one row left stands for the entry tier.
    const int seasonTiers = std::max(0, campaign->seasonTiers);
    std::vector<SeasonTier> rows;
    rows.reserve(seasonTiers + 1);
    // With 3 season tiers the names carry the numbers 1 to 4 and the rows hold tiers 3, 2, 1 and
    // 0.
    rows.push_back({tierName(host, 1), seasonTiers});
    for (int k = 1; k <= seasonTiers; ++k)
        rows.push_back({tierName(host, k + 1), seasonTiers - k});
    return rows;
}

int GetUserDisplayableTier(const std::vector<SeasonTier>& rows, int tier)
{
    // Starts at 1 to skip the champion row: of 3 season tiers, tier 2 gives 2, tier 0 gives 4 and
    // tier 3 gives -1.
    for (std::size_t k = 1; k < rows.size(); ++k) {
        if (rows[k].tier == tier)
            return static_cast<int>(k) + 1;
    }
    return -1;
}

int displayedTier(int seasonTiers, int tier)
{
    return tier >= seasonTiers ? 1 : seasonTiers - tier + 1;
}

} // namespace menus::BattleVersusHelper
