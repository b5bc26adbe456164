#pragma once

// How the host goes from one of its screens to another.

#include "standin/game/Backend.h"

namespace standin {

// Replaces the whole popup stack by the screen's root. Not for use inside a callback of the layer.
void enterScreen(Backend&, Screen);
// The battle itself, which the host runs on its battle screen: a frame after the screen has loaded, the battle can
// start, and the host sets up the overlay for the player's first turn. Defined with the battle's service.
void startBattle(Backend&);
// Enters the island screen on another player's island, whose bar is that of the context.
void enterVisit(Backend&, const VisitedIsland&, std::string_view context);
// What the store screen's host does when the player picks a category: it empties the row, has the screen build it
// again and tells the screen.
void showStoreCategory(Backend&, std::optional<StoreCategory>);

} // namespace standin
