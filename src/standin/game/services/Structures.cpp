#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

class StructureService final : public Serves<Structures> {
public:
    using Serves::Serves;

    const Structure* find(UserStructureId id) const override { return findIn(world.structures, id); }

    std::optional<MonsterTypeId> nurseryEgg(int index) const override
    {
        if (index < 0 || index >= static_cast<int>(world.nurseryEggs.size()))
            return std::nullopt;
        return world.nurseryEggs[static_cast<std::size_t>(index)];
    }

    const Structure* awakener() const override { return onIsland(EntityKind::Awakener); }
    const Structure* fuzer() const override { return onIsland(EntityKind::Fuzer); }

    void applyTorchState(UserStructureId id, NodeId) override { request("applyTorchState", id); }
    void applyBuddyTint(UserStructureId id, NodeId) override { request("applyBuddyTint", id); }
    void rebake() override { request("rebake"); }
    int availableBakeries() const override { return world.availableBakeries; }
    std::int64_t rebakePrice() const override { return world.rebakePrice; }

    const StructureOffers& offers() const override { return world.structureOffers; }

    void fuzeBuddies() override { request("fuzeBuddies", world.selected); }
    void markFuzingNoticeShown() override
    {
        request("markFuzingNoticeShown");
        world.structureOffers.fuzingNoticeDue = false;
    }

    void lightTorch() override { request("lightTorch", world.selected); }
    void lightTorchForGood() override { request("lightTorchForGood", world.selected); }
    void unlightTorch() override { request("unlightTorch", world.selected); }
    void buyAnotherTorch() override { request("buyAnotherTorch"); }
    void setTorchFlag(bool flagged) override
    {
        request("setTorchFlag", flagged ? "on" : "off");
        world.island().torchFlagged = flagged;
    }

    void breed() override { request("breed", world.selected); }
    void reopenBreedingMenu() override { request("reopenBreedingMenu"); }

    void setTimeWarp(bool on) override
    {
        request("setTimeWarp", on ? "on" : "off");
        world.timeWarp = on;
    }

    void saveWarpSpeed() override { request("saveWarpSpeed"); }

    const CrucibleState& crucible() const override { return world.crucible; }
    std::string checkCrucible() const override { return world.crucibleError; }
    void runCrucibleTutorialCheck() override { request("runCrucibleTutorialCheck"); }

    void dissipateHeat() override
    {
        request("dissipateHeat");
        world.crucible.hasHeat = false;
    }

    bool canRepeatSynthesis() const override { return world.canRepeatSynthesis; }

    void testBreeding() override { request("testBreeding"); }
    void testCostumeBreeding() override { request("testCostumeBreeding"); }
    void testCrucibleEvolution() override { request("testCrucibleEvolution"); }

    void testSynthesis(std::string_view genes, UserMonsterId monster, bool mercy) override
    {
        request("testSynthesis", genes, monster, mercy ? "mercy" : "plain");
    }

    void testNucleus() override { request("testNucleus"); }

private:
    // The current island's first structure of the kind.
    const Structure* onIsland(EntityKind kind) const
    {
        for (const auto& [id, structure] : world.structures) {
            const Entity* entity = findIn(world.entities, structure.entity);
            if (structure.island == world.currentIsland && entity && entity->kind == kind)
                return &structure;
        }
        return nullptr;
    }
};

} // namespace

Structures& serveStructures(Backend& backend)
{
    return backend.add<StructureService>();
}

} // namespace standin
