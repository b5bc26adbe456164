#pragma once

#include "menus/host/Currency.h"
#include "menus/host/Entities.h"

namespace menus {

struct MonsterType;
struct NameEntry;
struct Structure;
struct Titansoul;
struct UserMonster;

enum class MegaTerm { Temporary, Permanent };

// The island object that the player has selected, and what can be asked of it. Any handler may find nothing selected: a
// record is then null, and a request does nothing.
class Selection : public Service {
public:
    virtual const Entity* entity() const = 0;
    virtual const UserMonster* monster() const = 0;
    virtual const MonsterType* monsterType() const = 0;
    virtual const Structure* structure() const = 0;
    // The monster chosen in the battle gym's list.
    virtual const UserMonster* gymMonster() const = 0;

    // A monster's own name, or the name key of any other object.
    virtual std::string objectName() const = 0;
    // The special animation of a dipster, or "".
    virtual std::string dipsterAnimation() const = 0;

    // Selects an object of the current island as a tap on it would (see Islands::firstObjectOfEntity).
    virtual void selectObject(std::int64_t islandObjectId) = 0;

    // Of any object.
    virtual void deselect() = 0;
    virtual void upgrade() = 0;
    virtual void sell() = 0;
    virtual void flip() = 0;
    virtual void mute() = 0;
    virtual void unmute() = 0;
    virtual void buyAnother() = 0;
    // For administrators.
    virtual void destroy() = 0;

    // Of an obstacle.
    virtual void clearObstacle() = 0;

    // Of a monster.
    virtual void feed() = 0;
    virtual void collect() = 0;
    virtual void megafy(MegaTerm) = 0;
    virtual void setMegaOn(bool) = 0;
    // Moves it into a box monster's inventory.
    virtual void boxMonster() = 0;
    virtual void removeFromGoldIsland() = 0;
    // Answered by MsgRequestNameMonster once the player has entered a name.
    virtual void askForName(const NameEntry&) = 0;
    // One the host makes up, given what the player has typed so far.
    virtual std::string randomName(std::string_view typed) const = 0;
    // The host checks the name; answered by MsgRequestNameMonster.
    virtual void rename(std::string_view name) = 0;

    // Of a box monster. The first tells whether the host does it.
    virtual bool activateBox() = 0;
    virtual void buyMissingEggs() = 0;
    // A tap on one of the box's eggs: an egg of that kind goes into an empty slot that takes it, if there is one. The
    // host posts MsgShowUpdatedBoxedMonsters either way.
    virtual void placeBoxEgg(MonsterTypeId egg) = 0;

    // On the tribal island.
    virtual void feedTribal(Currency) = 0;
    virtual void updateTribalAdmin() = 0;
    virtual void selectOwnTribalMonster() = 0;

    // Brings the host's own display of the selected monster up to date.
    virtual void refreshMonsterHud() = 0;
    // The same for a structure.
    virtual void refreshStructureHud() = 0;

    // The selected titansoul, or null.
    virtual const Titansoul* titansoul() const = 0;
    // Of an awakener or a titansoul: 1 awake, 0 asleep.
    virtual void setAwakeStatus(int) = 0;
    // The monster chosen in the hotel's list.
    virtual const UserMonster* hotelMonster() const = 0;
    // "-1" for none.
    virtual void setHotelMonsterId(std::string_view) = 0;
    virtual void setWarehouseItemId(std::string_view) = 0;

    EntityKind kind() const
    {
        const Entity* selected = entity();
        return selected ? selected->kind : EntityKind::None;
    }
};

} // namespace menus
