#pragma once

namespace menus {
class Registry;
}

namespace menus::events {

// The scripts of goals and events: the goals and tribal goals popups, the daily login calendar, the memory card game
// and the buff reward popup.
void registerScripts(Registry&);

} // namespace menus::events
