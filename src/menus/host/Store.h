#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Service.h"

namespace menus {

// The market, where the player buys.
class Store : public Service {
public:
    // What the host's own buy popup, "ingame_buy", offers.
    virtual void setPurchaseEntity(EntityId) = 0;
};

} // namespace menus
