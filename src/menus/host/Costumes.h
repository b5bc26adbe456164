#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Service.h"

#include <optional>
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
    // Dresses the monster that an animation component shows.
    virtual void apply(CostumeId, NodeId animation) = 0;
    // The player's credits that pay for the costume.
    virtual int credits(CostumeId) const = 0;

    // On the price of a costume that is not unlocked yet.
    virtual double buyNowMultiplier() const = 0;
    // The worth of medals, unrounded: the prices round it where they need a whole number.
    virtual double medalsToDiamonds(std::int64_t medals) const = 0;
    virtual double medalsToCoins(std::int64_t medals) const = 0;

    // What one monster wears and owns. The equipped costume is the monster's own record.
    virtual bool isBought(CostumeId, UserMonsterId) const = 0;
    virtual void equip(CostumeId, UserMonsterId) = 0;
    // The purchases, which the host charges, or refuses, as it sees fit: the costume for one of the player's monsters,
    // from the store or from the monster's own menu, or a new monster that wears it.
    virtual void buyFor(CostumeId, UserMonsterId, bool fromStore) = 0;
    virtual void buyWithMonster(MonsterTypeId, CostumeId) = 0;

    // A sale of the costume: whether the host runs one, its seconds left, and the current prices, which a sale lowers.
    virtual bool isOnSale(CostumeId) const = 0;
    virtual double saleSecondsLeft(CostumeId) const = 0;
    virtual std::int64_t currentDiamondPrice(CostumeId) const = 0;
    virtual std::int64_t currentMedalPrice(CostumeId) const = 0;
    // Seconds left of a timed sale or a timed availability of the costume for the monster; none without such a timer.
    virtual std::optional<double> timedSaleLeft(CostumeId, UserMonsterId) const = 0;
    virtual std::optional<double> timedAvailabilityLeft(CostumeId, UserMonsterId) const = 0;

    // The costumes that one teleport to the battle island unlocked, taken off the host's queue; empty when none wait.
    virtual std::vector<CostumeId> takeTeleportUnlock() = 0;
};

// The worth of medals in the ethereal currency, on the hosts that set one. Unrounded, as the other rates.
class ShardExchange : public Service {
public:
    virtual double medalsToShards(std::int64_t medals) const = 0;
};

} // namespace menus
