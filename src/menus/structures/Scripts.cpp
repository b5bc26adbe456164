#include "menus/structures/Scripts.h"

#include "menus/script/Registry.h"

namespace menus::structures {

void registerScripts(Registry&) {}

} // namespace menus::structures
