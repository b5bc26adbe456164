#pragma once

#include "menus/host/Entities.h"

namespace menus {

// One island object that is not a monster.
struct Structure {
    UserStructureId id = UserStructureId::None;
    EntityId entity = EntityId::None;
    IslandId island = 0;
    bool muted = false;
    bool upgradeIsFree = false;
    bool battleTrophy = false;
    bool torchTurnsUnlit = false;
};

// The structures on the player's islands.
class Structures : public Service {
public:
    virtual const Structure* find(UserStructureId) const = 0;
    // The current island's, or null.
    virtual const Structure* awakener() const = 0;

    // Has every available bakery bake what it baked last.
    virtual void rebake() = 0;
};

} // namespace menus
