#include "menus/battle/Scripts.h"

#include "menus/script/Registry.h"

namespace menus::battle {

void registerScripts(Registry&) {}

} // namespace menus::battle
