#pragma once

#include "standin/game/World.h"

#include <span>

namespace standin {

// A world to play in. Most start from homeWorld and change what their screens need.
struct SampleWorld {
    std::string_view name;
    std::string_view description;
    World (*make)();
};

std::span<const SampleWorld> sampleWorlds();
// Throws Failure for an unknown name.
World makeWorld(std::string_view name);

// A change that suits any world.
struct WorldVariation {
    std::string_view name;
    std::string_view description;
    void (*apply)(World&);
};

std::span<const WorldVariation> worldVariations();
// Throws Failure for an unknown name.
void vary(World&, std::string_view variation);

// The worlds, each room's in a file of worlds/.
World homeWorld();
World newcomerWorld();
World battleWorld();
World soulLinkedWorld();
World likesWorld();
World underlingWorld();
World activitiesWorld();
World calendarWorld();
World goldShopperWorld();
World wardrobeWorld();
World storeExtrasWorld();

// The store's items, which every world sells.
void addStoreShelf(World&);
World structuresWorld();
World collectorWorld();
World goalsWorld();
World tribeWorld();
World synthesizerWorld();
World mapWorld();
World boxEggsWorld();
World evolvingBoxesWorld();
World titansoulWorld();
World carouselWorld();

// What the battle and goals worlds add to the home world, which the tour's player holds all at once.
void addBattleIsland(World&);
void addGoals(World&);
World tourWorld();

} // namespace standin
