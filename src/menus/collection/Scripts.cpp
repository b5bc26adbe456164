#include "menus/collection/Scripts.h"

#include "menus/collection/book/BOMEntry.h"
#include "menus/collection/book/BOMUnownedAvail.h"
#include "menus/collection/book/BookOfMonsters.h"
#include "menus/collection/book/BookOfMonstersPaged.h"
#include "menus/collection/fanfare/MonsterEvolveFanfare.h"
#include "menus/collection/fanfare/MonsterEvolvePopup.h"
#include "menus/collection/fanfare/MonsterHatchFanfare.h"
#include "menus/script/Registry.h"

namespace menus::collection {

void registerScripts(Registry& registry)
{
    registry.addScript<BookOfMonsters>("BookOfMonsters");
    registry.addScript<BookOfMonstersPaged>("BookOfMonstersPaged");
    registry.addScript<BOMEntry>("BOMEntry");
    registry.addScript<BOMUnownedAvail>("BOMUnownedAvail");
    registry.addScript<BOMHelpers>("BOMHelpers");

    // Fanfares and the popups that follow them.
    registry.addScript<MonsterHatchFanfare>("MonsterHatchFanfare");
    registry.addScript<MonsterEvolveFanfare>("MonsterEvolveFanfare");
    registry.addScript<MonsterEvolvePopup>("MonsterEvolvePopup");
}

} // namespace menus::collection
