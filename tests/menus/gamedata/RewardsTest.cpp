/*
 * Follows rewards from plain data to the tiles of the reward strip. The fixture puts costumes and
 * entities into the world, show() opens the preview and fills the strip, and the tests then read
 * the tiles entry0, entry1 and so on, or the trace of what was logged, laid out and emitted. The
 * later tests run a tile's ShowRewardParticle script and follow its icon to the target in the HUD,
 * or check that it stays put when there is none.
 */
#include "menus/gamedata/DCLReward.h"
#include "menus/gamedata/RewardListUI.h"
#include "support/ScreenTest.h"

namespace {

class RewardsTest : public ScreenTest {
protected:
    RewardsTest()
    {
        world.costumes[CostumeId{23}] = {.id = CostumeId{23}, .monsterType = MonsterTypeId{2}, .nameKey = "Cape"};
        // COINS_SINGULAR serves as a key whose text, "Coin", is known. The castle's title is
        // expected to show the key itself, whereas the awakener's island name is expected
        // translated, as in "Awakener of Coin". Entity 4 has no island name, so its placeholder
        // stays in the title.
        world.entities[EntityId{2}] = {
            .kind = EntityKind::Castle, .nameKey = "COINS_SINGULAR", .animationName = "Keep"};
        world.entities[EntityId{3}] = {
            .kind = EntityKind::Awakener, .animationName = "Eye", .islandNameKey = "COINS_SINGULAR"};
        world.entities[EntityId{4}] = {.kind = EntityKind::Awakener, .animationName = "Eye"};
    }

    RewardListUI& strip() { return at("Strip").as<RewardListUI>(); }
    void show(const std::vector<Reward>& rewards, RewardOptions options = {})
    {
        open("reward_preview");
        act([&] { strip().populate(rewards, options); });
    }
    std::string tr(std::string_view key) { return host().text.translate(key); }
};

TEST_F(RewardsTest, EachRewardHasItsTitleAndAnimation)
{
    // Keys change from KEYS_SINGULAR at 1 to KEYS at 2, while shards and starpower use their plain
    // key even for 1. Five billion does not fit in 32 bits, so an amount narrowed on its way to
    // the title would show. An empty title marks a reward without an appearance, which must log
    // exactly one line.
    const struct {
        Reward reward;
        std::string title;
        std::string animation;
        std::string glow;
    } cases[] = {
        {{LootType::Coins, 0, 1}, "1\nCoin", "coin pile", ""},
        {{LootType::Food, 0, 5'000'000'000}, "5000000000\n" + tr("CODE_REWARD_FOOD"), "food pile", ""},
        {{LootType::Diamonds, 0, 1}, "1\n" + tr("DIAMONDS_SINGULAR"), "diamond pile", ""},
        {{LootType::Food, 0, 1}, "1\n" + tr("CODE_REWARD_FOOD_SINGULAR"), "food pile", ""},
        {{LootType::Relics, 0, 1}, "1\n" + tr("RELICS_SINGULAR"), "relic pile", ""},
        {{LootType::Keys, 0, 1}, "1\n" + tr("KEYS_SINGULAR"), "key pile", ""},
        {{LootType::Keys, 0, 2}, "2\n" + tr("KEYS"), "key pile", ""},
        {{LootType::Shards, 0, 1}, "1\n" + tr("SHARDS"), "coin pile", ""},
        {{LootType::Starpower, 0, 1}, "1\n" + tr("STARPOWER"), "starpower pile", ""},
        {{LootType::Monster, 102, 1}, "Mossback\n" + tr("EGG"), "egg_caddy", "glow"},
        {{LootType::Structure, 2, 1}, "COINS_SINGULAR", "Keep", "glow"},
        {{LootType::Structure, 3, 1}, "Awakener of Coin", "Eye", "glow"},
        {{LootType::Structure, 4, 1}, "Awakener of ${ISLAND}", "Eye", "glow"},
        {{LootType::Costume, 23, 1}, "Cape\n" + tr("COSTUME"), "Idle", "glow"},
        {{LootType::Costume, 23, 3}, "Cape x3\n" + tr("COSTUME"), "Idle", "glow"},
        {{LootType::Buff, 29, 1}, tr("BUFF_BAKING_TIME_REDUCTION"), "buff_bakingreduc", "glow"},
        {{LootType::Buff, 28, 1}, "", "", ""},
        {{LootType::Monster, 2, 1}, "", "", ""},
        {{LootType::Structure, 999, 1}, "", "", ""},
        {{LootType::Costume, 999, 1}, "", "", ""},
        {{LootType::EggWildcards, 0, 1}, "", "", ""},
    };
    for (const auto& [reward, title, animation, glow] : cases) {
        // The trace accumulates, and the count of log lines below has to belong to this case
        // alone.
        clearTrace();
        show({reward});
        EXPECT_EQ(at("entry0/NameFrame/Text").getString("text"), title);
        EXPECT_EQ(at("entry0").getString("AnimationName"), animation) << title;
        EXPECT_EQ(at("entry0").getString("BgAnimationName"), glow) << title;
        EXPECT_EQ(trace("log Couldn't find appearance").size(), title.empty() ? 1u : 0u) << title;
        close();
    }
}

TEST_F(RewardsTest, TheAppearanceReachesTheTilesParts)
{
    show({{LootType::Monster, 102, 1}, {LootType::Buff, 23, 1}, {LootType::Starpower, 0, 9}});
    EXPECT_EQ(engine().components.remappedLayer(at("entry0/Anim/Sprite").id(), "SPORE"), "gfx/spore_B");
    // Only the egg, whose spore changed, is placed again, and only once the spore is in.
    const std::string egg = engine().tree.find(at("entry0/Anim/Sprite").id())->path();
    EXPECT_TRUE(traced({"remap " + egg + " SPORE gfx/spore_B", "layout " + egg}));
    EXPECT_THAT(trace("layout"), ElementsAre("layout " + egg));
    // The vertical shift uses the horizontal menu scale: at a menuScaleX of 0.5 the buff's icon
    // moves by 4.
    EXPECT_DOUBLE_EQ(at("entry1/Anim/Sprite").offset().y, 8 * world.metrics.menuScaleX);
    EXPECT_EQ(at("entry2/RewardParticle/Sprite").getString("spriteName"), "diamond");
    EXPECT_EQ(at("entry2/NameFrame/Text").color(), host().player.currencyLook(Currency::Starpower).textColor);
    EXPECT_EQ(at("entry2/Anim/Sprite").color(), color::black);

    // A second populate adds to the strip instead of replacing its tiles, so the new one is
    // entry3. The Monster variation drops the egg line from the title and plays "Menu" in place of
    // "egg_caddy".
    act([&] { strip().populate(std::vector<Reward>{{LootType::Monster, 102, 1}}, {RewardVariation::Monster}); });
    EXPECT_EQ(at("entry3").getString("ItemTitle"), "Mossback");
    EXPECT_EQ(at("entry3").getString("AnimationName"), "Menu");
    EXPECT_GT(at("entry3").x(), at("entry2").x());

    strip().alpha = 0.5;
    frame();
    EXPECT_EQ(at("entry0/Anim/SpriteBG").color(), color::grey);
    EXPECT_EQ(at("entry3/NameFrame/Text").getFloat("alpha"), 0.5);
    // Fading the strip leaves the icon that flies out of a tile at full alpha.
    EXPECT_EQ(at("entry0/RewardParticle/Sprite").getFloat("alpha"), 1);
    EXPECT_TRUE(canTap("entry0"));
    EXPECT_FALSE(canTap("entry3"));
}

TEST_F(RewardsTest, OnlyAMissingListGivesTheTestRewards)
{
    // An empty list is a valid list and gives no tiles. It has to come first, because populate
    // adds up: 0 tiles and then 6 test rewards make the 6 counted below.
    show({});
    EXPECT_EQ(at("Strip").getInt("numEntries"), 0);
    act([&] { at("Strip").run("populate"); });
    EXPECT_EQ(at("Strip").getInt("numEntries"), 6);
    EXPECT_EQ(at("entry4").getInt("CostumeId"), 23);
}

TEST_F(RewardsTest, TheIconWaitsFliesOnTwoCurvesAndBursts)
{
    show({{LootType::Monster, 102, 1}});
    frame();
    const Point from = at("entry0").rect().center();
    const Point to = at("btn_market").rect().center();
    act([&] { at("entry0").run("ShowRewardParticle"); });

    // The trail is still hidden at 1.32 s and the icon is half way at 1.82 s, so the flight takes
    // about a second. The last wait reaches 2.42 s, just past its end.
    wait(1.32);
    EXPECT_FALSE(at("entry0/RewardParticle/Trail").isVisible());
    wait(0.5);
    EXPECT_TRUE(at("entry0/RewardParticle/Trail").isVisible());
    // Half way through, the curves give 1 - 0.75 and 1 - 1.0877.
    const Point now = at("entry0/RewardParticle").rect().center();
    // With t = 0.5 the x share matches t squared, 0.25. The y share matches a back ease with the
    // usual overshoot of 1.70158: 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0877. It is negative
    // because the icon first draws back from the target. The tolerance leaves room for the frame
    // step.
    EXPECT_NEAR((now.x - from.x) / (to.x - from.x), 0.25, 0.03);
    EXPECT_NEAR((now.y - from.y) / (to.y - from.y), -0.088, 0.03);

    wait(0.6);
    EXPECT_FALSE(at("entry0/RewardParticle/Sprite").isVisible());
    EXPECT_NEAR(at("entry0/RewardParticle").rect().center().x, to.x, 1e-6);
    EXPECT_THAT(trace("particles"), ElementsAre(testing::AllOf(testing::HasSubstr("particle_diamond_get.psi"),
                                                               testing::EndsWith("Tutorial 0.001 0.75 1"))));
}

TEST_F(RewardsTest, NothingFliesWithoutATarget)
{
    show({{LootType::Coins, 0, 5}, {LootType::Monster, 102, 1}, {LootType::EggWildcards, 0, 1}});
    act([&] { layer().element(host().contexts.hud()).remove(); });
    enter("BLANK");
    for (const char* tile : {"entry0", "entry1", "entry2"})
        act([&] { at(tile).run("ShowRewardParticle"); });
    // Longer than the wait and the flight together, so a particle that came late would still be
    // caught.
    wait(4);
    // One line for each tile, the one without an appearance included.
    EXPECT_EQ(trace("log Could not find target!").size(), 3u);
    EXPECT_THAT(trace("particles"), IsEmpty());
}

} // namespace
