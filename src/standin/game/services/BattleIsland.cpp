// The battle island's campaigns, gym and music.

#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

class BattleIslandService final : public Serves<BattleIsland> {
public:
    using Serves::Serves;

    std::span<const Campaign> campaigns() const override { return world.campaigns; }
    int maxTrainingLevel() const override { return world.maxTrainingLevel; }
    const Gym& gym() const override { return world.gym; }
    bool disablesTraining() const override { return world.battleTrainingDisabled; }

    std::string musicFile() const override { return world.battleMusic; }
    bool isMuted() const override { return world.battleIslandMuted; }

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

BattleIsland& serveBattleIsland(Backend& backend)
{
    return backend.add<BattleIslandService>();
}

} // namespace standin
