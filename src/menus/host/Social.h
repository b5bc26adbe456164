#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Service.h"

namespace menus {

// An island of the friend whom the player is visiting.
struct FriendIsland {
    ThemeId activeTheme = noTheme;
};

// The player's place in the tribe.
struct TribeStatus {
    bool isChief = false;
    double secondsLeft = 0; // of the time in which its monsters can be fed
};

// Mail, friends and tribes.
class Social : public Service {
public:
    virtual bool hasNewMail() const = 0;
    virtual void hideMailIndicator() = 0;

    virtual const TribeStatus& tribe() const = 0;

    // Null unless the visited friend owns the island.
    virtual const FriendIsland* friendIsland(IslandId) const = 0;
};

} // namespace menus
