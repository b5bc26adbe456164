/*
 * Opens the popup that reveals a bundle's contents and checks its claim note, its closing times
 * and the scrolling pattern behind it. Each test hands the popup a list of rewards through
 * reveal(), lets time pass and then taps or closes. The pattern's program is shared by the whole
 * engine, so the tests also look at what the popup leaves behind in it.
 */
#include "menus/store/StoreBundleRewardsPopupUI.h"
#include "menus/toolkit/shaders/Catalogue.h"
#include "support/ScreenTest.h"

namespace {

class BundleRewardsTest : public ScreenTest {
protected:
    void reveal(std::vector<Reward> contents)
    {
        contents_ = std::move(contents);
        act([&] { open("store_bundle_rewards").as<StoreBundleRewardsPopupUI>().Setup(contents_); });
    }
    bool isOpen() { return topPopupName() == "store_bundle_rewards"; }
    RecordedProgram::Values texParams()
    {
        // The program must be loaded before this is called, as the result of the look-up is used
        // unchecked.
        return engine().shaders.find("ShaderScrollingPattern")->valueOf("u_TexParams");
    }

    // Setup is given this member, so the rewards outlast the call to reveal().
    std::vector<Reward> contents_;
};

TEST_F(BundleRewardsTest, OnlyMonstersStructuresAndCostumesNeedTheClaimNote)
{
    reveal({{.type = LootType::Coins, .amount = 500}, {.type = LootType::Diamonds, .amount = 5}});
    frame();
    EXPECT_FALSE(shown("Rewards/ClaimInfo/Text"));
    EXPECT_TRUE(traced({"sound audio/sfx/level_up_player.wav", "sound audio/sfx/menu_slide.wav"}));

    close();
    wait(1);
    // One costume among the rewards is enough to bring up the note.
    reveal({{.type = LootType::Coins, .amount = 500}, {.type = LootType::Costume, .id = 1, .amount = 1}});
    frame();
    EXPECT_TRUE(shown("Rewards/ClaimInfo/Text"));
    EXPECT_EQ(at("Rewards/ClaimInfo/Text").getString("text"), "BUNDLE_CLAIM_POPUP_DESC");
}

TEST_F(BundleRewardsTest, ATapIsRefusedForTwoSecondsAndThenClosesThePopup)
{
    reveal({{.type = LootType::Coins, .amount = 500}});
    // The tap at 1.9 seconds is ignored: the popup is still there at 2.5, longer than a close
    // takes. The tap at 2.7 counts, and the popup goes between 0.4 and 0.6 seconds after it.
    wait(1.9);
    tap("Rewards/Fade");
    wait(0.6);
    EXPECT_TRUE(isOpen());

    wait(0.2);
    tap("Rewards/Fade");
    wait(0.4);
    EXPECT_TRUE(isOpen());
    wait(0.2);
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(traced({"log goodbye world"}));
}

TEST_F(BundleRewardsTest, ACloseRequestNeedNotWait)
{
    // Half a second is well inside the time in which taps are refused. The empty list shows that a
    // reveal without rewards closes too.
    reveal({});
    wait(0.5);
    close();
    EXPECT_TRUE(traced({"log Queue Pop"}));
    wait(0.6);
    EXPECT_FALSE(isOpen());
}

TEST_F(BundleRewardsTest, TheBandFillsTheScreensWidthAndLeavesThePatternAsItFoundIt)
{
    world.metrics = screenOf(1024, 640);
    world.metrics.hudScale = 1;
    // Loaded here so that its values can still be read once the popup has gone.
    loadShader(layer().element(NodeId::None), Shader::ScrollingPattern);
    reveal({});
    wait(1);
    const Element backdrop = at("Rewards/RewardsBG/Sprite");
    // A 1024 by 4 image at (1, 55): the band is 220 high and as wide as the screen.
    EXPECT_DOUBLE_EQ(backdrop.width(), 1024);
    EXPECT_DOUBLE_EQ(backdrop.height(), 220);
    const auto params = texParams();
    // The repeats across follow the band's shape, 8 * 1024 / 220 or about 37.2 against 8 down,
    // which keeps the pattern's tiles square.
    EXPECT_DOUBLE_EQ(params[2], 8 * 1024 / 220.0);
    EXPECT_DOUBLE_EQ(params[3], 8);
    // The pattern's alpha is held at its maximum rather than scaled by it.
    EXPECT_DOUBLE_EQ(at("Rewards/RewardsBG/Pattern").getFloat("alpha"), 0.8);
    EXPECT_DOUBLE_EQ(backdrop.getFloat("alpha"), 1);

    close();
    wait(1);
    ASSERT_FALSE(isOpen());
    const auto reset = texParams();
    // The values now follow the screen and no longer the band: 128 / 1024 = 0.125 and 128 / 640 =
    // 0.2.
    EXPECT_DOUBLE_EQ(reset[0], 128.0 / 1024);
    EXPECT_DOUBLE_EQ(reset[1], 128.0 / 640);
    EXPECT_DOUBLE_EQ(reset[2], 3);
}

// The pattern takes the shared program only while the program is there: without it, it is drawn plain, and the
// popup comes and goes leaving nothing to reset.
TEST_F(BundleRewardsTest, WithoutThePatternsProgramThePatternIsDrawnPlain)
{
    for (const bool links : {true, false}) {
        SCOPED_TRACE(links);
        world.failingShaders.clear();
        // A fragment shader that fails to build leaves the engine without the program, so the load
        // below yields nothing.
        if (!links)
            world.failingShaders.insert("shaders/frag_pattern.glsl");
        start();
        EXPECT_EQ(bool(loadShader(layer().element(NodeId::None), Shader::ScrollingPattern)), links);
        reveal({{.type = LootType::Costume, .id = 1, .amount = 1}});
        wait(1);
        EXPECT_EQ(programOf("Rewards/RewardsBG/Pattern"), links ? "ShaderScrollingPattern" : "");
        EXPECT_TRUE(shown("Rewards/RewardsBG/Pattern"));
        EXPECT_DOUBLE_EQ(at("Rewards/RewardsBG/Pattern").getFloat("alpha"), 0.8);
        EXPECT_TRUE(shown("Rewards/ClaimInfo/Text"));
        // With the second already waited this makes 2.1, just past the time in which taps are
        // refused.
        wait(1.1);
        tap("Rewards/Fade");
        wait(0.6);
        EXPECT_FALSE(isOpen());
        // Closing the popup does not unload the shared program.
        EXPECT_EQ(bool(engine().shaders.find("ShaderScrollingPattern")), links);
    }
}

} // namespace
