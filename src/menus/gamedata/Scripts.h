#pragma once

namespace menus {
class Registry;
}

namespace menus::gamedata {

// The scripts, modules and hooks that every screen may use.
void registerScripts(Registry&);

} // namespace menus::gamedata
