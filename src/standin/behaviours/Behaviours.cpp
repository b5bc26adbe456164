#include "standin/behaviours/Behaviours.h"

namespace standin {

Behaviours allBehaviours()
{
    Behaviours behaviours;
    addButtonBehaviours(behaviours);
    addContextBarBehaviours(behaviours);
    return behaviours;
}

} // namespace standin
