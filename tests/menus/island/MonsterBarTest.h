#pragma once

#include "support/ScreenTest.h"

// What the tests of the monsters' bars share. The home world's "mossback" is the selected monster.
namespace monsterbar {

using Ids = std::vector<std::string>;

inline constexpr IslandId ethereal = 7;
inline constexpr IslandId underlings = 10;
inline constexpr IslandId composer = 11;
inline constexpr IslandId celestials = 12;
inline constexpr IslandId sanctum = 19;
inline constexpr IslandId nexus = 25;

inline MonsterType& speciesOf(World& world)
{
    return world.monsterTypes[world.monster("mossback").type];
}

// Two costumes to choose from, so that the costume button stays.
inline void giveCostumes(World& world)
{
    const MonsterTypeId type = world.monster("mossback").type;
    world.costumes[CostumeId{1}] = {.id = CostumeId{1}, .monsterType = type};
    world.costumes[CostumeId{2}] = {.id = CostumeId{2}, .monsterType = type};
}

class MonsterBarTest : public ScreenTest {
protected:
    MonsterBarTest() { world.selected = "mossback"; }

    // Starts afresh for a row of a table: the home world on the island, with the object selected, then changed (a
    // change may select another object, or nothing), and then the context if one is named. The stand-in reads `world`
    // as it goes, so a row may also change it afterwards.
    void startOn(IslandId island, void (*change)(World&) = nullptr, std::string_view context = {},
                 const std::string& selected = "mossback")
    {
        World fresh = homeWorld();
        fresh.currentIsland = island;
        fresh.monster("mossback").island = island;
        fresh.selected = selected;
        restart(std::move(fresh), change);
        if (!context.empty())
            enter(context);
    }

    // A bar action, run as a tap on a button that names it would.
    void run(const std::string& handler)
    {
        act([&] { at("ContextBar").run(Name(handler)); });
    }

    // The handler in each slot; "" for one that a removal has emptied.
    Ids handlersIn(std::initializer_list<std::string_view> slots)
    {
        Ids handlers;
        for (const std::string_view slot : slots)
            handlers.emplace_back(host().contexts.buttonLook(slot).handler);
        return handlers;
    }

    // Image, label and handler.
    std::string lookOf(std::string_view slot)
    {
        const ButtonLook look = host().contexts.buttonLook(slot);
        return std::string(look.image) + ' ' + std::string(look.label) + ' ' + std::string(look.handler);
    }

    std::string imageOf(std::string_view slot) { return std::string(host().contexts.buttonLook(slot).image); }

    // Drawn disabled, yet a tap reaches the handler.
    bool isLocked(std::string_view slot)
    {
        return !at(slot).isEnabled() && at(slot)["Touch"].isEnabled() && !at(slot).getBool("ReactToTouches");
    }
};

} // namespace monsterbar
