#pragma once

#include "menus/host/Currency.h"
#include "menus/host/Host.h"
#include "menus/host/Ids.h"

#include <vector>

// A monster's costumes, and what each costs on the current island.
namespace menus::CostumesHelper {

// In the host's order.
std::vector<CostumeId> GetFilteredCostumes(const Host&, UserMonsterId);

// An unknown costume costs nothing, in the island's usual currency.
Currency GetPurchaseType(const Host&, CostumeId);
std::int64_t GetItemCost(const Host&, CostumeId);

} // namespace menus::CostumesHelper
