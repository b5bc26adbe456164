/*
 * Applies named variations to sample worlds and checks what they change, in the World itself or in
 * the host and engine that run on it. vary() edits a World, and the fixture's first call of
 * host(), engine() or layer() starts the layer on the fixture's own, so the variations come before
 * those calls. A different world goes in later through restart(). Another test compares the
 * monster counts that the sample worlds keep with a fresh count.
 */
#include "menus/host/Device.h"
#include "menus/toolkit/shaders/Catalogue.h"
#include "support/ScreenTest.h"

#include <algorithm>

namespace {

using VariationsTest = ScreenTest;

// An island's count of the monsters that stand on it is the world's monsters there, also as the world grows.
TEST_F(VariationsTest, TheWorldsCountTheMonstersThatStandOnEachIsland)
{
    // Returns a result instead of asserting, so that a failure names the island with both numbers
    // and is reported at the caller's line, before or after the addition.
    const auto agrees = [](World& world) {
        for (const auto& [id, island] : world.islands) {
            const auto standing =
                std::ranges::count_if(world.monsters, [&](const auto& entry) { return entry.second.island == id; });
            if (island.monstersStanding != standing)
                return testing::AssertionFailure()
                       << "island " << id << " counts " << island.monstersStanding << " of " << standing;
        }
        return testing::AssertionSuccess();
    };
    for (World (*make)() : {homeWorld, structuresWorld, battleWorld, tourWorld, mapWorld}) {
        World sample = make();
        EXPECT_TRUE(agrees(sample));
        // A count that is right at first can still be left behind by an addition: an island that
        // counts 3 and gains the newcomer has to count 4.
        sample.addMonster("newcomer", MonsterTypeId{2}, "MONSTER");
        EXPECT_TRUE(agrees(sample));
    }
}

TEST_F(VariationsTest, TheHostsOptionalServicesGoAndComeAndItsShadersFail)
{
    vary(world, "without-optional-services");
    vary(world, "failing-shaders");
    EXPECT_EQ(host().shardExchange, nullptr);
    EXPECT_EQ(host().fanfareBackgrounds, nullptr);
    EXPECT_EQ(host().placementNewsFlashes, nullptr);
    EXPECT_TRUE(engine().shaders.failLinks);

    World fresh = homeWorld();
    vary(fresh, "with-optional-services");
    restart(std::move(fresh));
    EXPECT_NE(host().supportFaq, nullptr);
    EXPECT_NE(host().themePlacementIds, nullptr);
    EXPECT_FALSE(engine().shaders.failLinks);

    // An unknown name has to throw, or a misspelt variation would leave a test running on an
    // unvaried world.
    EXPECT_THROW(vary(world, "sideways"), Failure);
}

TEST_F(VariationsTest, ListsEmptyAndRecordsGoMissing)
{
    // Taken before the variation, which keeps half of the types, rounded up: 5 would leave 3, and
    // 4 would leave 2.
    const std::size_t species = world.monsterTypes.size();
    vary(world, "missing-records");
    EXPECT_EQ(world.monsterTypes.size(), (species + 1) / 2);
    vary(world, "empty-lists");
    EXPECT_THAT(world.store.items, IsEmpty());
    EXPECT_THAT(world.quests, IsEmpty());
    EXPECT_THAT(world.campaigns, IsEmpty());
}

TEST_F(VariationsTest, AHostRefusesKeepsThePlayerWaitingAndLinksSomePrograms)
{
    vary(world, "refusing-host");
    vary(world, "slow-host");
    vary(world, "some-failing-shaders");
    EXPECT_TRUE(world.refusesPurchases);
    EXPECT_TRUE(world.collectsFail);
    EXPECT_TRUE(world.refillsUnanswered);
    EXPECT_EQ(world.battleLoadingSeconds, 3);
    EXPECT_FALSE(host().device.isWindowSizeEnabled({1280, 800}));
    EXPECT_TRUE(host().device.isWindowSizeEnabled({1024, 768}));
    EXPECT_FALSE(engine().text.isValidInput(U'#'));
    EXPECT_TRUE(engine().text.isValidInput(U'a'));

    const Element none = layer().element(NodeId::None);
    // One program has to fail and another to link under the same variation; with either check
    // alone, a variation that fails all or none could pass.
    EXPECT_FALSE(loadShader(none, Shader::Colorize));
    EXPECT_TRUE(loadShader(none, Shader::Hole));
    EXPECT_TRUE(traced({"log Error linking shader!"}));
}

} // namespace
