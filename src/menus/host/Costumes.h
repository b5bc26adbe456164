#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Service.h"

#include <string>
#include <vector>

namespace menus {

// An outfit for the monsters of one species.
struct Costume {
    CostumeId id = CostumeId::None;
    MonsterTypeId monsterType = MonsterTypeId::None;
    std::string nameKey;
    std::int64_t diamondCost = 0; // 0 for none
    std::int64_t medalCost = 0;
    int action = 0; // above 0, the battle move that it brings

    // Shown in place of a battle move.
    std::string alternativeText;
    std::string alternativeSheet;
    std::string alternativeIcon;

    bool hidden = false;
    bool alwaysVisible = false;
    bool purchaseLocked = false;
    int ignoreLocks = 0;
    int unlockByTeleport = 0;
    int unlockLevel = 0;
    bool unlocked = false; // for this player
};

// The costumes, and what they cost away from the battle island.
class Costumes : public Service {
public:
    virtual const Costume* find(CostumeId) const = 0;
    virtual std::vector<CostumeId> ofMonster(UserMonsterId) const = 0;
    // Those that the player has bought for the monster.
    virtual int boughtFor(UserMonsterId) const = 0;
    // Dresses the monster that an animation component shows.
    virtual void apply(CostumeId, NodeId animation) = 0;
    // The player's credits that pay for the costume.
    virtual int credits(CostumeId) const = 0;

    // On the price of a costume that is not unlocked yet.
    virtual double buyNowMultiplier() const = 0;
    virtual std::int64_t medalsToDiamonds(std::int64_t medals) const = 0;
    virtual std::int64_t medalsToCoins(std::int64_t medals) const = 0;

    // Whether the player has bought the costume for that monster.
    virtual bool isBoughtFor(UserMonsterId, CostumeId) const = 0;
    // A timed sale: whether the host runs one, its seconds left, and the prices while it lasts.
    virtual bool onSale(CostumeId) const = 0;
    virtual double saleSecondsLeft(CostumeId) const = 0;
    virtual std::int64_t currentDiamondPrice(CostumeId) const = 0;
    virtual std::int64_t currentMedalPrice(CostumeId) const = 0;
    // The store's purchases: the costume for one of the player's monsters, or a new monster that wears it.
    virtual void buyFor(CostumeId, UserMonsterId, bool fromStore) = 0;
    virtual void buyWithMonster(MonsterTypeId, CostumeId) = 0;
};

// The worth of medals in the ethereal currency, on the hosts that set one.
class ShardExchange : public Service {
public:
    virtual std::int64_t medalsToShards(std::int64_t medals) const = 0;
};

} // namespace menus
