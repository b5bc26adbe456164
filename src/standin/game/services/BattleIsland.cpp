// The battle island's campaigns, gym and music, and the daily login calendars of the awakeners.

#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

class BattleIslandService final : public Serves<BattleIsland> {
public:
    using Serves::Serves;

    std::span<const Campaign> campaigns() const override { return world.campaigns; }
    int maxTrainingLevel() const override { return world.maxTrainingLevel; }
    const Gym& gym() const override { return world.gym; }
    bool disablesTraining() const override { return world.battleTrainingDisabled; }

    bool isMuted() const override { return world.battleIslandMuted; }

    void mute() override
    {
        request("muteBattleIsland");
        world.battleIslandMuted = true;
    }

    void unmute() override
    {
        request("unmuteBattleIsland");
        world.battleIslandMuted = false;
    }
};

class CalendarService final : public Serves<Calendar> {
public:
    using Serves::Serves;

    const DailyLoginState& dailyLogin() const override { return world.dailyLogin; }
    const LoginCalendar* find(int id) const override { return findIn(world.calendars, id); }

    const LoginCalendar* ofIsland(IslandId island) const override
    {
        for (const auto& [id, calendar] : world.calendars) {
            if (calendar.island == island)
                return &calendar;
        }
        return nullptr;
    }
};

} // namespace

BattleIsland& serveBattleIsland(Backend& backend)
{
    return backend.add<BattleIslandService>();
}

Calendar& serveCalendar(Backend& backend)
{
    return backend.add<CalendarService>();
}

} // namespace standin
