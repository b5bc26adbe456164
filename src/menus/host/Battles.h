#pragma once

#include "menus/host/Service.h"

#include <string>

namespace menus {

// What the island screen knows of the battle feature.
struct BattleStatus {
    bool showsBattleButton = false;  // in the HUD's activity center
    bool hintsBattleFeature = false; // before it opens
    bool canFightFriends = false;
    bool showsNewCampaign = false;
    int versusCampaignId = 0;         // above 0 while a versus campaign runs
    int lastSeenVersusCampaignId = 0; // the one that the player last looked at
};

struct ActionLook {
    std::string icon;
    std::string sheet;
};

class Battles : public Service {
public:
    virtual const BattleStatus& status() const = 0;
    virtual bool hasVersusData(int campaignId) const = 0;
    // How a battle move is drawn: an icon on a sheet.
    virtual ActionLook actionLook(int action) const = 0;
};

} // namespace menus
