#include "menus/store/Scripts.h"

#include "menus/script/Registry.h"

namespace menus::store {

void registerScripts(Registry&) {}

} // namespace menus::store
