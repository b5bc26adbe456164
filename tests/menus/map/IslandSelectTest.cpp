/*
 * Drives the island carousel of the map and checks its ring geometry, drags, step spins, the
 * buttons that follow the front island, and rebuilding. The carousel keeps its state in named
 * values on the "IslandList" and "island_select" elements, so tests steer it by writing those
 * values and running frames as well as by pressing arrows. What the world should hold, such as the
 * current island or the friend's islands, is set before the screen opens.
 */
#include "menus/map/IslandSelect.h"
#include "support/ScreenTest.h"

namespace {

using menus::map::IslandSelect;

class IslandSelectTest : public ScreenTest {
protected:
    IslandSelectTest()
    {
        world = mapWorld();
        world.mapVersion = 1;
    }

    void openCarousel()
    {
        start();
        tap("btn_map");
        frame();
    }

    IslandSelect& ring() { return at("IslandList").as<IslandSelect>(); }
    Element list() { return at("IslandList"); }
    Element root() { return at("island_select"); }
    // An island id, not a ring place: "activeIndex" counts from 0, so in the normal ring here
    // index 2 is island 3.
    int active() { return list().getInt("activeIsland"); }

    // Holds a spin for the steps, then lets go.
    void spin(std::string_view arrow, int steps)
    {
        standIn().press(std::string(arrow));
        // The first step comes with the press and each further one 0.25 seconds later. Three steps
        // hold for 0.6 seconds, letting go 0.15 before a fourth; steps must be at least 1. The
        // wait after the release lets the last step finish.
        wait(0.25 * (steps - 1) + 0.1);
        engine().input.release();
        wait(0.3);
    }
};

TEST_F(IslandSelectTest, TheRingStandsAsItsTellingValuesSay)
{
    // The expected places below are for an unscaled menu.
    world.metrics.menuScaleX = 1;
    openCarousel();
    // Ring places are worked out for the count in "NumIslands".
    list().setInt("NumIslands", 20);
    struct Case {
        int island;
        double x, y, depth, scale; // y after the ring's shift
    };
    // With 20 islands a step is 18 degrees, so island 5 stands a quarter turn round and island 10
    // at the back. The depth at 5, -20, is midway between -39.07 in front and -0.93 behind.
    for (const Case& row : {Case{0, 0, 9.35, -39.07, 2.528}, Case{1, 70.43, 5.18, -38.14, 2.235},
                            Case{5, 175.0, -60.0, -20.0, 1.261}, Case{10, 0, -95.89, -0.93, 1.143}}) {
        SCOPED_TRACE(row.island);
        const IslandSelect::RingPlace place = ring().CalculateIslandPositionScale(row.island, 0, 0);
        EXPECT_NEAR(place.x, row.x, 0.01);
        // The returned y includes a shift of 60 that the table leaves out: island 0 comes back as
        // 69.35 and is compared as 9.35.
        EXPECT_NEAR(place.y - 60, row.y, 0.01);
        EXPECT_NEAR(place.depth, row.depth, 0.01);
        EXPECT_NEAR(place.scale, row.scale, 0.001);
    }

    // Layout data runs it by name, and takes the four results through the callable that it passes.
    std::vector<double> given;
    const Handler receiver = [&](Arguments results) {
        for (const Argument& result : results)
            given.push_back(result.asReal());
        return Value();
    };
    list().run("CalculateIslandPositionScale", 1, 0, 0.0, receiver);
    // Fatal, because the lines below index the results, which arrive in the order x, y, depth,
    // scale.
    ASSERT_EQ(given.size(), 4U);
    EXPECT_NEAR(given[0], 70.43, 0.01);
    EXPECT_NEAR(given[1] - 60, 5.18, 0.01);
    EXPECT_NEAR(given[2], -38.14, 0.01);
    EXPECT_NEAR(given[3], 2.235, 0.001);

    // With 12 islands the step grows to 30 degrees and island 6 is at the back. Front and back
    // keep the scales they had with 20, so these do not depend on the count.
    list().setInt("NumIslands", 12);
    EXPECT_NEAR(ring().CalculateIslandPositionScale(1, 0, 0).x, 111.59, 0.01);
    EXPECT_NEAR(ring().CalculateIslandPositionScale(0, 0, 0).scale, 2.528, 0.001);
    EXPECT_NEAR(ring().CalculateIslandPositionScale(6, 0, 0).scale, 1.143, 0.001);

    const Metrics& screen = world.metrics;
    EXPECT_NEAR(ring().CalculateAngle(screen.screenWidth / 2, screen.screenHeight), 270, 1e-9);
    // Angles are taken about a point 60 short of half the screen's height, and the right edge at
    // that height reads 180, not 0.
    EXPECT_NEAR(ring().CalculateAngle(screen.screenWidth, screen.screenHeight / 2 - 60), 180, 1e-9);
}

TEST_F(IslandSelectTest, ADragMovesTheFrontToTheNearestStepAndTheReleaseSnapsItThere)
{
    openCarousel();
    const Element ringList = list();
    const double step = 360.0 / ringList.getInt("NumIslands");
    act([&] {
        ringList.setInt("entryCurrentX", 0);
        ringList.setInt("entryCurrentY", 0);
        ring().islandTouched();
        ringList.setFloat("StartAngle", 100);
        // A drag of 1.6 steps rounds to 2, which brings index 2, island 3, to the front. The
        // angles are written after islandTouched(), so that the touch cannot leave its own in
        // their place.
        ringList.setFloat("CurrentAngle", 100 + 1.6 * step);
    });
    // The touch alone takes the button away, before any frame has run; it comes back when the snap
    // ends.
    EXPECT_FALSE(canTap("GoButton"));
    frame();
    EXPECT_EQ(ringList.getInt("activeIndex"), 2);
    EXPECT_EQ(active(), 3);

    // A release with the front island exactly at the front ends the snap in the next tick.
    act([&] {
        ringList.setInt("DragIsland", 0);
        ringList.setInt("SnapIslandToPosition", 1);
        ringList.setFloat("DragOffset", 0);
        ringList.setFloat("SnapTransitionTime", 0);
    });
    frame();
    EXPECT_EQ(ringList.getInt("SnapIslandToPosition"), 0);
    EXPECT_TRUE(canTap("GoButton"));
    EXPECT_EQ(active(), 3);
}

TEST_F(IslandSelectTest, StepSpinsBringOneIslandAfterAnotherAndWrapAround)
{
    openCarousel();
    spin("RightButton", 3);
    EXPECT_EQ(active(), 4);
    EXPECT_EQ(root().getInt("spinning"), 0);
    EXPECT_EQ(root().getInt("TransitionState"), 0);
    EXPECT_TRUE(canTap("RightButton"));
    EXPECT_EQ(at("IslandTitle/Text").getString("text"), "ISLAND_4");

    // From index 3 four steps go through 2, 1 and 0 to 24.
    spin("LeftButton", 4);
    EXPECT_EQ(list().getInt("activeIndex"), 24); // past the first island to the last
    EXPECT_EQ(active(), 25);
    EXPECT_TRUE(canTap("LeftButton"));

    // A frame longer than half a second does not move a spin on.
    act([&] { root().set({{"TransitionState", 1}, {"TransitionTime", 0}}); });
    frame(0.6);
    EXPECT_EQ(active(), 25);
}

TEST_F(IslandSelectTest, TheBookButtonFollowsTheFrontIsland)
{
    world.currentIsland = 9;
    // Owned, so that a lack of ownership cannot be why the button is off on this island.
    world.islands[9].owned = true;
    openCarousel();
    EXPECT_FALSE(canTap("BookButton"));
    spin("RightButton", 1);
    EXPECT_EQ(active(), 10);
    EXPECT_TRUE(canTap("BookButton"));
    spin("RightButton", 1);
    EXPECT_EQ(active(), 11);
    EXPECT_FALSE(canTap("BookButton"));
}

// Layout data may run the set-up with the island for the front, and the build with its template.
TEST_F(IslandSelectTest, LayoutDataMayGiveTheFrontIslandAndTheEntryTemplate)
{
    openCarousel();
    const std::vector<IslandId> order = host().islands.order(false);
    for (const Name handler : {Name("onInit"), Name("init")}) {
        // Puts the current island back in front first; otherwise the second handler would find
        // order[2] already there and could pass without doing anything.
        act([&] { list().run(Name("init"), host().islands.current().id); });
        act([&] { list().run(handler, order[2]); });
        EXPECT_EQ(active(), order[2]);
        EXPECT_EQ(list().getInt("activeIndex"), 2);
        // Entries are numbered by ring place, not by island id.
        EXPECT_EQ(at("IslandList/islandEntry2").getInt("IslandActive"), 1);
    }
    act([&] { list().run(Name("init")); }); // without one, the current island
    EXPECT_EQ(active(), host().islands.current().id);

    act([&] { list().run(Name("populate"), "template_carousel_friend_island"); });
    // The unlit torches tell the two templates apart: the friend template has them and the
    // layout's own does not.
    EXPECT_TRUE(find("IslandList/islandEntry0/TorchesUnlit"));
    act([&] { list().run(Name("populate")); }); // without one, the layout's
    EXPECT_FALSE(find("IslandList/islandEntry0/TorchesUnlit"));
    // Building repeatedly must replace the entries, not add to them.
    EXPECT_EQ(list().getInt("NumIslands"), std::ssize(order));
}

TEST_F(IslandSelectTest, AMirrorIslandBuildsTheMirrorRing)
{
    world.currentIsland = 101;
    openCarousel();
    EXPECT_EQ(list().getInt("NumIslands"), static_cast<int>(host().islands.order(true).size()));
    EXPECT_EQ(at("island_select/MirrorButton/Text").getString("text"), "CONTEXTBAR_UNMIRROR_LABEL");
    EXPECT_EQ(at("island_select/MirrorButton/Overlay").getString("spriteName"), "button_mirror_out");
}

TEST_F(IslandSelectTest, OnTheFriendCarouselAnIslandThatTheFriendLacksIsLocked)
{
    // The friend gets islands 1 and 3 only, which leaves a gap at island 2, entry 1.
    world.friendIslands[1] = {};
    world.friendIslands[3] = {};
    start();
    enter("FRIEND_MAP");
    frame();
    EXPECT_TRUE(canTap("IslandList/islandEntry0"));
    EXPECT_FALSE(canTap("IslandList/islandEntry1"));

    spin("RightButton", 1); // island 2: the friend has none
    EXPECT_EQ(active(), 2);
    EXPECT_TRUE(shown("IslandList/islandEntry1/Lock"));
    EXPECT_FALSE(canTap("GoButton"));
    spin("RightButton", 1);
    EXPECT_FALSE(shown("IslandList/islandEntry2/Lock"));
    EXPECT_TRUE(canTap("GoButton"));

    // The torch flags pulse without pause.
    const double before = at("IslandList/islandEntry0/LightTorchFlag").scale().x;
    wait(0.4);
    EXPECT_NE(at("IslandList/islandEntry0/LightTorchFlag").scale().x, before);

    // A ring built again pulses its new flags, not the removed ones.
    act([&] { list().run("populate", list().getString("entryTemplate")); });
    // Looked up again after the rebuild, since the earlier entry has been replaced.
    const double rebuilt = at("IslandList/islandEntry0/LightTorchFlag").scale().x;
    wait(0.4);
    EXPECT_NE(at("IslandList/islandEntry0/LightTorchFlag").scale().x, rebuilt);
}

} // namespace
