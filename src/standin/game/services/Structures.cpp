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

    const Structure* awakener() const override
    {
        for (const auto& [id, structure] : world.structures) {
            const Entity* entity = findIn(world.entities, structure.entity);
            if (structure.island == world.currentIsland && entity && entity->kind == EntityKind::Awakener)
                return &structure;
        }
        return nullptr;
    }

    void applyTorchState(UserStructureId id, NodeId) override { request("applyTorchState", id); }
    void applyBuddyTint(UserStructureId id, NodeId) override { request("applyBuddyTint", id); }
    void rebake() override { request("rebake"); }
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
