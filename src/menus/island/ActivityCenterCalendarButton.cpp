/*
 * Sets the calendar button's look and decides what a tap on it does. onPostInit, which the
 * center's Refresh runs again, makes the button invisible, enabled or disabled from the tutorial,
 * the calendars and the island's awakener. The touch handlers then follow enabled_: a tap either
 * runs select, which opens the calendar popup, or explain, which shows a notification. Both end by
 * closing the center.
 */
#include "menus/island/ActivityCenterCalendarButton.h"

#include "menus/host/Analytics.h"
#include "menus/host/Calendar.h"
#include "menus/host/Contexts.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Islands.h"
#include "menus/host/Player.h"
#include "menus/host/Selection.h"
#include "menus/host/Structures.h"
#include "menus/host/Text.h"
#include "menus/island/ActivityCenter.h"
#include "menus/script/Runtime.h"
#include "menus/toolkit/Placeholders.h"

namespace menus {

namespace {

constexpr std::string_view calendarPopup = "daily_cumulative_login";

} // namespace

void ActivityCenterCalendarButton::describe(HandlerTable& handlers)
{
    handlers.add("setVisible", &ActivityCenterCalendarButton::setVisible);
    handlers.add("setInvisible", &ActivityCenterCalendarButton::setInvisible);
    handlers.add("enable", &ActivityCenterCalendarButton::enable);
    handlers.add("disable", &ActivityCenterCalendarButton::disable);
    handlers.add("select", &ActivityCenterCalendarButton::select);
}

void ActivityCenterCalendarButton::onInit()
{
    const Element touch = self()["Touch"];
    handle(touch, "onTouchDown", [this, touch] {
        self()["icon"].setColor(color::grey);
        touch.runTemplate("onTouchDown");
    });
    handle(touch, "onTouchUp", [this] {
        // A disabled button keeps its touch and comes here as well; its icon stays grey, since
        // white would make it look enabled.
        if (enabled_) {
            self()["icon"].setColor(color::white);
            self()["UpSprite"].setColor(color::white);
            self().run("select");
        } else {
            explain();
        }
        released();
    });
    // Ends the touch without running select or explain; only the colors and the button's state are
    // put back.
    handle(touch, "onTouchRelease", [this] {
        if (enabled_) {
            self()["icon"].setColor(color::white);
            self()["UpSprite"].setColor(color::white);
        }
        released();
    });
}

void ActivityCenterCalendarButton::onPostInit()
{
    const Island& island = host().islands.current();
    const LoginCalendar* calendar = host().calendar.ofIsland(island.id);
    // The login calendar's id must have come at least as far as the island's: with a login id of
    // 3, islands with calendar 2 or 3 show the button and one with calendar 4 does not. A running
    // tutorial or a missing calendar hides it.
    const bool reached = !host().player.tutorial().active && calendar && calendar->id > 0 &&
                         host().calendar.dailyLogin().calendarId >= calendar->id;
    if (!reached) {
        self().run("setInvisible");
        return;
    }
    self().run("setVisible");
    // Follows setVisible, which does not touch enabled_ or set the colors that tell the two states
    // apart.
    self().run(host().structures.awakener() ? "enable" : "disable");
}

void ActivityCenterCalendarButton::setVisible()
{
    self().runTemplate("setVisible");
    self()["icon"].setVisible(true);
    self()["Label"].setVisible(true);
    // The two variables must stay opposites: the center reads "isVisible" to give out grid cells,
    // and the badge reads "hidden" to leave out this button's news. The grid itself follows at the
    // center's next sort.
    self().set({{"hidden", 0}, {"isVisible", 1}});
}

void ActivityCenterCalendarButton::setInvisible()
{
    self().runTemplate("setInvisible");
    self()["icon"].setVisible(false);
    self()["Label"].setVisible(false);
    // setVisible does not bring this sprite back.
    self()["NewNotification"]["Sprite"].setVisible(false);
    self().set({{"hidden", 1}, {"isVisible", 0}});
}

void ActivityCenterCalendarButton::enable()
{
    enabled_ = true;
    self()["icon"].setColor(color::white);
    self()["UpSprite"].setColor(color::white);
}

// Still drawn, dimmed, so that a tap can explain.
void ActivityCenterCalendarButton::disable()
{
    enabled_ = false;
    self()["icon"].setColor(color::grey);
    // Only the icon is dimmed; the sprite behind it keeps its full color.
    self()["UpSprite"].setColor(color::white);
}

void ActivityCenterCalendarButton::select()
{
    // Of the island where the player tapped, before the calendar opens.
    const IslandId island = host().islands.current().id;
    // The selection and the context are reset before the popup is pushed, so the calendar opens
    // over the default bar.
    host().selection.deselect();
    host().contexts.switchTo(host().contexts.defaultContext());
    host().analytics.send("activity_center",
                          {{"button", "conundrum"}, {"level", host().player.level()}, {"island_id", island}});
    pushPopup(self().runtime(), calendarPopup);
    // Closing also makes the activity badge mark the current news as viewed, since it watches the
    // center's "IsOpen".
    closeCenter();
}

void ActivityCenterCalendarButton::explain() const
{
    const Text& text = host().text;
    // The island's name is stored as a text key, so it is translated by itself before it replaces
    // ${ISLAND} in the translated message.
    host().dialogs.notify(replacePlaceholders(text.translate("NOTIFICATION_NEW_CONUNDRUM_ISLAND"),
                                              {{"${ISLAND}", text.translate(host().islands.current().nameKey)}}));
    closeCenter();
}

void ActivityCenterCalendarButton::released() const
{
    self().setInt("ButtonState", ButtonState::Released);
    self().setFloat("TickTimer", 0);
}

void ActivityCenterCalendarButton::closeCenter() const
{
    // Climbs from the button to the nearest ancestor that carries the center's script, so the
    // depth of the layout does not matter. Without such an ancestor nothing happens.
    for (Element above = self().parent(); above; above = above.parent()) {
        if (ActivityCenter* center = above.script<ActivityCenter>()) {
            center->Hide();
            return;
        }
    }
}

} // namespace menus
