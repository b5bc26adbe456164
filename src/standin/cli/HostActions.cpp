#include "standin/cli/HostActions.h"

namespace standin {

HostActions allHostActions()
{
    HostActions actions;
    addGeneralActions(actions);
    addHostPopupActions(actions);
    return actions;
}

} // namespace standin
