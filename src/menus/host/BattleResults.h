#pragma once

#include "menus/host/BattleIsland.h"
#include "menus/host/Name.h"

#include <cstdint>

namespace menus {

// What a record of a season's end stands for.
enum class SeasonRewardStatus { Other, FinalResult, CompletedSeason };

// A versus season's end, as the host queues it: the final standing and the three rewards that it brings.
struct SeasonReward {
    SeasonRewardStatus status = SeasonRewardStatus::Other;
    int campaignId = 0;
    bool seasonCompleted = false;
    int championRank = 0;
    int tier = 0; // the tier index at the season's end
    BattleReward seasonReward;
    BattleReward campaignReward;
    BattleReward championReward;
};

namespace msg {

// What a won campaign battle gives. A costume and trophies come as amounts.
struct MsgBattleRewards {
    static constexpr Name type = "game::msg::MsgBattleRewards";
    int campaign = 0; // 0 for none
    std::int64_t xp = 0;
    std::int64_t medals = 0;
    std::int64_t coins = 0;
    std::int64_t diamonds = 0;
    std::int64_t costume = 0;
    std::int64_t trophies = 0;
};

// The end of a versus battle: the standing before and after it, as tier indices and stars.
struct MsgBattleVersusResult {
    static constexpr Name type = "game::msg::MsgBattleVersusResult";
    int campaign = 0;
    int win = 0; // 1 won
    int lastTier = 0;
    int newTier = 0;
    int lastStars = 0;
    int newStars = 0;
    int newStreak = 0;     // wins in a row
    int championsRank = 0; // 0 for none
    std::int64_t rewardMedals = 0;
    std::int64_t rewardXp = 0;
};

// A battle that the server could not settle.
struct MsgBattleError {
    static constexpr Name type = "game::msg::MsgBattleError";
    int error = 0;
};

} // namespace msg

} // namespace menus
