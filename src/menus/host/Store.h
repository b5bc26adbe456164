#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Service.h"

#include <string_view>

namespace menus {

// The market, where the player buys.
class Store : public Service {
public:
    // What the host's own buy popup, "ingame_buy", offers.
    virtual void setPurchaseEntity(EntityId) = 0;

    // Whether the entity can be bought for the current island.
    virtual bool isAvailableOnCurrentIsland(EntityId) const = 0;
    // Opens the store on the entity; the filter is a store filter text, perhaps empty.
    virtual void showEntity(EntityId, std::string_view filter) = 0;
};

} // namespace menus
