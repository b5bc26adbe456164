#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Name.h"
#include "menus/host/Service.h"

#include <cstdint>
#include <string>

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
};

class Calendar : public Service {
public:
    virtual const DailyLoginState& dailyLogin() const = 0;
    // Each null for none.
    virtual const LoginCalendar* find(int id) const = 0;
    virtual const LoginCalendar* ofIsland(IslandId) const = 0;
    // How an awakener of the calendar looks, still closed, with that many rewards collected.
    virtual std::string awakenerClosedAnimation(int calendarId, int rewardIndex) const = 0;
};

namespace msg {

struct MsgUpdatePlayerDailyCumulativeLogin {
    static constexpr Name type = "game::msg::MsgUpdatePlayerDailyCumulativeLogin";
};

} // namespace msg

} // namespace menus
