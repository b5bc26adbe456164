#pragma once

#include "menus/host/Host.h"

// What any screen of a running battle may do with it.
namespace menus::Battle {

// Leaves the running battle for the island world. A versus battle counts as lost; a campaign battle is only logged,
// and the battle system does not finish it.
void Quit(const Host&);

} // namespace menus::Battle
