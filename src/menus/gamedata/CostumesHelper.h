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

// Medals in the currency that a costume is priced in, by the host's rates, unrounded. For the ethereal currency a host
// without a rate of its own gives a quarter, rounded down. Any other currency keeps the medals as they are.
double MedalsIn(const Host&, Currency, std::int64_t medals);

} // namespace menus::CostumesHelper
