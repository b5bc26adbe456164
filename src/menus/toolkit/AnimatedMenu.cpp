#include "menus/toolkit/AnimatedMenu.h"

#include "menus/host/Audio.h"
#include "menus/toolkit/MenuHelpers.h"

#include <utility>

namespace menus {

namespace {

namespace slide = MenuElementPositionOffsetTransition;

constexpr double slideSeconds = 0.333;
constexpr double dimmedAlpha = 0.5;

// Of the clip rectangle, against the frame and the title.
constexpr double sideInset = 10;
constexpr double gapBelowTitle = 2;
constexpr double heightInset = 50; // at HUD scale 1

} // namespace

void AnimatedMenu::describe(HandlerTable& handlers)
{
    handlers.add("updateClipping", &AnimatedMenu::updateClipping);
}

void AnimatedMenu::onInit()
{
    const double offScreen = -metrics().screenWidth;
    transitionState = State::Idle;
    slide::OnInit(self(), {.duration = slideSeconds, .startX = offScreen});
    slide_ = {.onDoneShow = [this] { transitionState = State::Idle; }, .onDoneHide = [this] { finishClosing(); }};

    fader = self()["FadedBG"]["Sprite"];
    fade_ = {
        .duration = slideSeconds, .maxFade = dimmedAlpha, .onUpdate = [this](double alpha) { fader.setAlpha(alpha); }};

    self().setOffset({offScreen, 0});
    updateClipping();
}

void AnimatedMenu::onPostInit()
{
    transitionState = State::Opening;
    slide::Show(self());
    fade_.Show();
    host().audio.playSound("audio/sfx/quest_icon_open.wav");
}

void AnimatedMenu::onTick(double seconds)
{
    if (transitionState == State::Idle)
        return;

    slide::OnTick(self(), seconds, slide_);
    // Once it has closed, the layer's clip may belong to a popup that onClosed has opened.
    if (!self())
        return;
    fade_.Tick(seconds);
    updateClipping();
}

void AnimatedMenu::queuePop()
{
    transitionState = State::Closing;
    slide::Hide(self());
    fade_.Hide();
}

void AnimatedMenu::updateClipping()
{
    const Rect frame = self()["bg"].rect();
    const Rect title = self()["TitleFrame"].rect();
    MenuHelpers::setLayerClip(host(), "Clipping",
                              {.x = frame.x + sideInset,
                               .y = title.bottom() + gapBelowTitle,
                               .width = frame.width - 2 * sideInset,
                               .height = frame.height - heightInset * metrics().hudScale});
}

void AnimatedMenu::finishClosing()
{
    transitionState = State::Idle;
    self().root().remove();
    for (const auto& function : std::exchange(onClosed, {}))
        function();
}

} // namespace menus
