/*
 * Binds the island screen's classes to the registry it is handed. Ten classes go in as scripts,
 * each under a string that repeats its class name, and ReportMenu goes in as a module with no name
 * at the call.
 */
#include "menus/island/Scripts.h"

#include "menus/island/ActivityCenter.h"
#include "menus/island/ActivityCenterAlert.h"
#include "menus/island/ActivityCenterCalendarButton.h"
#include "menus/island/ContextBar.h"
#include "menus/island/FlexCounters.h"
#include "menus/island/HUD.h"
#include "menus/island/PromoButton.h"
#include "menus/island/ReportMenu.h"
#include "menus/island/info/BattleObjectInfo.h"
#include "menus/island/info/LikesEntry.h"
#include "menus/island/info/ObjectInfo.h"
#include "menus/script/Registry.h"

namespace menus::island {

// Scripts.h only forward-declares Registry, so a caller of this function does not pull in the
// headers of the classes.
void registerScripts(Registry& registry)
{
    registry.addScript<ContextBar>("ContextBar");
    registry.addScript<BattleObjectInfo>("BattleObjectInfo");
    registry.addScript<HUD>("HUD");
    registry.addScript<FlexCounters>("FlexCounters");
    registry.addScript<PromoButton>("PromoButton");
    registry.addScript<ActivityCenter>("ActivityCenter");
    registry.addScript<ActivityCenterAlert>("ActivityCenterAlert");
    registry.addScript<ActivityCenterCalendarButton>("ActivityCenterCalendarButton");
    registry.addScript<LikesEntry>("LikesEntry");
    registry.addScript<ObjectInfo>("ObjectInfo");

    registry.addModule<ReportMenu>();
}

} // namespace menus::island
