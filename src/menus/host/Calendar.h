#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Name.h"
#include "menus/host/Rewards.h"
#include "menus/host/Service.h"

#include <cstdint>
#include <string>
#include <vector>

namespace menus {

// Where the player stands in the daily login calendar.
struct DailyLoginState {
    int calendarId = 0;                       // 0 before the first calendar
    int rewardIndex = 0;                      // of the next reward to collect, from 0
    std::int64_t nextCollectMilliseconds = 0; // server time
    int catchUpDaysUsed = 0;
    int catchUpDays = 0;
};

// A daily login calendar, which an island's awakener offers.
struct LoginCalendar {
    int id = 0;
    IslandId island = 0;
    std::string nameKey;
    std::string layout;                    // the board's animation file; empty for none
    std::vector<std::string> rewardLayers; // per reward, the board's layer that is its puzzle piece

    int rewardCount() const { return static_cast<int>(rewardLayers.size()); }
};

class Calendar : public Service {
public:
    virtual const DailyLoginState& dailyLogin() const = 0;
    // Each null for none.
    virtual const LoginCalendar* find(int id) const = 0;
    virtual const LoginCalendar* ofIsland(IslandId) const = 0;
    // How an awakener of the calendar looks, still closed, with that many rewards collected.
    virtual std::string awakenerClosedAnimation(int calendarId, int rewardIndex) const = 0;

    // Collects the next reward, early when the price is above 0; answered by MsgUpdatePlayerDailyCumulativeLogin. A
    // player short of diamonds is offered some ("GET_DIAMONDS") instead.
    virtual void collect(std::int64_t diamondPrice) = 0;
    // For testers: puts the player on that calendar and day.
    virtual void resetForQa(int calendarId, int rewardIndex) = 0;
    // In diamonds, before the days already used are added.
    virtual std::int64_t catchUpBaseCost() const = 0;
    virtual int catchUpMaxDays() const = 0;
};

namespace msg {

struct MsgUpdatePlayerDailyCumulativeLogin {
    static constexpr Name type = "game::msg::MsgUpdatePlayerDailyCumulativeLogin";
    bool success = false;
    bool completed = false; // the collect finished the calendar
    std::vector<Reward> rewards;
};

} // namespace msg

} // namespace menus
