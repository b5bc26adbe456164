#include "menus/map/Scripts.h"

#include "menus/script/Registry.h"

namespace menus::map {

void registerScripts(Registry&) {}

} // namespace menus::map
