#pragma once

namespace menus {

class Registry;

// What the host runs by name, outside any menu: "Startup" when scripting starts, "OnLoginFinish" after every login,
// "OnWorldLoaded" once the island world stands, and "API" when a developer wants the host's scripting interface listed.
void addHooks(Registry&);

} // namespace menus
