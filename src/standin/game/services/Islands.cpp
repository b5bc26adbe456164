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

    const Island* owned(IslandId id) const override
    {
        const Island* island = find(id);
        return island && island->owned ? island : nullptr;
    }

    bool canAwakenAny(IslandKind kind) const override
    {
        return std::any_of(world.islands.begin(), world.islands.end(), [&](const auto& entry) {
            return entry.second.owned && entry.second.kind == kind && entry.second.canAwaken;
        });
    }

    int ownedCount() const override
    {
        return static_cast<int>(std::count_if(world.islands.begin(), world.islands.end(),
                                              [](const auto& entry) { return entry.second.owned; }));
    }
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
