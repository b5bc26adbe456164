#include "standin/game/Backend.h"
#include "standin/game/Services.h"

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
            if (monster && costume.monsterType == monster->type)
                ids.push_back(id);
        }
        return ids;
    }

    int boughtFor(UserMonsterId id) const override
    {
        const int* count = findIn(world.boughtCostumes, id);
        return count ? *count : 0;
    }

    void apply(CostumeId id, NodeId) override { request("applyCostume", id); }

    int credits(CostumeId id) const override
    {
        const int* credits = findIn(world.store.costumeCredits, id);
        return credits ? *credits : 0;
    }

    double buyNowMultiplier() const override { return world.costumeRates.buyNowMultiplier; }
    std::int64_t medalsToDiamonds(std::int64_t medals) const override
    {
        return medals / world.costumeRates.medalsPerDiamond;
    }
    std::int64_t medalsToCoins(std::int64_t medals) const override { return medals * world.costumeRates.coinsPerMedal; }

    bool isBoughtFor(UserMonsterId monster, CostumeId costume) const override
    {
        return world.costumesBoughtFor.contains({monster, costume});
    }
    bool onSale(CostumeId id) const override { return world.costumeSales.contains(id); }
    double saleSecondsLeft(CostumeId id) const override
    {
        const CostumeSale* sale = findIn(world.costumeSales, id);
        return sale ? sale->secondsLeft : 0;
    }
    std::int64_t currentDiamondPrice(CostumeId id) const override
    {
        const CostumeSale* sale = findIn(world.costumeSales, id);
        const Costume* costume = find(id);
        return sale ? sale->diamondPrice : costume ? costume->diamondCost : 0;
    }
    std::int64_t currentMedalPrice(CostumeId id) const override
    {
        const CostumeSale* sale = findIn(world.costumeSales, id);
        const Costume* costume = find(id);
        return sale ? sale->medalPrice : costume ? costume->medalCost : 0;
    }
    void buyFor(CostumeId costume, UserMonsterId monster, bool fromStore) override
    {
        request("buyCostume", costume, monster, fromStore);
        backend.nextFrame([this, costume, monster] { world.costumesBoughtFor.insert({monster, costume}); });
    }
    void buyWithMonster(MonsterTypeId type, CostumeId costume) override
    {
        request("buyMonsterWithCostume", type, costume);
    }
};

class ShardService final : public Serves<ShardExchange> {
public:
    using Serves::Serves;

    std::int64_t medalsToShards(std::int64_t medals) const override
    {
        return medals * world.costumeRates.shardsPerMedal;
    }
};

} // namespace

Costumes& serveCostumes(Backend& backend)
{
    return backend.add<CostumeService>();
}

ShardExchange& serveShardExchange(Backend& backend)
{
    return backend.add<ShardService>();
}

} // namespace standin
