// The HUD's promotion and the daily login calendar.

#include "standin/game/Backend.h"
#include "standin/game/Services.h"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

// The promotions' time runs out with the frames.
class HudService final : public Serves<Hud> {
public:
    explicit HudService(Backend& owner) : Serves(owner)
    {
        backend.everyFrame([this](double seconds) {
            // A promotion that has run out stays in the table with 0 seconds, so promotion() still
            // finds it and the caller has to look at the time.
            for (auto& [id, promotion] : world.hudPromotions)
                promotion.secondsLeft = std::max(0.0, promotion.secondsLeft - seconds);
        });
    }

    int promotionId() const override { return world.hudPromotionId; }
    const HudPromotion* promotion(int id) const override { return findIn(world.hudPromotions, id); }
    bool isPaintMode() const override { return world.paintMode; }
    void show() override { request("showHud"); }
};

// A collect moves the player to the next day, or to the next calendar after the last; a day passes between collects.
class CalendarService final : public Serves<Calendar> {
public:
    explicit CalendarService(Backend& owner) : Serves(owner)
    {
        // The animation layers are handed over once, when the service is made. Layers put into the
        // world later don't reach the components through here.
        for (const auto& [file, layers] : world.animationLayers)
            engine.components.defineLayers(file, layers);
    }

    const DailyLoginState& dailyLogin() const override { return world.dailyLogin; }
    const LoginCalendar* find(int id) const override { return findIn(world.calendars, id); }

    const LoginCalendar* ofIsland(IslandId island) const override
    {
        // The first calendar in the table's order that belongs to the island is taken; null means
        // that it has none.
        for (const auto& [id, calendar] : world.calendars) {
            if (calendar.island == island)
                return &calendar;
        }
        return nullptr;
    }

    std::string awakenerClosedAnimation(int calendarId, int rewardIndex) const override
    {
        // The name joins both numbers: calendar 3 and reward 6 give "Closed_3_6". The animation
        // files have to use the same pattern.
        return "Closed_" + std::to_string(calendarId) + "_" + std::to_string(rewardIndex);
    }

    void collect(std::int64_t diamondPrice) override
    {
        request("collectDailyLogin", diamondPrice);
        // Too few diamonds end the collect with a dialog. Nothing is charged and no answer is
        // posted, so a menu mustn't wait for one in this case. A price equal to the balance
        // passes.
        if (diamondPrice > world.balances[Currency::Diamonds]) {
            engine.dialogs.confirm({.id = "GET_DIAMONDS", .text = "NOT_ENOUGH_DIAMONDS"});
            return;
        }
        // A failed collect leaves the player as they were.
        if (world.collectsFail) {
            // The answer comes a frame later, as it does for a collect that works, so menus handle
            // both in the same way.
            backend.nextFrame([this] { engine.post(msg::MsgUpdatePlayerDailyCumulativeLogin{.success = false}); });
            return;
        }
        world.balances[Currency::Diamonds] -= diamondPrice;
        DailyLoginState& login = world.dailyLogin;
        const LoginCalendar* calendar = find(login.calendarId);
        msg::MsgUpdatePlayerDailyCumulativeLogin answer{.success = calendar != nullptr};
        if (calendar) {
            // The reward is looked up before the index moves on, so it is the one for the day
            // being collected. An index without an entry pays 100 coins.
            const auto rewards = world.calendarRewards.find(login.rewardIndex);
            answer.rewards = rewards != world.calendarRewards.end()
                                 ? rewards->second
                                 : std::vector<Reward>{{.type = LootType::Coins, .amount = 100}};
            // Only a paid collect uses up a catch-up day; a price of 0 is the ordinary daily one.
            if (diamondPrice > 0)
                ++login.catchUpDaysUsed;
            // 24 * 60 * 60 * 1000 milliseconds.
            constexpr std::int64_t aDay = 86'400'000;
            // The trace's clock counts seconds from the start, so it is scaled and added to the
            // starting time: at 12.5 seconds, the next collect is due 12,500 milliseconds plus a
            // day after the start.
            login.nextCollectMilliseconds = world.startMilliseconds + std::llround(engine.trace.now * 1000) + aDay;
            // The index counts from zero. With 7 rewards, collecting index 6 makes it 7, so the
            // calendar is complete and the next id starts at 0. If no calendar has that next id, a
            // later collect answers without success.
            if (++login.rewardIndex >= calendar->rewardCount()) {
                answer.completed = true;
                ++login.calendarId;
                login.rewardIndex = 0;
            }
        }
        // The answer is copied, since the local one is gone by the next frame. The login state has
        // already moved on by then, so a listener finds the collected day's rewards in the message
        // and the coming day in dailyLogin().
        backend.nextFrame([this, answer] { engine.post(answer); });
    }

    void resetForQa(int calendarId, int rewardIndex) override
    {
        request("resetDailyLogin", calendarId, rewardIndex);
        // Only the place in the calendar is set; the time of the next collect and the catch-up
        // days used stay as they are.
        world.dailyLogin.calendarId = calendarId;
        world.dailyLogin.rewardIndex = rewardIndex;
        // This is the same message as after a collect, but without rewards, so listeners must cope
        // with an empty list.
        backend.nextFrame([this] { engine.post(msg::MsgUpdatePlayerDailyCumulativeLogin{.success = true}); });
    }

    std::int64_t catchUpBaseCost() const override { return world.catchUpBaseCost; }
    int catchUpMaxDays() const override { return world.catchUpMaxDays; }
};

} // namespace

Hud& serveHud(Backend& backend)
{
    return backend.add<HudService>();
}

Calendar& serveCalendar(Backend& backend)
{
    return backend.add<CalendarService>();
}

} // namespace standin
