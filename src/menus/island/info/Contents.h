#pragma once

// What the info panels show of the selected object, besides their frames and tabs. Each function takes the panel's
// element, and keeps what it must in the variables and handlers of the panel's children.

#include "menus/script/Element.h"

namespace menus::info {

// Installs the handlers that build the stats tab: "populateCastleStats", "populateStatsArr", "showStats", "hideStats"
// and "gotMsgMonsterUpdated" on "StatsList", and one for each other kind of object on the panel. Layout data runs the
// one that fits, so the panel calls this from its onInit.
void setUpStats(Element panel);
void showStats(Element panel);
void hideStats(Element panel);

// The initialisation of the object info panel's "Animation". It also installs that element's "PlayMe".
void setUpAnimation(Element panel);

// Installs the handlers of "TimeRemainingText". The panel calls it from its onInit.
void setUpCountdown(Element panel);

} // namespace menus::info
