#pragma once

#include "menus/host/BattleIsland.h"
#include "menus/script/Element.h"

// Turns a battle reward into the rows of a reward list: the costume, the trophy, each currency and each unlock.
namespace menus::BattleRewardListHelper {

// Appends one "template_battle_campaign_reward_entry" to the swipe list for each part of the reward that there is.
void Populate(Element list, const BattleReward&);

} // namespace menus::BattleRewardListHelper
