#include "menus/events/Scripts.h"

#include "menus/script/Registry.h"

namespace menus::events {

void registerScripts(Registry&) {}

} // namespace menus::events
