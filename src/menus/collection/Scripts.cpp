#include "menus/collection/Scripts.h"

#include "menus/script/Registry.h"

namespace menus::collection {

void registerScripts(Registry&) {}

} // namespace menus::collection
