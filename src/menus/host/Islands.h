#pragma once

#include "menus/host/Currency.h"
#include "menus/host/Ids.h"
#include "menus/host/Service.h"

#include <cstdint>
#include <string>
#include <vector>

namespace menus {

enum class IslandKind {
    Ordinary,
    Gold,
    Tribal,
    Composer,
    Celestial,
    Ethereal,
    Amber,
    Underling,
    Seasonal,
    MagicalNexus,
    MagicalSanctum,
    Mythical,
    Ruzedarar,
    Battle
};

// The islands that rules name by id rather than by kind.
inline constexpr IslandId goldIslandId = 6;
inline constexpr IslandId tribalIslandId = 9;
inline constexpr IslandId amberIslandId = 22;
inline constexpr IslandId coldIslandId = 2;
inline constexpr IslandId composerIslandId = 11;
inline constexpr IslandId battleIslandId = 20;

// What the player's island object has ready, as the island list's stickers show it.
struct IslandReadiness {
    bool collect = false; // monster income
    bool castle = false;  // an upgrade of the castle
    bool upgrade = false; // of a structure
    bool baking = false;
    bool breeding = false;
    bool synthesis = false;
    bool attunement = false;
    bool nursery = false;
    bool mine = false;
    bool training = false;
    bool evolving = false;
    bool rottenEggs = false;
    bool fuzing = false;
};

struct Island {
    IslandId id = 0;
    IslandKind kind = IslandKind::Ordinary;
    std::string nameKey;
    std::string descriptionKey;
    std::string iconSheet; // a file name in "xml_resources/"
    std::string iconSprite;
    bool etherealAtelier = false;
    bool owned = false;
    ThemeId activeTheme = noTheme;
    bool hasActiveEvent = false;
    bool showsTimedThemeEvent = false;
    std::string currencyIcon; // of the island's own currency

    int warehouseCapacity = 0;
    int hotelBeds = 0; // at most
    int hotelMonsters = 0;
    int monstersStanding = 0; // outside the hotel
    bool torchFlagged = false;
    bool mirror = false;
    bool firstVisit = false;          // the player has not yet been on it, or has not yet seen its intro out
    std::string firstTimeDescription; // shown on the first visit; empty for none

    // The price, and what it takes to buy it.
    IslandId lockIsland = 0; // to be owned first, or 0
    std::int64_t cost = 0;
    std::int64_t saleCost = 0; // while onSale
    bool onSale = false;
    Currency currency = Currency::Coins;
    // What buying it from the world map costs, which the game lists apart from the price above.
    std::int64_t mapCost = 0;
    Currency mapCostType = Currency::Coins;

    std::string bedsText;   // empty when there is none
    int collectedTypes = 0; // distinct monster types, of typesTotal
    int typesTotal = 0;
    int unlockLevel = 0;
    std::string torchImage = "tiki_plant01.png"; // in "gfx/structures/"

    // Whether it is of one of the kinds.
    template<class... Kinds>
    bool is(Kinds... kinds) const
    {
        return ((kind == kinds) || ...);
    }
    // Whether its box monsters have the underling contexts.
    bool keepsUnderlings() const { return is(IslandKind::Underling, IslandKind::Celestial, IslandKind::Amber); }
};

// The game's islands, owned or not.
class Islands : public Service {
public:
    virtual const Island& current() const = 0;
    virtual const Island* find(IslandId) const = 0;
    virtual int ownedCount() const = 0;
    // Whether the player can awaken any island of the kind.
    virtual bool canAwaken(IslandKind) const = 0;

    virtual void endFirstTimeTutorial(IslandId) = 0;
    virtual void clearFirstVisit(IslandId) = 0;
    // The world's popup for an island's first visit.
    virtual void showFirstVisitPopup(IslandId) = 0;
    // Of the current island, for new monsters.
    virtual int freeBeds() const = 0;

    // --- The world map's ---

    enum class Order { Custom, Default };
    // The normal or the mirror islands, in the player's saved order or in the game's.
    virtual std::vector<IslandId> order(bool mirror, Order = Order::Custom) const = 0;
    // Whether the islands needed before it are owned, and whether the player's level allows it.
    virtual bool hasPreviousIslands(IslandId) const = 0;
    virtual bool canUnlock(IslandId) const = 0;
    virtual bool canAfford(IslandId) const = 0;
    // Null when the player has no island object for it.
    virtual const IslandReadiness* readiness(IslandId) const = 0;
    // Whether the player's island has a structure of the type, by its code (a StructureType, as firstStructureOfType
    // takes it).
    virtual bool hasStructureOfType(IslandId, int structureType) const = 0;
    // The host asks, buys and acts on the answer.
    virtual void confirmPurchase(IslandId, std::int64_t cost, Currency) = 0;
    // Takes the player to the island, from the map.
    virtual void activateFromMap(IslandId) = 0;

    // The first object on the current island of a kind, by the id that selects it (see Selection::selectObject); 0
    // when there is none.
    virtual std::int64_t firstStructureOfType(int structureType) const = 0;
    virtual std::int64_t firstObjectOfEntity(EntityId) const = 0;
    virtual std::int64_t firstStructureOfEntity(EntityId) const = 0;
};

} // namespace menus
