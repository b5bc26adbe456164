#pragma once

namespace menus {
class Registry;
}

namespace menus::store {

// The scripts of the store: its frame and cells, the info pane, island themes, costumes, bundles, the reward reveal and
// the paint menu.
void registerScripts(Registry&);

} // namespace menus::store
