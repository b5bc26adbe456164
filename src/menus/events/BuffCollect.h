#pragma once

#include "menus/script/ElementScript.h"

namespace menus {

class BasicFader;
class RewardsOverlay;

// Reveals a buff that the player collects as one tile on the reveal overlay. The host writes the buff's id into
// "BuffId" and calls Show; the popup goes once the overlay has faded out.
//
// The popup "buff_collect". Parts: its own dimmer "Fade", a direct child (a BasicFader, answering "Show" and "Hide"),
// and the overlay "Rewards" (RewardsOverlay.h, without the claim note), in which it creates the one reward tile
// "rewardItem0" ("template_daily_cumulative_login_reward", DCLReward.h); "Rewards" must carry the script
// RewardsOverlay, which the popup adapts directly. A tap on the overlay's own "Fade" turns that dimmer's "Touch" off
// and hides the overlay. It installs "onDoneHide" on its dimmer, which removes the popup. Plays
// "audio/sfx/menu_slide.wav".
class BuffCollect final : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void queuePop() override;

    void Show();
    void Hide();

    Element popup;

private:
    // Null where the layout lacks it.
    RewardsOverlay* overlay() const;
    // The popup's own dimmer, never the overlay's of the same name; null where the layout lacks it.
    BasicFader* dimmer() const;
};

} // namespace menus
