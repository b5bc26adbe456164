#pragma once

#include "menus/host/Geometry.h"

#include <string>

namespace menus {

enum class Currency { Coins, Diamonds, Food, Ethereal, Relics, Keys, Starpower, Medals, EggWildcards, Xp, BattleXp };

// How the host names and draws a currency.
struct CurrencyLook {
    std::string kind; // as element variables carry it: "coins", "diamond", "key"
    std::string icon;
    std::string sheet;
    Color textColor;
};

} // namespace menus
