#pragma once

// How the host opens the popups that the layer provides for its dialogs.

#include "standin/engine/Engine.h"

namespace standin {

void openTextEntry(Engine&, std::string_view id, std::string_view defaultText, int limit);
void openMonsterName(Engine&, std::string_view id, std::string_view title, std::string_view defaultText, int limit);
// The set-up is the name of one of the popup's four.
void openCollectAll(Engine&, std::string_view setup);

// The fanfares that celebrate a hatched monster, a monster that the crucible has evolved or the crucible's new flags
// (whose monster is None), and the popup that follows an evolution's spotlight in the book.
void openHatchFanfare(Engine&, MonsterTypeId, CostumeId, UserMonsterId hatched);
void openEvolveFanfare(Engine&, MonsterTypeId, CostumeId, std::string_view genes, int flagIndicator);
void openEvolvePopup(Engine&, MonsterTypeId, CostumeId, MonsterTypeId evolvedFrom);

} // namespace standin
