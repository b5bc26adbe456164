/*
 * Decides whether the badge's sprite shows, from one state and one stored "viewed" flag for each
 * activity. Spin and scratch states arrive as messages, while the other three are polled in
 * onPostInit and again whenever refreshDelay has passed. News counts while its state is on, its
 * flag is not "true" and its button is not hidden. onTick also watches the center's "IsOpen" and
 * calls ViewedAlerts when it closes. Whatever changes one of these inputs here ends in refresh,
 * which sets the sprite and the pulse.
 */
#include "menus/island/ActivityCenterAlert.h"

#include "menus/host/Battles.h"
#include "menus/host/Calendar.h"
#include "menus/host/Clock.h"
#include "menus/host/Metrics.h"
#include "menus/host/Settings.h"

namespace menus {

namespace {

// The table is indexed by the numeric value of Source, so its rows must keep the order of the
// enumerators: Spin is row 0 and Battle row 4.
struct SourceRow {
    std::string_view button; // in the activity center's panel
    std::string_view viewedFlag;
};

// In the order in which the badge asks them.
constexpr SourceRow sources[] = {
    {"CurrencyScratch", "ALERT_SPIN_VIEWED"}, {"BreedingScratch", "ALERT_SCRATCH_VIEWED"},
    {"MemoryGame", "ALERT_MEMORY_VIEWED"},    {"CalendarButton", "ALERT_CALENDAR_VIEWED"},
    {"BattleButton", "ALERT_BATTLE_VIEWED"},
};

constexpr double badgeSize = 0.6; // times the HUD scale, at rest
constexpr double smallest = 1;
constexpr double largest = 1.25;
// The pulse covers the 0.25 between smallest and largest in a quarter of a second, so a full swing
// takes about half a second.
constexpr double pulsePerSecond = 1;
constexpr double longestPulseStep = 0.5; // seconds; a longer frame leaves the pulse where it is

} // namespace

void ActivityCenterAlert::describe(HandlerTable& handlers)
{
    handlers.add("setActivityCenter", &ActivityCenterAlert::setActivityCenter);
    handlers.add("Show", &ActivityCenterAlert::Show);
    handlers.add("Hide", &ActivityCenterAlert::Hide);
    handlers.add("hasAlert", &ActivityCenterAlert::hasAlert);
    handlers.add("ViewedAlerts", &ActivityCenterAlert::ViewedAlerts);
}

// No news counts before its first test or message.
void ActivityCenterAlert::onInit()
{
    // News seen in an earlier session starts as on. If the first message then reports it on,
    // update sees no change and leaves the flag "true", so the badge does not bring it up again.
    for (std::size_t index = 0; index < sourceCount; ++index)
        states_[index] = host().settings.get(sources[index].viewedFlag) == "true";
}

void ActivityCenterAlert::onPostInit()
{
    // Each subscription comes before its request, so an answer sent during the request itself
    // still finds its handler.
    subscribe("gotMsgUpdateCurrencyScratchIndicator", &ActivityCenterAlert::gotMsgUpdateCurrencyScratchIndicator);
    host().miniGames.requestSpinIndicator();
    subscribe("gotMsgUpdateMonsterScratchIndicator", &ActivityCenterAlert::gotMsgUpdateMonsterScratchIndicator);
    host().miniGames.requestScratchIndicator();

    // Assigned directly and not through update, so the stored flags stay as they are: news that is
    // on but was already viewed remains viewed.
    for (const Source polled : {Source::Memory, Source::Battle, Source::Calendar})
        state(polled) = test(polled);
    refresh();
}

void ActivityCenterAlert::gotMsgUpdateCurrencyScratchIndicator(const msg::MsgUpdateCurrencyScratchIndicator& message)
{
    update(Source::Spin, message.visible);
    refresh();
}

void ActivityCenterAlert::gotMsgUpdateMonsterScratchIndicator(const msg::MsgUpdateMonsterScratchIndicator& message)
{
    update(Source::Scratch, message.visible);
    refresh();
}

void ActivityCenterAlert::update(Source source, bool on)
{
    // Only the change from off to on clears the flag. A repeated report of the same news leaves it
    // alone, or the badge would return at every poll.
    if (!state(source) && on)
        host().settings.set(sources[static_cast<std::size_t>(source)].viewedFlag, "false");
    state(source) = on;
}

bool ActivityCenterAlert::test(Source source) const
{
    switch (source) {
    case Source::Memory: return host().miniGames.status().showsFreeFlip;
    case Source::Battle: {
        const BattleStatus& battles = host().battles.status();
        const int versus = battles.versusCampaignId;
        return battles.showsNewCampaign ||
               (versus > 0 && versus == battles.lastSeenVersusCampaignId && host().battles.hasVersusData(versus));
    }
    case Source::Calendar: {
        const DailyLoginState& login = host().calendar.dailyLogin();
        const LoginCalendar* calendar = host().calendar.find(login.calendarId);
        // Without a calendar there is no news. Otherwise either a due collection or an unused
        // catch-up day is enough: 1 of 3 catch-up days used counts even before the next collection
        // time.
        return calendar && calendar->id > 0 &&
               (host().clock.serverMilliseconds() > login.nextCollectMilliseconds ||
                login.catchUpDaysUsed < login.catchUpDays);
    }
    case Source::Spin:
    // Polling these two would always give false and wipe out what their messages reported, so the
    // polling loops leave them out.
    case Source::Scratch: break; // they come as messages
    }
    return false;
}

bool ActivityCenterAlert::counts(Source source) const
{
    const SourceRow& row = sources[static_cast<std::size_t>(source)];
    // While no center has been set, no button can be looked up and the hidden test is skipped;
    // setActivityCenter refreshes for that reason.
    if (center_ && center_["Panel"].find(row.button).getBool("hidden"))
        return false;
    return host().settings.get(row.viewedFlag) != "true" && states_[static_cast<std::size_t>(source)];
}

bool ActivityCenterAlert::hasAlert() const
{
    for (const Source source : {Source::Spin, Source::Scratch, Source::Memory, Source::Calendar, Source::Battle}) {
        if (counts(source))
            return true;
    }
    return false;
}

void ActivityCenterAlert::refresh()
{
    const bool showing = !isHidden_ && hasAlert();
    self()["Sprite"].setVisible(showing);
    pulsing_ = showing;
    // The pulse goes on from its last size, but upwards: a refresh while it shrinks at 1.1 makes
    // it grow again.
    if (showing)
        growing_ = true;
}

void ActivityCenterAlert::onTick(double seconds)
{
    if (pulsing_ && seconds <= longestPulseStep) {
        // Draws first and then picks the direction from the size just drawn, so the pulse may pass
        // a bound by one frame's step before it turns.
        self()["Sprite"].setFloat("size", badgeSize * metrics().hudScale * pulse_);
        if (pulse_ <= smallest)
            growing_ = true;
        else if (pulse_ >= largest)
            growing_ = false;
        pulse_ += (growing_ ? seconds : -seconds) * pulsePerSecond;
    }

    pollTimer_ += seconds;
    if (pollTimer_ > refreshDelay) {
        for (const Source polled : {Source::Memory, Source::Battle, Source::Calendar})
            update(polled, test(polled));
        pollTimer_ = 0;
        refresh();
    }

    if (!center_)
        return;
    // ActivityCenter clears "IsOpen" as soon as Hide is called, so the news is marked as viewed
    // when the closing starts, not when the fade ends.
    const bool open = center_.getInt("IsOpen") != 0;
    if (sawCenterOpen_ && !open) {
        sawCenterOpen_ = false;
        ViewedAlerts();
    } else if (!sawCenterOpen_ && open) {
        sawCenterOpen_ = true;
    }
}

// What was up while the center stood open counts no more until it goes off and on again.
void ActivityCenterAlert::ViewedAlerts()
{
    // Sources that are off get "false", so that they count when they next come up. After this loop
    // no source counts, and the refresh hides the badge.
    for (std::size_t index = 0; index < sourceCount; ++index)
        host().settings.set(sources[index].viewedFlag, states_[index] ? "true" : "false");
    refresh();
}

void ActivityCenterAlert::setActivityCenter(Element center)
{
    center_ = center;
    refresh();
}

void ActivityCenterAlert::Show()
{
    isHidden_ = false;
    refresh();
}

void ActivityCenterAlert::Hide()
{
    isHidden_ = true;
    refresh();
}

} // namespace menus
