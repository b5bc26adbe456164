#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"

#include <string>

namespace menus {

// The first tile of the calendar's rewards on an evolution day: the island's awakener passing from its previous
// closed stage to its new one. The previous stage stays for a second, then fades out over two, uncovering the new.
class DCLRewardEvo final : public ElementScript {
public:
    static constexpr std::string_view templateName = "template_daily_cumulative_login_reward_evo";

    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onPostInit() override;
    void onTick(double seconds) override { FadeTransition.Tick(seconds); }

    // Given its slot on the overlay.
    void Init(int slot);
    void updateClipping();
    void updateAlpha(double alpha);

    struct Appearance {
        std::string name;
        std::string animationFile;
        std::string previousStage; // empty outside the four stages
        std::string newStage;
        int stageBefore = 0;
        int stageAfter = 0;
    };
    // Of the current island's awakener, from the player's calendar state.
    static Appearance appearanceOf(const Host&);

    int idx = 0;
    Appearance appearance;
    menus::FadeTransition FadeTransition;
};

} // namespace menus
