#pragma once

#include "menus/gamedata/RewardAppearance.h"
#include "menus/script/ElementScript.h"

#include <span>

namespace menus {

// A horizontal swipe list of reward tiles, which it fades together and clips to itself. The tiles take its "scale".
class RewardListUI : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onInit() override;
    void onTick(double seconds) override;

    // Appends a tile for each reward. With no list at all, it appends six test rewards.
    void populate(std::optional<std::span<const Reward>> rewards = {}, const RewardOptions& = {});

    double alpha = 1; // the tiles take it on the next frame

private:
    std::vector<Element> tiles_;
};

} // namespace menus
