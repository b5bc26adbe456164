#pragma once

namespace menus {
class Registry;
}

namespace menus::map {

// The scripts of the world map: its screen, island list, selection and travel, its modes and options, the island info
// popup, the island intro and the island carousel.
void registerScripts(Registry&);

} // namespace menus::map
