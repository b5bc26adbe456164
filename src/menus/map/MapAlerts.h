#pragma once

#include "menus/host/Host.h"

// The two reasons for which the map calls the player to an island: the tribe has news, or the cold island can be
// bought.
namespace menus::MapAlerts {

// The player has more than one island or is at level 10, and has a new tribal invitation or request.
bool tribal(const Host&);
// The player is at level 6, does not own the cold island and can afford it.
bool cold(const Host&);

} // namespace menus::MapAlerts
