#include "menus/host/Monsters.h"
#include "standin/cli/HostActions.h"

namespace standin {

namespace {

// The host's answer to a monster sent to train, or one whose training ends.
void train(StandIn& host, Words& words)
{
    UserMonster& monster = host.world.monster(words.text());
    const double seconds = words.empty() ? 0 : words.number();
    monster.training = seconds > 0;
    monster.trainingSecondsLeft = seconds;
    host.engine.bus.post(msg::MsgMonsterTrainingStatusUpdated{monster.id, monster.training});
}

} // namespace

void addBattleActions(HostActions& actions)
{
    actions.push_back({"train", "MONSTER [SECONDS]", "start a monster's training, or end it", train});
}

} // namespace standin
