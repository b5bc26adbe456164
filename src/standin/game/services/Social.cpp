#include "menus/host/Social.h"

#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

class SocialService final : public Serves<Social> {
public:
    using Serves::Serves;

    const TribeStatus& tribe() const override { return world.tribe; }

    bool hasNewMail() const override { return world.hasNewMail; }
    void hideMailIndicator() override { request("hideMailIndicator"); }

    const FriendIsland* friendIsland(IslandId id) const override { return findIn(world.friendIslands, id); }
};

} // namespace

Social& serveSocial(Backend& backend)
{
    return backend.add<SocialService>();
}

} // namespace standin
