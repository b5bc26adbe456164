#include "StoreTest.h"

#include "menus/script/Registry.h"
#include "standin/game/ScreenSwitch.h"

namespace {

using StoreFrameTest = StoreTest;

TEST_F(StoreFrameTest, EachCellCarriesTheStoresFactsWithTheOverridesOfFreeItems)
{
    std::vector<ShelfItem>& monsters = shelf(StoreCategory::Monsters);
    monsters[0].saleAmount = 5; // a sale without a description
    monsters[0].item.timedSale = true;
    monsters[1].saleAmount = 7;
    monsters[1].saleDescription = "SALE_7";
    monsters[1].item.timedAvailability = true;
    monsters[1].item.salePriceText = "90";
    world.store.inventory[monsters[1].item.entity] = 1; // free to place
    openStore(StoreCategory::Monsters);

    EXPECT_EQ(cell(0).getString("SaleDesc"), "Zup");
    EXPECT_EQ(cell(0).getInt("SaleAmount"), 5);
    EXPECT_EQ(cell(0).getInt("TimedSaleOn"), 1);
    EXPECT_EQ(cell(0).getString("Cost"), "250");
    EXPECT_EQ(cell(0).getString("Type"), "coins");
    EXPECT_EQ(cell(0).getInt("ID"), 0);
    EXPECT_EQ(cell(0).getString("ItemName"), "");
    for (const char* zeroed : {"SaleAmount", "TimedSaleOn", "TimedAvailabilityOn", "TimedUnavailabilityOn"})
        EXPECT_EQ(cell(1).getInt(zeroed), 0) << zeroed;
    EXPECT_EQ(cell(1).getString("SaleDesc"), "");
    EXPECT_EQ(cell(1).getString("SaleItemPriceAsStr"), "");
    EXPECT_EQ(cell(3).getString("Cost"), "4,000"); // localised text, unlike a costume's
}

TEST_F(StoreFrameTest, AnOwnedIslandAndACostumeAreCostedByTheirOwnRules)
{
    world.costumes[CostumeId{1}].diamondCost = 1200;
    openStore(StoreCategory::Islands);
    EXPECT_EQ(cell(0).getString("Cost"), "OWNED");
    EXPECT_EQ(cell(0).getString("Type"), "none");
    EXPECT_EQ(cell(0).getString("CurrencyType"), "coins");

    openStore(StoreCategory::Costumes);
    EXPECT_EQ(cell(0).getString("Cost"), "1200");
    EXPECT_EQ(cell(0).getString("Type"), "diamond");
    EXPECT_EQ(cell(0).getInt("Costume"), 1);
}

TEST_F(StoreFrameTest, TheLockedTailIsLockedAndTheRowKnowsItsCells)
{
    stock(StoreCategory::Structures, 10, 3);
    openStore(StoreCategory::Structures);
    for (int index = 0; index < 10; ++index) {
        EXPECT_EQ(cell(index).getInt("isLocked"), index >= 7 ? 1 : 0) << index;
        EXPECT_EQ(at("storeItem" + std::to_string(index) + "/Touch").isEnabled(), index < 7) << index;
    }
    const Element row = at("StoreItems");
    EXPECT_EQ(row.getInt("numItems"), 10);
    EXPECT_EQ(row.getInt("realNumItems"), 10);
    EXPECT_DOUBLE_EQ(row.getFloat("width"), cell(9).x() + cell(9).width());
    // Each cell stands after the one before it.
    EXPECT_DOUBLE_EQ(cell(1).getFloat("xOffset"),
                     cell(0).getFloat("xOffset") + cell(0).width() + world.store.layout.cellGap);
    EXPECT_TRUE(traced({"request storeItemsFinished"}));
}

TEST_F(StoreFrameTest, TheCurrencyCategoryEndsWithItsExchangeCells)
{
    const struct {
        IslandId island;
        std::vector<std::string> exchanges;
    } cases[] = {
        {1, {"currencyExchange", "diamondsToRelicsCurrencyExchange"}},
        {7,
         {"currencyExchange", "diamondsToRelicsCurrencyExchange", "coinsToEthCurrencyExchange",
          "diamondsToEthCurrencyExchange"}},
    };
    for (const auto& row : cases) {
        world = homeWorld();
        world.islands[row.island].owned = true;
        world.currentIsland = row.island;
        world.store.exchange.relicsBoughtToday = 1;
        std::vector<ShelfItem>& packs = shelf(StoreCategory::Currency);
        packs.assign(4, ShelfItem{.item = {.title = "PACK", .purchaseType = Currency::Diamonds}});
        packs[2].item.purchaseType = Currency::Coins;
        start();
        openStore(StoreCategory::Currency);
        EXPECT_EQ(at("StoreItems").getInt("realNumItems"), 4 + static_cast<int>(row.exchanges.size()));
        for (const std::string& name : row.exchanges)
            EXPECT_EQ(at(name).getInt("ID"), -1) << name;
        // Each change of kind along the row starts a filter; the exchange cells start theirs once.
        std::vector<std::string> starts;
        for (const std::string& line : trace("request setFilterStart"))
            starts.push_back(line.substr(0, line.rfind(' ')));
        EXPECT_THAT(starts, ElementsAre("request setFilterStart diamond", "request setFilterStart coins",
                                        "request setFilterStart diamond", "request setFilterStart currency_exchange"));
        EXPECT_EQ(at("diamondsToRelicsCurrencyExchange/ExchangeRateResetText").getInt("relicExchangeItem"), 1);
        const Element last = at(row.exchanges.back());
        if (row.exchanges.size() == 4) {
            EXPECT_DOUBLE_EQ(at("StoreItems").getFloat("width"), last.x() + last.width());
        }
    }
}

TEST_F(StoreFrameTest, AnEmptyCategoryStillGetsItsExchangeCellsAtTheStart)
{
    stock(StoreCategory::Currency, 0);
    openStore(StoreCategory::Currency);
    EXPECT_EQ(at("StoreItems").getInt("numItems"), 0);
    EXPECT_DOUBLE_EQ(at("currencyExchange").getFloat("xOffset"), world.store.layout.firstCellOffset);
    EXPECT_FALSE(loadingBarUp());
}

TEST_F(StoreFrameTest, ABuybackWithoutItemsStandsFirst)
{
    stock(StoreCategory::Monsters, 0);
    world.store.buyback = true;
    openStore(StoreCategory::Monsters);
    EXPECT_DOUBLE_EQ(at("buyback").getFloat("xOffset"), world.store.layout.firstCellOffset);
    EXPECT_EQ(at("StoreItems").getInt("realNumItems"), 1);
    EXPECT_EQ(at("StoreItems").getInt("numItems"), 0);
}

TEST_F(StoreFrameTest, CellsTallerThanTheRoomBetweenTheBarsShiftTheRowByHalfTheOverflow)
{
    for (const double hud : {2.0, 3.0}) {
        world = homeWorld();
        world.metrics.hudScale = hud;
        start();
        openStore(StoreCategory::Structures);
        const Metrics& metrics = world.metrics;
        const double bar = at("QuitButton").height() + 10 * std::min(metrics.windowScaleX, metrics.windowScaleY) +
                           metrics.deviceMarginY;
        const double overflow = metrics.screenHeight - 2 * bar - cell(2).height();
        EXPECT_EQ(at("StoreItems").getInt("yOffset"), overflow < 0 ? static_cast<int>(overflow / 2) : 0) << hud;
        EXPECT_EQ(overflow < 0, hud == 3.0);
    }
}

TEST_F(StoreFrameTest, ALongBuildShowsItsBarAndYieldsUntilItIsDone)
{
    stock(StoreCategory::Structures, 10);
    world.wallMillisecondsPerRead = 100; // each reading of the clock finds a tenth of a second gone
    openStore(StoreCategory::Structures);
    // After five cells 500 ms have passed, and the rest would take 600 ms. From then on each cell takes more than
    // 50 ms, so each frame builds one.
    EXPECT_TRUE(loadingBarUp());
    const auto count = [&] { return at("StoreItems").children().size(); };
    const std::size_t built = count();
    EXPECT_GE(built, 5u);
    EXPECT_LT(built, 10u);
    frame();
    EXPECT_EQ(count(), built + 1);

    wait(0.5);
    EXPECT_TRUE(find("storeItem9"));
    EXPECT_TRUE(traced({"request storeItemsFinished"}));
    wait(0.5);
    EXPECT_FALSE(loadingBarUp());
}

TEST_F(StoreFrameTest, AShortBuildRunsToItsEndAtOnce)
{
    stock(StoreCategory::Structures, 10);
    world.wallMillisecondsPerRead = 40; // 500 ms pass with the 13th reading, after the whole row
    openStore(StoreCategory::Structures);
    EXPECT_TRUE(find("storeItem9"));
    EXPECT_FALSE(loadingBarUp());
}

// A bar that a build showed goes with that build's end or with stopPopulate: a new build leaves it up.
TEST_F(StoreFrameTest, AReplacedBuildLeavesItsBarToStopPopulate)
{
    stock(StoreCategory::Structures, 10);
    world.wallMillisecondsPerRead = 100;
    openStore(StoreCategory::Structures);
    ASSERT_TRUE(loadingBarUp());

    world.wallMillisecondsPerRead = 0;
    act([&] {
        for (const Element& old : at("StoreItems").children())
            old.remove();
        at("StoreItems").run("populate");
    });
    wait(0.5);
    EXPECT_TRUE(find("storeItem9"));
    EXPECT_TRUE(loadingBarUp());

    act([&] { at("LoadingBar").parent().run("stopPopulate", true); });
    wait(0.5);
    EXPECT_FALSE(loadingBarUp());

    // The host's own switch of category stops the build under way, bar and all, before it builds afresh.
    world.wallMillisecondsPerRead = 100;
    act([&] { showStoreCategory(standIn().backend, StoreCategory::Structures); });
    ASSERT_TRUE(loadingBarUp());
    world.wallMillisecondsPerRead = 0;
    act([&] { showStoreCategory(standIn().backend, StoreCategory::Decorations); });
    EXPECT_FALSE(loadingBarUp());
    EXPECT_TRUE(find("storeItem5"));
}

// The host's own steps of a switch, the row scrolled back among them, are not the layer's and stay out of the trace.
TEST_F(StoreFrameTest, TheHostsSwitchOfCategoryScrollsTheRowBackOutsideTheTrace)
{
    stock(StoreCategory::Structures, 10);
    stock(StoreCategory::Decorations, 10);
    openStore(StoreCategory::Structures);
    wait(0.5);
    const NodeId swiper = at("StoreItems").parent()["Swiper"].id();
    act([&] { host().components.setScrollOffset(swiper, -50); });
    clearTrace();
    act([&] { showStoreCategory(standIn().backend, StoreCategory::Decorations); });
    EXPECT_EQ(host().components.scrollOffset(swiper), 0);
    EXPECT_THAT(trace("scroll"), IsEmpty());
}

// A cell that fails as it is locked.
class BrokenCell : public menus::ElementScript {
public:
    using ElementScript::ElementScript;
    static void describe(menus::HandlerTable& handlers) { handlers.add("setLocked", &BrokenCell::setLocked); }
    void setLocked() { throw std::runtime_error("a broken lock"); }
};

// An error after the first step ends the build where it stands, without a word and without its closing: the bar stays
// until stopPopulate.
TEST_F(StoreFrameTest, ABuildThatFailsOnItsWayLeavesItsBarToStopPopulate)
{
    addLayouts(R"(<Template name="template_broken_cell" script="BrokenCell" width="108" height="156"/>)");
    layer().registry().addScript<BrokenCell>("BrokenCell");
    stock(StoreCategory::CrossPromotion, 10, 3);
    shelf(StoreCategory::CrossPromotion)[7].item.templateName = "template_broken_cell";
    world.wallMillisecondsPerRead = 100;
    openStore(StoreCategory::CrossPromotion);
    ASSERT_TRUE(loadingBarUp());

    wait(0.5);
    EXPECT_TRUE(find("storeItem6"));
    EXPECT_FALSE(find("storeItem8"));
    EXPECT_FALSE(traced({"request storeItemsFinished"}));
    EXPECT_TRUE(loadingBarUp());

    act([&] { at("LoadingBar").parent().run("stopPopulate", true); });
    wait(0.5);
    EXPECT_FALSE(loadingBarUp());
}

TEST_F(StoreFrameTest, AGeneFilterTogglesAndSelectsItsButtonAlone)
{
    openStore(StoreCategory::Monsters);
    EXPECT_TRUE(shown("MonsterDoubleGeneFilter"));
    EXPECT_FALSE(shown("CoinsFilter"));

    tap("MonsterDoubleGeneFilter");
    EXPECT_EQ(world.store.filter, "2");
    EXPECT_DOUBLE_EQ(at("MonsterDoubleGeneFilter/UpSprite").getFloat("blue"), 0.6);
    tap("MonsterTripleGeneFilter");
    EXPECT_EQ(world.store.filter, "3");
    EXPECT_DOUBLE_EQ(at("MonsterDoubleGeneFilter/UpSprite").getFloat("blue"), 1);
    tap("MonsterTripleGeneFilter");
    EXPECT_EQ(world.store.filter, "");
    EXPECT_DOUBLE_EQ(at("MonsterTripleGeneFilter/UpSprite").getFloat("blue"), 1);
}

TEST_F(StoreFrameTest, TheCountersFollowTheCategoryAndTheIsland)
{
    world.islands[7].owned = true;
    world.currentIsland = 7; // ethereal
    openStore(StoreCategory::Currency);
    EXPECT_TRUE(shown("ExtraCoinCounter/BackingSprite"));
    EXPECT_FALSE(shown("XpBar/Sprite"));
    const double quarter = (world.metrics.screenWidth - 2 * world.metrics.deviceMarginX) / 4;
    EXPECT_EQ(at("DiamondCounter/BackingSprite").getInt("width"), static_cast<int>(quarter));
    EXPECT_TRUE(shown("CurrencyExchangeFilter"));
    // The button of the store's filter is selected, by the host's name of its kind.
    for (const auto& [filter, button] :
         {std::pair{"diamond", "DiamondFilter"}, {"currency_exchange", "CurrencyExchangeFilter"}}) {
        act([&] { world.store.filter = filter; });
        post(msg::MsgStoreCategoryChanged{});
        frame();
        EXPECT_DOUBLE_EQ(at(std::string(button) + "/UpSprite").getFloat("blue"), 0.6) << button;
    }
    EXPECT_DOUBLE_EQ(at("CoinsFilter/UpSprite").getFloat("blue"), 1);

    act([&] { world.storeCategory.reset(); });
    post(msg::MsgStoreCategoryChanged{});
    frame();
    for (const char* counter : {"DiamondCounter/Text", "FoodCounter/Text", "StarpowerCounter/Text", "XpBar/Sprite"})
        EXPECT_FALSE(shown(counter)) << counter;
}

// An error in the part of a build that runs inside populate reaches populate's caller with its own message.
TEST_F(StoreFrameTest, AnErrorInTheFirstStepIsRaisedAgainToTheCaller)
{
    addLayouts(R"(<Template name="template_broken_cell" script="BrokenCell" width="108" height="156"/>)");
    layer().registry().addScript<BrokenCell>("BrokenCell");
    openStore(StoreCategory::CrossPromotion);
    clearTrace();
    std::string raised;
    act([&] {
        stock(StoreCategory::CrossPromotion, 2, 1);
        shelf(StoreCategory::CrossPromotion)[1].item.templateName = "template_broken_cell";
        for (const Element& old : at("StoreItems").children())
            old.remove();
        try {
            at("StoreItems").run("populate");
        } catch (const std::exception& error) {
            raised = error.what();
        }
    });
    EXPECT_EQ(raised, "a broken lock");
    EXPECT_TRUE(find("storeItem1"));
    EXPECT_FALSE(traced({"request storeItemsFinished"}));
}

// On the battle island the food counter counts medals, except in the currency category, and the battle level shows in
// place of the player's level.
TEST_F(StoreFrameTest, TheBattleIslandsCountersShowMedalsAndTheBattleLevel)
{
    world.islands[20].owned = true;
    world.currentIsland = 20;
    for (const auto& [category, medals] :
         {std::pair{StoreCategory::Monsters, true}, {StoreCategory::Currency, false}}) {
        openStore(category);
        EXPECT_EQ(at("FoodCounter").getString("currency"), medals ? "medals" : "food");
        EXPECT_TRUE(shown("XpBarBacking/Sprite"));
        EXPECT_TRUE(shown("BattleXpBar/Sprite"));
        EXPECT_FALSE(shown("XpBar/Sprite"));
        EXPECT_FALSE(shown("ExtraCoinCounter/BackingSprite"));
        EXPECT_EQ(at("DiamondCounter/BackingSprite").getInt("width"), static_cast<int>(100 * world.metrics.menuScaleX));
    }
}

// While an item is selected a category change sets the counters and leaves every filter group hidden.
TEST_F(StoreFrameTest, ACategoryChangeWithAnItemSelectedShowsNoFilters)
{
    openStore(StoreCategory::Monsters);
    ASSERT_TRUE(shown("MonsterDoubleGeneFilter"));
    act([&] {
        world.store.selectedCell = "storeItem0";
        world.storeCategory = StoreCategory::Decorations;
    });
    post(msg::MsgStoreCategoryChanged{});
    frame();
    EXPECT_FALSE(shown("MonsterDoubleGeneFilter"));
    EXPECT_FALSE(shown("TreeFilter"));
    EXPECT_TRUE(shown("DiamondCounter/Text"));
}

} // namespace
