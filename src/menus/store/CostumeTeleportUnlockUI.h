#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/OffsetTransition.h"

namespace menus {

// The celebration of costumes that teleporting monsters to the battle island unlocked: one reward entry for each, with
// its monster, on a panel that slides up at once and slides away before the popup removes itself. Each opening takes
// one record off the host's queue.
//
// The popup "costume_teleport_unlock". Parts: the panel "Bg", which slides; the list "Rewards" (horizontal); beside it
// "Title" and "RewardsText" ("Text" each). Templates it creates: "template_battle_campaign_reward_entry", one for each
// costume. Of the host: `Costumes::takeTeleportUnlock` and the costume and monster records.
class CostumeTeleportUnlockUI : public ElementScript {
public:
    using ElementScript::ElementScript;

    static constexpr double slideSeconds = 0.66;

    static void describe(HandlerTable&);

    void onInit() override;
    void onTick(double seconds) override;
    void queuePop() override { hide(); }

    void show();
    void hide();

private:
    OffsetTransition slide_;
    Element root_;
};

} // namespace menus
