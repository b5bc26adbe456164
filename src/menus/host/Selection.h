#pragma once

#include "menus/host/Entities.h"

namespace menus {

struct Structure;
struct UserMonster;

// The island object that the player has selected, and what can be asked of it. Any handler may find nothing selected: a
// record is then null, and a request does nothing.
class Selection : public Service {
public:
    virtual const Entity* entity() const = 0;
    virtual const UserMonster* monster() const = 0;
    virtual const Structure* structure() const = 0;
    // The monster chosen in the battle gym's list.
    virtual const UserMonster* gymMonster() const = 0;

    virtual void deselect() = 0;
    virtual void upgrade() = 0;

    EntityKind kind() const
    {
        const Entity* selected = entity();
        return selected ? selected->kind : EntityKind::None;
    }
};

} // namespace menus
