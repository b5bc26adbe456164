#include "menus/toolkit/Tooltip.h"

#include "menus/toolkit/Coroutines.h"

namespace menus {

namespace {

constexpr double maxBubbleAlpha = 0.9;

} // namespace

void Tooltip::describe(HandlerTable& handlers)
{
    handlers.add("Show", &Tooltip::Show);
    handlers.add("Hide", &Tooltip::Hide);
    handlers.add("UpdateAlpha", &Tooltip::UpdateAlpha);
    handlers.add("IsShowing", &Tooltip::IsShowing);
}

void Tooltip::onInit()
{
    FadeTransition = {.ease = ease::linear};
    FadeTransition.onUpdate = [this](double alpha) { self().run("UpdateAlpha", alpha); };
    FadeTransition.onDoneShow = [this] { isDoneShow_ = true; };
    FadeTransition.onDoneHide = [this] { isDoneHide_ = true; };
    FadeTransition.SetAlpha(0);
}

void Tooltip::Show()
{
    FadeTransition.Show();
    stopCoroutines();
    if (self())
        showCo_ = startCoroutine(fadeIn());
}

void Tooltip::Hide()
{
    killCoroutine(hideCo_);
    if (self())
        hideCo_ = startCoroutine(stayAndFadeOut());
}

void Tooltip::UpdateAlpha(double alpha)
{
    self()["Sprite"].setAlpha(std::min(maxBubbleAlpha, alpha));
    self()["Text"].setAlpha(alpha);
}

Task Tooltip::fadeIn()
{
    co_await stepFadeUntil(isDoneShow_);
    showCo_ = CoroutineId::None;
    self().run("onDoneShow", self());
}

Task Tooltip::stayAndFadeOut()
{
    co_await Coroutines::WaitForSeconds(duration);
    killCoroutine(showCo_);
    FadeTransition.Hide();
    co_await stepFadeUntil(isDoneHide_);
    hideCo_ = CoroutineId::None;
    self().run("onDoneHide", self());
}

Task Tooltip::stepFadeUntil(bool& done)
{
    const WaitCondition frame = Coroutines::nextFrame([this](double seconds) { FadeTransition.Tick(seconds); });
    done = false;
    while (!done)
        co_await Task::Wait(frame);
}

void Tooltip::stopCoroutines()
{
    killCoroutine(hideCo_);
    killCoroutine(showCo_);
}

} // namespace menus
