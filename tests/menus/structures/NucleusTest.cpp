/*
 * Opens the nucleus by way of its structure and button, and checks its progress meters, the
 * monster book that a tapped set leads to, and the separate reward pop-up. The world is prepared
 * before the screen opens, as counts, set sizes and the highest rarity decide what each meter
 * shows. Leaving takes time: a tap or close starts the slide, and removal, with the book if one
 * was chosen, follows only when enough time has passed. The trace records these steps, so tests
 * clear it just before the action they judge.
 */
#include "menus/structures/Nucleus.h"
#include "support/ScreenTest.h"

namespace {

// The structures world's nucleus: sets of 4, 6, 8, 10 and 12 for one to five genes; the commons hold 4, 3, 0, 9 and 0;
// only the common sets are open; one set earns diamonds, nothing and keys.
class NucleusTest : public ScreenTest {
protected:
    NucleusTest() { world = structuresWorld(); }

    // The assertion leaves only this helper, so a test runs on after a failure here. The wait lets
    // the slide end before anything is tapped.
    void openNucleus()
    {
        select("nucleus");
        tap("btn_nucleus");
        ASSERT_EQ(topPopupName(), "nucleus");
        wait(0.7);
    }

    // The number of genes is part of the element's name and starts at 1, so "Rare" and 2 give
    // nucleus/Rare/Set2.
    Element meter(std::string_view row, int genes)
    {
        return at("nucleus/" + std::string(row) + "/Set" + std::to_string(genes));
    }
    // The share of the fill's mask that is left.
    double fill(std::string_view row, int genes) { return meter(row, genes)["FillSprite"].getFloat("maskHeight") / 48; }
};

// An unfinished set stays between 0.04 and 0.91: 19 of 20 would be 0.95 but shows 0.91, and 0 of
// 20 shows 0.04. A full or overfull set shows exactly 1 and glows. A set size of 0 gives the
// lowest fill, even with a count of 3.
TEST_F(NucleusTest, TheFillNeverLooksCompleteUntilItIsAndNeverEmpty)
{
    struct Case {
        int count;
        int setSize;
        double fill;
        const char* frame;
    };
    for (const Case& row : {Case{0, 20, 0.04, "frame"}, Case{19, 20, 0.91, "frame"}, Case{20, 20, 1, "frame_glow"},
                            Case{25, 20, 1, "frame_glow"}, Case{10, 20, 0.5, "frame"}, Case{3, 0, 0.04, "frame"}}) {
        SCOPED_TRACE(row.count);
        world = structuresWorld();
        world.nucleusCounts[{3, Rarity::Common}] = row.count;
        world.nucleusSetSizes[3] = row.setSize;
        start();
        openNucleus();
        EXPECT_NEAR(fill("Common", 3), row.fill, 1e-9);
        const Element sprite = meter("Common", 3)["FillSprite"];
        // The mask keeps its lower edge at 48 while its top moves: at half fill it starts at 24
        // and is 24 high.
        EXPECT_NEAR(sprite.getFloat("maskY") + sprite.getFloat("maskHeight"), 48, 1e-9);
        EXPECT_EQ(meter("Common", 3)["Bg"].getString("spriteName"), row.frame);
    }
}

TEST_F(NucleusTest, TheRareSetsAreLockedBelowRareAndTheEpicSetsAlwaysDisabled)
{
    // Four is the whole of a one-gene set, so this set is complete although it is disabled.
    world.nucleusCounts[{1, Rarity::Epic}] = 4;
    openNucleus();
    EXPECT_EQ(meter("Rare", 2)["Bg"].getString("spriteName"), "frame_black");
    EXPECT_FALSE(shown("nucleus/Rare/Set2/FillSprite"));
    EXPECT_TRUE(meter("Rare", 2).as<NucleusSetProgressMeter>().isLocked);
    EXPECT_EQ(fill("Rare", 2), 1); // never computed
    EXPECT_FALSE(canTap("nucleus/Rare/Set2"));

    // A disabled set still takes its fill, so a complete one glows.
    EXPECT_FALSE(meter("Epic", 1).as<NucleusSetProgressMeter>().isLocked);
    EXPECT_TRUE(meter("Epic", 1).as<NucleusSetProgressMeter>().isDisabled);
    EXPECT_FALSE(shown("nucleus/Epic/Set1/FillSprite"));
    EXPECT_EQ(meter("Epic", 1)["Bg"].getString("spriteName"), "frame_glow");
    EXPECT_NEAR(fill("Epic", 2), 0.04, 1e-9);

    restart(structuresWorld(), [](World& changed) { changed.nucleusHighestRarity = Rarity::Rare; });
    openNucleus();
    EXPECT_EQ(meter("Rare", 2)["Bg"].getString("spriteName"), "frame");
    EXPECT_TRUE(canTap("nucleus/Rare/Set2"));
}

TEST_F(NucleusTest, ASetOpensTheFilteredBookOnceTheNucleusHasSlidDown)
{
    world.nucleusHighestRarity = Rarity::Rare;
    openNucleus();
    clearTrace();
    tap("nucleus/Rare/Set3");
    // The context is blank at once, while the nucleus stays the top pop-up until its slide is
    // over. Pushing the book before then would put both on the screen.
    EXPECT_EQ(context(), "BLANK");
    EXPECT_TRUE(traced({"close nucleus", "request deselect"}));
    EXPECT_EQ(topPopupName(), "nucleus");
    EXPECT_THAT(trace("push"), IsEmpty());

    wait(0.7);
    EXPECT_TRUE(traced({"remove nucleus", "request setBookIsland 1", "push book_o_monsters_paged"}));
    EXPECT_EQ(at("book_o_monsters_paged").getInt("FromWorld"), 1);
    // The book took the filters, and put them back.
    EXPECT_EQ(at("book_o_monsters_paged/IslandName/Text").getString("text"), "Plant Island - Rares");
    EXPECT_EQ(standIn().world.bookFilter, BookFilter::None);
}

TEST_F(NucleusTest, FiveGenesOrAnUnknownRarityFilterNothing)
{
    openNucleus();
    // One instance takes all four calls, so each must overwrite the choice before it: "legendary"
    // has to clear the Common left by the previous row.
    Nucleus& nucleus = at("nucleus").as<Nucleus>();
    const std::tuple<const char*, int, std::optional<Rarity>, BookFilter> cases[] = {
        {"common", 4, Rarity::Common, BookFilter::FourGenes},
        {"epic", 1, Rarity::Epic, BookFilter::OneGene},
        {"common", 5, Rarity::Common, BookFilter::None},
        {"legendary", 0, std::nullopt, BookFilter::None},
    };
    for (const auto& [rarity, genes, wantedRarity, wantedFilter] : cases) {
        SCOPED_TRACE(rarity + std::to_string(genes));
        act([&] { nucleus.gotoBOM(rarity, genes); });
        // The book is still to open in every case; an unknown value only drops its own part of the
        // filter.
        EXPECT_TRUE(nucleus.showBOM);
        EXPECT_EQ(nucleus.rarityBOM, wantedRarity);
        EXPECT_EQ(nucleus.numGenesBOM, wantedFilter);
    }
}

TEST_F(NucleusTest, ClosedFromTheBarItOpensNothing)
{
    openNucleus();
    clearTrace();
    tap("btn_close");
    // Unlike a tapped set, the bar's button leaves the context as it is, and with no set chosen no
    // book follows the removal.
    EXPECT_EQ(context(), "NUCLEUS");
    wait(0.7);
    EXPECT_TRUE(traced({"remove nucleus"}));
    EXPECT_THAT(trace("push"), IsEmpty());
}

TEST_F(NucleusTest, TheRewardShowsOneTileForEachKindAndCollects)
{
    Element popup = open("nucleus_reward");
    const Element first = popup.find("rewardEntry0");
    const Element second = popup.find("rewardEntry1");
    ASSERT_TRUE(first && second);
    // The set that earns nothing gets no tile and no number, so the keys follow the diamonds
    // directly as rewardEntry1.
    EXPECT_FALSE(popup.find("rewardEntry2"));
    EXPECT_EQ(first.getString("CurrencyType"), "diamond");
    EXPECT_EQ(first.getString("Icon"), "diamond");
    EXPECT_EQ(second.getString("CurrencyType"), "key");
    EXPECT_EQ(first.getInt("isAnimated"), 0);
    // One gap of 4 between them, and the row centred on the panel.
    const double gap = 4 * host().metrics.menuScaleX;
    // With tiles 50 wide and a gap of 4 the row is 104 wide: the first tile is at -52 and the
    // second at -52 + 50 + 4 = 2. Fractions are cut towards zero.
    const double start = -(2 * first.width() + gap) / 2;
    EXPECT_DOUBLE_EQ(first.getFloat("xOffset"), std::trunc(start));
    EXPECT_DOUBLE_EQ(second.getFloat("xOffset"), std::trunc(start + first.width() + gap));

    wait(0.7);
    clearTrace();
    tap("nucleus_reward/CollectButton");
    EXPECT_TRUE(traced({"sound audio/sfx/structure_nucleus_collect.wav", "request collectNucleusReward",
                        "sound audio/sfx/menu_slide.wav"}));
    wait(0.7);
    EXPECT_TRUE(traced({"remove nucleus_reward"}));
}

TEST_F(NucleusTest, EachLootTypeHasItsCurrency)
{
    const std::pair<LootType, Currency> cases[] = {
        {LootType::Shards, Currency::Ethereal},
        {LootType::Diamonds, Currency::Diamonds},
        {LootType::Food, Currency::Food},
        {LootType::Keys, Currency::Keys},
        {LootType::EggWildcards, Currency::EggWildcards},
        {LootType::Coins, Currency::Ethereal},
    };
    // Two loot types share a currency: coins are paid as Ethereal, just as shards are.
    for (const auto& [type, currency] : cases)
        EXPECT_EQ(NucleusRewardCollect::lootTypeToStoreType(type), currency);

    // With wildcards as the only reward they take the first tile, which is animated where the
    // diamonds' tile was not.
    world.nucleusRewards[1] = {LootType::EggWildcards};
    Element popup = open("nucleus_reward");
    EXPECT_EQ(popup.find("rewardEntry0").getInt("isAnimated"), 1);
    EXPECT_EQ(popup.find("rewardEntry0").getString("CurrencyType"), "egg_wildcard");
}

} // namespace
