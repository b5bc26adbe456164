/*
 * Checks how prices are chosen for entities and costumes, and how a chosen price is drawn. The
 * pricing tests fill `world`, ask the helper through host(), and compare the answer as a short
 * text such as "3 inventory", so that a failing row shows both amount and currency. The tables
 * reuse one entity and one costume for all rows, which is why each loop overwrites whatever an
 * earlier row could have left behind. The last test passes hand-made price records to a small
 * layout and reads back icon, text and colour.
 */
#include "menus/store/StoreEntityHelper.h"
#include "menus/host/Islands.h"
#include "support/ScreenTest.h"

namespace {

using namespace menus::StoreEntityHelper;

using StoreEntityHelperTest = ScreenTest;

constexpr CostumeId tested{9};
constexpr EntityId entity{601};

// A record's price and currency, or "none".
std::string describe(const std::optional<PriceRecord>& price)
{
    if (!price)
        return "none";
    // The pseudo currencies must be tried first: std::get<Currency> below throws when the variant
    // holds one of them.
    if (const auto* pseudo = std::get_if<PseudoCurrency>(&price->currency))
        return std::to_string(price->price) + (*pseudo == PseudoCurrency::Inventory ? " inventory" : " credits");
    return std::to_string(price->price) + " " + std::to_string(static_cast<int>(std::get<Currency>(price->currency)));
}

// Builds the expected text for a real currency. It must keep the same form as describe(), or the
// rows fail although the prices agree.
std::string in(std::int64_t price, Currency currency)
{
    return std::to_string(price) + " " + std::to_string(static_cast<int>(currency));
}

// Most rows carry costs for two neighbouring rules, so that swapping the two in the helper would
// change the result. The star market outranks the other costs even when it has none of its own: a
// relic cost of 5 still gives 0 starpower.
TEST_F(StoreEntityHelperTest, AnEntityIsPricedByTheFirstRuleThatApplies)
{
    struct Case {
        const char* what;
        // Only the six cost fields are copied into the world's record.
        Entity costs;
        std::int64_t held = 0;
        bool starMarket = false;
        IslandId island = 1;
        std::string expected;
    };
    const Case cases[] = {
        {"held, whatever it costs", {.relicCost = 5, .diamondCost = 9}, 3, false, 1, "3 inventory"},
        {"held, in the star market too", {.starpowerCost = 40}, 3, true, 1, "3 inventory"},
        {"the star market, even at no cost", {.relicCost = 5}, 0, true, 1, in(0, Currency::Starpower)},
        {"relics before keys", {.relicCost = 5, .keyCost = 2}, 0, false, 1, in(5, Currency::Relics)},
        {"keys before medals", {.keyCost = 2, .medalCost = 7}, 0, false, 1, in(2, Currency::Keys)},
        {"medals before diamonds", {.medalCost = 7, .diamondCost = 9}, 0, false, 1, in(7, Currency::Medals)},
        {"diamonds before coins", {.diamondCost = 9, .secondaryCost = 100}, 0, false, 1, in(9, Currency::Diamonds)},
        {"no cost at all", {}, 0, false, 1, in(0, Currency::Coins)},
        {"no cost on an ethereal island", {}, 0, false, 7, in(0, Currency::Ethereal)},
    };
    for (const Case& c : cases) {
        // A reference to the record shared by all rows. Zero costs are written too, since a relic
        // cost left from an earlier row would win over the keys or medals of a later one.
        Entity& record = world.entities[entity];
        const Entity costs = c.costs;
        record.relicCost = costs.relicCost;
        record.keyCost = costs.keyCost;
        record.medalCost = costs.medalCost;
        record.diamondCost = costs.diamondCost;
        record.secondaryCost = costs.secondaryCost;
        record.starpowerCost = costs.starpowerCost;
        // Zero has to be stored as well, because any held count comes before all costs.
        world.store.inventory[entity] = c.held;
        world.currentIsland = c.island;
        EXPECT_EQ(describe(GetStoreEntityInfo(host(), entity, c.starMarket)), c.expected) << c.what;
    }
}

// Medals are converted first and multiplied afterwards. For the battle move, 200 medals give 20
// diamonds, and times 1.5 that is 30; for the outfit, 2 medals give 1,000 coins and then 1,500.
// With `ignoreLocks` set the same outfit stays at 1,000.
TEST_F(StoreEntityHelperTest, ACostumeIsPricedByItsIslandItsLockAndItsSale)
{
    struct Case {
        const char* what;
        Costume costume;
        IslandId island = 1;
        int credits = 0;
        // The three numbers are the time left, the diamonds and the medals. Without time left the
        // other two are ignored.
        std::optional<CostumeSale> sale;
        std::string base;
        // An unlocked costume has a current price even without a sale, 100 beside a base of 150,
        // whereas a locked one without a running sale has none.
        std::string sale_ = "none";
    };
    // The multiplier is 1.5, a medal is worth 500 coins or a tenth of a diamond.
    const Case cases[] = {
        {"credits, whatever it costs", {.diamondCost = 100, .unlocked = true}, 1, 2, {}, "2 credits"},
        {"unlocked: the base takes the multiplier and the current price does not",
         {.diamondCost = 100, .unlocked = true},
         1,
         0,
         {},
         in(150, Currency::Diamonds),
         in(100, Currency::Diamonds)},
        {"unlocked with a sale",
         {.diamondCost = 100, .unlocked = true},
         1,
         0,
         CostumeSale{60, 80, 0},
         in(150, Currency::Diamonds),
         in(80, Currency::Diamonds)},
        {"locked and on sale: both take the multiplier",
         {.diamondCost = 100},
         1,
         0,
         CostumeSale{60, 80, 0},
         in(150, Currency::Diamonds),
         in(120, Currency::Diamonds)},
        {"a sale with no time left counts as none",
         {.diamondCost = 100},
         1,
         0,
         CostumeSale{0, 80, 0},
         in(150, Currency::Diamonds)},
        {"a battle move: medals become diamonds",
         {.medalCost = 200, .action = 2},
         1,
         0,
         {},
         in(30, Currency::Diamonds)},
        {"an outfit alone: medals become coins", {.medalCost = 2}, 1, 0, {}, in(1'500, Currency::Coins)},
        {"not normal: no multiplier on the base",
         {.medalCost = 2, .ignoreLocks = 1},
         1,
         0,
         {},
         in(1'000, Currency::Coins)},
        {"unlocked but purchase-locked: no price without a sale",
         {.medalCost = 2, .purchaseLocked = true, .unlocked = true},
         1,
         0,
         {},
         in(1'000, Currency::Coins)},
        {"on the battle island: its own costs, no multiplier",
         {.diamondCost = 100, .unlocked = true},
         20,
         0,
         {},
         in(100, Currency::Diamonds)},
        {"on the battle island only a sale gives a sale price",
         {.medalCost = 50, .unlocked = true},
         20,
         0,
         CostumeSale{60, 0, 30},
         in(50, Currency::Medals),
         in(30, Currency::Medals)},
    };
    for (const Case& c : cases) {
        Costume costume = c.costume;
        // The rows leave the id out, so it is filled in before the costume is stored.
        costume.id = tested;
        world.costumes[tested] = costume;
        world.currentIsland = c.island;
        world.store.costumeCredits[tested] = c.credits;
        // No sale means no entry, so the previous row's sale has to be removed and not just left
        // unset.
        world.costumeSales.erase(tested);
        if (c.sale)
            world.costumeSales[tested] = *c.sale;
        const CostumePriceInfo info = GetCostumeStoreInfo(host(), tested);
        // Even costumes that are not unlocked count as free of the lock here; the rows on the
        // battle island are all unlocked ones.
        EXPECT_FALSE(info.locked) << c.what;
        EXPECT_EQ(describe(info.basePrice), c.base) << c.what;
        EXPECT_EQ(describe(info.salePrice), c.sale_) << c.what;
    }
}

TEST_F(StoreEntityHelperTest, MedalsBecomeTheEtherealCurrencyAtAQuarterWithoutTheHostsRate)
{
    // The missing exchange is set up on a fresh world. `ignoreLocks` keeps the multiplier out, so
    // 10 medals at a quarter are 2.5 and the result shows the rounding down to 2.
    restart(homeWorld(), [](World& fresh) {
        fresh.offersShardExchange = false;
        fresh.currentIsland = 7;
        fresh.costumes[tested] = {.id = tested, .medalCost = 10, .ignoreLocks = 1};
    });
    EXPECT_EQ(describe(GetCostumeStoreInfo(host(), tested).basePrice), in(2, Currency::Ethereal));
}

// 10 medals are worth 2.5 diamonds: the multiplier takes the fraction along, and the price without it drops it.
TEST_F(StoreEntityHelperTest, AFractionalRateIsRoundedDownOnlyAsThePriceIsMade)
{
    // Rounding before the multiplier would give 2 times 2 = 4 for the base; keeping the fraction
    // gives 2.5 times 2 = 5.
    world.costumeRates.buyNowMultiplier = 2;
    world.costumeRates.medalsPerDiamond = 4;
    world.costumes[tested] = {.id = tested, .medalCost = 10, .action = 2, .unlocked = true};
    const CostumePriceInfo info = GetCostumeStoreInfo(host(), tested);
    EXPECT_EQ(describe(info.basePrice), in(5, Currency::Diamonds));
    EXPECT_EQ(describe(info.salePrice), in(2, Currency::Diamonds));
}

TEST_F(StoreEntityHelperTest, ALockedCostumeOnTheBattleIslandHasNoPrice)
{
    world.costumes[tested] = {.id = tested, .diamondCost = 100};
    // Credits normally come before any cost, but the lock is decided earlier, so even three of
    // them give no price.
    world.store.costumeCredits[tested] = 3;
    world.currentIsland = battleIslandId;
    const CostumePriceInfo info = GetCostumeStoreInfo(host(), tested);
    EXPECT_TRUE(info.locked);
    EXPECT_FALSE(info.basePrice);
    // Callers have to test the result of price() before using it, as a locked costume leaves it
    // empty.
    EXPECT_FALSE(info.price());
    EXPECT_TRUE(traced({"log Costume is locked: 9"}));
}

TEST_F(StoreEntityHelperTest, APriceShowsItsIconItsNumberAndItsColour)
{
    // The text starts in a dark grey that none of the expected colours share, so a colour that was
    // never set is noticed.
    const Element display = openLayout(R"(<Element name="Price" width="100" height="20">
        <Sprite name="CurrencySprite"/><Text name="Text" red="0.2" green="0.2" blue="0.2"/></Element>)");
    const Element price = display.find("Price");
    const Element text = price.component("Text");

    // What is held has no currency icon, so the sprite is swapped for an empty one, and the amount
    // goes into the "Free" text. The same element is used for all three updates, so each must
    // replace what the one before it drew.
    UpdatePriceUI(host(), price,
                  {.price = 3,
                   .currency = PseudoCurrency::Inventory,
                   .properties = *GetCurrencyProperties(host(), PseudoCurrency::Inventory)},
                  {.sprite = "CurrencySprite"});
    EXPECT_EQ(price.component("CurrencySprite").getString("spriteName"), "empty");
    EXPECT_EQ(price.component("CurrencySprite").getString("sheetName"), "xml_resources/empty.xml");
    EXPECT_EQ(text.getString("text"), "Free (3 credits)");
    EXPECT_EQ(text.color(), color::white);

    // Icon and colour are compared with the host's own look, so the test does not depend on their
    // values.
    const CurrencyLook& coins = host().player.currencyLook(Currency::Coins);
    UpdatePriceUI(
        host(), price,
        {.price = 12'500, .currency = Currency::Coins, .properties = *GetCurrencyProperties(host(), Currency::Coins)},
        {.sprite = "CurrencySprite"});
    EXPECT_EQ(price.component("CurrencySprite").getString("spriteName"), coins.icon);
    EXPECT_EQ(text.getString("text"), "12,500");
    EXPECT_EQ(text.color(), coins.textColor);

    // Food's count keeps whatever colour the text has, and the log says so; its icon is the host's.
    text.setColor({0.3, 0.3, 0.3});
    UpdatePriceUI(
        host(), price,
        {.price = 5, .currency = Currency::Food, .properties = *GetCurrencyProperties(host(), Currency::Food)},
        {.sprite = "CurrencySprite"});
    EXPECT_EQ(price.component("CurrencySprite").getString("spriteName"),
              host().player.currencyLook(Currency::Food).icon);
    EXPECT_EQ(text.getString("text"), "5");
    EXPECT_EQ(text.color(), (Color{0.3, 0.3, 0.3}));
    EXPECT_TRUE(traced({"log setFoodTextColour not implemented"}));
    // Not every currency has properties. The calls above dereference the result unchecked only
    // because their currencies do; other callers must test it first.
    EXPECT_FALSE(GetCurrencyProperties(host(), Currency::EggWildcards));
}

} // namespace
