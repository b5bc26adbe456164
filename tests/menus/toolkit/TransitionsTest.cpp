/*
 * Checks the timed pieces of the toolkit against exact numbers. The first tests step the
 * transitions by hand, so each expected value follows from the seconds passed to the tick. The
 * TimedElements tests work on elements from openLayout, and the coroutine tests let frame() or
 * wait() move the time instead. Handlers append to local lists and strings, which makes the order
 * of the calls part of what is compared.
 */
#include "menus/toolkit/Coroutines.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/OffsetTransition.h"
#include "menus/toolkit/Pulser.h"
#include "menus/toolkit/ScheduledEvent.h"
#include "menus/toolkit/Spiral.h"
#include "menus/toolkit/Tweener.h"
#include "menus/toolkit/TweenerPingPong.h"
#include "menus/toolkit/ViewGroup.h"
#include "support/ScreenTest.h"

namespace {

using testing::DoubleNear;
using testing::Pointwise;
using Values = std::vector<double>;

constexpr double tolerance = 1e-9;

template<class Transition>
void finish(Transition& transition)
{
    // One long tick would not end a fade, since it counts a limited step, hence the many ticks.
    // Those left over after the end also show that a done handler does not run twice.
    for (int step = 0; step < 100; ++step)
        transition.Tick(1);
}

TEST(FadeTransition, EasesOnTheRemainingTimeInLimitedStepsAndReversesFromWhereItIs)
{
    FadeTransition fade{.maxFade = 0.5};
    fade.Show();
    fade.Tick(0.5);
    // The tick of 0.5 counts as a tenth of the run, just as 0.033 does below. The remaining 0.9 is
    // squared, so alpha is 0.5 * (1 - 0.81) = 0.095.
    EXPECT_NEAR(fade.alpha, 0.5 * (1 - 0.9 * 0.9), tolerance);

    fade.Hide();
    fade.Tick(0.033);
    // The hide sets out from the 0.095 reached so far, not from maxFade. After a tenth of its run
    // 0.81 of that is left, about 0.077.
    EXPECT_NEAR(fade.alpha, 0.095 * 0.9 * 0.9, tolerance);
}

TEST(FadeTransition, TheDoneHandlerFollowsTheTargetAndNoneRunsWithoutARun)
{
    std::string ended;
    FadeTransition fade{.onDoneShow = [&] { ended += "show "; }, .onDoneHide = [&] { ended += "hide "; }};
    // The argument runs between Show and the first tick, so Cancel meets a run that is under way.
    // An empty Callback is called as well and must do nothing.
    const auto show = [&](const Callback<void()>& meanwhile) {
        fade.Show();
        meanwhile();
        finish(fade);
    };
    show({});
    show([&] { fade.Cancel(); });
    // A Show with maxFade 0 heads for zero, so it ends with the hide handler.
    fade.maxFade = 0;
    show({});
    // Without a duration there is no run to finish, so this Show adds nothing, like the cancelled
    // one.
    fade.duration = 0;
    show({});
    EXPECT_EQ(ended, "show hide ");
}

TEST(Transitions, OnlyTheFadeSpendsTheWholeStepThatEndsItsDelay)
{
    std::vector<std::string> events;
    const auto note = [&](const char* event) { return [&events, event] { events.emplace_back(event); }; };
    FadeTransition fade{.delayOnShow = 0.05, .onUpdate = note("fade")};
    OffsetTransition offset{.delayOnShow = 0.05, .onUpdate = note("offset"), .onDoneDelay = note("offset delay")};
    Spiral spiral{.delayOnHide = 0.05, .onUpdate = note("spiral")};
    Tweener tween{.delay = 0.05, .onUpdate = note("tween"), .onPostDelay = note("tween delay")};
    fade.Show();
    offset.Show();
    spiral.Hide();
    tween.activate();

    // Two steps make 0.066, which is past the delay of 0.05. The other three already update in the
    // second step, with the delay handler first where there is one, but the fade waits for a
    // third.
    for (int step = 0; step < 2; ++step) {
        fade.Tick(0.033);
        offset.Tick(0.033);
        spiral.Tick(0.033);
        tween.Tick(0.033);
    }
    EXPECT_THAT(events, ElementsAre("offset delay", "offset", "spiral", "tween delay", "tween"));
    fade.Tick(0.033);
    EXPECT_EQ(events.back(), "fade");
}

TEST(OffsetTransition, RunsFromTheFarEndWithACurveForEachAxis)
{
    OffsetTransition slide{.startX = 10, .endX = 110, .endY = 100, .duration = 0.066, .easeY = ease::linear};
    slide.Hide();
    slide.Tick(0.01);
    slide.Show();
    // A step of zero length writes the start position. Unlike the fade, Show begins at startX
    // again, wherever the interrupted hide had got to.
    slide.Tick(0);
    EXPECT_NEAR(slide.x, 10, tolerance);

    slide.Tick(0.033);
    // Half of the duration has passed. The default curve gives about 1.0877 there, so x is 10 +
    // 100 * 1.0877, while the linear y is at 50.
    EXPECT_NEAR(slide.x, 118.76975, 1e-5); // past the end
    EXPECT_NEAR(slide.y, 50, tolerance);
}

TEST(OffsetTransition, AHandlerMayStartTheNextRunAndClearItself)
{
    bool hidden = false;
    OffsetTransition slide{.endX = 100, .onDoneHide = [&] { hidden = true; }};
    // The handler destroys its own callable by clearing onDoneShow, yet reads its captured string
    // afterwards. The transition therefore has to keep the callable alive until the call returns.
    // It must also be Idle before the call, or the Hide started here would be lost.
    slide.onDoneShow = [name = std::string(40, 'x')](OffsetTransition& self) {
        EXPECT_EQ(self.state, TransitionState::Idle);
        self.onDoneShow = nullptr;
        self.Hide();
        EXPECT_EQ(name.back(), 'x');
    };
    slide.Show();
    finish(slide);
    EXPECT_TRUE(hidden);
    EXPECT_NEAR(slide.x, 0, tolerance);
}

TEST(Spiral, TheAngleReversesInAHideButTheFactorDoesNot)
{
    using std::numbers::pi;
    Spiral spiral{.centerX = 100, .centerY = 50, .duration = 0.12};
    spiral.Show();
    spiral.Tick(0.03);
    // After a quarter of the run the factor is 0.75 and the angle 0.75 * 2 * pi. The radius is
    // their product, and at that angle the point lies straight above or below the centre, so x
    // stays 100.
    EXPECT_THAT((Values{spiral.x, spiral.y}), Pointwise(DoubleNear(tolerance), Values{100, 50 - 0.75 * 1.5 * pi}));

    spiral.Hide();
    spiral.Tick(0.03);
    // The hide has the same factor of 0.75 after a quarter, but its angle has only grown to 0.25 *
    // 2 * pi, which puts the point on the other side.
    EXPECT_THAT((Values{spiral.x, spiral.y}), Pointwise(DoubleNear(tolerance), Values{100, 50 + 0.75 * 0.5 * pi}));
}

TEST(Pulser, RisesOnTheElapsedTimeAndFallsOnTheRemaining)
{
    Values scales;
    Pulser pulse{.scale = 3,
                 .duration = 0.125,
                 .onUpdate = [&](double scale) { scales.push_back(scale); },
                 .onDone = [&] { scales.push_back(-1); }};
    pulse.activate();
    for (int step = 0; step < 6; ++step)
        pulse.tick(0.03125);
    // Each half of the pulse takes two steps. Half of the rise gives 3 * 0.5 = 1.5, not the
    // midpoint between 1 and 3, and the last update is 1 rather than 0.
    EXPECT_THAT(scales, Pointwise(DoubleNear(tolerance), Values{1.5, 3, 1.5, 1, -1}));
}

using TimedElements = ScreenTest;

TEST_F(TimedElements, ThePingPongSwingsOnTheElapsedTime)
{
    const Element target = openLayout("");
    TweenerPingPong tween{.loopTime = 0.0625, .ease = ease::quadIn, .targets = {target}};
    Values sizes;
    for (int step = 0; step < 4; ++step) {
        tween.Tick(0.03125);
        sizes.push_back(target.getFloat("size") / (0.6 * world.metrics.hudScale));
    }
    // The swing is between 1 and 1.25. Half of a loop squares to 0.25, so the way up gives 1 +
    // 0.25 * 0.25 and the way back 1.25 - 0.25 * 0.25. Easing the return on the remaining time
    // would give 1.0625 there.
    EXPECT_THAT(sizes, Pointwise(DoubleNear(tolerance), Values{1.0625, 1.25, 1.1875, 1}));

    tween.onUpdate = [] { ADD_FAILURE(); };
    tween.loopTime = 0.033;
    tween.Tick(0.03);
}

TEST_F(TimedElements, TheCountdownCountsLongFramesInFull)
{
    const Element element = openLayout("");
    std::string events;
    const ScheduledEvent::Handlers handlers{.onComplete = [&] { events += "complete "; },
                                            .onUpdate = [&] { events += "update "; }};
    ScheduledEvent::OnInit(element, {.duration = 1});
    // This tick comes before Start and must neither count nor report.
    ScheduledEvent::OnTick(element, 0.5, handlers);
    ScheduledEvent::Start(element);
    for (int step = 0; step < 3; ++step)
        ScheduledEvent::OnTick(element, 0.5, handlers);
    // The step that reaches the duration completes without another update, and the third step
    // reports nothing.
    EXPECT_EQ(events, "update complete ");
}

TEST_F(TimedElements, AViewGroupWritesBeforeItRunsTheHandlers)
{
    const Element target = openLayout(R"(<Element name="a"><on name="setInvisible"><set sawEnabled="$enabled"/></on>
        <on name="updateAlpha"><set sawAlpha="$alpha"/></on></Element>)")["a"];
    ViewGroup group;
    group.add(target);
    group.show();
    group.hide();
    group.setAlpha(0.25);
    EXPECT_FALSE(target.isVisible());
    // The layout's handler copies the value it finds when it runs. It could not see 0 here if the
    // group ran it before writing.
    EXPECT_EQ(target.getString("sawEnabled"), "0");
    EXPECT_EQ(target.getFloat("sawAlpha"), 0.25);
}

// Both references must stay valid until the coroutine ends, so callers keep the fade and the tween
// in their own scope.
Task everyWait(Element animation, FadeTransition& fade, Tweener& tween)
{
    co_await Coroutines::WaitForSeconds();
    animation.host().log("waited");
    animation.setString("animation", "Idle");
    co_await Coroutines::WaitForAnimation(animation);
    co_await Coroutines::RunTransition(fade);
    co_await Coroutines::RunTweener(tween);
    animation.host().log("ended");
}

TEST_F(TimedElements, EachWaitLastsUntilItsEnd)
{
    const Element animation = openLayout("<Animation name='a' duration='3'/>")["a"];
    clearTrace(); // of what the island screen logs as it starts
    Values alphas;
    FadeTransition fade{
        .duration = 0.04, .ease = ease::linear, .onUpdate = [&](double alpha) { alphas.push_back(alpha); }};
    Tweener idle;
    fade.Show();
    startCoroutine(host(), everyWait(animation, fade, idle));

    frame(0.5);
    EXPECT_FALSE(traced({"log waited"}));
    frame(0.5);
    // The animation lasts 3 seconds from the end of the first wait, so 2.99 is just too short.
    frame(2.99);
    EXPECT_THAT(trace("log"), ElementsAre("log waited"));

    frame(0.02);
    frame(0.02);
    EXPECT_THAT(alphas, Pointwise(DoubleNear(tolerance), Values{0, 0.5, 1}));
    EXPECT_FALSE(traced({"log ended"}));
    // The wait for the fade ends one frame after its last update. The tween was never activated,
    // so its wait holds nothing up.
    frame(0.02);
    EXPECT_TRUE(traced({"log Got MsgAnimationFinished!", "log ended"}));
}

TEST_F(TimedElements, OutsideAHostCoroutineEachWaitLogsAndReturns)
{
    FadeTransition fade;
    Tweener tween;
    ListBuild build;
    // A ListBuild drives the task here instead of startCoroutine, so no wait can suspend and the
    // task reaches its last log within start.
    build.start(host(), everyWait(openLayout(""), fade, tween));
    EXPECT_TRUE(traced(
        {"log WaitForSeconds not called in a coroutine!", "log WaitForAnimation not called in a coroutine!",
         "log RunTransition not called in a coroutine!", "log RunTweener not called in a coroutine!", "log ended"}));
}

TEST_F(TimedElements, AForgottenWaitOwnsItsTween)
{
    double value = 0;
    {
        Tweener tween{.targetValue = 7, .onUpdate = [&](double next) { value = next; }};
        tween.activate();
        // The tween is moved into the task because the local one is gone before the first frame.
        // The handler's target, value, lives outside the block for the same reason.
        startCoroutine(host(), Coroutines::RunTweener(std::move(tween)));
    }
    wait(1);
    EXPECT_EQ(value, 7);
}

} // namespace
