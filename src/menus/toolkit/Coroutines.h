#pragma once

#include "menus/script/Element.h"
#include "menus/script/Task.h"

// The waits of a coroutine that the host runs: `co_await Coroutines::WaitForSeconds(2);`. In any other task a wait logs
// and returns at once.
namespace menus::Coroutines {

Task WaitForSeconds(double seconds = 1);
Task WaitForAnimation(Element animation);

namespace detail {

Task stepEachFrame(std::string_view waitName, Callback<bool()> isRunning, Callback<void(double)> tick);

} // namespace detail

// Steps a fade, an offset transition or a spiral, first by 0 s and then by each frame's time, until its run has ended.
// An object that is passed by reference outlives the wait. One that is moved in belongs to the wait, which can then be
// started as a coroutine of its own and forgotten.
template<class Transition>
Task RunTransition(Transition&& transition)
{
    const auto held = std::make_shared<std::tuple<Transition>>(std::forward<Transition>(transition));
    return detail::stepEachFrame(
        "RunTransition", [held] { return std::get<0>(*held).GetTransitionTime() > 0; },
        [held](double seconds) { std::get<0>(*held).Tick(seconds); });
}

// The same for a tween, while it is active.
template<class Tween>
Task RunTweener(Tween&& tweener)
{
    const auto held = std::make_shared<std::tuple<Tween>>(std::forward<Tween>(tweener));
    return detail::stepEachFrame(
        "RunTweener", [held] { return std::get<0>(*held).isActive(); },
        [held](double seconds) { std::get<0>(*held).Tick(seconds); });
}

// The condition of the next frame, whose filter hands the frame's seconds to a function.
WaitCondition nextFrame(Callback<void(double seconds)> onFrame);

} // namespace menus::Coroutines
