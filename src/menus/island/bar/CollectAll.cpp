// The collect-all button of the default bars: its four states, and the bounce that draws the eye to it.

#include "menus/host/CollectAll.h"
#include "menus/island/bar/Topics.h"
#include "menus/script/Easing.h"

namespace menus::bar {

namespace {

constexpr std::string_view collectAllButton = "btn_collect_all";

// Neither 0 nor 1, so after a reset no recorded state matches: the next tick finds
// collectAllVisible unequal to 1 and shows the button once the host reports it unlocked.
constexpr int notYetSet = -1;

// The curve takes the elapsed time, then begin, change and duration, and the size runs from begin
// to begin + change.
struct BouncePhase {
    Easing curve;
    double begin;
    double change;
    double duration;
};

// The phases join up: the size goes from 0.5 to 0.6 in 0.4 seconds, then from 0.6 back to 0.5 in
// 1.2. If one end is changed without the other, the button jumps between them.
constexpr BouncePhase flyUp{.curve = ease::expoOut, .begin = 0.5, .change = 0.1, .duration = 0.4};
constexpr BouncePhase bounceDown{.curve = ease::bounceOut, .begin = 0.6, .change = -0.1, .duration = 1.2};

// tickCollectAll compares the first two values with the host's status, so every change of the
// button's state has to pass through here.
void recordState(ContextBar& bar, int visible, int enabled, int showingTimer)
{
    bar.self().set({{"collectAllVisible", visible}, {"collectAllEnabled", enabled}, {"showingTimer", showingTimer}});
}

void CollectAllHide(ContextBar& bar)
{
    recordState(bar, 0, 0, 0);
    bar[collectAllButton].hide();
}

void CollectAllEnable(ContextBar& bar)
{
    recordState(bar, 1, 1, 0);
    bar[collectAllButton].show();
    bar[collectAllButton].enable();
}

void showLocked(ContextBar& bar, bool withTimer)
{
    recordState(bar, 1, 0, withTimer);
    bar[collectAllButton].show();
    bar[collectAllButton].lock();
}

void CollectAllDisableWithTimer(ContextBar& bar)
{
    showLocked(bar, true);
}

void CollectAllDisableNoTimer(ContextBar& bar)
{
    showLocked(bar, false);
}

// At the rest size the indicator gets a scale of exactly 1. The label needs origTextScale on top
// of ButtonScale, which measureCollectAllLabel works out.
void applyBounce(ContextBar& bar, double size)
{
    const Element button = bar[collectAllButton].element();
    const double scaled = size * button.getFloat("ButtonScale");
    button["UpSprite"].setFloat("size", scaled);
    button["ButtonImage"].setFloat("size", scaled);
    button["ButtonLabel"].setFloat("size", scaled * bar.self().getFloat("origTextScale"));
    bar[collectAllButton].indicator().setFloat("setNewScale", size / collectAllRestSize);
}

// Only raises the flag; the motion itself comes from tickCollectAll, and only while the button is
// recorded as enabled.
void startCollectAllEventBounce(ContextBar& bar)
{
    bar.self().set({{"flyUpEase", 1}, {"bounceCount", 0}});
}

void stopCollectAllEventBounce(ContextBar& bar)
{
    bar.self().set({{"flyUpEase", 0}, {"bounceDownEase", 0}, {"bounceCount", 0}});
    applyBounce(bar, collectAllRestSize);
    bar.host().collectAll.markBounceSeen();
}

// True in the frame that finds the phase over, which applies nothing.
bool advancePhase(ContextBar& bar, const BouncePhase& phase, double seconds)
{
    // The size is applied before the time is added, so a phase starts exactly at begin. With
    // frames of 0.25 seconds, flyUp draws at 0 and 0.25, and the third frame finds 0.5 past 0.4
    // and resets the clock for the next phase.
    const double time = bar.self().getFloat("curEaseTime");
    if (time >= phase.duration) {
        bar.self().setFloat("curEaseTime", 0);
        return true;
    }
    applyBounce(bar, phase.curve(time, phase.begin, phase.change, phase.duration));
    bar.self().setFloat("curEaseTime", time + seconds);
    return false;
}

void advanceBounce(ContextBar& bar, double seconds)
{
    const Element self = bar.self();
    const bool flyingUp = self.getBool("flyUpEase");
    if (!flyingUp && !self.getBool("bounceDownEase"))
        return;

    // A press ends the bounce at once, in either phase, whatever count is left.
    if (bar[collectAllButton].element().get<ButtonState>("ButtonState") == ButtonState::Pressed) {
        self.run("stopCollectAllEventBounce");
        return;
    }
    if (!advancePhase(bar, flyingUp ? flyUp : bounceDown, seconds))
        return;

    // Swaps the phases. A bounce counts only when its way down is over, so the end of the way up
    // returns here.
    self.set({{"flyUpEase", !flyingUp}, {"bounceDownEase", flyingUp}});
    if (flyingUp)
        return;

    const std::int64_t count = self.getInt64("bounceCount") + 1;
    self.setInt("bounceCount", count);
    const int limit = self.getInt("maxBounceCount");
    // A negative limit bounces on until the button is pressed. A limit of 3 stops after the third
    // bounce; 0 and 1 both stop after the first, because the count is already 1 here.
    if (limit >= 0 && limit <= count)
        self.run("stopCollectAllEventBounce");
}

void collect_all(ContextBar& bar)
{
    bar.host().collectAll.requestConfirmation();
}

} // namespace

void resetCollectAll(ContextBar& bar)
{
    // The bounce limit below is copied from the host now, so a later change of it takes effect
    // only with the next reset.
    recordState(bar, notYetSet, notYetSet, notYetSet);
    bar.self().set({
        {"flyUpEase", 0},
        {"bounceDownEase", 0},
        {"bounceCount", 0},
        {"curEaseTime", 0.0},
        {"maxBounceCount", bar.host().collectAll.status().bounceCount},
    });
}

void showCollectAll(ContextBar& bar)
{
    const CollectAllStatus& status = bar.host().collectAll.status();
    if (!status.disabled)
        bar.self().run("CollectAllEnable");
    else if (status.showTimer)
        bar.self().run("CollectAllDisableWithTimer");
    else
        bar.self().run("CollectAllDisableNoTimer");
}

void tickCollectAll(ContextBar& bar, double seconds)
{
    const Element self = bar.self();
    const CollectAllStatus& status = bar.host().collectAll.status();
    if (self.getInt("collectAllVisible") != 1) {
        if (status.unlocked)
            showCollectAll(bar);
        return;
    }

    // The recorded value that would contradict the host: 1 while the host disables the button, 0
    // while it does not. Only then is the button set again, not in every frame.
    const int staleState = status.disabled ? 1 : 0;
    if (self.getInt("collectAllEnabled") == staleState)
        showCollectAll(bar);
    // Read afresh, since showCollectAll may just have changed it: a button locked in this tick
    // does not bounce.
    if (self.getInt("collectAllEnabled") == 1)
        advanceBounce(bar, seconds);
}

void addCollectAll(HandlerTable& handlers)
{
    // showCollectAll, advanceBounce and default_context_oninit run some of these by name, so a
    // changed string must change there too.
    handlers.add("CollectAllHide", CollectAllHide);
    handlers.add("CollectAllEnable", CollectAllEnable);
    handlers.add("CollectAllDisableWithTimer", CollectAllDisableWithTimer);
    handlers.add("CollectAllDisableNoTimer", CollectAllDisableNoTimer);
    handlers.add("startCollectAllEventBounce", startCollectAllEventBounce);
    handlers.add("stopCollectAllEventBounce", stopCollectAllEventBounce);
    handlers.add("collect_all", collect_all);
}

} // namespace menus::bar
