/*
 * Opens the buff popup, hands it a buff id, has it show, and follows it through its timed life
 * until it is gone. The waits bracket a moment from both sides, so a change in the popup's timing
 * makes a check fail. Closing comes by a tap on the overlay's dimmer or by a close request, and
 * the request also works before anything was shown.
 */
#include "menus/events/BuffCollect.h"
#include "menus/store/RewardsOverlay.h"
#include "menus/toolkit/shaders/Catalogue.h"

#include "support/ScreenTest.h"

namespace {

constexpr std::string_view popup = "buff_collect";

class BuffCollectTest : public ScreenTest {
protected:
    void reveal(int buff)
    {
        loadShader(layer().element(NodeId::None), Shader::ScrollingPattern);
        const Element root = open(popup);
        act([&] {
            root.setInt("BuffId", buff);
            root.as<BuffCollect>().Show();
        });
    }
    Element tile(int slot) { return find(std::string(popup) + "/Rewards/rewardItem" + std::to_string(slot)); }
};

TEST_F(BuffCollectTest, OneBuffTileIsRevealedAndATapAfterTwoSecondsRemovesThePopup)
{
    reveal(25);
    frame();
    ASSERT_TRUE(tile(0));
    EXPECT_FALSE(tile(1));
    EXPECT_FALSE(shown(std::string(popup) + "/Rewards/ClaimInfo/Text"));
    EXPECT_TRUE(traced({"sound audio/sfx/menu_slide.wav"}));
    EXPECT_THAT(trace("sound"), testing::Not(testing::Contains("sound audio/sfx/level_up_player.wav")));

    // This tap comes at 0.9 s and is ignored: the popup is still there 0.6 s later, by which time
    // an accepted tap would have removed it.
    wait(0.9);
    tap(std::string(popup) + "/Rewards/Fade");
    wait(0.6);
    EXPECT_TRUE(find(popup));

    wait(1);
    EXPECT_LE(at(std::string(popup) + "/Rewards/RewardsBG/Pattern").getFloat("alpha"), 0.2);
    EXPECT_DOUBLE_EQ(at(std::string(popup) + "/Rewards/RewardsBG/Sprite").getFloat("alpha"), 1);
    tap(std::string(popup) + "/Rewards/Fade");
    // The accepted tap removes the popup between 0.4 s and 0.6 s later, not at once.
    wait(0.4);
    EXPECT_TRUE(find(popup));
    wait(0.2);
    EXPECT_FALSE(find(popup));
}

// A dimmer without its script is told of; the buff is still revealed, and a close request still ends the popup.
TEST_F(BuffCollectTest, ADimmerWithoutItsScriptIsToldOf)
{
    replaceLayouts(R"(<Popup name="buff_collect" script="BuffCollect" layer="Tutorial">
        <Element name="Fade"/>
        <Element name="Rewards" template="template_rewards_overlay"/>
      </Popup>)");
    reveal(25);
    frame();
    expectFault("buff_collect/Fade\" lacks the script that it needs");
    EXPECT_TRUE(tile(0));
    close();
    wait(0.6);
    EXPECT_FALSE(find(popup));
}

TEST_F(BuffCollectTest, ACloseRequestNeedNotWait)
{
    reveal(23);
    wait(0.2);
    close();
    wait(0.4);
    EXPECT_TRUE(find(popup));
    wait(0.2);
    EXPECT_FALSE(find(popup));
}

TEST_F(BuffCollectTest, ACloseRequestBeforeTheShowRemovesThePopupOnceItsDimmerHasFaded)
{
    loadShader(layer().element(NodeId::None), Shader::ScrollingPattern);
    open(popup);
    close();
    // With nothing shown yet the popup outlives 0.6 s and is gone by 0.7 s.
    wait(0.6);
    EXPECT_TRUE(find(popup));
    wait(0.1);
    EXPECT_FALSE(find(popup));
}

} // namespace
