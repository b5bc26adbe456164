#include "menus/map/MapTest.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/OffsetTransition.h"

#include <sstream>

namespace {

class MapModesTest : public MapTest {};

TEST_F(MapModesTest, SavingStoresOnlyAChangedOrderAndResettingDropsUnsavedMoves)
{
    openMap();
    sorting();
    tap("SaveButton");
    EXPECT_TRUE(trace("setting").empty());

    tap("IslandList/entry0/DownButton");
    wait(1);
    tap("ResetButton");
    EXPECT_TRUE(traced({"analytics map_options action=reset_island_sorting"}));
    EXPECT_FALSE(list().dirty); // the game's order is the saved one here

    tap("IslandList/entry0/DownButton");
    wait(1);
    tap("btn_back"); // closing leaves the sorting mode, and the unsaved move with it
    wait(1);
    EXPECT_EQ(list().GetCustomSortingList().substr(0, 6), "1, 2, ");
    EXPECT_TRUE(trace("setting").empty());
}

TEST_F(MapModesTest, TheSaleAlertWalksTheIslandsOnSaleAndStartsAgainAfterARefresh)
{
    for (const IslandId id : {5, 7})
        world.islands[id].onSale = true;
    openMap();
    const std::vector<std::string> expected = {"4", "5", "7", "4"};
    for (const std::string& island : expected) {
        tap("SaleAlertButton");
        EXPECT_TRUE(traced({"log Select Island " + island}));
        wait(0.1);
    }
    act([&] { map().modes.RefreshButtons(); });
    tap("SaleAlertButton");
    EXPECT_TRUE(traced({"log Select Island 4"}));
    EXPECT_FALSE(canTap("SeasonalAlertButton"));
}

TEST_F(MapModesTest, TheNotificationAlertCallsToTheColdIslandOutsideMirrorMode)
{
    world.islands[2].owned = false;
    openMap();
    tap("NotificationAlertButton");
    EXPECT_TRUE(traced({"log Select Island 2"}));

    tap("MirrorButton");
    wait(1.6);
    EXPECT_FALSE(canTap("NotificationAlertButton"));
}

// Neither list takes a tap while the panel slides out and the other slides in; both do once it has come in.
TEST_F(MapModesTest, TheListsTakeNoTapsWhileAMirrorSwitchSlidesThem)
{
    openMap();
    tap("MirrorButton");
    wait(0.3);
    EXPECT_FALSE(canTap("IslandList/entry1"));
    wait(0.7);
    EXPECT_FALSE(canTap("MirrorIslandList/entry0"));

    wait(0.7);
    tap("MirrorIslandList/entry0");
    EXPECT_EQ(map().selectedIsland, 101);

    // A switch asked for while a list still slides is ignored, on the way out and on the way in.
    for (const double into : {0.3, 1.0}) {
        act([&] { map().modes.ToggleMirror(); });
        wait(into);
        clearTrace();
        act([&] { map().modes.ToggleMirror(); });
        EXPECT_TRUE(trace("request setMapMirrorMode").empty()) << into;
        wait(2 - into);
    }
    EXPECT_TRUE(map().isMirrorMode);
}

TEST_F(MapModesTest, AMirrorSwitchWhileMinimisedSwapsTheNodesAfterAWait)
{
    openMap();
    tap("MinimizeButton");
    wait(1);
    EXPECT_TRUE(traced({"request mapMinimizeStarted", "request mapMinimizeEnded", "request setMapMinimized 1"}));

    clearTrace();
    act([&] { map().modes.ToggleMirror(); }); // the bottom HUD, and its button, are away
    EXPECT_FALSE(at("MinimizeButton/Touch").isEnabled());
    wait(0.5);
    EXPECT_TRUE(trace("request clearMapNodeGraphics").empty());
    wait(0.3);
    EXPECT_TRUE(traced(
        {"request clearMapNodeGraphics", "request showMapPins", "log Now Playing: audio/music/map_song_mirror"}));
    EXPECT_TRUE(at("MinimizeButton/Touch").isEnabled());
}

TEST_F(MapModesTest, SortingWhileMinimisedRestoresTheListFirst)
{
    openMap();
    tap("MinimizeButton");
    wait(1);
    act([&] { map().modes.ShowOptions(); }); // the bottom HUD, and its button, are away
    wait(1);
    EXPECT_FALSE(shown("IslandList/entry0"));
    tap("SortButton");
    EXPECT_FALSE(map().isMinimized);
    wait(0.4); // the list slides in, its move buttons already up but taking no taps
    EXPECT_TRUE(shown("IslandList/entry0/DownButton"));
    EXPECT_FALSE(at("IslandList/entry0/DownButton/Touch").isEnabled());
    EXPECT_FALSE(canTap("IslandList/entry1/UpButton"));
    wait(0.4);
    tap("IslandList/entry0/DownButton");
    EXPECT_TRUE(list().dirty);
}

// A tap while browsing leaves a release behind; it must not free the list's swipe while the list slides in.
TEST_F(MapModesTest, ATapBeforeMinimisingFreesNoSwipeDuringTheSlideToSorting)
{
    openMap();
    tap("IslandList/entry2");
    tap("MinimizeButton");
    wait(1);
    act([&] { map().modes.ShowOptions(); });
    wait(1);
    tap("SortButton");
    frame();
    EXPECT_EQ(at("IslandList/Swiper").getInt("mode"), static_cast<int>(SwipeMode::Disabled));
    wait(1);
    EXPECT_EQ(at("IslandList/Swiper").getInt("mode"), static_cast<int>(SwipeMode::Free));
}

// So too where the map has no fade for the texts: the choice then ends at once, and its pulse is still let go.
TEST_F(MapModesTest, APointOfInterestsPulseHoldsAtAHalfUntilItIsLetGo)
{
    for (const bool textsFade : {true, false}) {
        SCOPED_TRACE(textsFade ? "with the texts' fade" : "without the texts' fade");
        start();
        openMap();
        if (!textsFade)
            map().tickables.add("PoiTextFadeTransition", OffsetTransition{}); // no fade under that id
        const std::string name = "mappoi_seam_north_01";
        FadeTransition& pulse = *map().tickables.find<FadeTransition>(MapPins::pulseId(name));
        act([&] { map().SelectPointOfInterest(name, "Seam", "A crack"); });
        wait(0.5);
        EXPECT_NEAR(pulse.alpha, 1, 0.05);
        wait(2);
        EXPECT_DOUBLE_EQ(pulse.alpha, 0.5);

        act([&] { map().UnselectPointOfInterest(); });
        wait(0.6);
        EXPECT_DOUBLE_EQ(pulse.alpha, 0);
        EXPECT_FALSE(map().pointsOfInterest.selectedPointOfInterest);
    }
}

// A point of interest that the scene did not list has no pulse, and still shows its texts.
TEST_F(MapModesTest, APointOfInterestWithoutAPulseStillShowsItsTexts)
{
    openMap();
    act([&] { map().SelectPointOfInterest("mappoi_unlisted", "Far", "Nobody charted it"); });
    wait(0.6);
    EXPECT_EQ(at("PoiText/Title").getString("text"), "Far");
    EXPECT_EQ(at("PoiText/Body").getString("text"), "Nobody charted it");
    EXPECT_GT(at("PoiText/Title").getFloat("alpha"), 0);
    EXPECT_EQ(map().pointsOfInterest.selectedPointOfInterest, "mappoi_unlisted");
    act([&] { map().UnselectPointOfInterest(); });
    wait(0.6);
    EXPECT_FALSE(map().pointsOfInterest.selectedPointOfInterest);
}

// Closing the options returns to the selection's context, or to the map's own.
TEST_F(MapModesTest, ClosingTheOptionsReturnsToTheContextOfTheSelection)
{
    openMap();
    act([&] { map().modes.ShowOptions(); });
    EXPECT_EQ(context(), "MAP_OPTIONS");
    act([&] { map().modes.HideOptions(); });
    EXPECT_EQ(context(), "MAP_DEFAULT");

    act([&] { map().modes.ShowOptions(); });
    act([&] { map().selection.SelectIsland(2); });
    EXPECT_EQ(context(), "MAP_OPTIONS"); // a selection leaves the options' context alone
    act([&] { map().modes.HideOptions(); });
    EXPECT_EQ(context(), "MAP_FOCUSED");

    openFriendMap();
    act([&] { map().modes.ShowOptions(); });
    act([&] { map().modes.HideOptions(); });
    EXPECT_EQ(context(), "MAP_FRIEND_DEFAULT");
}

// Minimising widens the map over the list's room and tells the scene where the focus ends; restoring undoes it.
TEST_F(MapModesTest, MinimisingWidensTheMapAndRestoringNarrowsItAgain)
{
    world.metrics.deviceMarginX = 10;
    world.metrics.deviceMarginY = 6;
    openMap();
    const Metrics& m = host().metrics;
    const double room = 420 * m.mapScale;
    const auto ended = [&] {
        const std::vector<std::string> lines = trace("request mapMinimizeEnded");
        std::istringstream words(lines.empty() ? ""
                                               : lines.back().substr(std::string("request mapMinimizeEnded").size()));
        std::pair<double, double> numbers{-1, -1};
        words >> numbers.first >> numbers.second;
        return numbers;
    };
    struct Case {
        double mainWidth, focusX, minimizeOffset;
    };
    for (const Case& row : {Case{m.screenWidth - 10, (m.screenWidth - 10) / 2, 0},
                            Case{m.screenWidth - room, m.screenWidth - (m.screenWidth - room) / 2 - 10, room}}) {
        clearTrace();
        tap("MinimizeButton");
        wait(1);
        EXPECT_NEAR(at("Main").width(), row.mainWidth, 1e-6);
        EXPECT_NEAR(at("Main").height(), m.screenHeight - 6, 1e-6);
        EXPECT_NEAR(map().focusOffsetX, row.focusX, 1e-6);
        EXPECT_NEAR(ended().first, row.focusX, 1e-3);
        EXPECT_NEAR(ended().second, row.minimizeOffset, 1e-3);
    }
}

TEST_F(MapModesTest, TheSongsFollowOneAnotherAmongThoseUnlocked)
{
    for (const IslandId id : {3, 4, 5})
        world.islands[id].owned = true;
    openMap();
    for (int song = 0; song < 2; ++song)
        frame(121); // longer than any track, from any start
    const std::vector<std::string> songs = trace("log Now Playing:");
    ASSERT_EQ(songs.size(), 3);
    EXPECT_NE(songs[1].substr(0, 50), songs[0].substr(0, 50));
    EXPECT_THAT(songs[1], testing::EndsWith(" 0.000000")); // a following song starts from its beginning
    EXPECT_EQ(songs[2].substr(0, songs[2].rfind(' ')), songs[0].substr(0, songs[0].rfind(' ')));
}

TEST_F(MapModesTest, AMapButtonGreysItsIconWhilePressedAndWhileDisabled)
{
    openMap();
    const Element unlit = at("TopHUD/SeasonalAlertButton");
    EXPECT_EQ(unlit["Overlay"].color(), color::grey);
    EXPECT_EQ(unlit["UpSprite"].getString("spriteName"), "button_rnd_base");
    EXPECT_EQ(at("TopHUD/SaleAlertButton/UpSprite").getString("spriteName"), "button_map_filter_sale");

    const Element button = at("BottomHUD/OptionsButton");
    EXPECT_EQ(button["Text"].getString("font"), host().text.titleFont());
    standIn().press("BottomHUD/OptionsButton");
    EXPECT_EQ(button["Overlay"].color(), color::grey);
    EXPECT_EQ(button["Text"].color(), color::white);
    EXPECT_FALSE(map().showingOptions); // the action waits for the finger to lift
}

} // namespace
