/*
 * Opens the store on a category of the sample shelf and checks single item cells: what a tap does,
 * how locks and dimming show, and what happens when a timer ends. A test first edits the world or
 * its shelf and then calls openStore, because the cells are built from that data. After that it
 * taps, waits, or runs a cell's handler inside act, and reads the result from the elements and
 * from the trace of requests and notifications. Tests that loop call start in each round, and
 * those that alter the world also reset it with homeWorld first.
 */
#include "StoreTest.h"

namespace {

using StoreItemTest = StoreTest;

// The distance between the two variables decides, in either direction: 9 apart still counts as a
// tap, 10 apart is a drag. The last row shows that the distance matters and not the position, as
// 30 and 20 are also 10 apart.
TEST_F(StoreItemTest, ATapSelectsTheItemUnlessTheRowWasDragged)
{
    const struct {
        int touchStart;
        int realStart;
        bool selects;
    } cases[] = {{0, 9, true}, {9, 0, true}, {0, 10, false}, {30, 20, false}};
    for (const auto& row : cases) {
        start();
        openStore(StoreCategory::Monsters);
        // Written straight into the touch element after the store is open, so the distance the
        // cell sees is the row's own.
        act([&] { at("storeItem0/Touch").set({{"touchStart", row.touchStart}, {"realStart", row.realStart}}); });
        clearTrace();
        tap("storeItem0");
        EXPECT_EQ(traced({"request selectStoreItem storeItem0"}), row.selects)
            << row.touchStart << ' ' << row.realStart;
        // A tap that selects sets touchStart back to 0, while a refused one leaves it alone. The
        // rows 9/0 and 30/20 are the telling ones: the first goes from 9 to 0, the second stays at
        // 30.
        EXPECT_EQ(at("storeItem0/Touch").getInt("touchStart"), row.selects ? 0 : row.touchStart);
    }
}

// A category lock that comes from the island differs from a lock on the item: the cell is dimmed
// to half but keeps its touch, and the tap brings a notification in place of the selection
// request.
TEST_F(StoreItemTest, TheIslandsOfOneKindLockCategoriesYetTheCellsExplainThemselves)
{
    const struct {
        IslandId island;
        StoreCategory category;
        std::string notification; // empty where a tap selects
    } cases[] = {
        {goldIslandId, StoreCategory::Monsters, "GOLD_MONSTER_CATEGORY_LOCKED"},
        {tribalIslandId, StoreCategory::Decorations, "TRIBAL_DECORATION_CATEGORY_LOCKED"},
        {11, StoreCategory::Structures, "COMPOSER_STRUCTURE_CATEGORY_LOCKED"},
        {11, StoreCategory::Monsters, ""}, // a composer island sells monsters
        {1, StoreCategory::Decorations, ""},
    };
    for (const auto& row : cases) {
        // Without the reset, the islands owned in earlier rows would still be owned in this one.
        world = homeWorld();
        world.islands[row.island].owned = true;
        world.currentIsland = row.island;
        start();
        openStore(row.category);
        const bool locked = !row.notification.empty();
        EXPECT_DOUBLE_EQ(at("storeItem0/Sprite").getFloat("red"), locked ? 0.5 : 1) << row.island;
        // Expected of locked and open rows alike. If the dimming also switched the touch off, the
        // player would get no explanation.
        EXPECT_TRUE(canTap("storeItem0"));
        clearTrace();
        tap("storeItem0");
        if (locked)
            EXPECT_TRUE(traced({"notify " + row.notification}));
        else
            EXPECT_TRUE(traced({"request selectStoreItem storeItem0"}));
    }
}

TEST_F(StoreItemTest, ALevelLockedCellHidesItsTitleAndPriceAndTakesNoTap)
{
    std::vector<ShelfItem>& monsters = shelf(StoreCategory::Monsters);
    // No locked tail, so the lock on the first cell can only come from canBuyAnother below.
    world.store.locked[StoreCategory::Monsters] = 0;
    monsters[0].canBuyAnother = false; // locked in its own initialisation
    monsters[0].item.requiredLevel = 30;
    openStore(StoreCategory::Monsters);
    EXPECT_EQ(cell(0).getInt("isLocked"), 1);
    EXPECT_EQ(at("storeItem0/AnyCost/Text").getString("text"), "?");
    EXPECT_TRUE(shown("storeItem0/LevelReq"));
    const std::string requirement = at("storeItem0/LevelReq").getString("text");
    EXPECT_THAT(requirement, testing::HasSubstr("30"));
    // The level has to replace the placeholder in the translated text. Looking for 30 alone would
    // also pass if the number were merely added beside it.
    EXPECT_THAT(requirement, testing::Not(testing::HasSubstr("XXX")));
    EXPECT_FALSE(canTap("storeItem0"));
}

// The cell is locked like one that lacks the level, yet its tap still gets through: the boxMonster
// flag turns the dead cell into one that answers with a notification.
TEST_F(StoreItemTest, ABoxMonsterThatCannotBeBoughtAgainExplainsWhy)
{
    std::vector<ShelfItem>& monsters = shelf(StoreCategory::Monsters);
    monsters[1].canBuyAnother = false;
    monsters[1].item.boxMonster = true;
    openStore(StoreCategory::Monsters);
    EXPECT_EQ(cell(1).getInt("isLocked"), 1);
    tap("storeItem1");
    EXPECT_TRUE(traced({"notify NOTIFICATION_ALREADY_INACTIVE_BOX"}));
}

// Runs on an ordinary island and on the tribal one, where decorations are locked as a category.
// The run-out must be reported once in both, although only on the tribal island does the cell's
// touch survive the dimming.
TEST_F(StoreItemTest, ARunOutAvailabilityIsReportedOnceAndDisablesTheCell)
{
    for (const IslandId island : {IslandId{1}, tribalIslandId}) {
        world = homeWorld();
        world.islands[island].owned = true;
        world.currentIsland = island; // on the tribal island the dimmed cell keeps its touch
        start();
        openStore(StoreCategory::Decorations);
        EXPECT_EQ(at("storeItem1/TempAvailText/AvailableUntil").getString("text"), "AVAILABLE_UNTIL");
        EXPECT_TRUE(shown("storeItem1/TempAvailText/TimerText"));
        // The second decoration's availability has to end within this wait. Together with the
        // waits further down, the sample's end must lie roughly 86 to 91 seconds after the store
        // opens.
        wait(91);
        // Frames go on after the end, so a cell that did not remember its report would ask again
        // and the count would exceed one.
        EXPECT_EQ(trace("request storeItemExpired storeItem1").size(), 1u) << island;
        EXPECT_EQ(at("storeItem1/TempAvailText/AvailableUntil").getString("text"), "TIMED_EVENT_EXPIRED");
        EXPECT_FALSE(shown("storeItem1/TempAvailText/TimerText"));
        EXPECT_DOUBLE_EQ(at("storeItem1/Sprite").getFloat("red"), 0.5);
        if (island != tribalIslandId)
            continue;
        // The host sets the availability anew; its end is reported in its turn.
        act([&] { shelf(StoreCategory::Decorations)[1].endsAt[StoreTimer::Availability] += 10'000; });
        wait(5);
        EXPECT_EQ(trace("request storeItemExpired storeItem1").size(), 1u);
        wait(10);
        EXPECT_EQ(trace("request storeItemExpired storeItem1").size(), 2u);
    }
}

TEST_F(StoreItemTest, AnEndedUnavailabilityEnablesAnOpenCellButNotALockedOne)
{
    std::vector<ShelfItem>& structures = shelf(StoreCategory::Structures);
    // The locked last cell gets the same timer as the open ones, so any difference after the end
    // is due to its lock.
    for (ShelfItem& item : structures) {
        item.item.timedUnavailability = true;
        item.endsAt[StoreTimer::Unavailability] = world.startMilliseconds + 10'000;
    }
    openStore(StoreCategory::Structures); // its last cell is locked
    wait(0.1);
    EXPECT_FALSE(at("storeItem0/Touch").isEnabled());
    EXPECT_EQ(at("storeItem0/TempAvailText/AvailableUntil").getString("text"), "UNAVAILABLE_UNTIL");

    // With the 0.1 seconds above, 10.1 have passed, just beyond the end at 10.
    wait(10);
    EXPECT_TRUE(at("storeItem0/Touch").isEnabled());
    EXPECT_DOUBLE_EQ(at("storeItem0/Sprite").getFloat("red"), 1);
    EXPECT_FALSE(at("storeItem2/Touch").isEnabled());
    EXPECT_DOUBLE_EQ(at("storeItem2/Sprite").getFloat("red"), 0.5);
    // The locked cell reports its ended timer as well. Only the enabling is withheld from it.
    EXPECT_EQ(trace("request storeItemExpired storeItem2").size(), 1u);
}

// Also after the host has hidden and shown the cell: the sale alone keeps its countdown through that.
TEST_F(StoreItemTest, AnEndedSaleTakesItsTagAwayAndBringsThePriceBack)
{
    for (const bool hiddenAndShown : {false, true}) {
        world = homeWorld();
        // Taken after the world is reset, because the assignment replaces the shelf that this
        // reference points into.
        ShelfItem& item = shelf(StoreCategory::Monsters)[3];
        item.item.timedSale = true;
        item.endsAt[StoreTimer::Sale] = world.startMilliseconds + 5'000;
        start();
        openStore(StoreCategory::Monsters);
        // While the sale runs, the tag stands in for the price, so the price text must be hidden
        // until the tag goes.
        EXPECT_TRUE(find("storeItem3/saleTag"));
        EXPECT_FALSE(shown("storeItem3/AnyCost/Text"));
        EXPECT_EQ(at("storeItem3/TempAvailText/AvailableUntil").getString("text"), "ONSALE_UNTIL");
        if (hiddenAndShown) {
            act([&] {
                cell(3).run("hideItem");
                cell(3).run("showItem");
            });
            wait(0.5); // the cell fades in again
            EXPECT_TRUE(shown("storeItem3/TempAvailText/AvailableUntil"));
            EXPECT_TRUE(shown("storeItem3/TempAvailText/TimerText"));
        }

        // The sale lasts 5 seconds. The plain round is now at 5.5 and the hidden one at 6, as it
        // has already waited 0.5, so the end has passed in both.
        wait(5.5);
        EXPECT_FALSE(find("storeItem3/saleTag")) << hiddenAndShown;
        EXPECT_TRUE(shown("storeItem3/AnyCost/Text")) << hiddenAndShown;
        EXPECT_FALSE(shown("storeItem3/TempAvailText/TimerText")) << hiddenAndShown;
    }
}

// Showing a cell applies its locked look again. Done carelessly, that would add a second lock or
// darken the colours further with each round, so the cell is hidden and shown three times and then
// compared with its first state.
TEST_F(StoreItemTest, HidingAndShowingKeepsALockedCellsLookAndItsOneLock)
{
    world.monsterTypes[MonsterTypeId{3}].titansoul = true;
    world.monsterTypes[MonsterTypeId{3}].titansoulIsland = 1; // whose kind cannot be awoken
    ShelfItem& titansoul = shelf(StoreCategory::Monsters)[2];
    titansoul.canBuyAnother = false;
    titansoul.saleAmount = 10;
    titansoul.item.timedSale = true;
    titansoul.endsAt[StoreTimer::Sale] = world.startMilliseconds + 600'000;
    openStore(StoreCategory::Monsters);
    ASSERT_TRUE(find("storeItem2/ItemLock"));

    // The timer text is still undimmed at this point, as it is shown after the cell's own lock. It
    // must end at half this red; halving it in each of the three rounds would leave an eighth.
    const Color before = at("storeItem2/TempAvailText/TimerText").color();
    for (int round = 0; round < 3; ++round) {
        act([&] {
            cell(2).run("hideItem");
            cell(2).run("showItem");
        });
    }
    frame();
    int locks = 0;
    // Counted over the children, since a lookup by name yields one element and would not reveal a
    // duplicate.
    for (const Element& child : cell(2).children())
        locks += child.name() == "ItemLock";
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(at("storeItem2/LevelReq").getString("text"), "REQUIRES_COMPLETING_CONUNDRUM");
    EXPECT_DOUBLE_EQ(at("storeItem2/TempAvailText/TimerText").color().red, before.red * 0.5);
    EXPECT_DOUBLE_EQ(at("storeItem2/Sprite").getFloat("red"), 0.5);
    EXPECT_FALSE(at("storeItem2/Touch").isEnabled());

    // The cell's own touch is off, so the lock itself has to take the tap and explain what is
    // missing.
    tap("storeItem2/ItemLock");
    EXPECT_TRUE(traced({"notify NOTIFICATION_TITANSOUL_REQUIRES_CONUNDRUM"}));
}

// Both conditions are needed: the island must be owned and its kind must be among the awakenable
// ones. The two locked rows each miss exactly one of them.
TEST_F(StoreItemTest, ATitansoulIsLockedUnlessThePlayersIslandOfItsKindCanAwaken)
{
    const struct {
        bool owned;
        bool kindAwakens;
        bool locked;
    } cases[] = {{true, true, false}, {true, false, true}, {false, true, true}};
    for (const auto& row : cases) {
        world = homeWorld();
        world.monsterTypes[MonsterTypeId{3}].titansoul = true;
        world.monsterTypes[MonsterTypeId{3}].titansoulIsland = 2;
        world.islands[2].owned = row.owned;
        world.islands[2].kind = IslandKind::Mythical;
        if (row.kindAwakens)
            world.awakenableKinds = {IslandKind::Mythical};
        start();
        openStore(StoreCategory::Monsters);
        // Asking for the lock is not enough to get one. In the first row the handler runs too, but
        // the conditions hold and no ItemLock may appear.
        act([&] { cell(2).run("setLocked"); });
        EXPECT_EQ(static_cast<bool>(find("storeItem2/ItemLock")), row.locked) << row.owned << row.kindAwakens;
        EXPECT_EQ(at("storeItem2/LevelReq").getString("text") == "REQUIRES_COMPLETING_CONUNDRUM", row.locked);
    }
}

// The awakener belongs to calendar 3 while the player's daily login is at calendar 2, so the
// notification names calendar 2 as the one to finish.
TEST_F(StoreItemTest, AnAwakenerOfALaterCalendarNamesThePreviousOne)
{
    world.entities[EntityId{504}] = {.id = EntityId{504}, .kind = EntityKind::Awakener, .calendar = 3};
    world.calendars[2] = {.id = 2, .nameKey = "CALENDAR_TWO"};
    world.dailyLogin.calendarId = 2;
    // The sample shelf has three structures, so the new one becomes storeItem3, and a locked tail
    // of one covers just that cell.
    shelf(StoreCategory::Structures)
        .push_back({.item = {.itemId = 504, .entity = EntityId{504}, .title = "STRUCTURE_AWAKENER"}});
    world.store.locked[StoreCategory::Structures] = 1;
    // Gives the notification a slot for the name. The calendar's name key is put in for ${ISLAND},
    // which makes the chosen calendar visible in the trace.
    addLayouts(R"(<Translation key="NOTIFICATION_REQUIRES_PREVIOUS_CONUNDRUM" text="Finish ${ISLAND} first"/>)");
    openStore(StoreCategory::Structures);

    EXPECT_EQ(at("storeItem3/TitleFrame/Text").getString("text"), "?");
    tap("storeItem3/ItemLock");
    EXPECT_TRUE(traced({"notify Finish CALENDAR_TWO first"}));
}

// A premium item for a player who is not premium is dimmed under the premium lock and takes no tap; a premium player's
// is plain. Neither shows the NEW label.
TEST_F(StoreItemTest, APremiumItemIsLockedForThePlayerWhoIsNotPremium)
{
    for (const bool premiumPlayer : {false, true}) {
        SCOPED_TRACE(premiumPlayer);
        world = homeWorld();
        world.player.premium = premiumPlayer;
        ShelfItem& item = shelf(StoreCategory::Decorations)[0];
        item.item.premium = true;
        // Set on purpose: the label's absence then comes from the item being premium and not from
        // the item being old.
        item.item.isNew = true;
        start();
        openStore(StoreCategory::Decorations);
        const Element lock = find("storeItem0/PremiumLock");
        ASSERT_EQ(static_cast<bool>(lock), !premiumPlayer);
        EXPECT_FALSE(shown("storeItem0/NewLabel/Sprite"));
        EXPECT_EQ(canTap("storeItem0"), premiumPlayer);
        EXPECT_DOUBLE_EQ(at("storeItem0/Sprite").getFloat("red"), premiumPlayer ? 1 : 0.5);
        if (!lock)
            continue;
        EXPECT_DOUBLE_EQ(lock.priority(), -3);
        const Point centre = cell(0).rect().center();
        EXPECT_NEAR(lock.rect().center().x - centre.x, 0, 1e-9);
        EXPECT_NEAR(lock.rect().center().y - centre.y, 15 * world.metrics.menuScaleX, 1e-9);
        // The premium lock is kept apart from the ordinary one. Code that asks isLocked gets 0 for
        // this cell even though it is dimmed and takes no tap.
        EXPECT_EQ(cell(0).getInt("isLocked"), 0);
    }
}

// The host sets a cell's timers anew: a running sale or availability gets its time string, an availability that has
// run out is reported whatever the touch and disables the cell, and otherwise the sale is over, except for the tag of
// a costume that can be bought outright. A timed unavailability counts for nothing here.
TEST_F(StoreItemTest, RevertingTheTimersFollowsTheStoresRemainingTimes)
{
    std::vector<ShelfItem>& shelved = shelf(StoreCategory::Decorations);
    const std::int64_t later = world.startMilliseconds + 600'000;
    // Clears whatever timers the sample brings, so that the first four cells have exactly one each
    // and a result can be put down to that timer.
    for (ShelfItem& item : shelved) {
        item.item.timedSale = false;
        item.item.timedAvailability = false;
        item.saleAmount = 0;
        item.endsAt.clear();
    }
    shelved[0].item.timedSale = true; // a running sale
    shelved[0].saleAmount = 10;
    shelved[0].endsAt[StoreTimer::Sale] = later;
    shelved[1].item.timedAvailability = true; // about to run out
    shelved[1].endsAt[StoreTimer::Availability] = later;
    shelved[2].item.timedSale = true; // about to end
    shelved[2].saleAmount = 10;
    shelved[2].endsAt[StoreTimer::Sale] = later;
    shelved[3].item.timedUnavailability = true; // running, yet not counted
    shelved[3].endsAt[StoreTimer::Unavailability] = later;
    openStore(StoreCategory::Decorations);
    ASSERT_TRUE(find("storeItem2/saleTag"));
    ASSERT_TRUE(shown("storeItem3/TempAvailText/TimerText"));

    clearTrace();
    // The timers end in the same act that runs the handlers. The store was opened while all four
    // were running, so it is revertTimeAvail that finds the second and third ended.
    act([&] {
        shelved[1].endsAt[StoreTimer::Availability] = world.startMilliseconds;
        shelved[2].endsAt[StoreTimer::Sale] = world.startMilliseconds;
        for (int index = 0; index < 4; ++index)
            cell(index).run("revertTimeAvail", 0);
        // Its touch off now, the run-out cell is reported again.
        cell(1).run("revertTimeAvail", 0);
    });
    // Compared with the host's own remaining time at this moment, so the check does not depend on
    // how long the steps before it took.
    EXPECT_EQ(at("storeItem0/TempAvailText/TimerText").getString("text"),
              host().text.timeLeft(host().store.secondsLeft(0, StoreTimer::Sale)));
    EXPECT_TRUE(shown("storeItem0/TempAvailText/TimerText"));
    EXPECT_TRUE(find("storeItem0/saleTag"));

    // One report comes from the loop and one from the extra call. Unlike the countdown, which
    // reports an end once, this handler does so on each call.
    EXPECT_EQ(trace("request storeItemExpired storeItem1").size(), 2u);
    EXPECT_EQ(at("storeItem1/TempAvailText/AvailableUntil").getString("text"), "TIMED_EVENT_EXPIRED");
    EXPECT_FALSE(shown("storeItem1/TempAvailText/TimerText"));
    EXPECT_FALSE(at("storeItem1/Touch").isEnabled());

    EXPECT_FALSE(find("storeItem2/saleTag"));
    EXPECT_TRUE(shown("storeItem2/AnyCost/Text"));
    EXPECT_FALSE(shown("storeItem2/TempAvailText/TimerText"));
    EXPECT_FALSE(shown("storeItem3/TempAvailText/AvailableUntil"));
    EXPECT_FALSE(shown("storeItem3/TempAvailText/TimerText"));

    // A costume's own tag is no sale's.
    world.costumes[CostumeId{1}].unlocked = true;
    openStore(StoreCategory::Costumes);
    ASSERT_TRUE(find("storeItem0/saleTag"));
    act([&] { cell(0).run("revertTimeAvail", 0); });
    EXPECT_TRUE(find("storeItem0/saleTag"));
    EXPECT_FALSE(shown("storeItem0/AnyCost/Text"));
}

// The host's plain lock comes and goes on the cell's name; removing takes whichever lock the cell has.
TEST_F(StoreItemTest, TheHostAddsAndRemovesTheItemLock)
{
    openStore(StoreCategory::Decorations);
    act([&] { cell(0).run("addLock"); });
    const Element lock = at("storeItem0/ItemLock");
    EXPECT_EQ(lock["Sprite"].getString("spriteName"), "lock");
    EXPECT_EQ(lock.getString("layer"), "HUD");
    EXPECT_DOUBLE_EQ(lock.priority(), -3);
    EXPECT_NEAR(lock.rect().center().y - cell(0).rect().center().y, 15 * world.metrics.menuScaleX, 1e-9);
    act([&] { cell(0).run("removeLock"); });
    EXPECT_FALSE(find("storeItem0/ItemLock"));
    act([&] { cell(0).run("removeLock"); }); // with none, nothing

    // The second half uses a lock that the cell made for itself, for a titansoul whose island
    // cannot be awoken. It has the same name as the host's, and the same handler removes it.
    world.monsterTypes[MonsterTypeId{3}].titansoul = true;
    world.monsterTypes[MonsterTypeId{3}].titansoulIsland = 1;
    shelf(StoreCategory::Monsters)[2].canBuyAnother = false;
    openStore(StoreCategory::Monsters);
    ASSERT_TRUE(find("storeItem2/ItemLock"));
    act([&] { cell(2).run("removeLock"); });
    EXPECT_FALSE(find("storeItem2/ItemLock"));
}

// A locked cell whose time left is showing drops its sale tag and does not fill its price again. The locked tail is
// locked again after its timers show, so it drops the tag as it is built; a cell locked in its own initialisation
// shows its timers after that lock, and drops the tag at its first show.
TEST_F(StoreItemTest, ALockedCellOnATimedSaleDropsItsTagOnceItsTimeLeftShows)
{
    std::vector<ShelfItem>& shelved = shelf(StoreCategory::Decorations);
    // The two ways to be locked: index 0 through canBuyAnother, index 5 as the last of six
    // decorations with a locked tail of one.
    for (const int index : {0, 5}) {
        shelved[index].saleAmount = 10;
        shelved[index].item.timedSale = true;
        // Leaves the sale as the only timer, so the time left that is shown is the sale's.
        shelved[index].item.timedAvailability = false;
        shelved[index].endsAt[StoreTimer::Sale] = world.startMilliseconds + 600'000;
    }
    shelved[0].canBuyAnother = false;
    world.store.locked[StoreCategory::Decorations] = 1; // the sixth
    openStore(StoreCategory::Decorations);
    EXPECT_TRUE(find("storeItem0/saleTag"));
    EXPECT_TRUE(shown("storeItem0/TempAvailText/TimerText"));
    EXPECT_FALSE(find("storeItem5/saleTag"));

    act([&] {
        cell(0).run("hideItem");
        cell(0).run("showItem");
    });
    EXPECT_FALSE(find("storeItem0/saleTag"));
    for (const char* part :
         {"storeItem0/AnyCost/Text", "storeItem5/AnyCost/Text", "storeItem0/TempAvailText/TimerText"})
        EXPECT_FALSE(at(part).isVisible()) << part;
}

// An item cell that the host makes in the currency category keeps its sale tag on the store's current amount; set anew,
// its timers show the time left of a running sale, the label of an availability that has run out, and take the tag of
// an ended sale away without bringing the price back.
TEST_F(StoreItemTest, RevertingTheTimersOfAnItemCellInTheCurrencyCategory)
{
    std::vector<ShelfItem>& packs = shelf(StoreCategory::Currency);
    const std::int64_t later = world.startMilliseconds + 600'000;
    // Replaces the sample's packs. The ID given to a cell below is the index of its pack here.
    packs.assign(3, ShelfItem{.item = {.title = "PACK", .purchaseType = Currency::Diamonds}});
    packs[0].saleAmount = 1500;
    packs[0].saleDescription = "50";
    packs[0].item.timedSale = true;
    packs[0].endsAt[StoreTimer::Sale] = later;
    packs[1].item.timedAvailability = true;
    packs[1].endsAt[StoreTimer::Availability] = later;
    packs[2].saleAmount = 10;
    packs[2].saleDescription = "OFF";
    packs[2].item.timedSale = true;
    packs[2].endsAt[StoreTimer::Sale] = later;
    world.store.locked[StoreCategory::Currency] = 0;
    openStore(StoreCategory::Currency);
    act([&] {
        // The row's own cells have to go first, as the new ones are placed in the same row.
        clearRow();
        // The cell is told a sale amount of 10 while its pack says 1500. The tag must show 1500,
        // which proves that the amount is read from the store and not from the cell's variable.
        makeItemCell("packOnSale", 0,
                     {{"ID", 0},
                      {"Cost", "5"},
                      {"Type", "diamond"},
                      {"SaleAmount", 10},
                      {"SaleDesc", "50"},
                      {"TimedSaleOn", 1}});
        makeItemCell("packUntil", 120, {{"ID", 1}, {"Cost", "5"}, {"Type", "diamond"}, {"TimedAvailabilityOn", 1}});
        makeItemCell("currencyExchange", 240,
                     {{"ID", 2},
                      {"Cost", "5"},
                      {"Type", "diamond"},
                      {"SaleAmount", 10},
                      {"SaleDesc", "OFF"},
                      {"TimedSaleOn", 1}});
    });
    frame();
    EXPECT_EQ(at("packOnSale/saleTag/SaleAmount/Text").getString("text"), host().text.withSeparators(1500));
    EXPECT_EQ(at("packOnSale/saleTag/Text").getString("text"), "+50%");
    ASSERT_TRUE(find("currencyExchange/saleTag"));

    clearTrace();
    act([&] {
        // Hides the sale first, so that the tag's texts can only be visible afterwards because
        // revertTimeAvail has shown them again.
        at("packOnSale").run("hideSale");
        packs[1].endsAt[StoreTimer::Availability] = world.startMilliseconds;
        packs[2].endsAt[StoreTimer::Sale] = world.startMilliseconds;
        for (const char* name : {"packOnSale", "packUntil", "currencyExchange"})
            at(name).run("revertTimeAvail", 0);
    });
    EXPECT_TRUE(shown("packOnSale/TempAvailText/TimerText"));
    EXPECT_EQ(at("packOnSale/TempAvailText/TimerText").getString("text"),
              host().text.timeLeft(host().store.secondsLeft(0, StoreTimer::Sale)));
    EXPECT_TRUE(shown("packOnSale/saleTag/SaleAmount/Text"));
    EXPECT_TRUE(shown("packOnSale/saleTag/Text"));

    EXPECT_TRUE(traced({"request storeItemExpired packUntil"}));
    EXPECT_TRUE(shown("packUntil/TempAvailText/AvailableUntil"));
    EXPECT_EQ(at("packUntil/TempAvailText/AvailableUntil").getString("text"), "TIMED_EVENT_EXPIRED");
    EXPECT_FALSE(shown("packUntil/TempAvailText/TimerText"));
    EXPECT_FALSE(at("packUntil/Touch").isEnabled());

    // Here the price stays hidden after the sale has ended, whereas the same handler brings it
    // back for a decoration.
    EXPECT_FALSE(find("currencyExchange/saleTag"));
    EXPECT_FALSE(shown("currencyExchange/AnyCost/Text"));
    EXPECT_FALSE(shown("currencyExchange/TempAvailText/TimerText"));
}

} // namespace
