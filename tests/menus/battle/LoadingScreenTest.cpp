#include "BattleTest.h"

namespace {

// A campaign battle of the fighter against two monsters with a gap between them, on the battle island.
class LoadingScreenTest : public BattleTest {
protected:
    LoadingScreenTest()
    {
        world.battleSettings = {.playerTeam = {{.monsterId = MonsterTypeId{3}, .level = 9, .name = "fighter"}},
                                .opponentTeam = {{.monsterId = MonsterTypeId{4}, .level = 5, .name = "Flurry"},
                                                 {},
                                                 {.monsterId = MonsterTypeId{7}, .level = 12, .name = "Summit"}}};
    }

    // As the host opens it.
    Element openScreen()
    {
        const Element screen = open("battle_loading");
        act([&] { screen.run("show"); });
        return screen;
    }

    // Frames until the screen has been filled, and the seconds that took.
    double waitForFill(Element screen)
    {
        double seconds = 0;
        while (screen.getInt("IsWaiting") == 1 && seconds < 5) {
            frame();
            seconds += frameSeconds;
        }
        return seconds;
    }

    std::string slot(std::string_view group, int index) { return std::string(group) + "/Slot" + std::to_string(index); }
};

TEST_F(LoadingScreenTest, ItAsksForTheBattleScreenOnceTheTopperStandsThenHoldsAndLeaves)
{
    const Element screen = openScreen();
    EXPECT_EQ(screen.getInt("IsWaiting"), 1);
    wait(0.45);
    EXPECT_THAT(trace("request showBattle"), IsEmpty());
    wait(0.1);
    EXPECT_EQ(trace("request showBattle").size(), 1u);

    // The battle screen comes in beneath it; the screen fills once the battle can start.
    waitForFill(screen);
    EXPECT_EQ(topPopupName(), "battle_loading");
    wait(3.9);
    EXPECT_EQ(topPopupName(), "battle_loading");
    wait(0.2); // the hold is over: the topper leaves within 0.5 s, the halves' slide does not end first
    EXPECT_EQ(topPopupName(), "battle_loading");
    wait(0.35);
    EXPECT_GT(at("LeftBG").getFloat("xOffset"), 0);
    wait(0.1);
    EXPECT_EQ(topPopupName(), "battle");
    EXPECT_EQ(trace("request showBattle").size(), 1u);
}

TEST_F(LoadingScreenTest, ACampaignBattleHidesTheOpponentAndTheEmptySlots)
{
    const Element screen = openScreen();
    waitForFill(screen);
    const Metrics& m = host().metrics;

    EXPECT_EQ(at("PlayerInfo").component("Text").getString("text"), "Robin");
    EXPECT_DOUBLE_EQ(at("PlayerInfo").component("Text").getFloat("size"), 0.24 * m.menuScaleY);
    EXPECT_FALSE(at("PlayerInfo").component("TierText").isVisible());
    EXPECT_EQ(at("PlayerProfileImg/Sprite").getString("spriteName"), "avatar_1_robin");
    EXPECT_FALSE(at("OpponentInfo").component("Text").isVisible());
    EXPECT_FALSE(at("OpponentInfo").component("TierText").isVisible());
    EXPECT_FALSE(at("OpponentProfileImg/Sprite").isVisible());

    EXPECT_EQ(at(slot("PlayerSlots", 0) + "/CharacterImage/Sprite").getString("spriteName"), "gfx/breeding/portrait_C");
    EXPECT_FALSE(at(slot("PlayerSlots", 0) + "/CharacterImage/Sprite").has("hFlip"));
    EXPECT_EQ(at(slot("PlayerSlots", 0) + "/CharacterLevel/Text").getString("text"), "Lv 9");
    EXPECT_EQ(at(slot("PlayerSlots", 0)).component("Text").getString("text"), "fighter");
    EXPECT_EQ(at(slot("OpponentSlots", 2) + "/CharacterImage/Sprite").getString("spriteName"),
              "gfx/breeding/portrait_ABC");
    EXPECT_EQ(at(slot("OpponentSlots", 2) + "/CharacterImage/Sprite").getInt("hFlip"), 1);
    for (const std::string& empty : {slot("PlayerSlots", 1), slot("PlayerSlots", 2), slot("OpponentSlots", 1)}) {
        EXPECT_FALSE(at(empty).component("Text").isVisible()) << empty;
        EXPECT_FALSE(at(empty + "/Frame").isVisible()) << empty;
    }

    // Names and avatars stop 16 across, the slots one under the other; the opponent's side still slides.
    wait(1.7);
    for (const std::string_view info : {"PlayerInfo", "OpponentInfo"}) {
        EXPECT_NEAR(at(info).getFloat("xOffset"), 16 * m.menuScaleX, 1e-9) << info;
        EXPECT_NEAR(at(info).getFloat("yOffset"), -8 * m.menuScaleY, 1e-9) << info;
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(at(slot("OpponentSlots", i)).getFloat("xOffset"), 0, 1e-9);
        EXPECT_NEAR(at(slot("OpponentSlots", i)).getFloat("yOffset"), 40 * i * m.menuScaleY, 1e-9);
    }

    // Closing moves the groups away, not the slots within them.
    wait(2.5);
    EXPECT_GT(at("PlayerSlots").getFloat("xOffset"), 0.4 * m.screenWidth);
    EXPECT_NEAR(at(slot("PlayerSlots", 0)).getFloat("xOffset"), 0, 1e-9);
}

TEST_F(LoadingScreenTest, AVersusBattleShowsTheOpponentByNameAndAvatar)
{
    world.battleSettings.versus = true;
    world.battleSettings.opponentName = "Marlow";
    world.battleSettings.opponentAvatar = {.type = 2, .info = "marlow"};
    const Element screen = openScreen();
    waitForFill(screen);
    EXPECT_EQ(at("OpponentInfo").component("Text").getString("text"), "Marlow");
    EXPECT_EQ(at("OpponentInfo").component("Text").getInt("autoScale"), 1);
    EXPECT_FALSE(at("OpponentInfo").component("TierText").isVisible());
    EXPECT_EQ(at("OpponentProfileImg").getInt("Type"), 2);
    EXPECT_EQ(at("OpponentProfileImg/Sprite").getString("spriteName"), "avatar_2_marlow");
}

} // namespace
