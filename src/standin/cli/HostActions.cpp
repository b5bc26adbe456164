#include "standin/cli/HostActions.h"

namespace standin {

HostActions allHostActions()
{
    HostActions actions;
    addGeneralActions(actions);
    return actions;
}

} // namespace standin
