#include "menus/toolkit/Scripts.h"

#include "menus/script/Registry.h"
#include "menus/toolkit/AnimatedMenu.h"
#include "menus/toolkit/BasicFader.h"
#include "menus/toolkit/BasicPanel.h"
#include "menus/toolkit/Button.h"
#include "menus/toolkit/Tooltip.h"

namespace menus::toolkit {

void registerScripts(Registry& registry)
{
    // In alphabetical order.
    registry.addScript<AnimatedMenu>("AnimatedMenu");
    registry.addScript<BasicFader>("BasicFader");
    registry.addScript<BasicPanel>("BasicPanel");
    registry.addScript<Button>("Button");
    registry.addScript<Tooltip>("Tooltip");
}

} // namespace menus::toolkit
