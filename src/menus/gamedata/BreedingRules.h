#pragma once

#include "menus/host/Host.h"
#include "menus/host/Ids.h"

#include <span>
#include <string_view>

// Who may breed on the current island. Every answer is worked out at the moment of the call, and an id that names no
// monster passes no test.
namespace menus::BreedingRules {

inline constexpr int MIN_MONSTER_LEVEL = 4;

enum class LevelMinimum { Waived, Required };
using Candidates = std::span<const UserMonsterId>;

// --- The gate of the breeding menu, in the order of asking. It may pass although a parent list is empty. ---

bool AtLeastTwoBreedable(const Host&, Candidates);
bool ValidRightSideExists(const Host&, Candidates);
bool ValidLeftSideExists(const Host&, Candidates);

// The gate's scans on the two special islands. Unlike the parent rules there, they ask for the basic requirements.
bool BreedableShugaMonsterExists(const Host&, Candidates);
bool BreedableNonShugaMonsterExists(const Host&, Candidates);
bool BreedableMythicalMonsterExists(const Host&, Candidates);
bool BreedableNonMythicalMonsterExists(const Host&, Candidates);

// --- The parent lists, which hold monsters of any level ---

bool BreedableOnLeft(const Host&, UserMonsterId);
bool BreedableOnRight(const Host&, UserMonsterId);

// On the Ruzedarar island and the mythical island these are the whole test.
bool IsBreedableOnShuggabushLeft(const Host&, UserMonsterId);
bool IsBreedableOnShuggabushRight(const Host&, UserMonsterId);
bool IsBreedableOnMythicalLeft(const Host&, UserMonsterId);
bool IsBreedableOnMythicalRight(const Host&, UserMonsterId);

// Elsewhere: the basic requirements, and either the island's or an exception.
bool MonsterValidForBreeding(const Host&, UserMonsterId, LevelMinimum);
bool SatisfiesBasicRequirements(const Host&, UserMonsterId, LevelMinimum);
bool SatisfiesIslandRequirements(const Host&, UserMonsterId);
bool SatisfiesExceptions(const Host&, UserMonsterId);
bool IsMagicalEthereal(const Host&, UserMonsterId);
bool IsSeasonalIsland(const Host&, UserMonsterId);

// Takes the name of a monster's first gene, or "" for a monster without genes.
bool ValidGene(const Host&, std::string_view geneType);
bool IsFireExpansionMonster(const Host&, UserMonsterId);
bool ShuggahBushGeneType(const Host&, UserMonsterId);

} // namespace menus::BreedingRules
