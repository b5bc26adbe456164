#include "standin/cli/HostActions.h"

namespace standin {

namespace {

void setMonsterLevel(StandIn& host, Words& words)
{
    UserMonster& monster = host.world.monster(words.text());
    monster.level = words.integer();
}

void setPlaceable(StandIn& host, Words& words)
{
    host.world.editState.placeable = words.choice();
}

} // namespace

void addStructureActions(HostActions& actions)
{
    actions.insert(actions.end(), {
                                      {"monster-level", "LABEL LEVEL", "set a monster's level", setMonsterLevel},
                                      {"placeable",
                                       "yes|no",
                                       "say whether the object that is being edited can stand where it is",
                                       setPlaceable,
                                       {"yes", "no"}},
                                  });
}

} // namespace standin
