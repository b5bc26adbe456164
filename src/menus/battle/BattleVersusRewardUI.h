#pragma once

#include "menus/script/ElementScript.h"

namespace menus {

// The reward list of the season reward popup. Layout data runs "ListPopulate" once, and the list then shows the next
// season's end that the host has queued: its title, the final rank or tier, and the sum of its three rewards.
class BattleVersusRewardUI : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable& handlers) { handlers.add("ListPopulate", &BattleVersusRewardUI::ListPopulate); }
    void onInit() override;

    void ListPopulate();
};

} // namespace menus
