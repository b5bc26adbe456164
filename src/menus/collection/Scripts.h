#pragma once

namespace menus {
class Registry;
}

namespace menus::collection {

// The scripts of the monster collection: the books of monsters, the hatch and evolve fanfares, the level-up popup, and
// the naming, moniker and avatar popups.
void registerScripts(Registry&);

} // namespace menus::collection
