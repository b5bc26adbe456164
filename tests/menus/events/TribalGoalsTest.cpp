/*
 * Drives the tribal goals popup through opening, scrolling and closing, and checks what its
 * elements hold at each stage. The fixture installs a prepared world; a test that needs other
 * quests or another deadline changes that world before opening the popup. Time passes through
 * frames and waits, so a check on a moving value depends on the seconds waited before it.
 * Positions are compared with the world's own metrics, not with fixed pixels.
 */
#include "menus/toolkit/Swiper.h"

#include "support/ScreenTest.h"

namespace {

class TribalGoalsTest : public ScreenTest {
protected:
    TribalGoalsTest() { world = goalsWorld(); }

    double panelX() { return at("tribal_goals/bg").getFloat("xOffset"); }
    double dimmer() { return at("tribal_goals/FadedBG/Sprite").getFloat("alpha"); }
};

TEST_F(TribalGoalsTest, SlidesInAndOutOverADimmedBackground)
{
    enter("TRIBAL_GOALS");
    EXPECT_EQ(topPopupName(), "tribal_goals");
    frame();
    // The slide starts more than a whole screen width to the left, while the dimmer still stands
    // at zero.
    EXPECT_LT(panelX(), -world.metrics.screenWidth);
    EXPECT_DOUBLE_EQ(dimmer(), 0);
    wait(0.34);
    EXPECT_DOUBLE_EQ(panelX(), 0);
    EXPECT_DOUBLE_EQ(dimmer(), 0.5);

    close();
    wait(0.1);
    EXPECT_LT(panelX(), 0);
    EXPECT_GT(dimmer(), 0);
    wait(0.3);
    EXPECT_FALSE(find("tribal_goals"));
    // Closing the popup this way must not send an answer to whoever opened it.
    EXPECT_THAT(trace("answer"), IsEmpty());
}

// The band leaves 10 units at each side of the panel and its title frame at the top, in device pixels.
TEST_F(TribalGoalsTest, TheRowsShowInTheBandBelowTheTitle)
{
    open("tribal_goals");
    wait(0.5);
    const Metrics& m = world.metrics;
    const Rect bg = at("tribal_goals/bg").rect();
    // The title strip scales with the HUD, but the side margins do not: 10 on the left, hence 20
    // off the width.
    const double title = 50 * m.hudScale;
    EXPECT_EQ(engine().stage.layerClip("Clipping"),
              (Rect{(bg.x + 10) * m.deviceScaleX, (bg.y + title) * m.deviceScaleY, (bg.width - 20) * m.deviceScaleX,
                    (bg.height - title) * m.deviceScaleY}));
}

TEST_F(TribalGoalsTest, RowsCarryTheirQuestsAndHangFromTheFirst)
{
    open("tribal_goals");
    const Element list = at("tribal_goals/GoalEntries");
    EXPECT_EQ(list.getInt("NumGoals"), 3);
    EXPECT_EQ(list.getString("FirstGoal"), "201");
    const Element first = at("tribal_goals/GoalEntries/201");
    EXPECT_EQ(first.getString("GoalDesc"), "TRIBE_FEED");
    EXPECT_EQ(first.getInt("RewardCoins"), 2'000);
    EXPECT_EQ(first.getInt("Complete"), 1);
    EXPECT_EQ(at("tribal_goals/GoalEntries/203").getInt("RewardEntity"), 1);
    // The panel is at rest after 0.34 seconds, so 0.4 is enough before comparing row positions.
    wait(0.4);
    const Element second = at("tribal_goals/GoalEntries/202");
    EXPECT_DOUBLE_EQ(second.rect().y, first.rect().bottom());
}

TEST_F(TribalGoalsTest, TheTimeTextIsWrittenOnlyWhenItChanges)
{
    // 7530 seconds read as 2h 5m, and 7520 still do.
    world.tribalSecondsLeft = 2 * 3600 + 5 * 60 + 30;
    open("tribal_goals");
    const Element text = at("tribal_goals/TimeRemaining/Text");
    EXPECT_EQ(text.getString("text"), "Time left - 2h 5m");
    // Any write during the next frame would replace this marker, so its survival proves that the
    // text was left alone.
    text.setString("text", "mark");
    world.tribalSecondsLeft -= 10; // the same minute
    frame();
    EXPECT_EQ(text.getString("text"), "mark");
    // A deadline already passed reads as zero time left, not as a negative time.
    world.tribalSecondsLeft = -30;
    frame();
    EXPECT_EQ(text.getString("text"), "Time left - " + host().text.timeLeft(0));
}

TEST_F(TribalGoalsTest, ScrollsWhenTheRowsOverflowAndOnlyTheFirstRowMoves)
{
    // With the three quests of the prepared world this makes twelve rows.
    for (int i = 0; i < 9; ++i)
        world.tribalQuests.push_back({.id = QuestId{300 + i}, .description = "TRIBE_FEED"});
    open("tribal_goals");
    const Element list = at("tribal_goals/GoalEntries");
    const Element first = at("tribal_goals/GoalEntries/201");
    const double content = 12 * first.height();
    ASSERT_GT(content, list.height());
    // The range is the overflow plus 30 HUD units: rows of 1200 in a list of 400 at a HUD scale of
    // 1 would give 830.
    const double range = content - list.height() + 30 * world.metrics.hudScale;
    EXPECT_DOUBLE_EQ(list["Swiper"].getFloat("scrollSize"), range);

    Swiper(list["Swiper"]).setScrollOffset(-40);
    frame();
    EXPECT_DOUBLE_EQ(first.offset().y, -40);
    // The second row hangs from the first and follows it, so an offset of its own would move it
    // twice.
    EXPECT_DOUBLE_EQ(at("tribal_goals/GoalEntries/202").offset().y, 0);
}

TEST_F(TribalGoalsTest, WithoutTribalQuestsThereIsNothingToScroll)
{
    world.tribalQuests.clear();
    open("tribal_goals");
    const Element list = at("tribal_goals/GoalEntries");
    EXPECT_EQ(list.getString("FirstGoal"), "");
    EXPECT_EQ(list.getInt("NumGoals"), 0);
    EXPECT_DOUBLE_EQ(list["Swiper"].getFloat("scrollSize"), 0);
}

} // namespace
