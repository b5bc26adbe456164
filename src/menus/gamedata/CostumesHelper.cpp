/*
 * Prices costumes for the current island: picks a currency, converts the medal cost into it and
 * applies the buy-now multiplier where it holds. The type and the cost of a purchase both rest on
 * currencyOf(), which keeps the amount in step with the currency shown.
 */
#include "menus/gamedata/CostumesHelper.h"

#include "menus/host/Costumes.h"
#include "menus/host/Islands.h"
#include "menus/toolkit/Numbers.h"

namespace menus::CostumesHelper {

namespace {

// Where the host sets no rate.
constexpr double shardsPerMedal = 0.25;

// The order matters. A price in diamonds wins even on a battle island, and there the costume's
// action is not looked at.
Currency currencyOf(const Island& island, const Costume& costume)
{
    if (costume.diamondCost > 0)
        return Currency::Diamonds;
    if (island.is(IslandKind::Battle))
        return Currency::Medals;
    if (costume.action > 0)
        return Currency::Diamonds;
    return island.is(IslandKind::Ethereal) ? Currency::Ethereal : Currency::Coins;
}

} // namespace

double MedalsIn(const Host& host, Currency currency, std::int64_t medals)
{
    switch (currency) {
    case Currency::Diamonds: return host.costumes.medalsToDiamonds(medals);
    case Currency::Coins: return host.costumes.medalsToCoins(medals);
    case Currency::Ethereal:
        // Without an exchange of the host, 10 medals give 2.5 and so 2 shards.
        return host.shardExchange ? host.shardExchange->medalsToShards(medals)
                                  : static_cast<double>(scaledDown(static_cast<double>(medals), shardsPerMedal));
    default: return static_cast<double>(medals);
    }
}

std::vector<CostumeId> GetFilteredCostumes(const Host& host, UserMonsterId monster)
{
    return host.costumes.ofMonster(monster);
}

Currency GetPurchaseType(const Host& host, CostumeId id)
{
    const Costume* costume = host.costumes.find(id);
    return costume ? currencyOf(host.islands.current(), *costume) : currencyOf(host.islands.current(), {});
}

std::int64_t GetItemCost(const Host& host, CostumeId id)
{
    const Costume* costume = host.costumes.find(id);
    if (!costume)
        return 0;

    const Island& island = host.islands.current();
    const double price = costume->diamondCost > 0 ? static_cast<double>(costume->diamondCost)
                                                  : MedalsIn(host, currencyOf(island, *costume), costume->medalCost);
    // The multiplier applies to the host's rate as it comes; a price without it still shows a whole number.
    if (island.is(IslandKind::Battle) || costume->unlocked)
        return roundedDown(price);
    // The price is still unrounded here: 12.5 with a multiplier of 2 gives 25, where rounding
    // first would give 24.
    return scaledDown(price, host.costumes.buyNowMultiplier());
}

} // namespace menus::CostumesHelper
