/*
 * Fills the versus progress panel and each of its rows. Populate chooses the rows and creates one
 * template element for each, writing the row's tier and mode into element properties. The entry's
 * init reads these, sets badge, description and highlight, and passes campaign and tier on to its
 * "Rewards" child, whose own init builds the reward items. Properties are the only link between
 * the three, so they must be written before the element that reads them is initialised.
 */
#include "menus/battle/BattleVersusProgressUI.h"

#include "menus/battle/BattleVersusHelper.h"
#include "menus/host/BattleIsland.h"
#include "menus/host/Battles.h"
#include "menus/host/Costumes.h"
#include "menus/host/Log.h"
#include "menus/host/Text.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Placeholders.h"
#include "menus/toolkit/ScrollingListHelper.h"

#include <algorithm>

namespace menus {

namespace {

constexpr double championRewardsY = 26; // times the menu's vertical scale
constexpr double costumeRewardsY = 40;  // times the menu's vertical scale
constexpr double plainRewardsY = 20;    // times the menu's vertical scale
constexpr double rewardLineHeight = 20; // times the menu's horizontal scale

// Returns null for a missing campaign as well as for an index out of range. A non-null result
// therefore also proves that the campaign exists, which the callers below rely on when they read
// campaign->reward.
const VersusTier* tierOf(const Campaign* campaign, int tier)
{
    if (!campaign || tier < 0 || tier >= static_cast<int>(campaign->tiers.size()))
        return nullptr;
    return &campaign->tiers[tier];
}

// The player's record of the campaign, or null.
const VersusPlayer* playerOf(const Host& host, int campaignId)
{
    // The record is asked for only when the host has data for this very campaign; otherwise
    // callers treat the player as having no standing.
    return host.battles.hasVersusData(campaignId) ? host.battles.versusPlayer() : nullptr;
}

// One kind of reward with the properties its element gets. The views point at string literals, so
// nothing here owns text. An amount of 0 or less keeps the item out of the grid.
struct RewardItem {
    std::string_view icon;
    std::int64_t amount;
    std::string_view currency;
    std::string_view sheet; // empty: not set
};

} // namespace

void BattleVersusProgressUI::Populate()
{
    host().log("Populating Versus Progress Info!");
    const Element list = self();
    // Clearing first keeps a repeated "populate" from adding its rows to the previous ones.
    ScrollingListHelper::ListClear(list);

    const Host& host = this->host();
    const int campaignId = host.battles.status().versusCampaignId;
    const Campaign* campaign = host.battleIsland.campaign(campaignId);
    const VersusPlayer* player = playerOf(host, campaignId);

    struct Row {
        int tier;
        std::string name;
        int championMode;
    };
    std::vector<Row> rows;
    // Champion rows need all three: without a record or a campaign, even a completed season falls
    // back to the season's tiers.
    if (player && player->seasonCompleted && campaign) {
        // Counts down so that the best tier comes first and gets number 1. If tiers 3 and 4 of
        // five are the champion tiers, tier 4 becomes number 1 and tier 3 number 2.
        for (int tier = static_cast<int>(campaign->tiers.size()) - 1; tier >= 0; --tier) {
            if (!campaign->tiers[tier].isChampion)
                continue;
            const int number = static_cast<int>(rows.size()) + 1;
            rows.push_back(
                {tier, replacePlaceholders(host.text.translate("BATTLE_VERSUS_CHAMPION_TIER"), {{"${TIER}", number}}),
                 1});
        }
    } else {
        for (BattleVersusHelper::SeasonTier& row : BattleVersusHelper::GetSeasonTiers(host, campaignId))
            rows.push_back({row.tier, std::move(row.name), 0});
    }

    // The callback holds rows by reference, so it must run before Populate returns.
    ScrollingListHelper::ListPopulate(list, static_cast<int>(rows.size()), [&](int index, const std::string& name) {
        const Element entry = list.create("template_battle_versus_progressinfo_entry", name);
        entry.set({{"CampaignId", campaignId},
                   {"TierId", rows[index].tier},
                   {"TierName", rows[index].name},
                   {"ChampionMode", rows[index].championMode},
                   {"Layer", "MidPopUps"}});
        return entry;
    });
}

void BattleVersusProgressEntry::InitEntry()
{
    const Host& host = this->host();
    const int campaignId = self().getInt("CampaignId");
    const int tierId = self().getInt("TierId");
    const Campaign* campaign = host.battleIsland.campaign(campaignId);
    const VersusTier* tier = tierOf(campaign, tierId);
    const Element description = self()["Description"];
    const Element badge = self()["Tier"];
    const Element rewards = self()["Rewards"];
    rewards.set({{"CampaignId", campaignId}, {"TierId", tierId}});
    badge.setString("tierName", self().getString("TierName"));

    // A champion row has no stars and no highlight, and returns before the player's standing is
    // looked at.
    if (self().getInt("ChampionMode") == 1) {
        description.setText("Top Champions: " + std::to_string(tier ? tier->champions : 0));
        badge.set({{"currentStars", 0}, {"totalStars", 0}});
        self()["SelectedBG"].run("hide");
        rewards.setFloat("yOffset", championRewardsY * metrics().menuScaleY);
        return;
    }

    const Costume* costume = nullptr;
    // On a season row the champion tier stands for the campaign's reward, not its own;
    // InitEntryRewards makes the same choice. A costume the host can't find leaves the description
    // hidden.
    if (tier && tier->isChampion && campaign->reward && campaign->reward->costume > CostumeId::None)
        costume = host.costumes.find(campaign->reward->costume);
    if (costume) {
        description.setText(costume->nameKey);
        rewards.setFloat("yOffset", costumeRewardsY * metrics().menuScaleY);
    } else {
        description.setVisible(false);
        rewards.setFloat("yOffset", plainRewardsY * metrics().menuScaleY);
    }

    // A player without a tier stands below every row, whatever index a row carries.
    const VersusPlayer* player = playerOf(host, campaignId);
    const int current = player && player->tier >= 0 ? player->tier : -1;
    if (current >= 0 && tierId <= current)
        self()["SelectedBG"].run("show");
    else
        self()["SelectedBG"].run("hide");
    const int stars = tier ? tier->stars : 0;
    // Tiers below the player's are full, the player's own shows the stars won so far, higher ones
    // are empty. A player on tier 2 with 1 star fills rows 0 and 1, gets 1 star on row 2 and none
    // on row 3.
    const int won = current < 0 ? 0 : tierId < current ? stars : tierId == current ? player->stars : 0;
    badge.set({{"currentStars", won}, {"totalStars", stars}});
}

void BattleVersusProgressRewards::InitEntryRewards()
{
    const Host& host = this->host();
    const Element grid = self();
    const Campaign* campaign = host.battleIsland.campaign(grid.getInt("CampaignId"));
    const VersusTier* tier = tierOf(campaign, std::max(0, grid.getInt("TierId")));
    // The mode is read from the parent, so the grid must stay a direct child of the row's entry.
    const bool seasonRow = grid.parent().getInt("ChampionMode") == 0;
    // Null means that the tier is missing, an empty optional that it has no reward; both end in
    // the log line below.
    const std::optional<BattleReward>* reward = nullptr;
    if (tier)
        reward = seasonRow && tier->isChampion ? &campaign->reward : &tier->reward;
    if (!reward || !*reward) {
        host.log("No Reward Data!");
        return;
    }

    const BattleReward& r = **reward;
    // The order of this table is the order on screen. A costume counts as an amount of 1.
    const RewardItem kinds[] = {
        {"button_costume", r.costume > CostumeId::None ? 1 : 0, "", "xml_resources/buttons01.xml"},
        {"diamond", r.diamonds, "diamond", ""},
        {"coin", r.coins, "coins", ""},
        {"medal", r.medals, "medals", ""},
        {"battle_xp", r.battleXp, "battle_xp", ""},
        {"food", r.food, "food", ""},
        {"star_power", r.starpower, "starpower", ""},
        {"relic", r.relics, "relics", ""},
        {"keys", r.keys, "key", ""},
    };

    int count = 0;
    double y = 0;
    MenuHelpers::Row line;
    for (const RewardItem& kind : kinds) {
        if (kind.amount <= 0)
            continue;
        // The counter grows only for items that are shown, so names stay consecutive: coins and
        // food alone become "reward" 0 and 1.
        const Element item = grid.create("template_battle_progress_reward", {"reward", count++});
        item.set({{"Icon", kind.icon}, {"Amount", kind.amount}, {"CurrencyType", kind.currency}});
        if (!kind.sheet.empty())
            item.setString("IconSheet", kind.sheet);
        item.place({.offset = {0, y}, .priority = -1, .anchors = anchor::topLeft, .targetAnchors = anchor::top});
        item.init();
        item.setPositionBroadcast();
        item.postInit();
        line.emplace_back(item);
        // A full pair is centred and y moves down one line. With three items, the first two stand
        // at y 0 and the third one line height lower.
        if (line.size() == 2) {
            MenuHelpers::CenterHorizontally(line);
            line.clear();
            y += rewardLineHeight * metrics().menuScaleX;
        }
    }
    // Centres a last single item. After an even number of items the line is empty here, so the
    // helper has to accept an empty row.
    MenuHelpers::CenterHorizontally(line);
}

} // namespace menus
