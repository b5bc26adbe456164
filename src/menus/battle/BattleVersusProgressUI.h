#pragma once

#include "menus/script/ElementScript.h"

namespace menus {

// Fills a progress panel's list with the season's tiers from the top down, or, once the season is completed, with
// the champion tiers from the best down.
class BattleVersusProgressUI : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable& handlers) { handlers.add("populate", &BattleVersusProgressUI::Populate); }

    void Populate();
};

// A row of that list: the tier's badge with the player's stars in it, and its highlight up to the player's tier.
class BattleVersusProgressEntry : public ElementScript {
public:
    using ElementScript::ElementScript;

    void onInit() override { InitEntry(); }
    void InitEntry();
};

// The reward of a row's tier, two items to a line.
class BattleVersusProgressRewards : public ElementScript {
public:
    using ElementScript::ElementScript;

    void onInit() override { InitEntryRewards(); }
    void InitEntryRewards();
};

} // namespace menus
