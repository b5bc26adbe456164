#pragma once

#include "menus/gamedata/RewardAppearance.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/OffsetTransition.h"

namespace menus {

// The tile of one reward, with an icon that can fly to where the reward goes. Its owner creates it from the template,
// calls Init, places and launches it, and then fades it in: it starts transparent.
class DCLReward : public ElementScript {
public:
    static constexpr std::string_view templateName = "template_daily_cumulative_login_reward";

    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onInit() override;
    void onPostInit() override;

    // The index is the tile's place in its row; each place delays the flight further.
    void Init(const Reward&, int index, const RewardOptions& = {});

    // None of the three touches the flying icon.
    void updateAlpha(double alpha);
    void updateClippingEx(double x, double y, double width, double height);
    void updateClipping();

    // Replaces a flight that is under way.
    void ShowRewardParticle();

private:
    Element icon() const { return self()["RewardParticle"]; }
    Element findTarget() const;
    void showIcon(bool visible);
    void burst(Point);

    int index_ = 0;
    RewardAppearance appearance_;
    OffsetTransition flight_; // stepped by the icon's tick
};

} // namespace menus
