/*
 * Drives the paint menu with taps, posted messages and waits, then checks what its elements show.
 * A test shapes the fixture's world first (tiles, selection, level), and openMenu then calls start
 * and enters the menu, so the world has to be ready before that call. Tests that go through
 * several worlds hand a fresh one to restart ahead of openMenu. After that, slot, slotTile and
 * pageLabel read the result back by element path, and a few tests ask the host itself.
 */
#include "support/ScreenTest.h"

#include "menus/host/Editing.h"
#include "menus/host/Islands.h"
#include "menus/host/Player.h"
#include "menus/host/Text.h"
#include "menus/toolkit/Placeholders.h"

namespace {

// The paint menu, pushed by the island's paint context on the wardrobe world.
class PaintTest : public ScreenTest {
protected:
    PaintTest() { world = wardrobeWorld(); }

    // ASSERT_EQ returns from this helper alone: if another popup is on top, the failure is
    // recorded and the wait is skipped, but the calling test runs on.
    void openMenu()
    {
        start();
        enter("PAINT_MENU");
        ASSERT_EQ(topPopupName(), "paint_ui");
        wait(0.5);
    }
    // Tiles that differ only by their id and stock.
    void stockTiles(int count, int stored = 1)
    {
        // Ids run up from 800, so the nth tile has id 799 + n. With stock and price equal, sorting
        // comes down to the id and keeps that order, which lets a test work out page and slot from
        // an id.
        world.paintTiles.clear();
        for (int index = 0; index < count; ++index)
            world.paintTiles.push_back({.structureId = EntityId{800 + index},
                                        .storedAmount = stored,
                                        .startingStoredAmount = stored,
                                        .coinPrice = 10,
                                        .animationFile = "tile.bin",
                                        .native = true});
    }
    Element slot(int number) { return at("Panel/paintTileItem" + std::to_string(number)); }
    int slotTile(int number) { return slot(number).getInt("StructureId"); }
    std::string pageLabel() { return at("Panel/PageLabel").getString("text"); }
};

TEST_F(PaintTest, TwentyThreeStoredTilesMakeThreePages)
{
    stockTiles(23);
    openMenu();
    // Ten slots to a page split 23 tiles into 10, 10 and 3.
    tap("TabPathStored");
    EXPECT_EQ(pageLabel(), "1/3");
    EXPECT_DOUBLE_EQ(at("Panel/PreviousButton/Arrow").getFloat("red"), 0.5);
    EXPECT_DOUBLE_EQ(at("Panel/NextButton/Arrow").getFloat("red"), 1);
    EXPECT_FALSE(canTap("Panel/PreviousButton"));

    tap("Panel/NextButton");
    tap("Panel/NextButton");
    EXPECT_EQ(pageLabel(), "3/3");
    // The last page starts at index 20, so its third slot holds id 800 + 22 = 822, and slots 4 to
    // 10 are left over and hidden.
    EXPECT_EQ(slotTile(3), 822);
    EXPECT_TRUE(shown("Panel/paintTileItem3"));
    for (int number = 4; number <= 10; ++number)
        EXPECT_FALSE(shown("Panel/paintTileItem" + std::to_string(number))) << number;
    EXPECT_DOUBLE_EQ(at("Panel/NextButton/Arrow").getFloat("red"), 0.5);
    EXPECT_EQ(at("Panel/paintTileItem1/Stored").getString("text"), "x1");
}

// Each slot's centre stands on its place, measured from the panel's top centre: two columns and five rows.
TEST_F(PaintTest, TheSlotsAreCentredOnTheirPlacesBelowThePanelsTopCentre)
{
    stockTiles(10);
    openMenu();
    const double s = world.metrics.menuScaleY;
    const double tile = 0.6;
    const Rect panel = at("Panel").rect();
    // These four reach both columns and the first, third and last rows. Slot 10 has i = 9: column
    // 9 % 2 = 1 gives x = (84 - 12) * 0.6 * s + 50 * s = 93.2 * s, and row 9 / 2 = 4, by integer
    // division, gives y = (256 + 60) * 0.6 * s = 189.6 * s.
    for (const int number : {1, 2, 5, 10}) {
        const int i = number - 1;
        const Point centre = slot(number).rect().center();
        EXPECT_NEAR(centre.x - (panel.x + panel.width / 2), (i % 2) * 84 * tile * s - 12 * tile * s + 50 * s, 1e-6)
            << number;
        EXPECT_NEAR(centre.y - panel.y, (i / 2) * 64 * tile * s + 60 * tile * s, 1e-6) << number;
    }
}

TEST_F(PaintTest, ATabOpensOnThePageOfTheSelectedTile)
{
    stockTiles(23);
    world.paintSelection = EntityId{813}; // the 14th
    openMenu();
    tap("TabPathStored");
    // Id 813 has index 13: 13 / 10 = 1 puts it on the second page, and 13 % 10 = 3 in the fourth
    // slot.
    EXPECT_EQ(pageLabel(), "2/3");
    EXPECT_EQ(slotTile(4), 813);
    EXPECT_TRUE(slot(4)["Highlight"].isVisible());
    EXPECT_FALSE(slot(3)["Highlight"].isVisible());
}

TEST_F(PaintTest, TheStoredTabSortsByStockThenPricesThenIdTheOthersIgnoreStock)
{
    // Listed by falling id, so that tiles 4 and 5, alike but for the id, come out right only if
    // the id is really compared.
    world.paintTiles = {
        {.structureId = EntityId{5}, .storedAmount = 1, .coinPrice = 10, .native = true},
        {.structureId = EntityId{4}, .storedAmount = 1, .coinPrice = 10, .native = true},
        {.structureId = EntityId{3}, .storedAmount = 1, .coinPrice = 5, .native = true},
        {.structureId = EntityId{2}, .storedAmount = 1, .diamondPrice = 1, .native = true},
        {.structureId = EntityId{1}, .storedAmount = 3, .diamondPrice = 9, .coinPrice = 90, .native = true},
    };
    openMenu();
    tap("TabPathStored");
    std::vector<int> order;
    for (int number = 1; number <= 5; ++number)
        order.push_back(slotTile(number));
    // Stock counts downwards, so tile 1 with 3 leads. Among those with 1, the diamond price goes
    // before the coin price: 3, 4 and 5 cost no diamonds and go by coins 5, 10, 10, and tile 2
    // comes last for its 1 diamond though it has no coin price.
    EXPECT_THAT(order, ElementsAre(1, 3, 4, 5, 2));

    tap("TabPathNative");
    order.clear();
    for (int number = 1; number <= 5; ++number)
        order.push_back(slotTile(number));
    EXPECT_THAT(order, ElementsAre(3, 4, 5, 2, 1));
}

// A tile taken out of storage leaves the stored tab at once. An emptied tab is on page 0, and a tile stored into it
// waits there, unseen, until the tab is chosen afresh.
TEST_F(PaintTest, StoredAmountsFollowTheHost)
{
    stockTiles(2);
    openMenu();
    tap("TabPathStored");
    post(msg::MsgPaintInventoryAdjust{.structureId = EntityId{800}, .storedAmount = -1});
    EXPECT_EQ(slotTile(1), 801);
    EXPECT_FALSE(shown("Panel/paintTileItem2"));

    post(msg::MsgPaintInventoryAdjust{.structureId = EntityId{801}, .storedAmount = -1});
    EXPECT_FALSE(shown("Panel/paintTileItem1"));
    post(msg::MsgPaintInventoryAdjust{.structureId = EntityId{800}, .storedAmount = 2});
    EXPECT_FALSE(shown("Panel/paintTileItem1"));

    // The detour through another tab is what makes the stored tab chosen afresh, since it is
    // already the current one.
    tap("TabPathNative");
    tap("TabPathStored");
    EXPECT_EQ(pageLabel(), "1/1");
    EXPECT_TRUE(shown("Panel/paintTileItem1"));
    // Tile 800 started with 1 and was sent -1 and then 2. The x3 fits the starting 1 plus the last
    // amount, not the 0 left by the first message plus 2.
    EXPECT_EQ(slot(1)["Stored"].getString("text"), "x3");
}

TEST_F(PaintTest, SellModePricesEveryTileInGreenCoins)
{
    world.island().currencyIcon = "island_coin";
    openMenu();
    tap("TabPathNative");
    tap("SellButton");
    EXPECT_TRUE(shown("SellButton/Chosen")); // the chosen mode stands out
    EXPECT_FALSE(shown("PlaceButton/Chosen"));
    EXPECT_EQ(at("Panel/paintTileItem1/Cost/Text").getString("text"), "5"); // a stored tile
    EXPECT_DOUBLE_EQ(at("Panel/paintTileItem1/Cost/Text").getFloat("red"), 0);
    EXPECT_DOUBLE_EQ(at("Panel/paintTileItem1/Cost/Text").getFloat("green"), 1);
    EXPECT_EQ(at("Panel/paintTileItem1/Cost/Icon").getString("spriteName"), "island_coin");
}

// Outside the sell mode a tile shows its stock, or its diamond price, or its coin price in the island's own coin,
// coloured as the island's currency.
TEST_F(PaintTest, PricesWearTheIslandsCoinAndTheColourOfItsCurrency)
{
    for (const bool ethereal : {false, true}) {
        SCOPED_TRACE(ethereal);
        World fresh = wardrobeWorld();
        fresh.island().kind = ethereal ? IslandKind::Ethereal : IslandKind::Ordinary;
        fresh.island().currencyIcon = "island_coin";
        // Tile 2 has both prices and shows the diamonds; tile 3 has stock, which hides even a
        // diamond price of 9.
        fresh.paintTiles = {
            {.structureId = EntityId{1}, .coinPrice = 30, .native = true},
            {.structureId = EntityId{2}, .diamondPrice = 4, .coinPrice = 1, .native = true},
            {.structureId = EntityId{3}, .storedAmount = 2, .diamondPrice = 9, .native = true},
        };
        restart(fresh);
        openMenu();
        tap("TabPathNative"); // by diamond price: the coin tile, then the two diamond tiles
        const Player& player = host().player;
        const Color wanted = player.currencyLook(ethereal ? Currency::Ethereal : Currency::Coins).textColor;
        EXPECT_EQ(at("Panel/paintTileItem1/Cost/Text").getString("text"), "30");
        EXPECT_EQ(at("Panel/paintTileItem1/Cost/Icon").getString("spriteName"), "island_coin");
        EXPECT_DOUBLE_EQ(at("Panel/paintTileItem1/Cost/Text").getFloat("blue"), wanted.blue);
        EXPECT_EQ(at("Panel/paintTileItem2/Cost/Text").getString("text"), "4");
        EXPECT_EQ(at("Panel/paintTileItem2/Cost/Icon").getString("spriteName"), "diamond");
        EXPECT_DOUBLE_EQ(at("Panel/paintTileItem2/Cost/Text").getFloat("green"),
                         player.currencyLook(Currency::Diamonds).textColor.green);
        EXPECT_FALSE(shown("Panel/paintTileItem3/Cost"));
        EXPECT_EQ(at("Panel/paintTileItem3/Stored").getString("text"), "x2");
    }
}

// A tile above the player's level is shown, disabled, with "?" for its price and the level that it needs; a tap on
// another slot chooses that tile for the host.
TEST_F(PaintTest, ALevelLockedTileCannotBeChosenAnotherCan)
{
    // Level 4 meets a requirement of exactly 4 and fails one of 5, so the two tiles sit on either
    // side of the limit.
    world.player.level = 4;
    world.paintTiles = {
        {.structureId = EntityId{1}, .coinPrice = 30, .requiredLevel = 5, .native = true},
        {.structureId = EntityId{2}, .coinPrice = 40, .requiredLevel = 4, .native = true},
    };
    world.paintSelection = EntityId::None;
    openMenu();
    EXPECT_FALSE(canTap("PlaceButton"));
    tap("TabPathNative");
    EXPECT_FALSE(canTap("Panel/paintTileItem1"));
    EXPECT_EQ(at("Panel/paintTileItem1/Cost/Text").getString("text"), "?");
    EXPECT_EQ(at("Panel/paintTileItem1/Stored").getString("text"), "");
    EXPECT_TRUE(shown("Panel/paintTileItem1/Locked"));
    EXPECT_EQ(at("Panel/paintTileItem1/Locked").getString("text"),
              replacePlaceholders(host().text.translate("NOTIFICATION_REQUIRES_LEVEL"), {{"XXX", 5}}));
    EXPECT_FALSE(shown("Panel/paintTileItem2/Locked"));

    tap("Panel/paintTileItem2");
    EXPECT_EQ(host().editing.paintSelection(), EntityId{2});
    EXPECT_TRUE(shown("Panel/paintTileItem2/Highlight"));
    EXPECT_FALSE(shown("Panel/paintTileItem1/Highlight"));
    EXPECT_TRUE(canTap("PlaceButton"));
}

// Layout data asks for the tab's tiles by name, and takes them through the callable that it passes.
TEST_F(PaintTest, TheFilteredTilesAreGivenByName)
{
    // Tile 8 is not native and tile 9 has no stock, so each is left out of one tab, while tile 7
    // belongs to both.
    world.paintTiles = {
        {.structureId = EntityId{7}, .storedAmount = 1, .coinPrice = 20, .native = true},
        {.structureId = EntityId{8}, .storedAmount = 3, .coinPrice = 10, .native = false},
        {.structureId = EntityId{9}, .coinPrice = 5, .native = true},
    };
    openMenu();
    const auto given = [&] {
        std::vector<std::int64_t> ids;
        const Handler receiver = [&](Arguments results) {
            for (const Argument& result : results)
                ids.push_back(result.asInteger());
            return Value();
        };
        // The receiver gets the tiles as the arguments of one call and writes to ids by reference,
        // so it has to be called before act returns; a later answer would miss the list handed
        // back.
        act([&] { at("paint_ui").run("getFilteredItems", receiver); });
        return ids;
    };
    EXPECT_THAT(given(), testing::IsEmpty()); // no tab yet
    tap("TabPathNative");
    EXPECT_THAT(given(), ElementsAre(9, 7));
    tap("TabPathStored");
    EXPECT_THAT(given(), ElementsAre(8, 7));
}

TEST_F(PaintTest, ApplyAsksToPayOnlyWhileSomethingIsOwed)
{
    struct Case {
        std::int64_t coins, diamonds;
        const char* overlay;
        const char* popup;
    };
    // A negative amount is a debt, and one in either currency is enough to ask for payment.
    for (const Case& row : {Case{-1, 0, "button_no_save", "popup_paint_apply_store_confirm"},
                            Case{0, -3, "button_no_save", "popup_paint_apply_store_confirm"},
                            Case{0, 0, "button_save", "popup_paint_apply_confirm"}}) {
        SCOPED_TRACE(row.popup);
        World fresh = wardrobeWorld();
        fresh.paintCoins = row.coins;
        fresh.paintDiamonds = row.diamonds;
        restart(fresh);
        openMenu();
        EXPECT_EQ(at("ApplyButton/Overlay").getString("spriteName"), row.overlay);
        tap("ApplyButton");
        EXPECT_EQ(topPopupName(), row.popup);
    }

    // The trace is cleared before the direct push, so the single entry shows that the posted
    // prompt adds no second popup over the one already open.
    clearTrace();
    act([&] { host().popups.push("popup_paint_cancel_confirm"); });
    post(msg::MsgPaintCancelPrompt{});
    EXPECT_THAT(trace("push popup_paint_cancel_confirm"), testing::SizeIs(1));
}

TEST_F(PaintTest, TheFiltersTabShowsTheCheckBoxesInPlaceOfTheTiles)
{
    openMenu();
    tap("TabPathFilters");
    EXPECT_TRUE(shown("ShowGridBox/Tick"));
    EXPECT_FALSE(shown("Panel/paintTileItem1"));
    EXPECT_FALSE(shown("Panel/PageLabel"));
    // A tap on a box takes its tick away, and the next one gives it back; the other boxes keep theirs.
    tap("ShowGridBox");
    EXPECT_FALSE(shown("ShowGridBox/Tick"));
    EXPECT_EQ(at("ShowGridBox").getInt("checked"), 0);
    EXPECT_TRUE(shown("ShowMonstersBox/Tick"));
    tap("ShowGridBox");
    EXPECT_TRUE(shown("ShowGridBox/Tick"));
    EXPECT_EQ(at("ShowGridBox").getInt("checked"), 1);
    tap("TabPathNative");
    EXPECT_FALSE(shown("ShowGridBox/Tick"));
}

TEST_F(PaintTest, ATabChosenWhileTheMarketSlidesOutLeavesItHidden)
{
    openMenu();
    // Read at rest, after the wait in openMenu, and used as the reference for both ends of the
    // slide.
    const double shownX = at("Panel").getFloat("xOffset");
    tap("Panel/ShowHide");
    // One frame leaves the panel on its way out when the tab is tapped; that tap must not turn it
    // back.
    frame();
    tap("TabPathNative");
    wait(0.5);
    EXPECT_DOUBLE_EQ(at("Panel").getFloat("xOffset"), shownX - 145 * world.metrics.menuScaleY);

    // Now that the panel rests out of sight, choosing a tab brings it in again.
    tap("TabPathStored");
    wait(0.5);
    EXPECT_DOUBLE_EQ(at("Panel").getFloat("xOffset"), shownX);
}

} // namespace
