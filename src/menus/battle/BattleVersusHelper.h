#pragma once

#include "menus/host/Host.h"

#include <string>
#include <vector>

// The ladder of a versus season as the menus number it: the top tier shows 1, the tier that completes the season,
// and the entry tier shows one more than there are season tiers.
namespace menus::BattleVersusHelper {

struct SeasonTier {
    std::string name; // translated
    int tier = 0;     // its index in the campaign's tiers
};

// From the top down: the first row stands for the first champion tier, which completing the season reaches, then
// the season's tiers from the highest. Empty for an unknown campaign.
std::vector<SeasonTier> GetSeasonTiers(const Host&, int campaignId);

// The number shown for a season tier, -1 for any other index (the first champion tier among them).
int GetUserDisplayableTier(const std::vector<SeasonTier>&, int tier);

// The number shown for any tier index: N - t + 1 below N, 1 from N on.
int displayedTier(int seasonTiers, int tier);

} // namespace menus::BattleVersusHelper
