#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Service.h"

#include <string>

namespace menus {

enum class EntityKind {
    None,
    Monster,
    Decoration,
    PathTile,
    Obstacle,
    Nursery,
    Castle,
    Hotel,
    Warehouse,
    Fuzer,
    Breeding,
    BattleGym,
    Torch,
    Bakery,
    Crucible,
    Awakener,
    Attuner,
    Synthesizer,
    Nucleus,
    Mine,
    RecordingStudio,
    HappinessTree,
    TimeMachine,
    Buddy
};

// A row of the entity tables: what all island objects of one sort, monster or structure, have in common.
struct Entity {
    EntityId id = EntityId::None;
    EntityKind kind = EntityKind::None;
    std::string nameKey;
    std::string descriptionKey;
    std::string animationFile;
    std::string animationName;
    std::string storeAnimation = "Store";
    int unlockLevel = 0;
    // Whether the host has a structure record for it, where a structure's extras below come from. A structure whose
    // record is missing keeps them empty.
    bool structureRecord = true;
    std::string islandNameKey; // an awakener's extra text "island"; empty for none
    bool viewableInMarket = false;
    bool viewableInStarMarket = false;
    int calendar = 0;   // an awakener's extra integer "calendar": the daily login calendar that it belongs to
    std::string trophy; // a trophy's extra text "trophy": the key of its campaign

    // What the store asks for it; 0 where it takes none of that currency. The secondary cost is in coins, or in the
    // ethereal currency on ethereal islands.
    std::int64_t relicCost = 0;
    std::int64_t keyCost = 0;
    std::int64_t medalCost = 0;
    std::int64_t diamondCost = 0;
    std::int64_t secondaryCost = 0;
    std::int64_t starpowerCost = 0;
};

class Entities : public Service {
public:
    virtual const Entity* find(EntityId) const = 0;
};

} // namespace menus
