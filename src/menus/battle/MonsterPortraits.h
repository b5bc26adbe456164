#pragma once

#include "menus/host/Host.h"

#include <string>

// The paths of monster portraits. Ids 0 to -33 stand for placeholder portraits of a kind of monster rather than for a
// monster; 0, like an absent id, has none.
namespace menus::MonsterPortraits {

// The five gold variants of the epic vezodo share the portrait of one base monster.
bool isGoldEpicVezodo(int monsterId);

// Under "gfx/breeding/"; the gold vezodo variants show their base monster.
std::string getDefaultMonsterPortrait(const Host&, int monsterId = 0);
std::string getMemoryMonsterPortrait(const Host&, int monsterId = 0);
// Under "gfx/book/", each monster its own.
std::string getBookOfMonstersPortrait(const Host&, int monsterId = 0);
std::string getBookOfMonstersPortraitDark(const Host&, int monsterId = 0);

} // namespace menus::MonsterPortraits
