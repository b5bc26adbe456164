/*
 * Shows a row of attempt icons, lit according to the element variable "currentAttempts", and swaps
 * it for a countdown when none are left. onPostInit copies the count from the player's record,
 * then creates the icons before refreshUI sets their state. Later counts arrive by message, while
 * onTick reads the countdown straight from the record. The variable "isRefreshing" ties these two
 * together: onTick raises it with a refill request and the message handler lowers it.
 */
#include "menus/battle/BattleAttemptsUI.h"

#include "menus/host/Text.h"
#include "menus/toolkit/MenuHelpers.h"

namespace menus {

namespace {

constexpr double iconY = 6;    // times the menu's horizontal scale
constexpr double labelGap = 4; // times the menu's horizontal scale

} // namespace

void BattleAttemptsUI::describe(HandlerTable& handlers)
{
    handlers.add("populate", &BattleAttemptsUI::populate);
    handlers.add("refreshUI", &BattleAttemptsUI::refreshUI);
}

void BattleAttemptsUI::onInit()
{
    // Defaults fill in what is missing, so values already set on the element stay.
    if (!self().has("currentAttempts"))
        self().setInt("currentAttempts", 0);
    if (!self().has("totalAttempts"))
        self().setInt("totalAttempts", host().battles.totalAttempts());
}

const VersusPlayer* BattleAttemptsUI::record() const
{
    const int campaignId = self().getInt("CampaignId");
    if (campaignId <= 0 || !host().battles.hasVersusData(campaignId))
        return nullptr;
    return host().battles.versusPlayer();
}

void BattleAttemptsUI::onPostInit()
{
    // Without a record nothing is subscribed and no icon is created, so the row stays empty.
    const VersusPlayer* player = record();
    if (!player) {
        self().component("LabelText").setVisible(false);
        self().component("TimerText").setVisible(false);
        return;
    }
    self().setInt("isRefreshing", 0);
    subscribe("gotMsgBattleAttemptsRefreshed", &BattleAttemptsUI::gotMsgBattleAttemptsRefreshed);
    self().setInt("currentAttempts", player->attemptsLeft);
    self().run("populate");
    self().run("refreshUI");
}

void BattleAttemptsUI::populate()
{
    const int total = self().getInt("totalAttempts");
    // One icon per possible attempt, not per remaining one: with a total of 5 and 2 left,
    // refreshUI enables icons 0 and 1 and disables 2 to 4.
    for (int i = 0; i < total; ++i) {
        const Element icon = self().create("template_battle_attempts_entry", {"entry", i});
        icon.place(
            {.offset = {0, iconY * metrics().menuScaleX}, .anchors = anchor::left, .targetAnchors = anchor::center});
        icon.init();
        icon.postInit();
    }
}

// Centres the label, when it leads the row, and then the icons or the timer.
void BattleAttemptsUI::centre(Element last) const
{
    MenuHelpers::Row row;
    if (self().getInt("TopLabel") == 0) {
        row.emplace_back(self().component("LabelText"));
        row.push_back(MenuHelpers::CreateSpacer(labelGap * metrics().menuScaleX, 0));
    }
    // An empty element stands for the icons; the timer is passed when it takes their place.
    if (last)
        row.emplace_back(last);
    else
        MenuHelpers::ForEachEntry(self(), [&](Element icon) { row.emplace_back(icon); });
    MenuHelpers::CenterHorizontally(row);
}

void BattleAttemptsUI::refreshUI()
{
    const int current = self().getInt("currentAttempts");
    const Element label = self().component("LabelText");
    const Element timer = self().component("TimerText");
    if (current > 0) {
        label.setText("BATTLE_VERSUS_ATTEMPTS_AVAILABLE");
        timer.setVisible(false);
        MenuHelpers::ForEachEntry(self(), [&](Element icon, int i) {
            icon.run("show");
            if (i < current)
                icon.run("enable");
            else
                icon.run("disable");
        });
        centre({});
    } else {
        label.setText("BATTLE_VERSUS_ATTEMPTS_MORE_AVAILABLE_IN");
        timer.setVisible(true);
        MenuHelpers::ForEachEntry(self(), [](Element icon) { icon.run("hide"); });
        centre(timer);
    }
}

void BattleAttemptsUI::gotMsgBattleAttemptsRefreshed(const msg::MsgBattleAttemptsRefreshed& message)
{
    // Another campaign's answer must not change this count or end this row's wait.
    if (message.campaignId != self().getInt("CampaignId"))
        return;
    self().setInt("currentAttempts", message.attempts);
    self().run("refreshUI");
    self().setInt("isRefreshing", 0);
}

void BattleAttemptsUI::onTick(double)
{
    const VersusPlayer* player = record();
    if (!player || player->attemptsLeft != 0)
        return;

    const double seconds = player->secondsUntilRefill;
    // The flag goes up before the request, so later ticks don't repeat it, and an answer arriving
    // during the call still leaves it at 0.
    if (seconds <= 0 && self().getInt("isRefreshing") == 0) {
        self().setInt("isRefreshing", 1);
        host().battles.refillAttempts(self().getInt("CampaignId"), false);
    }
    const Element timer = self().component("TimerText");
    timer.setText(host().text.timeLeft(seconds));
    timer.setVisible(true);
    // The countdown's text has just been set, so a timer that stands alone in its row is centred
    // again.
    if (self().getInt("TopLabel") > 0)
        MenuHelpers::CenterHorizontally({timer});
}

} // namespace menus
