#pragma once

// The templates that need more than a layout file's bindings, a file for each room.

#include "standin/engine/Behaviour.h"

namespace standin {

Behaviours allBehaviours();

void addBattleBehaviours(Behaviours&);
void addBookBehaviours(Behaviours&);
void addButtonBehaviours(Behaviours&);
void addContextBarBehaviours(Behaviours&);
void addHudBehaviours(Behaviours&);
void addInfoContentBehaviours(Behaviours&);
void addListBehaviours(Behaviours&);
void addMapBehaviours(Behaviours&);
void addPanelBehaviours(Behaviours&);
void addStructureBehaviours(Behaviours&);
void addStoreBehaviours(Behaviours&);

} // namespace standin
