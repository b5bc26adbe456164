#pragma once

#include "menus/host/Rewards.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"

#include <span>

namespace menus {

// What a bought bundle held: its rewards on a strip under a title, revealed on the celebration overlay "Rewards". The
// host pushes the popup and hands it the contents through Setup; a tap once the overlay allows it closes it.
//
// The popup "store_bundle_rewards". Parts: the overlay "Rewards" (RewardsOverlay.h), the reward strip "Contents"
// (RewardListUI.h), whose tiles it creates, and "Title" ("Text"). The host calls `Setup` with the contents after the
// push. Plays "audio/sfx/menu_slide.wav"; logs "Queue Pop" and "goodbye world".
class StoreBundleRewardsPopupUI : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onTick(double seconds) override { FadeTransition.Tick(seconds); }
    void onDestroy() override;
    void queuePop() override;

    void Setup(std::span<const Reward> contents);
    void Show(std::span<const Reward> contents);
    void Hide();

    Element root;
    menus::FadeTransition FadeTransition;
};

} // namespace menus
