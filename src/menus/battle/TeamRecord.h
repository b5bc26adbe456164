#pragma once

#include "menus/host/BattleIsland.h"
#include "menus/host/Battles.h"
#include "menus/host/Host.h"

#include <span>

namespace menus {

// The record that bounds the player's next team: the current battle of the selected campaign, or the versus season's
// tier at the player's tier (a player without one counts as tier 0). Without it there are no slots.
struct TeamRecord {
    const Campaign* campaign = nullptr;
    const CampaignBattle* battle = nullptr; // a campaign battle only
    const VersusTier* tier = nullptr;       // a versus battle only
    int battleIndex = 0;                    // the player's progress in the campaign

    static TeamRecord of(const Host&, BattleKind);

    explicit operator bool() const { return battle || tier; }
    int slotCount() const { return battle ? battle->team_size : tier ? tier->maxTeamSize : 0; }
    std::span<const SlotRequirement> requirements() const
    {
        return battle ? std::span<const SlotRequirement>(battle->requirements)
               : tier ? std::span<const SlotRequirement>(tier->requirements)
                      : std::span<const SlotRequirement>();
    }
    const SlotRequirement* requirement(int slot) const { return requirementOf(requirements(), slot); }

    // Whether the monster may fill the slot; UserMonsterId::None asks whether the slot may stay empty.
    bool accepts(const Host&, int slot, UserMonsterId) const;
    bool slotMayStayEmpty(const Host&, int slot) const;
};

} // namespace menus
