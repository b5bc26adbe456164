#pragma once

namespace menus {
class Registry;
}

namespace menus::toolkit {

// The scripts, modules and hooks that every screen may use.
void registerScripts(Registry&);

} // namespace menus::toolkit
