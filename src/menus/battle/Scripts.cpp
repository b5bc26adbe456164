#include "menus/battle/Scripts.h"

#include "menus/battle/BattleCampaignInfoPaneUI.h"
#include "menus/battle/BattleCampaignPopupUI.h"
#include "menus/battle/BattleCampaignProgressUI.h"
#include "menus/battle/BattleMonsterSelectUI.h"
#include "menus/battle/BattleProgressUI.h"
#include "menus/battle/BattleVersusFriendsInfoPaneUI.h"
#include "menus/battle/BattleVersusInfoPaneUI.h"
#include "menus/script/Registry.h"

namespace menus::battle {

void registerScripts(Registry& registry)
{
    registry.addScript<BattleCampaignPopupUI>("BattleCampaignPopupUI");
    registry.addScript<BattleProgressUI>("BattleProgressUI");
    registry.addScript<BattleCampaignProgressUI>("BattleCampaignProgressUI");
    registry.addScript<BattleCampaignInfoPaneUI>("BattleCampaignInfoPaneUI");
    registry.addScript<BattleVersusInfoPaneUI>("BattleVersusInfoPaneUI");
    registry.addScript<BattleVersusFriendsInfoPaneUI>("BattleVersusFriendsInfoPaneUI");
    registry.addScript<BattleMonsterSelectUI>("BattleMonsterSelectUI");
}

} // namespace menus::battle
