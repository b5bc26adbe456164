#include "menus/host/Islands.h"
#include "support/ScreenTest.h"

namespace {

// The costume pane on its own panel, beside the buy button and prices that the info pane gives it.
class StoreCostumeInfoTest : public ScreenTest {
protected:
    static constexpr CostumeId tested{9};
    static constexpr MonsterTypeId species{6};

    void SetUp() override
    {
        world.costumes[tested] = {.id = tested, .monsterType = species, .nameKey = "COSTUME_9", .diamondCost = 20};
        world.entities[EntityId{106}].secondaryCost = 1'000;
    }
    void show(CostumeId costume = tested)
    {
        if (!find("Pane"))
            open("store_costume_pane");
        act([&] {
            pane().setInt("costumeId", raw(costume));
            pane().run("show");
        });
    }
    Element pane() { return at("Pane/CostumeInfo"); }
    UserMonster& own(const std::string& label) { return world.addMonster(label, species, "MONSTER"); }
    void buy() { tap("Pane/BuyButton"); }
};

TEST_F(StoreCostumeInfoTest, TheMonstersThatCanStillWearItAreListedAndTheFirstIsPreselected)
{
    own("asleep").box.state = BoxState::Inactive;
    const UserMonsterId dressed = own("dressed").id;
    world.costumesBought.insert({tested, dressed});
    const UserMonsterId first = own("first").id;
    own("second");
    show();

    EXPECT_EQ(at("Pane/CostumeInfo/CostumeInfoList/entry0").getInt64("MonsterID"), raw(first));
    EXPECT_EQ(at("Pane/CostumeInfo/CostumeInfoList/entry0").getInt("selected"), 1);
    EXPECT_EQ(at("Pane/CostumeInfo/CostumeInfoList/entry1").getInt("selected"), 0);
    EXPECT_FALSE(find("Pane/CostumeInfo/CostumeInfoList/entry2"));
    EXPECT_FALSE(shown("Pane/CostumeInfo/PurchaseSporeAndCostume/BreedingAnim"));
    EXPECT_FALSE(shown("Pane/BuyPrice/ContextSprite"));
    EXPECT_FALSE(shown("Pane/AdditionalBuyPrice/Text"));
    // The locked costume's price: 20 diamonds with the multiplier of 1.5.
    EXPECT_EQ(at("Pane/BuyPrice/Text").getString("text"), "30");

    // The second entry's tap moves the selection, and the purchase follows it.
    tap("Pane/CostumeInfo/CostumeInfoList/entry1");
    EXPECT_EQ(at("Pane/CostumeInfo/CostumeInfoList/entry0").getInt("selected"), 0);
    EXPECT_EQ(at("Pane/CostumeInfo/CostumeInfoList/entry1").getInt("selected"), 1);
    buy();
    const std::string second = std::to_string(raw(world.monster("second").id));
    EXPECT_TRUE(traced({"sound audio/sfx/market_bought_item.wav", "request buyCostume 9 " + second + " 1",
                        "analytics costume_purchase menu=market_costume_menu action=costume costume_id=9",
                        "request showIslandWorld " + second}));
}

TEST_F(StoreCostumeInfoTest, WithoutAnEligibleMonsterTheMonsterIsOfferedAndTheNextCostumeTakesItsPriceAway)
{
    show();
    EXPECT_TRUE(shown("Pane/CostumeInfo/PurchaseSporeAndCostume/BreedingAnim"));
    EXPECT_TRUE(shown("Pane/BuyPrice/ContextSprite"));
    EXPECT_EQ(at("Pane/BuyPrice/ContextSprite").getString("spriteName"), "button_costume");
    EXPECT_EQ(at("Pane/AdditionalBuyPrice/ContextSprite").getString("spriteName"), "button_buy_spore");
    EXPECT_EQ(at("Pane/AdditionalBuyPrice/Text").getString("text"), "1,000");
    EXPECT_TRUE(shown("Pane/AdditionalBuyPrice/Text"));

    own("wearer");
    show();
    EXPECT_FALSE(shown("Pane/AdditionalBuyPrice/Text"));
    EXPECT_FALSE(shown("Pane/CostumeInfo/PurchaseSporeAndCostume/Text"));
}

TEST_F(StoreCostumeInfoTest, MonsterAndCostumeInOneCurrencyArePaidTogether)
{
    // 30 diamonds for the costume and 60 for the monster: each can be paid, but not both.
    world.entities[EntityId{106}] = {.id = EntityId{106}, .diamondCost = 60};
    world.balances[Currency::Diamonds] = 80;
    show();
    buy();
    EXPECT_TRUE(traced({"request notEnoughCurrency 90"}));
    EXPECT_TRUE(trace("request buyMonsterWithCostume").empty());

    world.balances[Currency::Diamonds] = 90;
    buy();
    EXPECT_TRUE(traced({"request buyMonsterWithCostume 6 9",
                        "analytics costume_purchase menu=market_costume_menu action=costume_and_monster "
                        "monster_id=6 costume_id=9"}));
}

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
        clearTrace();
        buy();
        if (c.refusal) {
            EXPECT_EQ(trace("notify"), std::vector<std::string>{std::string("notify ") + c.refusal}) << c.what;
            EXPECT_TRUE(trace("request buyMonsterWithCostume").empty()) << c.what;
            answer(true);
        } else {
            EXPECT_EQ(trace("request buyMonsterWithCostume").size(), 1U) << c.what;
        }
        wait(0.1);
    }
}

TEST_F(StoreCostumeInfoTest, DiamondsForTheMonsterAndCreditsForTheCostumeAskFirstAndCheckAgainAfterAYes)
{
    world.entities[EntityId{106}] = {.id = EntityId{106}, .diamondCost = 60};
    world.store.costumeCredits[tested] = 1;
    show();
    buy();
    EXPECT_TRUE(traced({"confirm PURCHASE_COSTUME_CONFIRMATION"}));
    EXPECT_TRUE(trace("request buyMonsterWithCostume").empty());

    // The nursery fills before the answer.
    world.nurseryRoom = false;
    answer(true);
    EXPECT_TRUE(traced({"notify NOTIFICATION_NOT_ENOUGH_ROOM_IN_NURSERY"}));
    EXPECT_TRUE(trace("request buyMonsterWithCostume").empty());
    answer(true);

    // A monster held in the inventory needs no money and no confirmation.
    world.nurseryRoom = true;
    world.store.inventory[EntityId{106}] = 1;
    show();
    clearTrace();
    buy();
    EXPECT_TRUE(trace("confirm").empty());
    EXPECT_EQ(trace("request buyMonsterWithCostume").size(), 1U);
}

TEST_F(StoreCostumeInfoTest, ACostumeAloneThatThePlayerCannotPayForIsNotBought)
{
    own("wearer");
    world.balances[Currency::Diamonds] = 29;
    show();
    buy();
    EXPECT_TRUE(traced({"request notEnoughCurrency 30", "log Insufficient diamond"}));
    EXPECT_TRUE(trace("request buyCostume").empty());

    // With a credit it is free.
    world.store.costumeCredits[tested] = 1;
    show();
    EXPECT_EQ(at("Pane/BuyPrice/Text").getString("text"), "Free (1 credits)");
    buy();
    EXPECT_EQ(trace("request buyCostume").size(), 1U);
}

TEST_F(StoreCostumeInfoTest, ACostumeLockedOnTheBattleIslandCannotBeBought)
{
    world.currentIsland = battleIslandId;
    own("wearer");
    show();
    EXPECT_FALSE(shown("Pane/BuyPrice/Text"));
    EXPECT_FALSE(shown("Pane/BuyButton/Text"));
    act([&] { pane().run("purchase", false); });
    EXPECT_TRUE(trace("request buyCostume").empty());
}

TEST_F(StoreCostumeInfoTest, TheFadeReachesThePartsAndTouchesWaitAboveATenth)
{
    for (int i = 0; i < 12; ++i)
        own("wearer" + std::to_string(i));
    show();
    ASSERT_TRUE(at("Pane/CostumeInfo/CostumeInfoList/Touch").isEnabled());
    EXPECT_TRUE(shown("Pane/CostumeInfo/CostumeInfoScrollBar/Sprite"));

    act([&] {
        pane().setFloat("alpha", 0.1);
        pane().run("updateAlpha");
    });
    EXPECT_FALSE(at("Pane/CostumeInfo/CostumeInfoList/Touch").isEnabled());
    EXPECT_FALSE(at("Pane/CostumeInfo/CostumeInfoScrollMarker/Touch").isEnabled());
    EXPECT_DOUBLE_EQ(at("Pane/CostumeInfo/CostumeInfoList/entry0/Name").getFloat("alpha"), 0.1);
    EXPECT_DOUBLE_EQ(at("Pane/CostumeInfo/PurchaseSporeAndCostume/BreedingAnim").getFloat("red"), 0.1);

    act([&] {
        pane().setFloat("alpha", 0.5);
        pane().run("updateAlpha");
    });
    EXPECT_TRUE(at("Pane/CostumeInfo/CostumeInfoScrollMarker/Touch").isEnabled());

    // Dragging the marker to the bar's foot scrolls to the list's end.
    const Element rows = at("Pane/CostumeInfo/CostumeInfoList");
    drag("Pane/CostumeInfo/CostumeInfoScrollMarker", {0, 400});
    const double end = rows.getFloat("totalSize") - (rows.height() - rows.getFloat("padding"));
    EXPECT_DOUBLE_EQ(at("Pane/CostumeInfo/CostumeInfoScrollMarker").getFloat("scrollOffset"), -end);

    act([&] { pane().run("hide"); });
    EXPECT_FALSE(at("Pane/CostumeInfo/CostumeInfoList/Touch").isEnabled());
    EXPECT_FALSE(shown("Pane/CostumeInfo/CostumeInfoList/entry0/Name"));
    EXPECT_FALSE(shown("Pane/CostumeInfo/CostumeInfoScrollBar/Sprite"));
}

} // namespace
