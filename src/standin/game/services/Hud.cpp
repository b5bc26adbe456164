// The HUD's promotion, the battle feature and the daily login calendar.

#include "standin/game/Backend.h"
#include "standin/game/Services.h"

#include <algorithm>

namespace standin {

namespace {

// The promotions' time runs out with the frames.
class HudService final : public Serves<Hud> {
public:
    explicit HudService(Backend& owner) : Serves(owner)
    {
        backend.everyFrame([this](double seconds) {
            for (auto& [id, promotion] : world.hudPromotions)
                promotion.secondsLeft = std::max(0.0, promotion.secondsLeft - seconds);
        });
    }

    int promotionId() const override { return world.hudPromotionId; }
    const HudPromotion* promotion(int id) const override { return findIn(world.hudPromotions, id); }
    bool isPaintMode() const override { return world.paintMode; }
};

class BattleService final : public Serves<Battles> {
public:
    using Serves::Serves;

    const BattleStatus& status() const override { return world.battles; }
    bool hasVersusData(int campaignId) const override { return world.versusData.contains(campaignId); }
    ActionLook actionLook(int action) const override
    {
        return {.icon = "action_" + std::to_string(action), .sheet = "xml_resources/battle_actions.xml"};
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

    std::string awakenerClosedAnimation(int calendarId, int rewardIndex) const override
    {
        return "Closed_" + std::to_string(calendarId) + "_" + std::to_string(rewardIndex);
    }
};

} // namespace

Hud& serveHud(Backend& backend)
{
    return backend.add<HudService>();
}

Battles& serveBattles(Backend& backend)
{
    return backend.add<BattleService>();
}

Calendar& serveCalendar(Backend& backend)
{
    return backend.add<CalendarService>();
}

} // namespace standin
