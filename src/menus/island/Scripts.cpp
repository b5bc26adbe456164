#include "menus/island/Scripts.h"

#include "menus/island/ContextBar.h"
#include "menus/script/Registry.h"

namespace menus::island {

void registerScripts(Registry& registry)
{
    registry.addScript<ContextBar>("ContextBar");
}

} // namespace menus::island
