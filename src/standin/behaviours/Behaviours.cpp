/*
 * Builds the table of behaviours by passing one empty collection through each add function in
 * turn. Entries are assigned by name, so a repeated name keeps the later function's entry.
 */
#include "standin/behaviours/Behaviours.h"

namespace standin {

Behaviours allBehaviours()
{
    Behaviours behaviours;
    addBattleBehaviours(behaviours);
    addBookBehaviours(behaviours);
    addButtonBehaviours(behaviours);
    addContextBarBehaviours(behaviours);
    addHudBehaviours(behaviours);
    addInfoContentBehaviours(behaviours);
    addListBehaviours(behaviours);
    addMapBehaviours(behaviours);
    addPanelBehaviours(behaviours);
    addStructureBehaviours(behaviours);
    addStoreBehaviours(behaviours);
    return behaviours;
}

} // namespace standin
