/*
 * Drives a panel that slides up over a dimmer and the scrolling list inside it, for pickers that
 * fill the list themselves. A picker calls initPicker from its onInit, which parks everything
 * hidden below the screen; Show and Hide then start the fade and the slide together, and onTick
 * carries both on. The marker's "scrollOffset" leads the scrolling: it is written first, and the
 * list's swiper is then told to follow it.
 */
#include "menus/structures/RisingPicker.h"

#include "menus/host/Contexts.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/ScrollTrack.h"

namespace menus {

namespace {

namespace slide = MenuElementPositionOffsetTransition;
namespace lists = ScrollingListHelper;

constexpr double slideSeconds = 0.66;
constexpr double dimmedAlpha = 0.5;
constexpr double panelRestingY = 6; // times the HUD scale

const lists::CommonListSwiper listSwiper{.scrollBarName = "ScrollBar", .scrollMarkerName = "ScrollMarker"};

} // namespace

void RisingPicker::initPicker(const lists::ListOptions& options)
{
    self().setInt("IsShowing", 0);
    self().setInt("Refresh", 0);
    list().setFloat("scrollOffset", 0);

    const Element dimmer = self()["Fade"];
    dimmer["Touch"].setEnabled(false);
    // The callbacks keep their own handle to the dimmer. Its touch area goes off only once the
    // fade out has finished, so it stays enabled while the panel is still leaving.
    fade_ = {.duration = slideSeconds,
             .maxFade = dimmedAlpha,
             .onUpdate = [dimmer](double alpha, FadeTransition&) { dimmer["Sprite"].setAlpha(alpha); },
             .onDoneHide = [dimmer](FadeTransition&) { dimmer["Touch"].setEnabled(false); }};
    fade_.SetAlpha(0);

    // Two screen heights down is well out of view: with a height of 768 the panel waits at 1536.
    const double belowScreen = 2 * metrics().screenHeight;
    slide::OnInit(panel(),
                  {.duration = slideSeconds, .startY = belowScreen, .endY = panelRestingY * metrics().hudScale});
    panel().setOffset({0, belowScreen});

    lists::ListInit(list(), options);
    list().setString("NewSelectedEntry", "");
    list().setInt("NewSelectedEntryID", 0);
    listSwiper.attachTo(list()["Swiper"]);

    const Element marker = self()["ScrollMarker"];
    ScrollTrack::initMarker(marker);
    handle(marker["Touch"], "onTouchDrag", &RisingPicker::dragMarker);
}

void RisingPicker::onTick(double seconds)
{
    fade_.Tick(seconds);
    slide::OnTick(panel(), seconds, slide_);
    // The list is refilled before it is ticked and clipped, so new entries are handled in the same
    // tick. The flag is cleared after "populate", so a request made during it is dropped.
    if (self().getInt("Refresh") == 1) {
        list().run("populate");
        self().setInt("Refresh", 0);
    }
    lists::ListTick(list());
    MenuHelpers::clipEntries(list());
}

void RisingPicker::Show()
{
    self().setInt("IsShowing", 1);
    self()["Fade"]["Touch"].setEnabled(true);
    host().contexts.setButtonEnabled("btn_close", false);
    fade_.Show();

    list().setFloat("scrollOffset", 0);
    self()["ScrollMarker"].setFloat("scrollOffset", 0);
    // Runs after the marker is back at 0, since the swiper takes its position from there.
    list()["Swiper"].run("setScrollOffsetToMarker");

    slide::Show(panel());
    self()["CloseButton"]["Touch"].setEnabled(true);
}

void RisingPicker::Hide()
{
    // A picker that is not showing ignores this, so an early or repeated call does not touch the
    // bar's close button.
    if (self().getInt("IsShowing") != 1)
        return;
    self().setInt("IsShowing", 0);
    fade_.Hide();
    slide::Hide(panel());
    host().contexts.setButtonEnabled("btn_close", true);
}

void RisingPicker::scrollToMarker() const
{
    listSwiper.setScrollOffsetToMarker(list()["Swiper"]);
}

void RisingPicker::dragMarker(const Touch& touch) const
{
    const Element marker = self()["ScrollMarker"];
    const ScrollTrack track{.bar = self()["ScrollBar"], .marker = marker};
    // No value from draggedOffset counts as 0, the offset that Show starts from.
    marker.setFloat("scrollOffset", track.draggedOffset(touch.position, lists::overflow(list())).value_or(0));
    list()["Swiper"].run("setScrollOffsetToMarker");
}

} // namespace menus
