/*
 * Covers two sets of rules that depend on the kind of island: which monsters may breed, and what a
 * costume costs. The fixture builds one monster for each trait that matters, and the tests run
 * tables of cases, switching the kind of the same island from row to row. Breeding has two layers
 * that differ on purpose in these tables: the check of a single parent on its side, and the looser
 * gate over a whole list of monsters.
 */
#include "menus/gamedata/BreedingRules.h"
#include "menus/gamedata/CostumesHelper.h"
#include "support/ScreenTest.h"

namespace {

using namespace BreedingRules;
using enum IslandKind;

class RulesTest : public ScreenTest {
protected:
    // A monster of a species of its own.
    UserMonsterId add(MonsterType type, int level = 4, bool teleports = false)
    {
        // The id grows with the number of types, so it is new as long as types are only added:
        // with 12 types present the next is 1012. Sharing a type would let one monster's traits
        // overwrite another's.
        type.id = MonsterTypeId{1000 + static_cast<int>(world.monsterTypes.size())};
        world.monsterTypes[type.id] = type;
        UserMonster& monster = world.addMonster(std::to_string(raw(type.id)), type.id, "MONSTER");
        monster.level = level;
        monster.teleportsToGoldRuzedarar = teleports;
        return monster.id;
    }

    // These initialisers run in order of declaration, after the ScreenTest base has been built,
    // which add() needs because it writes to the inherited world.
    const UserMonsterId plain = add({.genes = "AB"});
    const UserMonsterId young = add({.genes = "A"}, 3);
    const UserMonsterId epic = add({.genes = "A", .rarity = Rarity::Epic});
    const UserMonsterId box = add({.genes = "A", .boxMonster = true});
    const UserMonsterId geneless = add({});
    const UserMonsterId ethereal = add({.genes = "G", .ethereal = true});
    // The next two differ only in the teleport flag, which belongs to the monster and not to its
    // type. The two after them differ only in the catalyst flag.
    const UserMonsterId legend = add({.genes = "Z", .ruzedararGeneType = true}, 4, true);
    const UserMonsterId grounded = add({.genes = "Z", .ruzedararGeneType = true});
    const UserMonsterId myth = add({.genes = "P", .mythicalGeneType = true});
    const UserMonsterId catalyst = add({.genes = "P", .mythicalGeneType = true, .mythicalCatalyst = true});
};

TEST_F(RulesTest, ParentsFollowTheIsland)
{
    const auto magical = add({.genes = "G", .ethereal = true, .magical = true});
    const auto seasonal = add({.ethereal = true, .seasonal = true});
    // Some traits refuse a monster alone but not in company: gene "F" is refused and "AF"
    // accepted, and an ethereal "G" needs to be magical as well, while "GH" is refused even then.
    // Level plays no part, since the level 3 monster is accepted. On Ruzedarar and Mythical
    // islands no monster here fits both sides, whereas elsewhere the two sides agree.
    const struct {
        IslandKind island;
        UserMonsterId monster;
        bool left, right;
    } cases[] = {
        {Ordinary, plain, true, true},
        {Ordinary, young, true, true},
        {Ordinary, epic, false, false},
        {Ordinary, box, false, false},
        {Ordinary, add({.genes = "A", .dipster = true}), false, false},
        {Ordinary, add({.entity = EntityId{93}, .genes = "A"}), false, false},
        {Ordinary, add({.genes = "F"}), false, false},
        {Ordinary, add({.genes = "AF"}), true, true},
        {Ordinary, add({.genes = "X"}), false, false},
        {Ordinary, add({.genes = "Z"}), false, false},
        {Ordinary, add({.genes = "Z", .magical = true, .ruzedararGeneType = true}), true, true},
        {Ordinary, add({.entity = EntityId{1867}, .genes = "A"}), false, false},
        {Ordinary, legend, false, false},
        {Ordinary, myth, false, false},
        {Ordinary, geneless, false, false},
        {Ordinary, ethereal, false, false},
        {Ordinary, magical, true, true},
        {Ordinary, add({.genes = "GH", .ethereal = true, .magical = true}), false, false},
        {Ordinary, UserMonsterId::None, false, false},
        {Ethereal, ethereal, true, true},
        {Ethereal, plain, false, false},
        {Ethereal, add({.genes = "A", .magical = true}), false, false},
        {Seasonal, geneless, true, true},
        {Seasonal, seasonal, true, true},
        {Seasonal, add({.rarity = Rarity::Rare, .ethereal = true, .seasonal = true}), false, false},
        {Ruzedarar, legend, true, false},
        {Ruzedarar, grounded, false, false},
        {Ruzedarar, box, false, true},
        {Ruzedarar, geneless, false, false},
        {Ruzedarar, epic, false, false},
        {Ruzedarar, add({.genes = "Z", .rarity = Rarity::Epic, .ruzedararGeneType = true}, 4, true), false, false},
        {Mythical, catalyst, true, false},
        {Mythical, myth, false, true},
        {Mythical, plain, false, false},
        {Mythical, add({.rarity = Rarity::Epic, .mythicalCatalyst = true}), false, false},
    };
    for (const auto& row : cases) {
        // Gives the index of the failing row. It works only while row is a reference into the
        // array; a copy would have an unrelated address.
        SCOPED_TRACE(&row - cases);
        world.island().kind = row.island;
        EXPECT_EQ(BreedableOnLeft(host(), row.monster), row.left);
        EXPECT_EQ(BreedableOnRight(host(), row.monster), row.right);
    }
}

TEST_F(RulesTest, TheGateAsksForTheLevelButNotForTheParentRules)
{
    // Level 3 does not count here, so plain and young are not two. The ethereal monster counts on
    // an ordinary island although it could not be a parent there, and grounded makes a right side
    // on Ruzedarar although both parent checks refuse it. The box monster goes the other way:
    // accepted as a right parent, it does not count for the gate. Ordinary islands have no side
    // rule, so even an empty list passes left and right.
    const struct {
        IslandKind island;
        std::vector<UserMonsterId> list;
        bool two, left, right;
    } cases[] = {
        {Ordinary, {}, false, true, true},
        {Ordinary, {plain, young}, false, true, true},
        {Ordinary, {plain, ethereal}, true, true, true},
        {Ruzedarar, {legend, grounded}, true, true, true},
        {Ruzedarar, {legend, box, young}, false, true, false},
        {Ruzedarar, {grounded, plain}, true, false, true},
        {Mythical, {catalyst, plain}, true, true, true},
        {Mythical, {catalyst, epic}, false, true, false},
        {Mythical, {myth}, false, false, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        world.island().kind = row.island;
        EXPECT_EQ(AtLeastTwoBreedable(host(), row.list), row.two);
        EXPECT_EQ(ValidLeftSideExists(host(), row.list), row.left);
        EXPECT_EQ(ValidRightSideExists(host(), row.list), row.right);
    }
}

TEST_F(RulesTest, CostumePricesFollowTheIslandAndTheLock)
{
    world.costumeRates = {.buyNowMultiplier = 1.5, .medalsPerDiamond = 2, .coinsPerMedal = 100, .shardsPerMedal = 3};
    // The lock multiplies the price by 1.5, except on Battle islands. A diamond cost of 7 becomes
    // 10.5 and so 10. Without one, 10 medals are converted: 10 / 2 = 5 diamonds, 10 * 100 = 1000
    // coins or 10 * 3 = 30 shards. Without the shard exchange the price is a quarter of the
    // medals, 2, and 3 when locked.
    const struct {
        IslandKind island;
        int diamonds, action;
        Currency currency;
        int unlocked, locked;
        bool exchange = true;
    } cases[] = {
        {Battle, 7, 0, Currency::Diamonds, 7, 7},          {Battle, 0, 1, Currency::Medals, 10, 10},
        {Ordinary, 7, 1, Currency::Diamonds, 7, 10},       {Ethereal, 0, 1, Currency::Diamonds, 5, 7},
        {Ordinary, 0, 0, Currency::Coins, 1000, 1500},     {Ethereal, 0, 0, Currency::Ethereal, 30, 45},
        {Ethereal, 0, 0, Currency::Ethereal, 2, 3, false},
    };
    const CostumeId id{900};
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        world.island().kind = row.island;
        world.offersShardExchange = row.exchange;
        // Assigning the whole costume also clears the unlocked flag that the previous row set, so
        // the locked price has to be read first. The unlock further down takes effect without
        // another start().
        world.costumes[id] = {.id = id, .diamondCost = row.diamonds, .medalCost = 10, .action = row.action};
        start();
        EXPECT_EQ(CostumesHelper::GetPurchaseType(host(), id), row.currency);
        EXPECT_EQ(CostumesHelper::GetItemCost(host(), id), row.locked);
        world.costumes[id].unlocked = true;
        EXPECT_EQ(CostumesHelper::GetItemCost(host(), id), row.unlocked);
    }
    // An unknown costume costs 0 instead of failing, so a price of 0 does not prove that the
    // costume exists.
    EXPECT_EQ(CostumesHelper::GetItemCost(host(), CostumeId{901}), 0);
}

// 10 medals are worth 2.5 diamonds, 2.5 coins or 7.5 shards: the multiplier takes the fraction along, and only the
// price is rounded down.
TEST_F(RulesTest, FractionalRatesAreRoundedOnlyAfterTheMultiplier)
{
    world.costumeRates = {.buyNowMultiplier = 2, .medalsPerDiamond = 4, .coinsPerMedal = 0.25, .shardsPerMedal = 0.75};
    // Rounding 2.5 to 2 before doubling would give 4 instead of 5, and 7.5 would give 14 instead
    // of 15. The last row is the one where that early rounding is the rule: 10 / 4 becomes 2, and
    // then 4.
    const struct {
        IslandKind island;
        int action;
        bool exchange;
        std::int64_t unlocked, locked;
    } cases[] = {
        {Ordinary, 1, true, 2, 5},
        {Ordinary, 0, true, 2, 5},
        {Ethereal, 0, true, 7, 15},
        {Ethereal, 0, false, 2, 4}, // a quarter of the medals, rounded down before the multiplier
    };
    const CostumeId id{900};
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        world.island().kind = row.island;
        world.offersShardExchange = row.exchange;
        world.costumes[id] = {.id = id, .medalCost = 10, .action = row.action};
        start();
        EXPECT_EQ(CostumesHelper::GetItemCost(host(), id), row.locked);
        world.costumes[id].unlocked = true;
        EXPECT_EQ(CostumesHelper::GetItemCost(host(), id), row.unlocked);
    }
}

} // namespace
