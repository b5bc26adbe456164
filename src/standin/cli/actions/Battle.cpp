#include "menus/host/BattleResults.h"
#include "menus/host/Monsters.h"
#include "standin/cli/HostActions.h"
#include "standin/game/ScreenSwitch.h"

#include <algorithm>

namespace standin {

namespace {

// The host's answer to a monster sent to train, or one whose training ends.
void train(StandIn& host, Words& words)
{
    UserMonster& monster = host.world.monster(words.text());
    const double seconds = words.empty() ? 0 : words.number();
    monster.training = seconds > 0;
    monster.trainingSecondsLeft = seconds;
    host.engine.bus.post(msg::MsgMonsterTrainingStatusUpdated{monster.id, monster.training});
}

// A battle's end: the host opens a result popup over the battle screen, entered first if need be.
NodeId openResult(StandIn& host, std::string_view popup)
{
    if (host.world.screen != Screen::Battle)
        enterScreen(host.backend, Screen::Battle);
    return host.engine.popups.push(popup);
}

// A won battle is counted in the player's progress before the popup opens, as far as the campaign has battles; the
// win of its last battle completes the campaign. A versus season has no battles to count.
void campaignResult(StandIn& host, Words& words)
{
    const int campaign = words.integer();
    const int result = words.integer();
    for (const Campaign& each : host.world.campaigns) {
        if (each.id != campaign || result != 1 || each.battles.empty())
            continue;
        const int battles = static_cast<int>(each.battles.size());
        int& won = host.world.campaignProgress[campaign];
        won = std::min(won + 1, battles);
        if (won == battles)
            host.world.completedCampaigns.insert(campaign);
    }
    host.layer.run(openResult(host, "battle_campaign_results_popup"), "SetResult", campaign, result);
}

void battleRewards(StandIn& host, Words& words)
{
    msg::MsgBattleRewards rewards{.campaign = words.integer()};
    for (std::int64_t* amount :
         {&rewards.xp, &rewards.medals, &rewards.coins, &rewards.diamonds, &rewards.costume, &rewards.trophies})
        *amount = words.empty() ? 0 : words.integer();
    host.engine.bus.post(rewards);
}

// The server's word on a versus battle of the running season, posted once the popup is open.
void versusResult(StandIn& host, Words& words)
{
    msg::MsgBattleVersusResult result{.campaign = host.world.battles.versusCampaignId, .win = words.choice()};
    for (int* field : {&result.lastTier, &result.newTier, &result.lastStars, &result.newStars, &result.newStreak,
                       &result.championsRank})
        *field = words.integer();
    result.rewardMedals = words.integer();
    result.rewardXp = words.integer();
    openResult(host, "battle_versus_results_popup");
    host.engine.bus.post(result);
}

void battleError(StandIn& host, Words& words)
{
    host.engine.bus.post(msg::MsgBattleError{words.integer()});
}

const BattleReward* rewardOfTier(const Campaign& campaign, int tier)
{
    if (tier < 0 || tier >= static_cast<int>(campaign.tiers.size()) || !campaign.tiers[tier].reward)
        return nullptr;
    return &*campaign.tiers[tier].reward;
}

// The running season ends with the player at a tier index: the reward of the last season tier reached, the
// campaign's when the season was completed, and the champion tier's when that is where the player stands.
void seasonReward(StandIn& host, Words& words)
{
    const std::string status = words.text();
    SeasonReward record{.campaignId = host.world.battles.versusCampaignId};
    if (status == "final")
        record.status = SeasonRewardStatus::FinalResult;
    else if (status == "completed")
        record.status = SeasonRewardStatus::CompletedSeason;
    else if (status != "other")
        throw Failure("a season ends with final, completed or other");
    record.tier = words.integer();
    record.championRank = words.empty() ? 0 : words.integer();

    const Campaign* campaign = nullptr;
    for (const Campaign& each : host.world.campaigns) {
        if (each.id == record.campaignId)
            campaign = &each;
    }
    if (!campaign)
        throw Failure("no versus season runs");
    record.seasonCompleted = record.tier >= campaign->seasonTiers;
    if (const BattleReward* reward = rewardOfTier(*campaign, std::min(record.tier, campaign->seasonTiers - 1)))
        record.seasonReward = *reward;
    if (record.seasonCompleted && campaign->reward)
        record.campaignReward = *campaign->reward;
    if (const BattleReward* reward = rewardOfTier(*campaign, record.tier); reward && record.seasonCompleted)
        record.championReward = *reward;
    host.world.seasonRewards.push_back(record);
    host.engine.popups.push("battle_versus_reward_popup");
}

// The running season's time is up: its campaign is no longer active.
void seasonOver(StandIn& host, Words&)
{
    host.world.postActiveCampaigns.insert(host.world.battles.versusCampaignId);
}

} // namespace

void addBattleActions(HostActions& actions)
{
    actions.push_back({"train", "MONSTER [SECONDS]", "start a monster's training, or end it", train});
    actions.push_back({"campaign-result", "CAMPAIGN RESULT", "end a campaign battle: 1 won, counted in the progress",
                       campaignResult});
    actions.push_back({"battle-rewards", "CAMPAIGN [XP MEDALS COINS DIAMONDS COSTUME TROPHIES]",
                       "tell what a won campaign battle gives", battleRewards});
    actions.push_back({"versus-result", "yes|no LAST_TIER NEW_TIER LAST_STARS NEW_STARS STREAK RANK MEDALS XP",
                       "end a versus battle of the running season", versusResult});
    actions.push_back({"battle-error", "CODE", "say that a battle could not be settled", battleError});
    actions.push_back({"season-reward", "final|completed|other TIER [RANK]",
                       "end the versus season at a tier index and show its reward", seasonReward});
    actions.push_back({"season-over", "", "let the running versus season's time run out", seasonOver, {""}});
}

} // namespace standin
