#include "menus/gamedata/IslandMapData.h"
#include "menus/map/MapTest.h"
#include "menus/toolkit/BGHole.h"
#include "menus/toolkit/TweenerPingPong.h"
#include "standin/engine/Behaviour.h"

#include <sstream>

namespace {

class MapBaseTest : public MapTest {
protected:
    void selectIsland(IslandId id)
    {
        act([&] { map().selection.SelectIsland(id); });
        wait(1.3); // the camera's focus ends, and the title slides in
    }

    Element info(std::string_view path) { return at("Main/IslandInfo/" + std::string(path)); }
};

TEST_F(MapBaseTest, AnIslandOnSaleShowsBothPricesAndAsksToBuy)
{
    openMap();
    selectIsland(4);
    EXPECT_EQ(info("CostInfo/Cost/Text").getString("text"), "6,000");
    EXPECT_EQ(info("CostInfo/SaleInfo/Text").getString("text"), "10,000");
    EXPECT_EQ(info("CostInfo/Cost").getFloat("yOffset"),
              info("CostInfo/SaleInfo").height() + 40 * host().metrics.mapScale);
    EXPECT_EQ(at("Main/ActivateButton/Text").getString("text"), "BUY_BUTTON");
    EXPECT_FALSE(info("BedsOccupied/Text").isVisible()); // counts are for owned islands

    tap("ActivateButton");
    EXPECT_TRUE(traced({"request confirmIslandPurchase 4 10000"}));
}

// Whether the tap buys, and at what price, is the island map's own price, which the game may list apart from the
// island's; the panel shows the island's.
TEST_F(MapBaseTest, TheActivateButtonBuysAtTheIslandMapsPrice)
{
    struct Case {
        IslandId island;
        std::int64_t mapCost;
        Currency mapCostType;
        std::string_view panel; // the island's own price
        std::string_view asks;  // empty: it travels
    };
    for (const Case& row : {Case{4, 8'000, Currency::Keys, "6,000", "request confirmIslandPurchase 4 8000 5"},
                            Case{3, 4'000, Currency::Coins, "FREE", "request confirmIslandPurchase 3 4000 0"},
                            Case{4, 0, Currency::Coins, "6,000", ""}}) {
        SCOPED_TRACE(row.asks);
        world = mapWorld();
        world.islands[row.island].mapCost = row.mapCost;
        world.islands[row.island].mapCostType = row.mapCostType;
        start();
        openMap();
        selectIsland(row.island);
        EXPECT_EQ(info("CostInfo/Cost/Text").getString("text"), row.panel);
        tap("ActivateButton");
        if (row.asks.empty()) {
            EXPECT_TRUE(trace("request confirmIslandPurchase").empty());
            EXPECT_TRUE(traced({"switch BLANK"}));
        } else {
            EXPECT_TRUE(traced({std::string(row.asks)}));
        }
    }
}

// A tapped node names its island, plus 100 in mirror mode; a name that no row has, or a mirror island that the game
// lacks, selects nothing.
TEST_F(MapBaseTest, ANodeTapSelectsTheIslandOfItsName)
{
    openMap();
    const auto tapNode = [&](IslandId island) {
        const std::string node(island ? IslandMapData::GetIslandData(island)->node : "mapnode_nowhere");
        act([&] { at("world_map").run("SelectIslandByNodeName", node); });
    };
    tapNode(2);
    EXPECT_EQ(map().selectedIsland, 2);
    tapNode(0);
    EXPECT_EQ(map().selectedIsland, 2);

    tap("MirrorButton");
    wait(1.6);
    tapNode(3);
    EXPECT_EQ(map().selectedIsland, 103);
    tapNode(7); // no mirror island of its own
    EXPECT_EQ(map().selectedIsland, 103);
}

// The tribal island is not bought: its button opens the tribe's menu.
TEST_F(MapBaseTest, TheUnownedTribalIslandOpensTheTribesMenu)
{
    world.player.level = 30;
    openMap();
    selectIsland(9);
    ASSERT_TRUE(canTap("ActivateButton"));
    tap("ActivateButton");
    EXPECT_EQ(context(), "TRIBAL_MENU");
    EXPECT_THAT(trace("request confirmIslandPurchase"), IsEmpty());
}

// The hole opens where the island stands below its title and closes at the centre, where the focus meets it.
TEST_F(MapBaseTest, TravelClosesTheHoleOverTheIslandAtTheScreensCentre)
{
    openMap();
    selectIsland(2);
    const Metrics& m = host().metrics;
    const Element title = at("Main/IslandName");
    const Rect place = title.rect();
    const double startX = (place.x + place.width / 2) / m.screenWidth;
    const double startY = (place.y + place.height / 2 - title.getFloat("yOffset") + 195 * m.mapScale) / m.screenHeight;
    clearTrace();
    tap("ActivateButton");
    EXPECT_NEAR(at("ExitHole").as<BGHole>().holeX, startX, 1e-9);
    EXPECT_NEAR(at("ExitHole").as<BGHole>().holeY, startY, 1e-9);
    EXPECT_TRUE(at("ExitHole/TouchBlocker/Touch").isEnabled());

    Point hole{startX, startY};
    for (int frames = 0; frames < 60 && find("ExitHole"); ++frames) {
        hole = {at("ExitHole").as<BGHole>().holeX, at("ExitHole").as<BGHole>().holeY};
        frame();
    }
    EXPECT_NEAR(hole.x, 0.5, 1e-9);
    EXPECT_NEAR(hole.y, 0.5, 1e-9);
    const std::vector<std::string> offsets = trace("request setMapFocusOffset");
    ASSERT_FALSE(offsets.empty());
    std::istringstream last(offsets.back().substr(std::string("request setMapFocusOffset").size()));
    Point to;
    last >> to.x >> to.y;
    EXPECT_NEAR(to.x, m.screenWidth / 2, 1e-3);
    EXPECT_NEAR(to.y, m.screenHeight / 2, 1e-3);
}

TEST_F(MapBaseTest, ALockedIslandHidesItsButtonAndTellsWhy)
{
    openMap();
    selectIsland(20);
    EXPECT_EQ(info("Requirements/Text").getString("text"), "Battles open at level 15");
    EXPECT_FALSE(at("Main/ActivateButton").isVisible());

    act([&] { at("Main/ActivateButton").run("ActivateIsland"); }); // where layout data finds it
    EXPECT_TRUE(traced({"notify Battles open at level 15"}));
    EXPECT_EQ(context(), "MAP_FOCUSED");
}

TEST_F(MapBaseTest, AnOwnedIslandCountsItsCollectionAndPulsesWhatIsScarce)
{
    openMap();
    selectIsland(2);
    EXPECT_EQ(info("BedsOccupied/Text").getString("text"), "Beds: 9/24");
    EXPECT_EQ(info("Collected/CollectedCommons/Text").getString("text"), "1/1");
    EXPECT_EQ(info("Collected/CollectedRares/Text").getString("text"), "0/1");
    EXPECT_TRUE(info("Collected/CollectedEpics").isVisible());
    EXPECT_FALSE(info("Collected/CollectedSeasonals").isVisible());
    EXPECT_EQ(at("Main/ActivateButton/Text").getString("text"), "GO");
    // The hidden seasonal count leaves no hole between the epics and the costumes.
    const Rect epics = info("Collected/CollectedEpics").rect();
    const Rect costumes = info("Collected/CollectedCostumes").rect();
    EXPECT_NEAR(costumes.x - (epics.x + epics.width), 4 * host().metrics.hudScale, 1e-6);

    // Island 2's book has a scarce epic, and no scarce rare.
    const auto& pulsing = map().tickables.find<TweenerPingPong>("CollectedAlert")->targets;
    EXPECT_THAT(pulsing, ElementsAre(info("Collected/CollectedEpics")));
}

// The icons' row is laid out by the helper's own "Refresh", as its layout defines it (the book's helper of that name
// has the same); the map only asks for it.
TEST_F(MapBaseTest, TheCountsAreLaidOutByTheLayoutsOwnRefresh)
{
    openMap();
    int refreshes = 0;
    Behaviour(engine(), info("CollectedLayoutHelper")).on("Refresh", [&] { ++refreshes; });
    selectIsland(2);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(MapBaseTest, TheArrowsWrapAroundTheListAndIgnoreAnIslandItLacks)
{
    openMap();
    selectIsland(1);
    tap("Main/LeftButton");
    EXPECT_TRUE(traced({"log Select Island 25"}));
    wait(1.3);
    tap("Main/RightButton");
    EXPECT_TRUE(traced({"log Select Island 1"}));

    selectIsland(101); // a mirror island, which the normal list lacks
    EXPECT_TRUE(traced({"log ERROR: could not find island entry with id: 101"}));
    clearTrace();
    act([&] {
        map().PreviousIsland();
        map().NextIsland();
    });
    EXPECT_TRUE(trace("log Select Island").empty());
    EXPECT_EQ(map().selectedIsland, 101);
}

TEST_F(MapBaseTest, InMotionSickModeTheCoverHidesTheCameraJump)
{
    world.mapMotionSick = true;
    openMap();
    clearTrace();
    tap("IslandList/entry1");
    EXPECT_TRUE(trace("request focusMapNode").empty());
    wait(0.4);
    EXPECT_TRUE(traced({"request focusMapNode 2 cold 1 0"}));
    wait(0.4);
    EXPECT_EQ(at("MotionModeOverlay/Sprite").getFloat("alpha"), 0);
}

TEST_F(MapBaseTest, AMirrorSwitchOnAFriendsMapBringsTheMusicBackWithoutACrossfade)
{
    openFriendMap();
    EXPECT_TRUE(traced({"music stopMidi"}));
    tap("MirrorButton");
    wait(1.6);
    EXPECT_TRUE(traced({"music fade 0 0.67", "music play audio/music/map_song_mirror", "music fade 1 0"}));
}

// The host's camera takes its time. Until its focus arrives the map is focused on the island but shows nothing of it
// and takes no tap on the panel's buttons; a selection made meanwhile takes the place of the one on its way, and one
// let go meanwhile shows nothing when its focus arrives.
TEST_F(MapBaseTest, UntilASlowFocusArrivesThePanelStaysAwayAndTakesNoTaps)
{
    world.mapScene.focusDelay = 2;
    openMap();
    const auto panelAway = [&](const char* when) {
        EXPECT_TRUE(map().islandInfoHidden) << when;
        EXPECT_DOUBLE_EQ(at("Main/IslandName").getFloat("yOffset"), -host().metrics.screenHeight / 2) << when;
        EXPECT_DOUBLE_EQ(info("BedsOccupied/Text").getFloat("alpha"), 0) << when;
        for (const char* button : {"Main/LeftButton", "Main/RightButton", "Main/ActivateButton"})
            EXPECT_FALSE(canTap(button)) << when << " " << button;
    };

    tap("IslandList/entry1");
    EXPECT_EQ(map().selectedIsland, 2);
    wait(1.5);
    EXPECT_EQ(context(), "MAP_FOCUSED");
    panelAway("on the way");

    clearTrace();
    tap("IslandList/entry2");
    const IslandId second = map().selectedIsland;
    ASSERT_NE(second, 2);
    // The new selection passes through none, and the camera sets off for the new island.
    EXPECT_TRUE(traced({"switch MAP_DEFAULT", "request focusMapNode " + std::to_string(second), "switch MAP_FOCUSED"}));
    wait(0.4);
    panelAway("on the way again");
    // The first focus's end still arrives, and names no node: the panel shows the island selected by then.
    wait(0.2);
    EXPECT_FALSE(map().islandInfoHidden);
    EXPECT_EQ(at("Main/IslandName/Text").getString("text"), host().islands.find(second)->nameKey);
    wait(0.5);
    for (const char* button : {"Main/LeftButton", "Main/RightButton", "Main/ActivateButton"})
        EXPECT_TRUE(canTap(button)) << button;
    wait(0.5);
    const double titleAt = at("Main/IslandName").getFloat("yOffset");
    wait(1); // the second focus's end changes nothing
    EXPECT_EQ(at("Main/IslandName").getFloat("yOffset"), titleAt);
    EXPECT_EQ(at("Main/IslandName/Text").getString("text"), host().islands.find(second)->nameKey);

    tap("IslandList/entry1");
    wait(1);
    tap("btn_back");
    EXPECT_EQ(context(), "MAP_DEFAULT");
    // The arrows take no touches from the moment the panel goes, not only once they have faded.
    EXPECT_FALSE(at("Main/LeftButton/Touch").isEnabled());
    EXPECT_FALSE(at("Main/RightButton/Touch").isEnabled());
    wait(1.5);
    EXPECT_EQ(map().selectedIsland, 0);
    panelAway("let go");
    EXPECT_EQ(context(), "MAP_DEFAULT");
}

TEST_F(MapBaseTest, OnTheBattleIslandTheTwoTracksTakeTurnsAndResume)
{
    world.islands[20].owned = true;
    world.currentIsland = 20;
    openMap();
    EXPECT_TRUE(trace("music play").empty());
    EXPECT_TRUE(trace("music fade").empty()); // the battle music is not silenced until the crossfade

    act([&] { map().OnFirstMovement(); });
    wait(2);
    EXPECT_TRUE(traced({"music play audio/music/map_song"}));
    wait(2.5);

    selectIsland(20); // the opening island: back to the battle music, where it was left
    wait(4.5);
    EXPECT_TRUE(traced({"music play audio/music/battle_theme", "music seek"}));

    clearTrace();
    act([&] { map().DeselectIsland(); });
    wait(4.5);
    const std::vector<std::string> plays = trace("music play");
    ASSERT_EQ(plays.size(), 1);
    EXPECT_THAT(plays[0], testing::StartsWith("music play audio/music/map_song"));
    EXPECT_TRUE(trace("log Now Playing").empty()); // resumed, not chosen again
}

TEST_F(MapBaseTest, APointOfInterestsTextsWaitForTheLastOnesFadeOut)
{
    openMap();
    act([&] { map().SelectPointOfInterest("mappoi_lighthouse", "Lighthouse", "A light"); });
    wait(0.6);
    EXPECT_EQ(at("PoiText")["Title"].getString("text"), "Lighthouse");

    act([&] { map().UnselectPointOfInterest(); });
    wait(0.1);
    act([&] { map().SelectPointOfInterest("mappoi_seam_north_01", "Seam", "A crack"); });
    EXPECT_EQ(at("PoiText")["Title"].getString("text"), "Lighthouse");
    wait(0.6);
    EXPECT_EQ(at("PoiText")["Title"].getString("text"), "Seam");
    EXPECT_EQ(map().pointsOfInterest.selectedPointOfInterest, "mappoi_seam_north");
    EXPECT_EQ(MapPins::key("mappoi_seam_north_01"), "seam_north");
}

TEST_F(MapBaseTest, TheLoaderFillsAQuarterAndThenTheRest)
{
    const Element overlay = open("load_map");
    const Element loader = overlay["LoaderElement"]["Loader"];
    const double width = loader.getInt("width");
    struct Case {
        double completion;
        int state;
        double maskW;
    };
    const Case cases[] = {
        {0.5, 0, 0}, {0.5, 1, width * 0.125}, {0.5, 2, width * 0.625}, {0.2, 3, width}, {0.9, 7, width}};
    for (const Case& test : cases) {
        act([&] { overlay.run("updateLoader", test.completion, test.state); });
        EXPECT_DOUBLE_EQ(loader.getFloat("maskW"), test.maskW) << test.state;
    }
    act([&] { overlay.run("FadeOut"); });
    wait(0.3);
    EXPECT_FALSE(overlay);
}

TEST_F(MapBaseTest, TheBarsBackButtonDeselectsThroughTheMenuBehindTheCover)
{
    world.mapMotionSick = true;
    openMap();
    tap("IslandList/entry1");
    wait(1.5);
    EXPECT_EQ(context(), "MAP_FOCUSED");

    clearTrace();
    tap("btn_back");
    EXPECT_EQ(map().selectedIsland, 0);
    EXPECT_TRUE(trace("request deselectMapNode").empty());
    wait(0.4);
    EXPECT_TRUE(traced({"request deselectMapNode"}));
    EXPECT_EQ(context(), "MAP_DEFAULT");
}

TEST_F(MapBaseTest, OnAFriendsMapThePinsPanelAndButtonFollowTheFriendsIslands)
{
    world.friendIslands = {{1, {}}, {4, {}}, {11, {}}, {5, {.unlitTorches = true, .torchImage = "torch_blue"}}};
    openFriendMap();
    EXPECT_TRUE(traced({"request setMapNodePin water pin_idle"}));
    EXPECT_TRUE(traced({"request addMapTorchSticker earth torch_blue -84 104 0"}));

    selectIsland(4);
    EXPECT_FALSE(info("Collected/CollectedCommons").isVisible());
    EXPECT_EQ(at("Main/ActivateButton/Text").getString("text"), "GO");
    tap("ActivateButton");
    EXPECT_TRUE(traced({"request visitFriendIsland 4"}));

    start();
    openFriendMap();
    selectIsland(6);
    EXPECT_EQ(info("Requirements/Text").getString("text"), "Locked");
    EXPECT_FALSE(at("Main/ActivateButton").isVisible());

    selectIsland(11);
    tap("ActivateButton");
    EXPECT_EQ(context(), "BLANK");
    EXPECT_EQ(topPopupName(), "friend_composer_island_select");
}

TEST_F(MapBaseTest, TheSeasonalCardShowsItsThemeUntilTheTimeRunsOut)
{
    Theme& theme = world.themes[6];
    theme.timedAvailable = true;
    theme.secondsLeft = 3600;
    theme.nameKey = "THEME_SPOOKTACLE";
    const IslandId island = theme.island;
    openMap();
    const Element row = at("IslandList/entry" + std::to_string(island - 1));
    EXPECT_EQ(row["SeasonalIndicator"].getString("spriteName"), "gene_halloween");
    EXPECT_TRUE(canTap("SeasonalAlertButton"));

    tap("SeasonalAlertButton");
    wait(1.3);
    const Element card = at("Main/SeasonalInfo");
    EXPECT_EQ(card["Title"].getString("spriteName"), "gfx/menu/map/seasonal/seasonal_text_spooktacle");
    EXPECT_TRUE(card["Title"].isVisible());
    EXPECT_FALSE(card["LocalizedTitle"].isVisible());
    EXPECT_EQ(card["Timer"].getString("text"), host().text.timeLeft(host().themes.find(6)->secondsLeft));
    EXPECT_GT(card.getFloat("xOffset"), 0);

    // A second report of the focus leaves the card where it stands.
    const double shownAt = card.getFloat("xOffset");
    act([&] { at("world_map").run("OnDoneFocus"); });
    frame();
    EXPECT_EQ(card.getFloat("xOffset"), shownAt);

    world.themes[6].secondsLeft = 0;
    frame();
    EXPECT_FALSE(map().selection.seasonalShowing);
    wait(1);
    EXPECT_EQ(card.getFloat("xOffset"), -host().metrics.screenWidth);
}

} // namespace

// Back on the normal islands, the row of the island selected before the switch is not marked, and a tap selects it.
TEST_F(MapBaseTest, AMirrorSwitchLetsGoOfTheSelectedRow)
{
    openMap();
    selectIsland(2);
    tap("MirrorButton");
    wait(1.6);
    tap("MirrorButton");
    wait(1.6);
    EXPECT_EQ(map().selectedIsland, 0);
    EXPECT_EQ(context(), "MAP_DEFAULT");

    tap("IslandList/entry1");
    EXPECT_EQ(map().selectedIsland, 2);
}

// Travel slides the list out, and neither list takes a tap while it goes, whatever lies over it: here nothing does. A
// tap on the selected row would let the island go before the hole has closed.
TEST_F(MapBaseTest, TravelTakesTheListsTapsAwayAsTheirPanelSlidesOut)
{
    openMap();
    selectIsland(2);
    tap("ActivateButton");
    act([&] { at("ExitHole/TouchBlocker/Touch").setEnabled(false); });
    wait(0.1);
    EXPECT_FALSE(canTap("IslandList/entry1"));
    EXPECT_EQ(at("MirrorIslandList/entry0/Touch").getInt("enabled"), 0);
}
