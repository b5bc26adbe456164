// The battle island's campaigns, gym and music.

#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

// Answers from the world on every call and keeps no copy, so a change that a test makes to the
// world shows at the next question.
class BattleIslandService final : public Serves<BattleIsland> {
public:
    using Serves::Serves;

    std::span<const Campaign> campaigns() const override { return world.campaigns; }

    // Gives the first campaign with that id, or null. The pointer leads into the world's vector,
    // so it must not be kept across a change to that list.
    const Campaign* campaign(int id) const override
    {
        for (const Campaign& campaign : world.campaigns) {
            if (campaign.id == id)
                return &campaign;
        }
        return nullptr;
    }

    bool isLocked(int campaignId) const override { return world.lockedCampaigns.contains(campaignId); }
    bool isTimed(int campaignId) const override { return world.timedCampaigns.contains(campaignId); }
    bool isPostActive(int campaignId) const override { return world.postActiveCampaigns.contains(campaignId); }
    // The exact opposite of isPostActive, so a locked campaign or an unknown id counts as active
    // too.
    bool isActive(int campaignId) const override { return !world.postActiveCampaigns.contains(campaignId); }

    // A campaign without an entry has 0 seconds left, whether or not it is among the timed ones.
    double secondsLeft(int campaignId) const override
    {
        const double* left = findIn(world.campaignSecondsLeft, campaignId);
        return left ? *left : 0;
    }

    // Any monster of the player's serves any campaign; the slots ask for a level.
    bool meetsCampaign(int, UserMonsterId id) const override { return world.monsters.contains(id); }

    // The order of the checks matters: without a requirement anything fits, even an empty slot,
    // and None is settled by allowsEmpty before the lookup. After that the monster must exist and
    // reach the level: with a minLevel of 10, level 10 fits and level 9 does not.
    bool meetsSlot(const SlotRequirement* requirement, UserMonsterId id) const override
    {
        if (!requirement)
            return true;
        if (id == UserMonsterId::None)
            return requirement->allowsEmpty;
        const UserMonster* monster = findIn(world.monsters, id);
        return monster && monster->level >= requirement->minLevel;
    }
    int maxTrainingLevel() const override { return world.maxTrainingLevel; }
    const Gym& gym() const override { return world.gym; }
    bool disablesTraining() const override { return world.battleTrainingDisabled; }

    std::string musicFile() const override { return world.battleMusic; }
    bool isMuted() const override { return world.battleIslandMuted; }

    // Issues the request even when the island is already muted; the flag set afterwards is what
    // isMuted reports.
    void mute() override
    {
        request("muteBattleIsland");
        world.battleIslandMuted = true;
    }

    void unmute() override
    {
        request("unmuteBattleIsland");
        world.battleIslandMuted = false;
    }
};

} // namespace

// The backend gets the service, and the caller only a reference to it by its interface.
BattleIsland& serveBattleIsland(Backend& backend)
{
    return backend.add<BattleIslandService>();
}

} // namespace standin
