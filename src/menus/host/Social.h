#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Service.h"

#include <string>

namespace menus {

// An island of the friend whom the player is visiting.
struct FriendIsland {
    ThemeId activeTheme = noTheme;
    bool unlitTorches = false;
    bool lightTorchFlag = false; // the friend asks for torches to be lit
    std::string torchImage;      // of the torch sticker on the map
};

// The player's place in the tribe.
struct TribeStatus {
    std::string name; // of the player's tribe
    bool isChief = false;
    double secondsLeft = 0; // of the time in which its monsters can be fed
    bool showsPlaceButton = true;
    bool hasNewInvitation = false;
    bool hasNewJoinRequest = false;
    TribeId requested = TribeId::None; // the tribe that the player has asked to join
};

enum class RankSeason { Current = 0, Previous = 1 };

// Mail, friends and tribes.
class Social : public Service {
public:
    virtual bool hasNewMail() const = 0;
    virtual void hideMailIndicator() = 0;
    virtual void markMailRead() = 0;
    virtual void closeMail() = 0;

    virtual const TribeStatus& tribe() const = 0;
    virtual void clearTribeRequest() = 0;
    virtual void hideTribalTutorialArrow() = 0;

    // Null unless the visited friend owns the island.
    virtual const FriendIsland* friendIsland(IslandId) const = 0;
    virtual void closeAdminFriendMenu() = 0;

    // In the host's rank menu.
    virtual void showRankSeason(RankSeason) = 0;
};

} // namespace menus
