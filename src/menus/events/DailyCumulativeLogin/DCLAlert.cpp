/*
 * Shows or hides the login calendar's badge and runs the popup that sells an early collect. Both
 * scripts read the login state from the host when they need it and keep no copy: the badge works
 * out its visibility again on an update message, the popup its price on each call. A purchase goes
 * from the buy button to `Calendar::collect`, then to the buttons of the published calendar popup,
 * and ends by removing this popup.
 */
#include "menus/events/DailyCumulativeLogin/DCLAlert.h"

#include "menus/events/DailyCumulativeLogin/DCL.h"
#include "menus/host/Audio.h"
#include "menus/host/Clock.h"
#include "menus/host/Host.h"
#include "menus/host/Structures.h"
#include "menus/host/Text.h"
#include "menus/script/Runtime.h"
#include "menus/toolkit/BasicFader.h"
#include "menus/toolkit/Placeholders.h"

namespace menus {

namespace {

constexpr std::string_view slideSound = "audio/sfx/menu_slide.wav";

} // namespace

void DCLAlert::describe(HandlerTable& handlers)
{
    handlers.add("Refresh", &DCLAlert::Refresh);
}

void DCLAlert::onInit()
{
    subscribe("gotMsgUpdatePlayerDailyCumulativeLogin", &DCLAlert::gotMsgUpdatePlayerDailyCumulativeLogin);
}

// At exactly the next-collect time the badge still waits.
void DCLAlert::Refresh()
{
    const Structure* awakener = host().structures.awakener();
    const LoginCalendar* calendar = host().calendar.find(awakener ? awakener->calendarId : 0);
    const DailyLoginState& login = host().calendar.dailyLogin();
    // Time and catch-up days must both hold the badge back: with 1 of 3 catch-up days used it can
    // show even before the next-collect time.
    const bool waiting = host().clock.serverMilliseconds() <= login.nextCollectMilliseconds &&
                         login.catchUpDaysUsed >= login.catchUpDays;
    // Without an awakener the id looked up is 0, and a calendar of id 0 counts as none.
    const bool hidden = !calendar || calendar->id == 0 || calendar->id != login.calendarId || waiting;
    self()["Sprite"].setVisible(!hidden);
}

void DCLCatchup::describe(HandlerTable& handlers)
{
    handlers.add("Show", &DCLCatchup::Show);
    handlers.add("Hide", &DCLCatchup::Hide);
    handlers.add("onClose", &DCLCatchup::onClose);
}

std::int64_t DCLCatchup::price() const
{
    // With a base cost of 2 and 3 catch-up days used the price is 5.
    return host().calendar.catchUpBaseCost() + host().calendar.dailyLogin().catchUpDaysUsed;
}

void DCLCatchup::onInit()
{
    popup = self();
    // The purchase; the button's own touch-up runs first. The host answers it, or offers diamonds.
    self()["BG"]["CatchUp"]["BuyButton"]["Touch"].after("onTouchUp", [this] {
        // The price is worked out before the collect is asked, so it does not yet count the day
        // being bought.
        host().calendar.collect(price());
        const Element calendar = self().runtime().published(DCL::publishedName);
        if (auto* shown = calendar ? calendar.script<DCL>() : nullptr)
            shown->HideButtons();
        // Last, since it removes the popup that this handler belongs to.
        Hide();
    });
}

void DCLCatchup::onPostInit()
{
    const DailyLoginState& login = host().calendar.dailyLogin();
    self()["BG"]["Contents"]["Text"].setText(replacePlaceholders(
        host().text.translate("CATCHUP_DAYS_REMAINING"),
        {{"${DAYS}", login.catchUpDays - login.catchUpDaysUsed}, {"${MAX}", host().calendar.catchUpMaxDays()}}));
    self()["BG"]["CatchUp"]["BuyPrice"]["Text"].setText(std::to_string(price()));
    Show();
}

void DCLCatchup::Show()
{
    self()["BG"].setOffset({0, 0});
    if (auto* dimmer = self()["Fade"].script<BasicFader>())
        dimmer->Show();
    host().audio.playSound(slideSound);
}

// The panel goes at once, and the popup with it.
void DCLCatchup::Hide()
{
    if (auto* dimmer = self()["Fade"].script<BasicFader>())
        dimmer->Hide();
    host().audio.playSound(slideSound);
    popup.remove();
}

} // namespace menus
