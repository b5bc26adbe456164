/*
 * Builds the list of host actions by passing one vector through each room's add function in turn,
 * then returns it.
 */
#include "standin/cli/HostActions.h"

namespace standin {

HostActions allHostActions()
{
    HostActions actions;
    addGeneralActions(actions);
    addHostPopupActions(actions);
    addRewardActions(actions);
    addBattleActions(actions);
    addVisitActions(actions);
    addStoreActions(actions);
    addStructureActions(actions);
    addMapActions(actions);
    addMessageActions(actions);
    return actions;
}

} // namespace standin
