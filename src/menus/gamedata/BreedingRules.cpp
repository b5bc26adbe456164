/*
 * Decides which monsters may breed on the current island, building from tests of one trait up to
 * the two parent lists and the gate of the menu. The island's kind picks the path: the Ruzedarar
 * and Mythical islands have separate rules for left and right parents, while elsewhere both sides
 * ask MonsterValidForBreeding(). The gate's scans ask for the minimum level, and the parent lists
 * waive it.
 */
#include "menus/gamedata/BreedingRules.h"

#include "menus/host/Islands.h"
#include "menus/host/Monsters.h"

#include <algorithm>

namespace menus::BreedingRules {

namespace {

// The entities that never breed.
constexpr int fireExpansionMonsters[] = {1594, 1595, 1596, 1597, 1598, 1599, 1601, 1603, 1604,
                                         1605, 1606, 1608, 1609, 1610, 1611, 1612, 1615, 1621,
                                         1630, 1631, 1632, 1633, 1687, 93,   1768, 1849, 1867};

bool onIsland(const Host& host, IslandKind kind)
{
    return host.islands.current().is(kind);
}

bool isEpic(const MonsterType& type)
{
    return type.rarity == Rarity::Epic;
}

// Looks at the first gene alone. A type without genes gives an empty name, which ValidGene()
// accepts on the seasonal island and nowhere else.
std::string_view firstGene(const Host& host, const MonsterType& type)
{
    return type.genes.empty() ? std::string_view() : host.monsters.geneName(type.genes.front());
}

// Needs both the flag of this one monster and the gene type of its kind, so two monsters of the
// same type can differ here.
bool isTeleportableRuzedarar(const Host& host, UserMonsterId id)
{
    const UserMonster* monster = host.monsters.find(id);
    return monster && monster->teleportsToGoldRuzedarar && ShuggahBushGeneType(host, id);
}

bool isMythicalCatalyst(const Host& host, UserMonsterId id)
{
    const MonsterType* type = host.monsters.typeOf(id);
    return type && type->mythicalCatalyst;
}

// With the level required, a monster of level 3 fails and one of level 4 passes if the other basic
// requirements hold.
bool countsForGate(const Host& host, UserMonsterId id)
{
    return SatisfiesBasicRequirements(host, id, LevelMinimum::Required);
}

// On a special island one trait makes a left parent, and its lack a right one.
enum class Side { Left, Right };

// Searches for one candidate whose trait fits the side: hasTrait must be true for Left and false
// for Right. An id that names no monster lacks the trait too, and it is the check of the basic
// requirements that keeps it from counting as a right parent. An empty list gives false.
bool sideExists(const Host& host, Candidates candidates, Side side, bool (*hasTrait)(const Host&, UserMonsterId))
{
    return std::any_of(candidates.begin(), candidates.end(), [&](UserMonsterId id) {
        return countsForGate(host, id) && hasTrait(host, id) == (side == Side::Left);
    });
}

} // namespace

// Counts entries of the list, so an id that stands in it twice counts twice.
bool AtLeastTwoBreedable(const Host& host, Candidates candidates)
{
    return std::count_if(candidates.begin(), candidates.end(),
                         [&](UserMonsterId id) { return countsForGate(host, id); }) > 1;
}

// Off the two special islands this passes without a look at the candidates, even for an empty
// list. AtLeastTwoBreedable() is then the only gate check that reads them.
bool ValidRightSideExists(const Host& host, Candidates candidates)
{
    if (onIsland(host, IslandKind::Ruzedarar))
        return BreedableNonShugaMonsterExists(host, candidates);
    return !onIsland(host, IslandKind::Mythical) || BreedableNonMythicalMonsterExists(host, candidates);
}

bool ValidLeftSideExists(const Host& host, Candidates candidates)
{
    if (onIsland(host, IslandKind::Ruzedarar))
        return BreedableShugaMonsterExists(host, candidates);
    return !onIsland(host, IslandKind::Mythical) || BreedableMythicalMonsterExists(host, candidates);
}

bool BreedableShugaMonsterExists(const Host& host, Candidates candidates)
{
    return sideExists(host, candidates, Side::Left, isTeleportableRuzedarar);
}

bool BreedableNonShugaMonsterExists(const Host& host, Candidates candidates)
{
    return sideExists(host, candidates, Side::Right, isTeleportableRuzedarar);
}

bool BreedableMythicalMonsterExists(const Host& host, Candidates candidates)
{
    return sideExists(host, candidates, Side::Left, isMythicalCatalyst);
}

bool BreedableNonMythicalMonsterExists(const Host& host, Candidates candidates)
{
    return sideExists(host, candidates, Side::Right, isMythicalCatalyst);
}

bool BreedableOnLeft(const Host& host, UserMonsterId id)
{
    if (onIsland(host, IslandKind::Ruzedarar))
        return IsBreedableOnShuggabushLeft(host, id);
    if (onIsland(host, IslandKind::Mythical))
        return IsBreedableOnMythicalLeft(host, id);
    return MonsterValidForBreeding(host, id, LevelMinimum::Waived);
}

bool BreedableOnRight(const Host& host, UserMonsterId id)
{
    if (onIsland(host, IslandKind::Ruzedarar))
        return IsBreedableOnShuggabushRight(host, id);
    if (onIsland(host, IslandKind::Mythical))
        return IsBreedableOnMythicalRight(host, id);
    return MonsterValidForBreeding(host, id, LevelMinimum::Waived);
}

bool IsBreedableOnShuggabushLeft(const Host& host, UserMonsterId id)
{
    const MonsterType* type = host.monsters.typeOf(id);
    return type && isTeleportableRuzedarar(host, id) && !isEpic(*type);
}

// Not the exact opposite of the left rule. A monster of the Ruzedarar gene type that does not
// teleport fits neither list, while the gate's scan, which asks only for the lack of the left
// trait, can count it as a right side.
bool IsBreedableOnShuggabushRight(const Host& host, UserMonsterId id)
{
    const MonsterType* type = host.monsters.typeOf(id);
    return type && !type->ruzedararGeneType && !isEpic(*type) && !firstGene(host, *type).empty();
}

bool IsBreedableOnMythicalLeft(const Host& host, UserMonsterId id)
{
    const MonsterType* type = host.monsters.typeOf(id);
    return type && type->mythicalCatalyst && !isEpic(*type);
}

// Lacking the catalyst trait is not enough: the type must also have the mythical gene type, which
// the gate's scan does not ask for.
bool IsBreedableOnMythicalRight(const Host& host, UserMonsterId id)
{
    const MonsterType* type = host.monsters.typeOf(id);
    return type && !type->mythicalCatalyst && !isEpic(*type) && type->mythicalGeneType;
}

// An exception replaces only the island's requirements. The basic ones hold for every monster that
// comes this way.
bool MonsterValidForBreeding(const Host& host, UserMonsterId id, LevelMinimum minimum)
{
    return SatisfiesBasicRequirements(host, id, minimum) &&
           (SatisfiesIslandRequirements(host, id) || SatisfiesExceptions(host, id));
}

bool SatisfiesBasicRequirements(const Host& host, UserMonsterId id, LevelMinimum minimum)
{
    const UserMonster* monster = host.monsters.find(id);
    const MonsterType* type = host.monsters.typeOf(id);
    if (!monster || !type || (minimum == LevelMinimum::Required && monster->level < MIN_MONSTER_LEVEL))
        return false;

    const std::string_view gene = firstGene(host, *type);
    // The legendary gene passes only with the Ruzedarar gene type. Off the special islands,
    // SatisfiesIslandRequirements() then turns that gene type away.
    if (!ValidGene(host, gene) || (gene == "gene_legendary" && !type->ruzedararGeneType))
        return false;
    return !isEpic(*type) && !type->dipster && !type->boxMonster && !IsFireExpansionMonster(host, id);
}

bool SatisfiesIslandRequirements(const Host& host, UserMonsterId id)
{
    // Both calls return from their own branch for these two kinds, so neither comes back to
    // MonsterValidForBreeding(). A further kind added here without a branch in BreedableOnLeft()
    // and BreedableOnRight() would make the calls go round without end.
    if (host.islands.current().is(IslandKind::Ruzedarar, IslandKind::Mythical))
        return BreedableOnRight(host, id) || BreedableOnLeft(host, id);

    const MonsterType* type = host.monsters.typeOf(id);
    // The equality works both ways: on the ethereal island the type must be ethereal, and on
    // others it must not be.
    return type && type->ethereal == onIsland(host, IslandKind::Ethereal) && !type->ruzedararGeneType;
}

bool SatisfiesExceptions(const Host& host, UserMonsterId id)
{
    return IsMagicalEthereal(host, id) || IsSeasonalIsland(host, id);
}

// Opens the other islands to a magical type with exactly one gene, which the island's requirements
// turn away if it is ethereal. The ethereal flag itself is not tested here.
bool IsMagicalEthereal(const Host& host, UserMonsterId id)
{
    const MonsterType* type = host.monsters.typeOf(id);
    return type && type->magical && !onIsland(host, IslandKind::Ethereal) && type->genes.size() == 1;
}

// The missing genes agree with ValidGene(), which lets an empty gene name through on the seasonal
// island. Without that, such a monster would already fail the basic requirements.
bool IsSeasonalIsland(const Host& host, UserMonsterId id)
{
    const MonsterType* type = host.monsters.typeOf(id);
    return type && type->seasonal && type->rarity == Rarity::Common && onIsland(host, IslandKind::Seasonal) &&
           type->genes.empty();
}

// An empty name passes only on the seasonal island and "gene_mythical" only on the mythical one.
// The two genes in the last line fail everywhere, and any other name passes.
bool ValidGene(const Host& host, std::string_view geneType)
{
    if (geneType.empty())
        return onIsland(host, IslandKind::Seasonal);
    if (geneType == "gene_mythical")
        return onIsland(host, IslandKind::Mythical);
    return geneType != "gene_electricity" && geneType != "gene_nightmare";
}

// Compares the entity of the type, not the id of the player's monster, so one entry in the table
// shuts out every monster of that type.
bool IsFireExpansionMonster(const Host& host, UserMonsterId id)
{
    const MonsterType* type = host.monsters.typeOf(id);
    return type &&
           std::count(std::begin(fireExpansionMonsters), std::end(fireExpansionMonsters), raw(type->entity)) > 0;
}

bool ShuggahBushGeneType(const Host& host, UserMonsterId id)
{
    const MonsterType* type = host.monsters.typeOf(id);
    return type && type->ruzedararGeneType;
}

} // namespace menus::BreedingRules
