#include "standin/game/Backend.h"
#include "standin/game/Services.h"

#include <algorithm>

namespace standin {

namespace {

class IslandService final : public Serves<Islands> {
public:
    using Serves::Serves;

    const Island& current() const override { return world.island(); }
    const Island* find(IslandId id) const override { return findIn(world.islands, id); }
    std::string kindAsText(IslandKind kind) const override { return std::to_string(raw(kind)); }
    void endFirstTimeTutorial(IslandId id) override { request("endFirstTimeTutorial", id); }

    int ownedCount() const override
    {
        return static_cast<int>(std::count_if(world.islands.begin(), world.islands.end(),
                                              [](const auto& entry) { return entry.second.owned; }));
    }
    bool canAwaken(IslandKind kind) const override { return world.awakenableKinds.contains(kind); }
};

class EntityService final : public Serves<Entities> {
public:
    using Serves::Serves;

    const Entity* find(EntityId id) const override { return findIn(world.entities, id); }
};

} // namespace

Islands& serveIslands(Backend& backend)
{
    return backend.add<IslandService>();
}

Entities& serveEntities(Backend& backend)
{
    return backend.add<EntityService>();
}

} // namespace standin
