/*
 * Puts reward tiles on the overlay and lines them up. addRewardTiles makes each tile and has
 * placeOverlayTile anchor, fill and store it, then works on the overlay's whole item list.
 */
#include "menus/events/OverlayTiles.h"

#include "menus/gamedata/DCLReward.h"
#include "menus/host/Metrics.h"
#include "menus/store/RewardsOverlay.h"
#include "menus/toolkit/MenuHelpers.h"

#include <string>

namespace menus {

void placeOverlayTile(RewardsOverlay& overlay, Element tile, const Callback<void(Element)>& initialise)
{
    tile.place({.relativeTo = overlay.self(),
                .offset = {0, -16 * overlay.metrics().hudScale},
                .priority = 10,
                .anchors = anchor::left,
                .targetAnchors = anchor::center});
    // Runs before init, so the tile's script already holds its reward when the tile is
    // initialised.
    initialise(tile);
    tile.init();
    tile.setPositionBroadcast();
    tile.postInit();
    overlay.items.push_back(tile);
}

void addRewardTiles(RewardsOverlay& overlay, std::span<const Reward> rewards, int firstSlot)
{
    int slot = firstSlot;
    for (const Reward& reward : rewards) {
        const Element tile = overlay.self().create(DCLReward::templateName, "rewardItem" + std::to_string(slot));
        // Capturing the reward by reference is sound because the callback runs within this call.
        placeOverlayTile(overlay, tile, [slot, &reward](Element made) {
            // A tile without its script is placed blank, and the others still fly.
            if (auto* shown = made.needScript<DCLReward>())
                shown->Init(reward, slot);
        });
        ++slot;
    }

    MenuHelpers::Row row;
    // Takes in tiles added earlier, which are centred again along with the new ones.
    for (const Element& tile : overlay.items)
        row.emplace_back(tile);
    MenuHelpers::CenterHorizontally(row);
    // Where each tile's icon would start its flight.
    for (const Element& tile : overlay.items) {
        if (const Element particle = tile.child("RewardParticle")) {
            const Rect box = tile.rect();
            // Needs the centred position: a box at 100 that is 40 wide gives 120.
            particle.setFloat("xOffset", box.x + box.width / 2);
            particle.setFloat("yOffset", box.y + box.height / 2);
        }
    }
}

} // namespace menus
