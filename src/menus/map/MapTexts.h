#pragma once

#include "menus/host/Currency.h"
#include "menus/host/Host.h"
#include "menus/host/Islands.h"
#include "menus/script/Element.h"

#include <string>

// What the map's rows, panel and notices say of an island alike.
namespace menus::MapTexts {

// Owned, or the islands before it are owned and the player's level allows it.
bool isUnlocked(const Host&, const Island&);

// Why the player cannot have the island yet: the island it needs first, else the level it opens at (the battle
// island's own text).
std::string lockText(const Host&, const Island&);

// A price element ("Text", "Sprite" and its "Refresh"): the amount with separators, in the currency's colour and icon.
void writePrice(const Host&, Element price, std::int64_t amount, Currency);

// The element's alpha and that of each of its components.
void applyAlpha(Element, double alpha);

} // namespace menus::MapTexts
