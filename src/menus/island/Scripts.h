#pragma once

namespace menus {
class Registry;
}

namespace menus::island {

// The scripts of the island screen: its context bar, its HUD and its info panels.
void registerScripts(Registry&);

} // namespace menus::island
