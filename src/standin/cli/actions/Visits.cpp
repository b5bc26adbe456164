#include "standin/cli/HostActions.h"
#include "standin/game/ScreenSwitch.h"

namespace standin {

namespace {

// What the host's friends list does when the player picks a friend.
void visitFriend(StandIn& host, Words& words)
{
    const VisitedIsland island{.friendIsland = words.integer()};
    host.backend.nextFrame([&backend = host.backend, island] { enterVisit(backend, island, "FRIEND_DEFAULT"); });
}

} // namespace

void addVisitActions(HostActions& actions)
{
    actions.push_back({"visit-friend", "ISLAND", "visit a friend's island", visitFriend, {"1"}});
}

} // namespace standin
