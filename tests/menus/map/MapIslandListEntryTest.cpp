/*
 * Checks what a row of the map's island list shows and how it answers a touch, on the player's own
 * map and on a friend's. A test first shapes the shared `world`, then opens the map, finds a row
 * with rowOf and reads its child elements. Changes to `world` come before the map is opened, and a
 * test that loops over cases replaces `world` and calls start() before opening the map again.
 */
#include "menus/map/MapTest.h"

namespace {

class MapIslandListEntryTest : public MapTest {
protected:
    // Gives one string per sticker, the element's name and its sprite's name with a blank between,
    // in the order of the children. Comparing the whole vector therefore checks order and images
    // together.
    std::vector<std::string> stickersOf(Element row)
    {
        std::vector<std::string> names;
        for (const Element sticker : row["StatusStickers"].children())
            names.push_back(sticker.name() + " " + sticker["Sprite"].getString("spriteName"));
        return names;
    }

    // The row of an island, wherever it stands.
    Element rowOf(IslandId id)
    {
        // Compares ids because a row's index is its place in the list, not its island. The search
        // ends at the first index without an element, so it relies on the entries being numbered
        // without gaps.
        for (int index = 0; Element entry = find("IslandList/entry" + std::to_string(index)); ++index)
            if (entry.getInt("IslandId") == id)
                return entry;
        // Mirror rows are not searched: the index is computed, so 101 gives entry0 and 102 gives
        // entry1. This holds only while the mirror list stands in id order from 101, and the id of
        // the row found is not compared.
        return find("MirrorIslandList/entry" + std::to_string(id - 101));
    }
};

TEST_F(MapIslandListEntryTest, ShowsTheFirstFiveStickersInTableOrderSideBySide)
{
    // Seven kinds are ready but five stickers are expected, so synthesis and fuzing fall off the
    // end. The number in a sticker's name is its kind, not its place: without sticker_2, sticker_6
    // stands fifth.
    world.islandReadiness[1] = {.collect = true,
                                .castle = true,
                                .upgrade = true,
                                .baking = true,
                                .breeding = true,
                                .synthesis = true,
                                .fuzing = true};
    openMap();
    const Element plant = rowOf(1);
    EXPECT_THAT(stickersOf(plant),
                ElementsAre("sticker_1 map_tag_collect_coin", "sticker_3 map_tag_castle", "sticker_4 map_tag_upgrade",
                            "sticker_5 map_tag_baking", "sticker_6 map_tag_breed"));
    const double width = plant["StatusStickers"]["sticker_1"].width();
    EXPECT_EQ(plant["StatusStickers"]["sticker_1"].getFloat("xOffset"), 0);
    // Four stickers stand before the fifth, and the product is truncated, not each width: a width
    // of 10.3 would give 41, not 40.
    EXPECT_EQ(plant["StatusStickers"]["sticker_6"].getFloat("xOffset"), std::trunc(4 * width));
}

TEST_F(MapIslandListEntryTest, StickerImagesGoByTheRawIslandId)
{
    struct Case {
        IslandId island;
        IslandReadiness ready;
        std::string sticker;
    };
    // The same flag leads to different images: collect shows a relic on 22, a shard on 19 and a
    // coin on 101, while nursery shows an orb on 25 and incubation on 101.
    const Case cases[] = {
        {25, {.nursery = true}, "sticker_9 map_tag_icons_orb"},
        {22, {.collect = true}, "sticker_1 map_tag_collect_relic"},
        {19, {.collect = true}, "sticker_1 map_tag_collect_shard"},
        {101, {.collect = true}, "sticker_1 map_tag_collect_coin"},
        {101, {.nursery = true}, "sticker_9 map_tag_incubation"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.sticker);
        // A fresh world for each case keeps the ownership and readiness of the case before from
        // adding stickers.
        world = mapWorld();
        world.islands[test.island].owned = true;
        world.islandReadiness[test.island] = test.ready;
        start();
        openMap();
        EXPECT_THAT(stickersOf(rowOf(test.island)), ElementsAre(test.sticker));
    }
}

// The calendar's sticker needs an awakener on the row's own island, offering the calendar that the player is on, and a
// day that is due.
TEST_F(MapIslandListEntryTest, TheCalendarStickerNeedsTheIslandsAwakenerAndADueDay)
{
    constexpr int calendar = 7;
    const struct {
        const char* what;
        bool awakener;
        IslandId awakenerIsland;
        // Added to the world's start time: -1 was due a millisecond before the start, 60'000 falls
        // due a minute after it.
        std::int64_t dueIn; // milliseconds of server time
        bool shown;
    } cases[] = {
        {"an awakener here, a day due", true, 1, -1, true},
        {"no awakener", false, 1, -1, false},
        {"the awakener on another island", true, 2, -1, false},
        {"the next day still to come", true, 1, 60'000, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        world = mapWorld();
        if (test.awakener)
            world.addStructure("awakener", EntityKind::Awakener, "DEFAULT").island = test.awakenerIsland;
        // The calendar stays on island 1 and the row read is always that of island 1, so only the
        // awakener and the due time vary between cases.
        world.calendars[calendar] = {.id = calendar, .island = 1};
        world.dailyLogin = {.calendarId = calendar, .nextCollectMilliseconds = world.startMilliseconds + test.dueIn};
        start();
        openMap();
        const std::vector<std::string> stickers = stickersOf(rowOf(1));
        // Counts this one sticker instead of comparing the whole list, so other stickers on the
        // row do not matter, but a duplicate would fail.
        EXPECT_EQ(std::ranges::count(stickers, "sticker_2 map_tag_icons_conundra"), test.shown ? 1 : 0);
    }
}

TEST_F(MapIslandListEntryTest, ShowsThePriceOrWhatALockedIslandRequires)
{
    openMap();
    const Element free = rowOf(3);
    EXPECT_EQ(free["Cost"]["Text"].getString("text"), "FREE");
    EXPECT_EQ(free["Cost"]["Text"].color(), color::white);
    EXPECT_EQ(free["Cost"]["Sprite"].getString("spriteName"), "");
    EXPECT_FALSE(free["SaleCost"].isVisible());

    const Element onSale = rowOf(4);
    // On a sale, "Cost" holds the lower price and "SaleCost" the higher one, which is why
    // "SaleCost" is hidden on a row without a sale.
    EXPECT_EQ(onSale["Cost"]["Text"].getString("text"), "6,000");
    EXPECT_EQ(onSale["SaleCost"]["Text"].getString("text"), "10,000");
    EXPECT_TRUE(onSale["SaleCost"].isVisible());
    EXPECT_TRUE(onSale["SaleIcon"]["Sprite"].isVisible());

    struct Case {
        IslandId island;
        std::string requirement;
    };
    const Case locked[] = {
        {20, "Battles open at level 15"},
        {13, "You need level 13 to clear this."},
        {21, "Requires Magical Sanctum"}, // the island it needs first is not owned
    };
    for (const Case& test : locked) {
        const Element row = rowOf(test.island);
        EXPECT_EQ(row["Requirements"]["Text"].getString("text"), test.requirement);
        EXPECT_TRUE(row["Lock"]["Sprite"].isVisible());
        EXPECT_EQ(row["BG"]["Sprite"].color(), color::grey);
        EXPECT_FALSE(row["Cost"].isVisible());
    }
}

TEST_F(MapIslandListEntryTest, SortingHidesTheInfoAndThenShowsWhatSetupShowed)
{
    // Three rows with different setups: 9 shows the tribe's name and an alert, 11 hides its
    // collected text from the start, and 5 shows a cost without an alert.
    world.tribe = {.name = "Night Owls", .hasNewInvitation = true};
    world.islands[9].owned = true;
    world.islands[11].owned = true;
    openMap();
    const Element tribal = rowOf(9);
    const Element composer = rowOf(11);
    const Element plain = rowOf(5);
    EXPECT_EQ(tribal["MonstersCollected"]["Text"].getString("text"), "Night Owls");
    EXPECT_TRUE(tribal["Alert"]["Sprite"].isVisible());
    EXPECT_FALSE(composer["MonstersCollected"]["Text"].isVisible());

    sorting();
    EXPECT_FALSE(tribal["Alert"]["Sprite"].isVisible());
    EXPECT_FALSE(tribal["MonstersCollected"]["Text"].isVisible());
    EXPECT_FALSE(plain["Cost"].isVisible());

    tap("btn_back"); // the sort button is hidden while sorting
    wait(1);
    EXPECT_TRUE(tribal["Alert"]["Sprite"].isVisible());
    EXPECT_TRUE(tribal["MonstersCollected"]["Text"].isVisible());
    // Leaving the sorting mode must bring back each row's own state. Simply showing everything
    // would fail here and on the plain row's alert.
    EXPECT_FALSE(composer["MonstersCollected"]["Text"].isVisible());
    EXPECT_FALSE(plain["Alert"]["Sprite"].isVisible());
    EXPECT_TRUE(plain["Cost"].isVisible());
}

TEST_F(MapIslandListEntryTest, OnlyATouchThatBarelyMovesSelects)
{
    openMap();
    drag("IslandList/entry2", {0, 12});
    // Gives a late selection time to reach the trace before its absence is checked.
    wait(0.5);
    EXPECT_TRUE(trace("log Select Island").empty());

    // A drag of 4 still counts as a tap and one of 12 does not, so the limit lies somewhere
    // between them.
    drag("IslandList/entry2", {0, 4});
    EXPECT_FALSE(trace("log Select Island").empty());
}

TEST_F(MapIslandListEntryTest, OnAFriendsMapShowsOwnershipAndTorches)
{
    // Islands 1 and 3 are the friend's; 4 is left out, so its row must show the lock.
    world.friendIslands = {{1, {}}, {3, {.unlitTorches = true, .lightTorchFlag = true}}};
    openFriendMap();
    const Element torches = rowOf(3);
    EXPECT_FALSE(torches["Lock"]["Sprite"].isVisible());
    EXPECT_TRUE(torches["TorchIndicator"].isVisible());
    EXPECT_EQ(torches["TorchIndicator"].getString("spriteName"), "button_light_torch_highlight");
    EXPECT_EQ(torches["IslandName"].getFloat("yOffset"), 36 * host().metrics.mapScale);

    const Element notOwned = rowOf(4);
    EXPECT_TRUE(notOwned["Lock"]["Sprite"].isVisible());
    EXPECT_FALSE(notOwned["TorchIndicator"].isVisible());
    // On the player's own map this island is on sale with a price, but a friend's map offers
    // neither.
    EXPECT_FALSE(notOwned["Cost"].isVisible());
    EXPECT_FALSE(notOwned["SaleIcon"]["Sprite"].isVisible());
    EXPECT_TRUE(rowOf(1)["StatusStickers"].children().empty());
}

} // namespace
