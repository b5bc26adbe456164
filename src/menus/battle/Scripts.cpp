/*
 * Binds each battle script class to the name it is registered under, in a single pass over the
 * registry that the caller passes in. The function keeps no state of its own and only fills that
 * registry. A new battle script needs both its header among the includes and a line in the
 * function.
 */
#include "menus/battle/Scripts.h"

#include "menus/battle/BasePlayerHUD.h"
#include "menus/battle/BattleAttemptsUI.h"
#include "menus/battle/BattleBase.h"
#include "menus/battle/BattleCampaignInfoPaneUI.h"
#include "menus/battle/BattleCampaignPopupUI.h"
#include "menus/battle/BattleCampaignProgressUI.h"
#include "menus/battle/BattleCampaignResultsUI.h"
#include "menus/battle/BattleLoading.h"
#include "menus/battle/BattleMonsterSelectUI.h"
#include "menus/battle/BattleProgressUI.h"
#include "menus/battle/BattleVersusFriendsInfoPaneUI.h"
#include "menus/battle/BattleVersusFriendsPopupUI.h"
#include "menus/battle/BattleVersusInfoPaneUI.h"
#include "menus/battle/BattleVersusPopupUI.h"
#include "menus/battle/BattleVersusProgressUI.h"
#include "menus/battle/BattleVersusResultsUI.h"
#include "menus/battle/BattleVersusRewardUI.h"
#include "menus/script/Registry.h"

namespace menus::battle {

void registerScripts(Registry& registry)
{
    // The class is given as a type and the name as a separate string. The compiler checks the
    // first but not the second, so renaming a class leaves its registered name as it was.
    registry.addScript<BattleCampaignPopupUI>("BattleCampaignPopupUI");
    registry.addScript<BattleProgressUI>("BattleProgressUI");
    registry.addScript<BattleCampaignProgressUI>("BattleCampaignProgressUI");
    registry.addScript<BattleCampaignInfoPaneUI>("BattleCampaignInfoPaneUI");
    // The three loadout panes, campaign, versus and friend, are separate classes with a name each,
    // so each has its own registration.
    registry.addScript<BattleVersusInfoPaneUI>("BattleVersusInfoPaneUI");
    registry.addScript<BattleVersusFriendsInfoPaneUI>("BattleVersusFriendsInfoPaneUI");
    registry.addScript<BattleMonsterSelectUI>("BattleMonsterSelectUI");

    // The versus season: attempts and tiers.
    registry.addScript<BattleAttemptsUI>("BattleAttemptsUI");
    registry.addScript<BattleVersusProgressUI>("BattleVersusProgressUI");
    // This class and BattleVersusProgressRewards have no header named after them in the list
    // above; their declarations come in through one of the headers that are included.
    registry.addScript<BattleVersusProgressEntry>("BattleVersusProgressEntry");
    registry.addScript<BattleVersusProgressRewards>("BattleVersusProgressRewards");
    registry.addScript<BattleVersusPopupUI>("BattleVersusPopupUI");
    registry.addScript<BattleVersusFriendsPopupUI>("BattleVersusFriendsPopupUI");

    // Into the battle, and the overlay over it.
    registry.addScript<BattleLoading>("BattleLoading");
    registry.addScript<BattleBase>("BattleBase");
    registry.addScript<BasePlayerHUD>("BasePlayerHUD");

    // The end of a battle and of a season.
    registry.addScript<BattleCampaignResultsUI>("BattleCampaignResultsUI");
    registry.addScript<BattleVersusResultsUI>("BattleVersusResultsUI");
    registry.addScript<BattleVersusRewardUI>("BattleVersusRewardUI");
}

} // namespace menus::battle
