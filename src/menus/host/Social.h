#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Service.h"

namespace menus {

// An island of the friend whom the player is visiting.
struct FriendIsland {
    ThemeId activeTheme = noTheme;
};

// Mail, friends and tribes.
class Social : public Service {
public:
    virtual bool hasNewMail() const = 0;
    virtual void hideMailIndicator() = 0;

    // Null unless the visited friend owns the island.
    virtual const FriendIsland* friendIsland(IslandId) const = 0;
};

} // namespace menus
