/*
 * Drives the costume menu of one monster and the popup that celebrates costumes unlocked by
 * teleport. A test first edits the sample world, then opens the menu through the monster's bar,
 * picks a row and reads the prices and buttons in the panel. Purchases are checked in the trace,
 * as a confirmation, a request or a notification. Table tests restart with a fresh world for each
 * row, so no row sees the edits of another. Sales and availabilities run out while the menu is
 * open, which the tests bring about by waiting.
 */
#include "support/ScreenTest.h"

namespace {

constexpr CostumeId plain{2}; // the shelf's costume of the mossback's species

// The mossback's costume menu, opened from its bar on the wardrobe world.
class CostumesPopupTest : public ScreenTest {
protected:
    CostumesPopupTest() { world = wardrobeWorld(); }

    // Looked up by the object's name in the current world, for use as a key in the sales,
    // availabilities and purchases.
    UserMonsterId mossback() { return world.object("mossback").monster; }
    Costume& costume(CostumeId id = plain) { return world.costumes.at(id); }
    void openMenu()
    {
        start();
        select("mossback");
        tap("btn_costume");
        ASSERT_EQ(topPopupName(), "costumes_popup");
    }
    // The first row is the shelf's costume.
    void openOn(int row = 0)
    {
        openMenu();
        tap("CostumeList/entry" + std::to_string(row));
    }
    std::string price() { return at("Panel/BuyPrice/Text").getString("text"); }
    // The price beside the struck-out one. It is hidden when nothing is struck out, so tests
    // compare it only when struckOut() holds.
    std::string secondPrice() { return at("Panel/BuyPrice/BuyNowPrice/Text").getString("text"); }
    bool struckOut() { return shown("Panel/BuyPrice/Strikeout/Sprite"); }
};

// Off the battle island the multiplier of 1.5 raises the price unless the costume ignores locks or is purchase-locked;
// an unlocked costume shows the host's price beside its raised one.
TEST_F(CostumesPopupTest, PricesFollowTheMultiplierAndTheUnlockState)
{
    // "change" carries only the fields that the test copies one by one; its other fields are
    // ignored.
    struct Case {
        const char* name;
        Costume change;
        const char* price;
        bool struckOut;
        const char* second;
        const char* icon;
    };
    // The multiplier turns 20 diamonds into 30, and 50,000 coins into 75,000. A battle move priced
    // in medals is sold for diamonds, 10 * 1.5 = 15, where the same 100 medals without that action
    // are charged in coins.
    const Case cases[] = {
        {"unlocked", {.diamondCost = 20, .unlocked = true}, "30", true, "20", "diamond"},
        {"locked", {.diamondCost = 20}, "30", false, "", "diamond"},
        {"ignores locks", {.diamondCost = 20, .ignoreLocks = 1}, "20", false, "", "diamond"},
        {"purchase-locked, unlocked",
         {.diamondCost = 20, .purchaseLocked = true, .unlocked = true},
         "20",
         false,
         "",
         "diamond"},
        // 100 medals are 10 diamonds, or 50,000 coins.
        {"battle move", {.medalCost = 100, .action = 2}, "15", false, "", "diamond"},
        {"coins, unlocked", {.medalCost = 100, .unlocked = true}, "75000", true, "50000", "coin"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        restart(wardrobeWorld(), nullptr);
        // Fetched after the restart, which is given a new world for every row.
        Costume& edited = costume();
        // Sets every field but these three back to its default, so nothing from the sample costume
        // affects the price. The right side is built in full before it is assigned, which is why
        // it may read the costume it replaces.
        edited = {.id = plain, .monsterType = edited.monsterType, .nameKey = edited.nameKey};
        edited.diamondCost = row.change.diamondCost;
        edited.medalCost = row.change.medalCost;
        edited.action = row.change.action;
        edited.ignoreLocks = row.change.ignoreLocks;
        edited.purchaseLocked = row.change.purchaseLocked;
        edited.unlocked = row.change.unlocked;
        openOn();
        EXPECT_EQ(price(), row.price);
        EXPECT_EQ(struckOut(), row.struckOut);
        EXPECT_EQ(shown("Panel/BuyPrice/BuyNowPrice/Text"), row.struckOut);
        if (row.struckOut) {
            EXPECT_EQ(secondPrice(), row.second);
        }
        EXPECT_EQ(at("Panel/BuyPrice/CurrencySprite").getString("spriteName"), row.icon);
    }
}

// At 4 medals a diamond or a quarter coin a medal, 10 medals are worth 2.5: the multiplier of 2 takes the fraction
// along, and a price without the multiplier drops it.
TEST_F(CostumesPopupTest, AFractionalRateIsRoundedDownOnlyAsThePriceIsMade)
{
    // Both currencies come to 2.5: 10 / 4 diamonds and 10 * 0.25 coins. Doubled before rounding
    // that makes 5; rounding first would make 2 * 2 = 4. The second price, without the multiplier,
    // is 2.
    const struct {
        int action;
        bool unlocked;
        const char *price, *second;
    } cases[] = {{2, true, "5", "2"}, {0, false, "5", ""}};
    for (const auto& row : cases) {
        // The distance from the start of the array is the row's index, which works because the
        // loop variable is a reference and not a copy.
        SCOPED_TRACE(&row - cases);
        restart(wardrobeWorld(), nullptr);
        world.costumeRates = {.buyNowMultiplier = 2, .medalsPerDiamond = 4, .coinsPerMedal = 0.25};
        Costume& edited = costume();
        edited = {.id = plain, .monsterType = edited.monsterType, .nameKey = edited.nameKey};
        edited.medalCost = 10;
        edited.action = row.action;
        edited.unlocked = row.unlocked;
        openOn();
        EXPECT_EQ(price(), row.price);
        EXPECT_EQ(struckOut(), row.unlocked);
        if (row.unlocked) {
            EXPECT_EQ(secondPrice(), row.second);
        }
    }
}

// The sample costume is already unlocked, so the price to pay is the plain 20, not the raised 30
// that stands struck out beside it.
TEST_F(CostumesPopupTest, TheConfirmationQuotesThePriceToPayAndOnlyAYesBuys)
{
    openOn();
    clearTrace();
    tap("Panel/BuyButton");
    EXPECT_TRUE(traced({"confirm BUY_MONSTER_COSTUME Buy COSTUME_2 for 20 diamonds?"}));
    // A refusal must send nothing; the button then asks afresh, and the second question is
    // answered with yes.
    answer(false);
    EXPECT_THAT(trace("request buyCostume"), IsEmpty());

    tap("Panel/BuyButton");
    answer(true);
    EXPECT_TRUE(traced({"request buyCostume 2 1001", "analytics costume_purchase"}));
    // Once the costume is bought, the panel offers to equip it.
    EXPECT_TRUE(shown("Panel/EquipButton"));
}

TEST_F(CostumesPopupTest, CoinsAndCreditsAreBoughtOnTheTap)
{
    // Credits take the place of the price: the label counts them, nothing is struck out, and the
    // request goes out without a question.
    world.store.costumeCredits[plain] = 2;
    openOn();
    EXPECT_EQ(price(), "FREE x2");
    EXPECT_FALSE(struckOut());
    clearTrace();
    tap("Panel/BuyButton");
    EXPECT_THAT(trace("confirm"), IsEmpty());
    EXPECT_TRUE(traced({"request buyCostume 2 1001"}));
}

// A sale counts only while its timer for the monster has time left.
TEST_F(CostumesPopupTest, ASaleWhoseTimeIsUpIsNoSale)
{
    // Locking the costume makes the multiplier apply to the sale as well: 12 * 1.5 = 18 during the
    // sale, 20 * 1.5 = 30 after it.
    costume().unlocked = false;
    world.costumeSales[plain] = {.diamondPrice = 12, .medalPrice = costume().medalCost};
    // The timer is kept for a costume and a monster together, so it needs both in its key.
    world.costumeSaleSeconds[{plain, mossback()}] = 2;
    openOn();
    EXPECT_TRUE(struckOut());
    EXPECT_EQ(at("Panel/BuyPrice/SaleTag/Sprite").getString("spriteName"), "sale_tag_updated_taller");
    EXPECT_EQ(secondPrice(), "18"); // the sale price, raised for a costume not yet unlocked

    // Outlasts the 2 seconds of the sale with the menu open. The row and the panel must both drop
    // the sale without being picked again, and the purchase must quote the full price.
    wait(2.5);
    EXPECT_FALSE(shown("CostumeList/entry0/SaleTag/Sprite"));
    EXPECT_FALSE(struckOut());
    clearTrace();
    tap("Panel/BuyButton");
    EXPECT_TRUE(traced({"confirm BUY_MONSTER_COSTUME Buy COSTUME_2 for 30 diamonds?"}));
}

TEST_F(CostumesPopupTest, AnExpiredCostumeCannotBeBoughtAndSaysHowItUnlocks)
{
    // Costume 21 is the list's second row. It is still available when picked and runs out while it
    // is selected.
    world.costumeAvailabilitySeconds[{CostumeId{21}, mossback()}] = 2;
    openOn(1);
    EXPECT_EQ(at("CostumeList/entry1").getInt("timedAvail"), 1);
    wait(2.5);
    EXPECT_EQ(at("CostumeList/entry1/AvailabilityDuration/Text").getString("text"), "TIMED_EVENT_EXPIRED");
    EXPECT_FALSE(shown("CostumeList/entry1/Hourglass/Sprite"));
    EXPECT_EQ(at("Panel/BuyButton").getInt("enabled"), 0);
    clearTrace();
    // The disabled button still answers a tap, but with a notification in place of a request.
    tap("Panel/BuyButton");
    EXPECT_TRUE(traced({"notify NOTIFICATION_COSTUME_UNLOCKED_IN_EVENT_304"}));
    EXPECT_THAT(trace("request buyCostume"), IsEmpty());
}

// A locked costume on this island has no price to pay; the tap on the buy button explains how to
// get it. The rows cover the ways to unlock it, ending with the text used when none of them
// applies.
TEST_F(CostumesPopupTest, OnTheBattleIslandALockedCostumeExplainsItsUnlock)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything and work
        // only on the world they are given.
        void (*change)(World&);
        const char* notification;
    };
    const Case cases[] = {
        // The versus flag tells a versus season, not its tiers.
        {"campaign, then versus",
         [](World& w) {
             // Both campaigns reward the costume, and in this row and the next it is the later one
             // in the list that decides the text.
             w.campaigns = {{.id = 1, .rewardCostume = plain}, {.id = 2, .rewardCostume = plain, .versus = true}};
         },
         "NOTIFICATION_COSTUME_UNLOCKED_IN_AVAILABLE_PVP_304"},
        {"versus, then campaign",
         [](World& w) {
             // Only the ordinary campaign has tiers here, and the text is still the one for an
             // event: tiers do not make a campaign a versus season.
             w.campaigns = {{.id = 2, .rewardCostume = plain, .versus = true},
                            {.id = 1, .rewardCostume = plain, .tiers = {{}}}};
         },
         "NOTIFICATION_COSTUME_UNLOCKED_IN_AVAILABLE_EVENT_304"},
        {"teleport", [](World& w) { w.costumes.at(plain).unlockByTeleport = 1; },
         "NOTIFICATION_COSTUME_UNLOCKED_BY_TELEPORT_TO_BATTLE"},
        {"level", [](World& w) { w.costumes.at(plain).unlockLevel = 9; }, "NOTIFICATION_COSTUME_UNLOCKED_BY_LEVEL_304"},
        {"otherwise", [](World&) {}, "NOTIFICATION_COSTUME_UNLOCKED_IN_EVENT_304"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        World fresh = wardrobeWorld();
        fresh.island().kind = IslandKind::Battle;
        // The sample costume starts out unlocked, which would give it a price instead of the lock.
        fresh.costumes.at(plain).unlocked = false;
        restart(fresh, row.change);
        openOn();
        EXPECT_EQ(price(), "LOCKED");
        EXPECT_EQ(at("Panel/BuyPrice/CurrencySprite").getString("spriteName"), "button_lock");
        EXPECT_EQ(at("CostumeList/entry0").getInt("locked"), 1);
        clearTrace();
        tap("Panel/BuyButton");
        EXPECT_TRUE(traced({std::string("notify ") + row.notification}));
    }
}

TEST_F(CostumesPopupTest, OnTheBattleIslandAnUnlockedDiamondCostumeIsBoughtOnTheTap)
{
    // The multiplier does not apply on this island, so the unlocked costume costs its plain 20,
    // with nothing struck out and no question before the request.
    world.island().kind = IslandKind::Battle;
    openOn();
    EXPECT_EQ(price(), "20");
    EXPECT_FALSE(struckOut());
    EXPECT_EQ(at("CostumeList/entry1").getInt("locked"), 1);
    clearTrace();
    tap("Panel/BuyButton");
    EXPECT_THAT(trace("confirm"), IsEmpty());
    EXPECT_TRUE(traced({"request buyCostume 2 1001"}));
}

TEST_F(CostumesPopupTest, TheEquippedCostumeOpensSelectedAndEquipSwapsTheTicks)
{
    // The worn costume has to be recorded as bought too. The shelf's costume is also marked as
    // bought, so that picking it offers to equip and not to buy.
    world.monsters.at(mossback()).costume = CostumeId{22};
    world.costumesBought.insert({CostumeId{22}, mossback()});
    world.costumesBought.insert({plain, mossback()});
    openMenu();
    EXPECT_EQ(at("CostumeList").getString("EquippedEntry"), "entry2");
    // The row of the worn costume is selected from the start; its equip button shows but is
    // disabled, as there is nothing to change.
    EXPECT_EQ(at("Panel/EquipButton").getInt("enabled"), 0);
    EXPECT_FALSE(shown("Panel/BuyButton"));

    tap("CostumeList/entry0");
    EXPECT_EQ(at("Panel/EquipButton").getInt("enabled"), 1);
    clearTrace();
    tap("CostumeList/entry0"); // the selected one again: nothing happens
    EXPECT_THAT(trace("request applyCostume"), IsEmpty());
    tap("Panel/EquipButton");
    // The old row has to lose its mark as the new one gains it, and the list's record of the
    // equipped row must move along.
    EXPECT_EQ(at("CostumeList/entry0").getInt("equipped"), 1);
    EXPECT_EQ(at("CostumeList/entry2").getInt("equipped"), 0);
    EXPECT_EQ(at("CostumeList").getString("EquippedEntry"), "entry0");
}

// Without a record of the selected costume, nothing is offered.
TEST_F(CostumesPopupTest, WithNothingSelectedNeitherButtonNorPriceShows)
{
    // The menu is opened without tapping a row, and the sample monster wears no costume that could
    // be selected for it.
    openMenu();
    EXPECT_FALSE(shown("Panel/EquipButton"));
    EXPECT_FALSE(shown("Panel/BuyButton"));
    EXPECT_FALSE(shown("Panel/BuyPrice/Text"));
}

TEST_F(CostumesPopupTest, TheTeleportCelebrationTakesOneRecordAndLeavesAfterItsSlide)
{
    start();
    open("costume_teleport_unlock");
    // The record is used up as the popup opens, so the same unlock is not celebrated twice.
    EXPECT_TRUE(world.teleportUnlocks.empty());
    EXPECT_EQ(at("Rewards/entry0").getInt("CostumeId"), 21);
    EXPECT_EQ(at("Rewards/entry1").getString("ItemTitle2"), "COSTUME_2");
    EXPECT_EQ(at("Title/Text").getString("text"), "Costumes unlocked!");
    wait(1);
    // Read after a second, when the slide has brought the background to its resting place.
    EXPECT_DOUBLE_EQ(at("Bg").getFloat("yOffset"), -16 * world.metrics.menuScaleY);
    EXPECT_TRUE(traced({"log create costume reward: 21", "sound audio/sfx/menu_slide.wav"}));
    close();
    wait(1);
    EXPECT_NE(topPopupName(), "costume_teleport_unlock");
}

// The list clips its entries each frame: an entry beyond the list's box is not drawn.
TEST_F(CostumesPopupTest, TheTeleportCelebrationClipsItsEntriesToTheList)
{
    start();
    open("costume_teleport_unlock");
    wait(1);
    EXPECT_TRUE(shown("Rewards/entry1/Anim/Animation"));
    const Element rewards = at("Rewards");
    // Leaves room for the first entry and 20 more, so the second falls outside the box; the height
    // stays as it was.
    act([&] { rewards.setSize({at("Rewards/entry0").width() + 20, rewards.height()}); });
    // The new size shows in the entries only after a frame has clipped them again.
    wait(0.1);
    EXPECT_TRUE(shown("Rewards/entry0/Anim/Animation"));
    EXPECT_FALSE(shown("Rewards/entry1/Anim/Animation"));
}

} // namespace
