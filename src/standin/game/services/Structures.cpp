#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

class StructureService final : public Serves<Structures> {
public:
    using Serves::Serves;

    const Structure* find(UserStructureId id) const override { return findIn(world.structures, id); }

    const Structure* awakener() const override { return onIsland(EntityKind::Awakener); }
    const Structure* fuzer() const override { return onIsland(EntityKind::Fuzer); }

    void applyTorchState(UserStructureId id, NodeId) override { request("applyTorchState", id); }
    void applyBuddyTint(UserStructureId id, NodeId) override { request("applyBuddyTint", id); }
    void rebake() override { request("rebake"); }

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

class ProcessService final : public Serves<Processes> {
public:
    explicit ProcessService(Backend& owner) : Serves(owner)
    {
        backend.everyFrame([this](double seconds) {
            for (auto& [label, object] : world.objects) {
                if (object.process)
                    object.secondsLeft -= seconds;
            }
        });
    }

    double secondsLeft(Process process) const override
    {
        const IslandObject* object = busyWith(process);
        return object ? object->secondsLeft : 0;
    }

    bool isFinished(Process process) const override { return busyWith(process) && secondsLeft(process) <= 0; }

private:
    const IslandObject* busyWith(Process process) const
    {
        const IslandObject* object = world.selectedObject();
        return object && object->process == process ? object : nullptr;
    }
};

} // namespace

Structures& serveStructures(Backend& backend)
{
    return backend.add<StructureService>();
}

Processes& serveProcesses(Backend& backend)
{
    return backend.add<ProcessService>();
}

} // namespace standin
