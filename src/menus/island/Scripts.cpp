#include "menus/island/Scripts.h"

#include "menus/island/ContextBar.h"
#include "menus/island/ReportMenu.h"
#include "menus/island/info/BattleObjectInfo.h"
#include "menus/island/info/LikesEntry.h"
#include "menus/island/info/ObjectInfo.h"
#include "menus/script/Registry.h"

namespace menus::island {

void registerScripts(Registry& registry)
{
    registry.addScript<ContextBar>("ContextBar");
    registry.addScript<BattleObjectInfo>("BattleObjectInfo");
    registry.addScript<LikesEntry>("LikesEntry");
    registry.addScript<ObjectInfo>("ObjectInfo");

    registry.addModule<ReportMenu>();
}

} // namespace menus::island
