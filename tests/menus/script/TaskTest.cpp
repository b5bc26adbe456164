/*
 * Runs coroutines frame by frame to check how they wait, nest, fail and end. Small tasks count the
 * frames they live through, so a count shows exactly where a coroutine stopped. Some run on the
 * scheduler, with or without an owning element, others inside a list build that the test resumes
 * by hand.
 */
#include "menus/script/Task.h"
#include "support/ScreenTest.h"

namespace {

using TaskTest = ScreenTest;

Task countFrames(int& count, int frames)
{
    for (; frames > 0; --frames) {
        co_await Task::Wait();
        ++count;
    }
}

Task countTwice(int& count)
{
    co_await countFrames(count, 2);
    co_await countFrames(count, 1);
}

Task failAfter(int frames)
{
    int count = 0;
    co_await countFrames(count, frames);
    throw std::runtime_error("on purpose");
}

Task callThenCount(Callback<void()> call, int& count)
{
    // The wait lets the starter store the coroutine's id before call() uses it.
    co_await Task::Wait();
    call();
    ++count;
    co_await countFrames(count, 5);
}

TEST_F(TaskTest, WaitsNestAndACoroutineEndsWithItsOwner)
{
    int free = 0;
    int owned = 0;
    const Element popup = openLayout("");
    const CoroutineId id = startCoroutine(host(), countTwice(free));
    startCoroutine(host(), countTwice(owned), popup.id());

    frame();
    close();
    wait(1);
    // The nested counts add up, 2 + 1; the owned coroutine got one frame before its popup closed.
    EXPECT_EQ(free, 3);
    EXPECT_EQ(owned, 1);
    EXPECT_FALSE(host().scheduler.isRunning(id));
    EXPECT_EQ(engine().scheduler.count(), 0U);
}

TEST_F(TaskTest, ACoroutineThatKillsItselfEndsAtItsNextWait)
{
    int count = 0;
    CoroutineId id = CoroutineId::None;
    id = startCoroutine(host(), callThenCount([&] { host().scheduler.kill(id); }, count));
    wait(1);
    EXPECT_EQ(count, 1);
}

TEST_F(TaskTest, AWaitBegunDuringADeliveryDoesNotGetThatMessage)
{
    int count = 0;
    const Element popup = openLayout("");
    popup.setHandler("heard", [&] {
        // Without this, each later update would start another coroutine.
        popup.clearHandler("heard");
        startCoroutine(host(), countFrames(count, 1));
    });
    popup.subscribe(msg::MsgUpdate::type, "heard");

    frame();
    EXPECT_EQ(count, 0);
    frame();
    EXPECT_EQ(count, 1);
}

TEST_F(TaskTest, ACoroutinesErrorIsLogged)
{
    startCoroutine(host(), failAfter(1));
    frame();
    expectFault("on purpose");
}

TEST_F(TaskTest, AListBuildRaisesOnlyItsFirstStepsErrorAndMayStopItself)
{
    ListBuild build;
    // With no frames to wait, the error falls in the first step and reaches the caller; after one
    // wait it only ends the build.
    EXPECT_THROW(build.start(host(), failAfter(0)), std::runtime_error);

    build.start(host(), failAfter(1));
    EXPECT_TRUE(build.isRunning());
    build.resume(host());
    EXPECT_FALSE(build.isRunning());

    int count = 0;
    // A stop from inside takes effect at the next wait, so the count still reaches 1.
    build.start(host(), callThenCount([&] { build.stop(); }, count));
    build.resume(host());
    build.resume(host());
    EXPECT_EQ(count, 1);
}

} // namespace
