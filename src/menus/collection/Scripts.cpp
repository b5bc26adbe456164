/*
 * Binds the script classes of the monster collection to their registered names, filling the
 * registry that the caller passes in. The classes are independent of each other here, and a new
 * one needs its header included as well as a line in the function.
 */
#include "menus/collection/Scripts.h"

#include "menus/collection/book/BOMEntry.h"
#include "menus/collection/book/BOMUnownedAvail.h"
#include "menus/collection/book/BookOfMonsters.h"
#include "menus/collection/book/BookOfMonstersPaged.h"
#include "menus/collection/fanfare/MonsterEvolveFanfare.h"
#include "menus/collection/fanfare/MonsterEvolvePopup.h"
#include "menus/collection/fanfare/MonsterHatchFanfare.h"
#include "menus/collection/popups/LevelupMenu.h"
#include "menus/collection/popups/MonikerSelectUI.h"
#include "menus/collection/popups/PopupMonsterNameEntry.h"
#include "menus/collection/popups/SelectAvatarUI.h"
#include "menus/script/Registry.h"

namespace menus::collection {

void registerScripts(Registry& registry)
{
    registry.addScript<BookOfMonsters>("BookOfMonsters");
    registry.addScript<BookOfMonstersPaged>("BookOfMonstersPaged");
    registry.addScript<BOMEntry>("BOMEntry");
    registry.addScript<BOMUnownedAvail>("BOMUnownedAvail");
    // BOMHelpers has no header of its own in the list above, so its declaration arrives through
    // one of the others.
    registry.addScript<BOMHelpers>("BOMHelpers");

    // Fanfares and the popups that follow them.
    registry.addScript<MonsterHatchFanfare>("MonsterHatchFanfare");
    registry.addScript<MonsterEvolveFanfare>("MonsterEvolveFanfare");
    registry.addScript<MonsterEvolvePopup>("MonsterEvolvePopup");

    // The player's progress and names.
    registry.addScript<LevelupMenu>("LevelupMenu");
    // The registered name differs from the class name here, so a search for "LevelupUnlock" as a
    // string won't find it.
    registry.addScript<LevelupUnlock>("template_levelupUnlock");
    registry.addScript<PopupMonsterNameEntry>("PopupMonsterNameEntry");
    registry.addScript<MonikerSelectUI>("MonikerSelectUI");
    registry.addScript<SelectAvatarUI>("SelectAvatarUI");
}

} // namespace menus::collection
