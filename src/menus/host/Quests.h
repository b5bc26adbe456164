#pragma once

#include "menus/host/Service.h"

namespace menus {

// The player's goals and quests.
class Quests : public Service {
public:
    virtual void updateBadges() = 0;
};

} // namespace menus
