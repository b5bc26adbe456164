#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/OffsetTransition.h"

namespace menus {

// The celebration of costumes that teleporting monsters to the battle island unlocked: one reward entry for each, with
// its monster, on a panel that slides up at once and slides away before the popup removes itself. Each opening takes
// one record off the host's queue.
//
// The popup "costume_teleport_unlock". Parts: the panel "Bg", which slides; the list "Rewards" (horizontal); beside it
// "Title" and "RewardsText" ("Text" each).
// The list is horizontal and, with content shorter than its view, centred; its other settings are ScrollingListHelper's
// defaults, whatever the layout writes.
// Templates it creates: "template_battle_campaign_reward_entry", one for each costume, as the list's children, with
// "ItemTitle" ("UNLOCKED_COSTUME"), "ItemTitle2" (the costume's name key), "AnimationFile", "AnimationName",
// "CostumeId", "BgAnimationFile" ("glow.bin"), "BgAnimationName" ("glow") and "TintR", "TintG" and "TintB" (1 each).
// Template handlers that it runs: each frame "updateClipping" on every entry, with the list's box in the entry's
// "clipX", "clipY", "clipW" and "clipH": an entry that lacks it stays unclipped.
// Of the host: `Costumes::takeTeleportUnlock` and the costume and monster records; logs "create costume reward: " and
// the costume's id; plays "audio/sfx/menu_slide.wav" as it shows and hides, and, once the panel is up, the celebration
// ("audio/sfx/level_up_player.wav" and bursts of "particles/particle_growup.psi").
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
