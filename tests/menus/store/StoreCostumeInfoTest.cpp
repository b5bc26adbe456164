/*
 * Opens the store on one costume, taps it, and checks both what the pane draws and which requests,
 * notices and log lines reach the host. Each test arranges `world` first, then calls show(),
 * because the pane takes its prices and its list of monsters from that state. The purchase follows
 * one of two paths: with an eligible monster the costume is bought for it, and without one the
 * monster and the costume are bought together. Purchases that fail must leave a notice or log line
 * but no buy request, so refusals are checked from both sides.
 */
#include "StoreTest.h"

#include "menus/host/Islands.h"
#include "menus/script/Registry.h"

namespace {

// The costume pane in the store's info pane, beside the pane's buy button and prices: a costume item of the store is
// tapped, and the host runs the pane's costume view.
class StoreCostumeInfoTest : public StoreTest {
protected:
    // The price tests derive from these two: costume 9 costs 20 diamonds before the multiplier and
    // can be worn by species 6, whose entity is 106.
    static constexpr CostumeId tested{9};
    static constexpr MonsterTypeId species{6};

    void SetUp() override
    {
        world.costumes[tested] = {.id = tested, .monsterType = species, .nameKey = "COSTUME_9", .diamondCost = 20};
        // The monster's own price in coins, shown as the additional price when no monster can wear
        // the costume.
        world.entities[EntityId{106}].secondaryCost = 1'000;
    }
    // The store is opened only on the first call; later calls tap the same item again. A test that
    // changes the world halfway must therefore call show() again before it reads the pane's texts.
    void show(CostumeId costume = tested)
    {
        shelf(StoreCategory::Costumes) = {ShelfItem{.item = {.itemId = raw(costume), .title = "COSTUME"}}};
        if (!find("InfoPane"))
            openStore(StoreCategory::Costumes);
        tap("storeItem0");
    }
    Element pane() { return at("InfoPane/CostumeInfo"); }
    UserMonster& own(const std::string& label) { return world.addMonster(label, species, "MONSTER"); }
    void buy() { tap("InfoPane/BuyButton"); }
};

TEST_F(StoreCostumeInfoTest, TheMonstersThatCanStillWearItAreListedAndTheFirstIsPreselected)
{
    // Two monsters of the right species must be left out, for different reasons: this one because
    // its box is inactive, the next because it already has the costume. Four are owned, so exactly
    // entry0 and entry1 may exist.
    own("asleep").box.state = BoxState::Inactive;
    const UserMonsterId dressed = own("dressed").id;
    world.costumesBought.insert({tested, dressed});
    const UserMonsterId first = own("first").id;
    own("second");
    show();

    EXPECT_EQ(at("InfoPane/CostumeInfo/CostumeInfoList/entry0").getInt64("MonsterID"), raw(first));
    EXPECT_EQ(at("InfoPane/CostumeInfo/CostumeInfoList/entry0").getInt("selected"), 1);
    EXPECT_EQ(at("InfoPane/CostumeInfo/CostumeInfoList/entry1").getInt("selected"), 0);
    EXPECT_FALSE(find("InfoPane/CostumeInfo/CostumeInfoList/entry2"));
    EXPECT_FALSE(shown("InfoPane/CostumeInfo/PurchaseSporeAndCostume/BreedingAnim"));
    EXPECT_FALSE(shown("InfoPane/BuyPrice/ContextSprite"));
    EXPECT_FALSE(shown("InfoPane/AdditionalBuyPrice/Text"));
    // The locked costume's price: 20 diamonds with the multiplier of 1.5.
    EXPECT_EQ(at("InfoPane/BuyPrice/Text").getString("text"), "30");

    // The second entry, scrolled into view, takes the selection on a tap, and the purchase follows it.
    drag("InfoPane/CostumeInfo/CostumeInfoScrollMarker", {0, 400});
    wait(0.5);
    tap("InfoPane/CostumeInfo/CostumeInfoList/entry1");
    EXPECT_EQ(at("InfoPane/CostumeInfo/CostumeInfoList/entry0").getInt("selected"), 0);
    EXPECT_EQ(at("InfoPane/CostumeInfo/CostumeInfoList/entry1").getInt("selected"), 1);
    buy();
    // The request and the island jump must both carry the id of the tapped monster, not of the
    // preselected one.
    const std::string second = std::to_string(raw(world.monster("second").id));
    EXPECT_TRUE(traced({"sound audio/sfx/market_bought_item.wav", "request buyCostume 9 " + second + " 1",
                        "analytics costume_purchase menu=market_costume_menu action=costume costume_id=9",
                        "request showIslandWorld " + second}));
}

TEST_F(StoreCostumeInfoTest, WithoutAnEligibleMonsterTheMonsterIsOfferedAndTheNextCostumeTakesItsPriceAway)
{
    // No monster is owned yet, so two prices stand side by side: the costume's in BuyPrice and the
    // monster's 1,000 coins in AdditionalBuyPrice.
    show();
    EXPECT_TRUE(shown("InfoPane/CostumeInfo/PurchaseSporeAndCostume/BreedingAnim"));
    EXPECT_TRUE(shown("InfoPane/BuyPrice/ContextSprite"));
    EXPECT_EQ(at("InfoPane/BuyPrice/ContextSprite").getString("spriteName"), "button_costume");
    EXPECT_EQ(at("InfoPane/AdditionalBuyPrice/ContextSprite").getString("spriteName"), "button_buy_spore");
    EXPECT_EQ(at("InfoPane/AdditionalBuyPrice/Text").getString("text"), "1,000");
    EXPECT_TRUE(shown("InfoPane/AdditionalBuyPrice/Text"));

    // One wearer is enough to turn the offer back into a costume alone, and the second price must
    // not linger from the previous showing.
    own("wearer");
    show();
    EXPECT_FALSE(shown("InfoPane/AdditionalBuyPrice/Text"));
    EXPECT_FALSE(shown("InfoPane/CostumeInfo/PurchaseSporeAndCostume/Text"));
}

TEST_F(StoreCostumeInfoTest, TheInfoPanesCostumeViewShowsThePaneAndTheOtherViewsHideIt)
{
    show();
    EXPECT_TRUE(shown("InfoPane/CostumeInfo/PurchaseSporeAndCostume/Text"));
    EXPECT_TRUE(shown("InfoPane/AdditionalBuyPrice/Text"));
    for (const char* button : {"BioButton", "IslandsButton", "StatsButton", "MovesButton"})
        EXPECT_FALSE(canTap(std::string("InfoPane/") + button)) << button;

    // The view is switched through the pane's script, since the loop above has just found the
    // buttons untappable. Only the costume's parts go; the buy price belongs to the whole info
    // pane and stays.
    act([&] { at("InfoPane").run("showBio"); });
    EXPECT_FALSE(shown("InfoPane/CostumeInfo/PurchaseSporeAndCostume/Text"));
    EXPECT_FALSE(shown("InfoPane/AdditionalBuyPrice/Text"));
    EXPECT_TRUE(shown("InfoPane/BuyPrice/Text"));
}

TEST_F(StoreCostumeInfoTest, MonsterAndCostumeInOneCurrencyArePaidTogether)
{
    // 30 diamonds for the costume and 60 for the monster: each can be paid, but not both.
    world.entities[EntityId{106}] = {.id = EntityId{106}, .diamondCost = 60};
    // 80 covers 30 or 60 alone but not the sum of 90. The request names the whole sum, not the 10
    // that are lacking.
    world.balances[Currency::Diamonds] = 80;
    show();
    buy();
    EXPECT_TRUE(traced({"request notEnoughCurrency 90"}));
    EXPECT_TRUE(trace("request buyMonsterWithCostume").empty());

    // Exactly the sum is enough. The pane is not shown again, so the balance has to be read when
    // the button is tapped.
    world.balances[Currency::Diamonds] = 90;
    buy();
    EXPECT_TRUE(traced({"request buyMonsterWithCostume 6 9",
                        "analytics costume_purchase menu=market_costume_menu action=costume_and_monster "
                        "monster_id=6 costume_id=9"}));
}

// The rows set the resource that should not matter against the expected result: the composer
// island refuses with nursery room but no bed, and island 1 refuses with nine beds but no nursery
// room.
TEST_F(StoreCostumeInfoTest, RoomIsCheckedByTheIslandAfterTheMoney)
{
    struct Case {
        const char* what;
        IslandId island;
        int freeBeds;
        bool nurseryRoom;
        bool dipster;
        const char* refusal; // none when it buys
    };
    const Case cases[] = {
        {"composer, too few beds", 11, 0, true, false, "NOTIFICATION_NOT_ENOUGH_BEDS"},
        {"composer, beds enough", 11, 1, false, false, nullptr},
        {"underling island: no check", 10, 0, false, false, nullptr},
        {"celestial island: no check", 12, 0, false, false, nullptr},
        {"a dipster: no check", 1, 0, false, true, nullptr},
        {"elsewhere the nursery", 1, 9, false, false, "NOTIFICATION_NOT_ENOUGH_ROOM_IN_NURSERY"},
        {"a nursery with room", 1, 0, true, false, nullptr},
    };
    for (const Case& c : cases) {
        world.currentIsland = c.island;
        world.freeBeds = c.freeBeds;
        world.nurseryRoom = c.nurseryRoom;
        world.monsterTypes[species].dipster = c.dipster;
        show();
        // Requests of earlier rows would otherwise be counted in the size check below.
        clearTrace();
        buy();
        if (c.refusal) {
            EXPECT_EQ(trace("notify"), std::vector<std::string>{std::string("notify ") + c.refusal}) << c.what;
            EXPECT_TRUE(trace("request buyMonsterWithCostume").empty()) << c.what;
            // Answers the notice, so that it does not stand in the way of the next row.
            answer(true);
        } else {
            EXPECT_EQ(trace("request buyMonsterWithCostume").size(), 1U) << c.what;
        }
        wait(0.1);
    }
}

TEST_F(StoreCostumeInfoTest, DiamondsForTheMonsterAndCreditsForTheCostumeAskFirstAndCheckAgainAfterAYes)
{
    // The whole record is replaced, which drops the coin cost from SetUp: the monster now costs
    // diamonds while the costume costs a credit.
    world.entities[EntityId{106}] = {.id = EntityId{106}, .diamondCost = 60};
    world.store.costumeCredits[tested] = 1;
    show();
    buy();
    EXPECT_TRUE(traced({"confirm PURCHASE_COSTUME_CONFIRMATION"}));
    EXPECT_TRUE(trace("request buyMonsterWithCostume").empty());

    // The nursery fills before the answer.
    world.nurseryRoom = false;
    // The yes does not buy by itself: room is checked again, and the purchase ends in a notice.
    answer(true);
    EXPECT_TRUE(traced({"notify NOTIFICATION_NOT_ENOUGH_ROOM_IN_NURSERY"}));
    EXPECT_TRUE(trace("request buyMonsterWithCostume").empty());
    answer(true);

    // A monster held in the inventory needs no money and no confirmation.
    world.nurseryRoom = true;
    world.store.inventory[EntityId{106}] = 1;
    show();
    // The confirmation from the first half is still in the trace and would fail the empty check.
    clearTrace();
    buy();
    EXPECT_TRUE(trace("confirm").empty());
    EXPECT_EQ(trace("request buyMonsterWithCostume").size(), 1U);
}

TEST_F(StoreCostumeInfoTest, ACostumeAloneThatThePlayerCannotPayForIsNotBought)
{
    own("wearer");
    // One diamond short of 20 times 1.5.
    world.balances[Currency::Diamonds] = 29;
    show();
    buy();
    EXPECT_TRUE(traced({"request notEnoughCurrency 30", "log Insufficient diamond"}));
    EXPECT_TRUE(trace("request buyCostume").empty());

    // With a credit it is free.
    world.store.costumeCredits[tested] = 1;
    show();
    EXPECT_EQ(at("InfoPane/BuyPrice/Text").getString("text"), "Free (1 credits)");
    buy();
    // The balance is still 29, so it is the credit that lets this purchase through.
    EXPECT_EQ(trace("request buyCostume").size(), 1U);
}

TEST_F(StoreCostumeInfoTest, ACostumeLockedOnTheBattleIslandCannotBeBought)
{
    world.currentIsland = battleIslandId;
    own("wearer");
    show();
    EXPECT_FALSE(shown("InfoPane/BuyPrice/Text"));
    EXPECT_FALSE(shown("InfoPane/BuyButton/Text"));
    // The button is hidden, so the script is called directly: the pane itself must refuse, not
    // just its button.
    act([&] { pane().run("purchase", false); });
    EXPECT_TRUE(trace("request buyCostume").empty());
}

TEST_F(StoreCostumeInfoTest, TheFadeReachesThePartsAndTouchesWaitAboveATenth)
{
    // Enough wearers to overflow the list, without which there would be no scroll bar to check.
    for (int i = 0; i < 12; ++i)
        own("wearer" + std::to_string(i));
    show();
    ASSERT_TRUE(at("InfoPane/CostumeInfo/CostumeInfoList/Touch").isEnabled());
    EXPECT_TRUE(shown("InfoPane/CostumeInfo/CostumeInfoScrollBar/Sprite"));

    act([&] {
        // Exactly a tenth still counts as too faint for touches; the 0.5 below is past the limit.
        pane().setFloat("alpha", 0.1);
        pane().run("updateAlpha");
    });
    EXPECT_FALSE(at("InfoPane/CostumeInfo/CostumeInfoList/Touch").isEnabled());
    EXPECT_FALSE(at("InfoPane/CostumeInfo/CostumeInfoScrollMarker/Touch").isEnabled());
    EXPECT_DOUBLE_EQ(at("InfoPane/CostumeInfo/CostumeInfoList/entry0/Name").getFloat("alpha"), 0.1);
    EXPECT_DOUBLE_EQ(at("InfoPane/CostumeInfo/PurchaseSporeAndCostume/BreedingAnim").getFloat("red"), 0.1);

    act([&] {
        pane().setFloat("alpha", 0.5);
        pane().run("updateAlpha");
    });
    EXPECT_TRUE(at("InfoPane/CostumeInfo/CostumeInfoScrollMarker/Touch").isEnabled());

    // Dragging the marker to the bar's foot scrolls to the list's end.
    const Element rows = at("InfoPane/CostumeInfo/CostumeInfoList");
    drag("InfoPane/CostumeInfo/CostumeInfoScrollMarker", {0, 400});
    // The visible part is the height less the padding. A total of 600 in a list 200 high with a
    // padding of 10 would end at 600 - 190 = 410, and the marker holds it negated, as -410.
    const double end = rows.getFloat("totalSize") - (rows.height() - rows.getFloat("padding"));
    EXPECT_DOUBLE_EQ(at("InfoPane/CostumeInfo/CostumeInfoScrollMarker").getFloat("scrollOffset"), -end);

    // Alpha is still 0.5 here, so it is hiding and not the fade that switches the touches off.
    act([&] { pane().run("hide"); });
    EXPECT_FALSE(at("InfoPane/CostumeInfo/CostumeInfoList/Touch").isEnabled());
    EXPECT_FALSE(shown("InfoPane/CostumeInfo/CostumeInfoList/entry0/Name"));
    EXPECT_FALSE(shown("InfoPane/CostumeInfo/CostumeInfoScrollBar/Sprite"));
}

// Layout data may name the pane's script by its class or by its module; both make the same pane.
TEST_F(StoreCostumeInfoTest, ThePaneIsKnownByItsClassAndByItsModule)
{
    const ScriptClass* byClass = layer().registry().script("StoreCostumeInfo");
    const ScriptClass* byModule = layer().registry().script("Store_CostumeInfo");
    // A null here has to end the test, as both pointers are dereferenced below.
    ASSERT_NE(byClass, nullptr);
    ASSERT_NE(byModule, nullptr);
    EXPECT_EQ(byClass->make, byModule->make);
}

} // namespace
