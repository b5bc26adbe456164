#include "StoreTest.h"

#include <functional>

namespace {

using StoreCurrencyItemTest = StoreTest;

// Each pack of the currency category in one of the cell's states, then hidden and shown by the host a few times: a
// disabled cell stays as it was, and only the parts that the cell owns come back.
TEST_F(StoreCurrencyItemTest, EachPackKeepsItsStateThroughHidingAndShowing)
{
    const struct {
        const char* what;
        std::function<void(ShelfItem&)> setUp;
        bool tag;       // a "saleTag" as large as the cell, shown, and the price hidden under it
        bool dimmed;    // and so untouchable
        bool locked;    // "isLocked"
        bool levelLook; // the requirement text, and "?" for the price
        bool timer;     // "displayTempAvailText"
    } cases[] = {
        {"plain", [](ShelfItem&) {}, false, false, false, false, false},
        {"timed sale of a timed pack",
         [](ShelfItem& pack) {
             pack.saleAmount = 20;
             pack.saleDescription = "BONUS";
             pack.item.timedAvailability = true;
         },
         true, false, false, false, true},
        // A sale without a description still counts as one that has it.
        {"sale without description", [](ShelfItem& pack) { pack.saleAmount = 20; }, true, false, false, false, false},
        {"premium", [](ShelfItem& pack) { pack.item.premium = true; }, false, true, false, false, false},
        {"maximum reached, level unmet",
         [&](ShelfItem& pack) {
             pack.maxAmount = 1;
             pack.currentAmount = 1;
             pack.item.requiredLevel = world.player.level + 1;
         },
         false, true, true, true, false},
        {"locked on sale",
         [](ShelfItem& pack) {
             pack.canBuyAnother = false;
             pack.saleAmount = 20;
             pack.saleDescription = "BONUS";
             pack.item.oneLeft = true;
         },
         true, true, true, false, true},
    };
    std::vector<ShelfItem>& packs = shelf(StoreCategory::Currency);
    packs.clear();
    for (const auto& row : cases) {
        ShelfItem pack{.item = {.title = "PACK",
                                .purchaseType = Currency::Diamonds,
                                .priceText = "$1.99",
                                .currencyGained = 20,
                                .name = row.what}};
        row.setUp(pack);
        packs.push_back(pack);
    }
    openStore(StoreCategory::Currency);
    wait(1); // the row has faded in

    const auto check = [&](int index, const auto& row, const char* when) {
        const std::string cellName = "storeItem" + std::to_string(index);
        const auto part = [&](const char* path) { return cellName + "/" + path; };
        SCOPED_TRACE(std::string(row.what) + ", " + when);
        EXPECT_EQ(static_cast<bool>(find(part("saleTag"))), row.tag);
        if (row.tag) {
            EXPECT_DOUBLE_EQ(at(part("saleTag")).width(), cell(index).width());
            EXPECT_DOUBLE_EQ(at(part("saleTag")).x(), cell(index).x());
            EXPECT_TRUE(shown(part("saleTag/Sprite")));
            // A locked cell's tag is the disabled one.
            EXPECT_DOUBLE_EQ(at(part("saleTag/Sprite")).getFloat("red"), row.dimmed ? 0.5 : 1);
            EXPECT_FALSE(shown(part("AnyCost/Text")));
        }
        EXPECT_DOUBLE_EQ(at(part("Sprite")).getFloat("red"), row.dimmed ? 0.5 : 1);
        EXPECT_DOUBLE_EQ(at(part("MonsterAnim/Sprite")).getFloat("red"), row.dimmed ? 0.2 : 1);
        EXPECT_EQ(at(part("Touch")).isEnabled(), !row.dimmed);
        EXPECT_EQ(static_cast<bool>(find(part("PremiumLock"))), std::string_view(row.what) == "premium");
        EXPECT_EQ(cell(index).getBool("isLocked"), row.locked);
        EXPECT_EQ(shown(part("LevelReq")), row.levelLook);
        if (row.levelLook) {
            EXPECT_EQ(at(part("AnyCost/Text")).getString("text"), "?");
            EXPECT_NE(at(part("LevelReq")).getString("text").find(std::to_string(world.player.level + 1)),
                      std::string::npos);
        }
        EXPECT_EQ(cell(index).getInt("displayTempAvailText"), row.timer);
        EXPECT_DOUBLE_EQ(at(part("IAPCost/Text")).getFloat("alpha"), 1);
    };
    for (int index = 0; index < static_cast<int>(std::size(cases)); ++index)
        check(index, cases[index], "built");
    // A locked cell's timer colour is halved once.
    EXPECT_DOUBLE_EQ(at("storeItem5/TempAvailText/TimerText").color().red, 0.5);

    act([&] {
        for (int round = 0; round < 3; ++round) {
            for (int index = 0; index < static_cast<int>(std::size(cases)); ++index) {
                cell(index).run("hideItem");
                cell(index).run("showItem");
            }
        }
    });
    wait(1);
    for (int index = 0; index < static_cast<int>(std::size(cases)); ++index)
        check(index, cases[index], "shown again");
    EXPECT_DOUBLE_EQ(at("storeItem5/TempAvailText/TimerText").color().red, 0.5);
    EXPECT_TRUE(shown("storeItem1/TempAvailText/TimerText"));

    // An exchange cell, of index -1, shows what it costs through its template, and keeps it. It stands off the screen.
    act([&] {
        at("currencyExchange").run("hideItem");
        at("currencyExchange").run("showItem");
    });
    wait(1);
    EXPECT_TRUE(at("currencyExchange/AnyCost/Text").getBool("visible"));
    EXPECT_EQ(at("currencyExchange/AnyCost/Text").getString("text"), "10");
    EXPECT_DOUBLE_EQ(at("currencyExchange/AnyCost/Text").getFloat("alpha"), 1);
    EXPECT_TRUE(at("currencyExchange/Touch").isEnabled());
}

// A pack whose only timer is its sale keeps its time left through the host's hide and show, as one whose
// availability is timed does.
TEST_F(StoreCurrencyItemTest, ASalesTimeLeftComesBackWithTheCell)
{
    ShelfItem pack{.item = {.title = "PACK", .purchaseType = Currency::Diamonds, .priceText = "$1.99"}};
    pack.saleAmount = 20;
    pack.saleDescription = "BONUS";
    pack.item.timedSale = true;
    shelf(StoreCategory::Currency) = {pack};
    openStore(StoreCategory::Currency);
    wait(1);
    EXPECT_EQ(cell(0).getInt("displayTempAvailText"), 1);
    EXPECT_TRUE(shown("storeItem0/TempAvailText/TimerText"));

    act([&] { cell(0).run("hideItem"); });
    EXPECT_FALSE(at("storeItem0/TempAvailText/TimerText").isVisible());
    act([&] { cell(0).run("showItem"); });
    wait(1);
    EXPECT_TRUE(shown("storeItem0/TempAvailText/TimerText"));
    EXPECT_TRUE(shown("storeItem0/saleTag/Sprite"));
}

} // namespace
