#pragma once

#include "menus/host/Quests.h"

#include <string>

namespace menus {

// Fills the placeholders of a quest's description in one pass: "{0:num}" becomes the quest's number at index 0,
// "{1:object}" the localised name of the entity at index 1, and any other target "{3:foo}" becomes 'foo at 3'. White
// space may stand around the parts, and the colon may be doubled or left out; an index without a target of its own
// lends its last digit, so "{12}" becomes '2 at 1'. What is inserted is never scanned again.
std::string FillQuestDescription(const Host&, const Quest&, std::string_view description);

} // namespace menus
