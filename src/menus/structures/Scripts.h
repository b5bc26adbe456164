#pragma once

namespace menus {
class Registry;
}

namespace menus::structures {

// The scripts of the breeding and upgrade structures: the breeding menu, the box-monster egg inventories, the
// synthesizer, the attuner, soul links, the nucleus, the crucible and the get-it-now popups.
void registerScripts(Registry&);

} // namespace menus::structures
