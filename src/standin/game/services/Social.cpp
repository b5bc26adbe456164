/*
 * Serves the menus for mail, tribes and friends from the world's social data. Marking mail as read
 * or dropping a tribe request changes the world at once, whereas closing a menu waits for the next
 * frame.
 */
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

    void markMailRead() override
    {
        request("markMailRead");
        world.hasNewMail = false;
    }

    void closeMail() override
    {
        request("closeMail");
        closeMenu();
    }

    void clearTribeRequest() override
    {
        request("clearTribeRequest");
        // None stands for no pending request, so tribe() shows it as withdrawn immediately.
        world.tribe.requested = TribeId::None;
    }

    void hideTribalTutorialArrow() override { request("hideTribalTutorialArrow"); }
    void showRankSeason(RankSeason season) override { request("showRankSeason", raw(season)); }

    void closeAdminFriendMenu() override
    {
        request("closeAdminFriendMenu");
        closeMenu();
    }

    const FriendIsland* friendIsland(IslandId id) const override { return findIn(world.friendIslands, id); }

private:
    void closeMenu()
    {
        // Deferred so that the menu is not taken away while its own script is still making the
        // call. The popup closes first, then input returns to the default context.
        backend.nextFrame([this] {
            engine.popups.closeTop();
            engine.contexts.switchNow(engine.contexts.defaultContext());
        });
    }
};

} // namespace

Social& serveSocial(Backend& backend)
{
    return backend.add<SocialService>();
}

} // namespace standin
