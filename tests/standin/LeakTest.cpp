// Every popup of the layouts, opened bare as a host may open it, played and closed many times over, leaves no element,
// subscription or coroutine behind; and the layer can be destroyed with any of them open. Its scripts may find nothing
// to show when opened so, so the faults that they report while they play are no concern here; the host's teardown that
// follows must bring none.
//
// MENUS_LEAK_ROUNDS sets the number of rounds for each popup, and MENUS_LEAK_SHARD which popups take part.

#include "menus/gamedata/IslandAwakening.h"
#include "support/ScreenTest.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

struct Counts {
    std::size_t elements = 0;
    std::size_t subscriptions = 0;
    std::size_t coroutines = 0;

    bool operator==(const Counts&) const = default;
};

void PrintTo(const Counts& counts, std::ostream* output)
{
    *output << counts.elements << " elements, " << counts.subscriptions << " subscriptions, " << counts.coroutines
            << " coroutines";
}

int rounds()
{
    const char* set = std::getenv("MENUS_LEAK_ROUNDS");
    return set ? std::atoi(set) : 4;
}

class LeakTest : public ScreenTest {
protected:
    Counts counts()
    {
        return {engine().tree.nodeCount(), engine().bus.subscriptionCount(), engine().scheduler.count()};
    }

    // MENUS_LEAK_SHARD "k/n" keeps every n-th popup from the k-th on, so that long runs can share the cores.
    std::vector<std::string> popupNames()
    {
        int shard = 0;
        int shards = 1;
        const char* set = std::getenv("MENUS_LEAK_SHARD");
        if (!set || std::sscanf(set, "%d/%d", &shard, &shards) != 2 || shards < 1)
            shards = 1;
        std::vector<std::string> names;
        int index = 0;
        for (const auto& [name, blueprint] : engine().layouts.popups) {
            if (index++ % shards == shard % shards)
                names.push_back(name);
        }
        return names;
    }

    // Opens the popup, lets it play, and closes what it put up, answering what it asks. A popup may slide away for a
    // while before it is gone, so each close waits for that.
    void openAndClose(const std::string& name)
    {
        const std::size_t below = engine().popups.count();
        open(name);
        EXPECT_GT(engine().popups.count(), below) << "it did not open";
        settleDown(below);
        for (int tries = 0; tries < 8 && engine().popups.count() > below; ++tries) {
            const std::size_t up = engine().popups.count();
            close();
            settleDown(up - 1);
        }
        EXPECT_EQ(engine().popups.count(), below) << "it did not close";
        engine().trace.faults.clear();
    }

    // As a host ends: it removes every element and ends every coroutine, and then destroys the layer. No script may
    // fault on the way, nor keep an element that the host cannot reach from its popups.
    void destroyLayer()
    {
        engine().trace.faults.clear();
        engine().shutDown();
        EXPECT_THAT(std::exchange(engine().trace.faults, {}), IsEmpty());
        EXPECT_EQ(counts(), Counts{});
        start();
    }

    void settleDown(std::size_t popups)
    {
        constexpr double step = 0.25;
        for (double waited = 0; waited < 3; waited += step) {
            wait(step);
            if (engine().dialogs.isOpen())
                answer(false);
            else if (engine().popups.count() <= popups)
                return;
        }
    }
};

TEST_F(LeakTest, EveryPopupClosedAgainAndAgainLeavesTheCountsWhereTheyWere)
{
    for (const std::string& name : popupNames()) {
        SCOPED_TRACE(name);
        start();
        // The first round may fill what lasts, such as the shader programs and the island's own bar.
        openAndClose(name);
        const Counts before = counts();
        for (int round = 0; round < rounds(); ++round)
            openAndClose(name);
        EXPECT_EQ(counts(), before);
    }
}

TEST_F(LeakTest, TheLayerIsDestroyedCleanlyWithAnyPopupOpenAndPlaying)
{
    for (const std::string& name : popupNames()) {
        SCOPED_TRACE(name);
        start();
        open(name);
        wait(0.1);
        destroyLayer();
    }
}

// The island's eyes open over several seconds, with the camera, the borders and the eyes in coroutines of their own.
TEST_F(LeakTest, TheLayerIsDestroyedCleanlyInMidCutscene)
{
    world.addStructure("eye", EntityKind::Awakener, "DEFAULT");
    for (const double seconds : {0.0, 0.5, 2.0, 4.0}) {
        SCOPED_TRACE(seconds);
        start();
        act([&] {
            std::dynamic_pointer_cast<IslandAwakeningCutscenes>(layer().loadModule("IslandAwakeningCutscenes"))
                ->PlayShowCutscene(1, noTheme);
        });
        wait(seconds);
        EXPECT_THAT(trace("cutscene end"), IsEmpty());
        EXPECT_GT(engine().scheduler.count(), 0U);
        destroyLayer();
    }
}

} // namespace
