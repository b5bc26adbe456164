#include "menus/map/MapTest.h"
#include "menus/toolkit/Swiper.h"

namespace {

class MapIslandListTest : public MapTest {
protected:
    bool saveBadge() { return at("OptionsPanel/SaveButton/NewNotification/Sprite").isVisible(); }
    double rowHeight() { return row(0).height(); }
    double listOffset(int index) { return row(index).getFloat("listOffset"); }
    SwipeMode swipeMode() { return static_cast<SwipeMode>(at("IslandList/Swiper").getInt("mode")); }
};

TEST_F(MapIslandListTest, ATapSelectsAndASecondTapDeselects)
{
    openMap();
    tap("IslandList/entry1");
    EXPECT_TRUE(traced({"log Select Island 2", "request focusMapNode 2 cold 1 0"}));
    EXPECT_EQ(context(), "MAP_FOCUSED");

    tap("IslandList/entry2");
    EXPECT_TRUE(traced({"log Select Island 3"}));
    EXPECT_EQ(context(), "MAP_FOCUSED");

    clearTrace();
    tap("IslandList/entry2");
    wait(0.1);
    EXPECT_TRUE(traced({"request deselectMapNode"}));
    EXPECT_EQ(context(), "MAP_DEFAULT");
    EXPECT_EQ(map().selectedIsland, 0);
}

// The map lets the island go itself, whether or not the scene calls its "DeselectIsland" back; here the call back is
// lost. In motion-sick mode it happens behind the cover.
TEST_F(MapIslandListTest, ASecondTapClearsTheSelectionWhateverTheSceneDoes)
{
    for (const bool motionSick : {false, true}) {
        SCOPED_TRACE(motionSick ? "motion-sick" : "plain");
        world = mapWorld();
        world.mapMotionSick = motionSick;
        start();
        openMap();
        act([&] { at("world_map").setHandler("DeselectIsland", [] {}); });
        tap("IslandList/entry1");
        wait(1.5);
        ASSERT_EQ(map().selectedIsland, 2);

        clearTrace();
        tap("IslandList/entry1");
        wait(0.5);
        EXPECT_TRUE(traced({"request deselectMapNode"}));
        EXPECT_EQ(map().selectedIsland, 0);
        EXPECT_EQ(context(), "MAP_DEFAULT");
    }
}

TEST_F(MapIslandListTest, DraggingTheSelectedRowOneSlotAndBackLeavesTheOrderClean)
{
    openMap();
    sorting();
    tap("IslandList/entry1");
    EXPECT_TRUE(trace("log Select Island").empty()); // sorting selects without reporting
    wait(0.1);

    drag("IslandList/entry1", {0, rowHeight() * 0.7});
    wait(0.3);
    EXPECT_EQ(list().GetIdToIndexMap().at(2), 3);
    EXPECT_EQ(listOffset(1), 2 * rowHeight()); // dropped into the freed slot at once
    EXPECT_EQ(listOffset(2), rowHeight());
    EXPECT_TRUE(saveBadge());

    drag("IslandList/entry1", {0, -rowHeight() * 0.7});
    wait(0.3);
    EXPECT_EQ(list().GetIdToIndexMap().at(2), 2);
    EXPECT_FALSE(saveBadge());
}

TEST_F(MapIslandListTest, APressOnARowThatIsNotSelectedDragsNothing)
{
    openMap();
    sorting();
    tap("IslandList/entry1");
    wait(0.1);
    drag("IslandList/entry3", {0, rowHeight()});
    wait(0.3);
    EXPECT_EQ(list().GetCustomSortingList().substr(0, 12), "1, 2, 3, 4, ");
}

TEST_F(MapIslandListTest, AButtonMoveSwapsTwoRowsAndAJumpFinishesItFirst)
{
    openMap();
    sorting();
    tap("IslandList/entry2/DownButton");
    wait(0.3);
    // The move scrolls the first row out under the alerts, so the second stands for all.
    EXPECT_FALSE(canTap("IslandList/entry1")); // no touches while the rows move
    EXPECT_EQ(swipeMode(), SwipeMode::Disabled);
    EXPECT_TRUE(saveBadge());

    // The saved order, while the move still runs: the rows must end in their slots, not where the move takes them.
    act([&] { list().SortEntries(host().islands.order(false)); });
    wait(0.5);
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(listOffset(index), index * rowHeight()) << index;
    EXPECT_FALSE(saveBadge());
    EXPECT_TRUE(canTap("IslandList/entry1"));
    EXPECT_EQ(swipeMode(), SwipeMode::Free);
    EXPECT_FALSE(canTap("IslandList/entry0")); // the list hides it under the alerts, though the screen still has room
}

// A move that ends while the panel slides away leaves the rows off: they wait for the list's Enable at the slide's end.
TEST_F(MapIslandListTest, AButtonMoveEndingMidSlideLeavesTheRowsOff)
{
    openMap();
    sorting();
    tap("IslandList/entry2/DownButton");
    wait(1);
    tap("IslandList/entry2/UpButton"); // back where it was: the order is clean, so leaving finishes nothing
    wait(0.3);
    tap("btn_back"); // the options close, and the sorting mode with them
    tap("MinimizeButton");
    wait(0.5); // the move has ended, the slide has not
    EXPECT_FALSE(at("IslandList/entry1/Touch").isEnabled());
    EXPECT_FALSE(at("IslandList/entry1/DownButton/Touch").isEnabled());
    EXPECT_EQ(swipeMode(), SwipeMode::Disabled);
    wait(0.5);
    EXPECT_TRUE(at("IslandList/entry1/Touch").isEnabled());
    EXPECT_EQ(swipeMode(), SwipeMode::Free);
}

// Layout data names the buttons' action: "onTouch" on each button.
TEST_F(MapIslandListTest, TheMoveButtonsMoveTheirRowOnTouch)
{
    openMap();
    sorting();
    act([&] { row(3)["UpButton"].run("onTouch"); });
    wait(1);
    act([&] { row(0)["DownButton"].run("onTouch"); });
    wait(1);
    EXPECT_EQ(list().GetCustomSortingList().substr(0, 12), "2, 1, 4, 3, ");
}

TEST_F(MapIslandListTest, TheOrderStringEndsEveryIdWithACommaAndABlank)
{
    world.islands.clear();
    for (const IslandId id : {1, 2, 3})
        world.islands[id] = {.id = id, .nameKey = "ISLAND_" + std::to_string(id), .owned = true};
    openMap();
    act([&] { list().SortEntries({3, 1, 2}); });
    EXPECT_EQ(list().GetCustomSortingList(), "3, 1, 2, ");
    EXPECT_TRUE(list().dirty);
}

TEST_F(MapIslandListTest, CentringKeepsTheScrollWithinTheList)
{
    openMap();
    const Swiper swiper(at("IslandList/Swiper"));
    act([&] { list().CenterScrollingList(25, false); });
    EXPECT_EQ(swiper.scrollOffset(), -swiper.scrollSize());
    act([&] { list().CenterScrollingList(1, false); });
    EXPECT_EQ(swiper.scrollOffset(), 0);

    act([&] { list().CenterScrollingList(999); });
    EXPECT_TRUE(traced({"log ERROR: could not find island entry with id: 999"}));
}

TEST_F(MapIslandListTest, TheFingerNearTheBottomScrollsByTickAndStopsAtTheEnd)
{
    openMap();
    sorting();
    const Swiper swiper(at("IslandList/Swiper"));
    tap("IslandList/entry1");
    wait(0.1);
    act([&] {
        DragAndDropListHelper& helper = list().DragAndDropHelper;
        helper.onEntryTouchDown(row(1), 2, row(1).y());
        const double screen = host().metrics.screenHeight;
        helper.onEntryTouchDrag(screen); // at the screen's edge: the fastest
        EXPECT_DOUBLE_EQ(helper.sVelocity, 12.5);
        helper.onEntryTouchDrag(screen - row(1).height()); // half way into the zone of two rows
        EXPECT_DOUBLE_EQ(helper.sVelocity, 1 + 11.5 / 2);
    });
    frame(0.5); // edge scrolling goes by tick, not by time
    EXPECT_DOUBLE_EQ(swiper.scrollOffset(), -6.75);
    wait(30);
    EXPECT_GT(-swiper.scrollOffset(), swiper.scrollSize() - 6.75);
    EXPECT_LE(-swiper.scrollOffset(), swiper.scrollSize());
    EXPECT_EQ(list().DragAndDropHelper.sVelocity, 0);
}

} // namespace
