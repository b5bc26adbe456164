#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

class MonsterService final : public Serves<Monsters> {
public:
    using Serves::Serves;

    const MonsterType* type(MonsterTypeId id) const override { return findIn(world.monsterTypes, id); }
    const UserMonster* find(UserMonsterId id) const override { return findIn(world.monsters, id); }

    const MonsterType* typeOfEntity(EntityId entity) const override
    {
        for (const auto& [id, type] : world.monsterTypes) {
            if (type.entity == entity)
                return &type;
        }
        return nullptr;
    }

    std::span<const MonsterTypeId> bookPage(IslandId island) const override
    {
        const auto* page = findIn(world.bookPages, island);
        return page ? *page : std::span<const MonsterTypeId>();
    }

    void removeSoulLink(UserMonsterId id) override
    {
        request("removeSoulLink", id);
        backend.nextFrame([this, id] {
            if (UserMonster* monster = findIn(world.monsters, id))
                monster->soulLinked = false;
            engine.bus.post(msg::MsgSoulLinkRemoved{});
        });
    }
};

} // namespace

Monsters& serveMonsters(Backend& backend)
{
    return backend.add<MonsterService>();
}

} // namespace standin
