#pragma once

#include "menus/host/Callback.h"
#include "menus/host/Rewards.h"
#include "menus/script/Element.h"

#include <span>

// The tiles that the calendar and the buff reward popup reveal on the store's rewards overlay.
namespace menus {

class RewardsOverlay;

// The reveal overlay's own tiles: each made a child of the overlay, in a row under its middle, and kept in its items.
void placeOverlayTile(RewardsOverlay&, Element tile, const Callback<void(Element)>& initialise);
// One reward tile for each, numbered from the slot, then the whole row centred.
void addRewardTiles(RewardsOverlay&, std::span<const Reward>, int firstSlot = 0);

} // namespace menus
