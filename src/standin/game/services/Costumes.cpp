/*
 * Serves costumes and the medal exchange from the world's tables. Prices look for a sale first and
 * fall back on the costume's own cost. Buying and equipping are separate steps: one marks the pair
 * of costume and monster as bought, the other changes what the monster wears. The timers for such
 * pairs run down in a callback set up along with the service, and are clamped when they are read.
 */
#include "standin/game/Backend.h"
#include "standin/game/Services.h"

#include <algorithm>

namespace standin {

namespace {

class CostumeService final : public Serves<Costumes> {
public:
    using Serves::Serves;

    const Costume* find(CostumeId id) const override { return findIn(world.costumes, id); }

    std::vector<CostumeId> ofMonster(UserMonsterId monsterId) const override
    {
        const UserMonster* monster = findIn(world.monsters, monsterId);
        std::vector<CostumeId> ids;
        for (const auto& [id, costume] : world.costumes) {
            // An unknown monster matches nothing, so the list comes back empty.
            if (monster && costume.monsterType == monster->type)
                ids.push_back(id);
        }
        return ids;
    }

    void apply(CostumeId id, NodeId) override { request("applyCostume", id); }

    int credits(CostumeId id) const override
    {
        const int* credits = findIn(world.store.costumeCredits, id);
        return credits ? *credits : 0;
    }

    double buyNowMultiplier() const override { return world.costumeRates.buyNowMultiplier; }
    double medalsToDiamonds(std::int64_t medals) const override
    {
        // The medals become a double before the division, so fractions survive: 5 medals at 2 per
        // diamond are 2.5 diamonds. Rounding is left to the caller.
        return static_cast<double>(medals) / world.costumeRates.medalsPerDiamond;
    }
    double medalsToCoins(std::int64_t medals) const override
    {
        return static_cast<double>(medals) * world.costumeRates.coinsPerMedal;
    }

    bool isBought(CostumeId id, UserMonsterId monster) const override
    {
        return world.costumesBought.contains({id, monster});
    }

    void equip(CostumeId id, UserMonsterId monsterId) override
    {
        request("equipCostume", id, monsterId);
        // The request is recorded even for a monster that the world doesn't have; only a known one
        // changes its costume. Whether the costume was bought isn't checked here.
        if (UserMonster* monster = findIn(world.monsters, monsterId))
            monster->costume = id;
    }

    void buyFor(CostumeId id, UserMonsterId monster, bool fromStore) override
    {
        request("buyCostume", id, monster, fromStore);
        // The purchase holds for this one monster, and another of the same species needs its own.
        // Buying the same pair twice leaves one entry. The monster doesn't put the costume on
        // until equip() is called.
        world.costumesBought.insert({id, monster});
    }
    void buyWithMonster(MonsterTypeId type, CostumeId costume) override
    {
        request("buyMonsterWithCostume", type, costume);
    }

    bool isOnSale(CostumeId id) const override { return world.costumeSales.contains(id); }
    double saleSecondsLeft(CostumeId id) const override
    {
        const CostumeSale* sale = findIn(world.costumeSales, id);
        return sale ? sale->secondsLeft : 0;
    }
    std::int64_t currentDiamondPrice(CostumeId id) const override
    {
        const CostumeSale* sale = findIn(world.costumeSales, id);
        const Costume* costume = find(id);
        // The sale's price wins, then the costume's own cost, then 0 for an unknown id. A cost of
        // 50 with a sale at 30 gives 30. A 0 can thus also mean that there is no such costume.
        return sale ? sale->diamondPrice : costume ? costume->diamondCost : 0;
    }
    std::int64_t currentMedalPrice(CostumeId id) const override
    {
        const CostumeSale* sale = findIn(world.costumeSales, id);
        const Costume* costume = find(id);
        return sale ? sale->medalPrice : costume ? costume->medalCost : 0;
    }

    std::optional<double> timedSaleLeft(CostumeId id, UserMonsterId monster) const override
    {
        const double* seconds = findIn(world.costumeSaleSeconds, std::pair{id, monster});
        // Nullopt means that this pair has no timer, while 0 means that its timer has run out. The
        // countdown goes on below zero, so the clamp turns a stored -0.4 into 0.
        return seconds ? std::optional(std::max(0.0, *seconds)) : std::nullopt;
    }

    std::optional<double> timedAvailabilityLeft(CostumeId id, UserMonsterId monster) const override
    {
        const double* seconds = findIn(world.costumeAvailabilitySeconds, std::pair{id, monster});
        return seconds ? std::optional(std::max(0.0, *seconds)) : std::nullopt;
    }

    std::vector<CostumeId> takeTeleportUnlock() override
    {
        if (world.teleportUnlocks.empty())
            return {};
        // The costumes unlocked together come out as one group, oldest first. The group is moved
        // out before the erase, which shifts the others forward.
        std::vector<CostumeId> next = std::move(world.teleportUnlocks.front());
        world.teleportUnlocks.erase(world.teleportUnlocks.begin());
        return next;
    }
};

class ShardService final : public Serves<ShardExchange> {
public:
    using Serves::Serves;

    double medalsToShards(std::int64_t medals) const override
    {
        return static_cast<double>(medals) * world.costumeRates.shardsPerMedal;
    }
};

} // namespace

Costumes& serveCostumes(Backend& backend)
{
    // The timers of sales and availabilities run down with the frames.
    backend.everyFrame([&world = backend.world](double seconds) {
        // The callback holds the world and not the service, so it can be set up before the service
        // exists. Values may fall below zero here; the two timed getters hide that from callers.
        for (auto* timers : {&world.costumeSaleSeconds, &world.costumeAvailabilitySeconds}) {
            for (auto& [key, left] : *timers)
                left -= seconds;
        }
    });
    return backend.add<CostumeService>();
}

ShardExchange& serveShardExchange(Backend& backend)
{
    return backend.add<ShardService>();
}

} // namespace standin
