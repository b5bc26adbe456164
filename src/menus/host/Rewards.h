#pragma once

#include <cstdint>

namespace menus {

// The kind of a reward. A host may pass other numbers, for kinds that the menus do not show.
enum class LootType {
    None = 0,
    Coins = 4,
    Shards = 5,
    Diamonds = 6,
    Food = 7,
    Relics = 8,
    Keys = 9,
    Starpower = 10,
    Monster = 11,
    Structure = 12,
    Costume = 13,
    Buff = 14,
    EggWildcards = 15
};

// One thing that a bundle, a calendar day or an event gives.
struct Reward {
    LootType type = LootType::None;
    int id = 0; // a monster's or a structure's EntityId, a CostumeId or a buff id; 0 for a currency
    std::int64_t amount = 0;
};

} // namespace menus
