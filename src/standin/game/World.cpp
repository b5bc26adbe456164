/*
 * Computes a screen's scale factors, and looks up and adds what stands on the islands. A label
 * leads to an IslandObject, whose ids lead on to the monster or structure record, so the functions
 * that add an object write both sides of that link.
 */
#include "standin/game/World.h"

#include <algorithm>

namespace standin {

namespace {

// Gives one more than the highest key, but at least first: with first 1001, an empty map gives
// 1001, a highest key of 1001 gives 1002, and a highest key of 7 still gives 1001. This relies on
// a map sorted by key, whose last record has the highest one.
template<class Map>
typename Map::key_type nextId(const Map& records, int first)
{
    return static_cast<typename Map::key_type>(
        records.empty() ? first : std::max<std::int64_t>(first, raw(records.rbegin()->first) + 1));
}

// Turns the null of a failed findIn into a Failure that names the label, so that the callers can
// return references.
template<class Record>
Record& require(Record* record, std::string_view what, std::string_view label)
{
    if (!record)
        throw Failure("the world has no " + std::string(what) + ' ' + inQuotes(label));
    return *record;
}

} // namespace

// The smaller ratio keeps the whole reference area in view, the larger one makes the background
// cover the screen, and menus and windows stretch along each axis by itself. For 1136 by 640,
// across is about 2.37 and down is 2, so hudScale is 2, backgroundScale about 2.37 and mapScale 1.
Metrics screenOf(double width, double height)
{
    constexpr Size reference{480, 320};
    const double across = width / reference.width;
    const double down = height / reference.height;
    const double fitting = std::min(across, down);
    return {
        .screenWidth = width,
        .screenHeight = height,
        .hudScale = fitting,
        .menuScaleX = across,
        .menuScaleY = down,
        .windowScaleX = across / 2,
        .windowScaleY = down / 2,
        .backgroundScale = std::max(across, down),
        .mapScale = fitting / 2, // the map is laid out for a screen twice the reference size
        .battleScale = fitting,
    };
}

IslandObject& World::object(std::string_view label)
{
    return require(findIn(objects, label), "object", label);
}

std::string World::contextOnSelecting(std::string_view label)
{
    const IslandObject& selected = object(label);
    if (!visit)
        return selected.context;
    // Comes before the monster check, because an administrator gets this context for monsters as
    // well.
    if (build.admin)
        return "ADMIN_OBJECT";
    return selected.monster != UserMonsterId::None ? "FRIEND_MONSTER" : selected.context;
}

// Goes by way of the object, so an unknown label fails as a missing object, and an object whose id
// has no record fails as a missing monster.
UserMonster& World::monster(std::string_view label)
{
    return require(findIn(monsters, object(label).monster), "monster", label);
}

Structure& World::structure(std::string_view label)
{
    return require(findIn(structures, object(label).structure), "structure", label);
}

// Unlike the lookups by label, this does not throw: a selected label whose object is gone also
// gives null.
IslandObject* World::selectedObject()
{
    return findIn(objects, selected);
}

// A label already in use comes to stand for the new monster, while the earlier monster's record
// stays under its own id.
UserMonster& World::addMonster(const std::string& label, MonsterTypeId type, const std::string& context)
{
    constexpr int firstMonsterId = 1001;
    const UserMonsterId id = nextId(monsters, firstMonsterId);
    objects[label] = {.context = context, .monster = id};
    ++island().monstersStanding;
    return monsters[id] = {.id = id, .type = type, .island = currentIsland, .name = label, .nextFeedingFood = 40};
}

// Makes three linked records: the entity with its kind and art, the structure that refers to it,
// and the object under the label. Entity and structure ids count separately, so in an empty world
// the first structure gets entity 5001 and id 2001.
Structure& World::addStructure(const std::string& label, EntityKind kind, const std::string& context)
{
    constexpr int firstStructureEntity = 5001;
    const EntityId entity = nextId(entities, firstStructureEntity);
    entities[entity] = {.id = entity,
                        .kind = kind,
                        .nameKey = label,
                        .descriptionKey = "It stands on the island.",
                        .animationFile = label + ".bin",
                        .animationName = "Idle"};

    constexpr int firstStructureId = 2001;
    const UserStructureId id = nextId(structures, firstStructureId);
    objects[label] = {.context = context, .structure = id};
    return structures[id] = {.id = id, .entity = entity, .island = currentIsland};
}

} // namespace standin
