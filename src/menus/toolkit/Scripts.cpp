#include "menus/toolkit/Scripts.h"

#include "menus/script/Registry.h"

namespace menus::toolkit {

void registerScripts([[maybe_unused]] Registry& registry)
{
    // In alphabetical order.
}

} // namespace menus::toolkit
