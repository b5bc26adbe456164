#pragma once

#include "menus/host/Service.h"

namespace menus {

// The scene of the world map.
class WorldMap : public Service {
public:
    // Whether it shows the visited friend's islands instead of the player's.
    virtual bool isFriendMode() const = 0;
};

} // namespace menus
