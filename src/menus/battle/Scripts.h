#pragma once

namespace menus {
class Registry;
}

namespace menus::battle {

// The scripts of the battle screens: the campaign and versus menus, the team loadout panes and monster picker, the
// loading screen, the battle overlay and the results.
void registerScripts(Registry&);

} // namespace menus::battle
