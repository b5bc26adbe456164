#include "menus/host/Selection.h"

#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

class SelectionService final : public Serves<Selection> {
public:
    using Serves::Serves;

    const Entity* entity() const override
    {
        if (const Structure* selected = structure())
            return findIn(world.entities, selected->entity);
        const MonsterType* type = monster() ? findIn(world.monsterTypes, monster()->type) : nullptr;
        return type ? findIn(world.entities, type->entity) : nullptr;
    }

    const UserMonster* monster() const override
    {
        const IslandObject* object = world.selectedObject();
        return object ? findIn(world.monsters, object->monster) : nullptr;
    }

    const Structure* structure() const override
    {
        const IslandObject* object = world.selectedObject();
        return object ? findIn(world.structures, object->structure) : nullptr;
    }

    const UserMonster* gymMonster() const override { return findIn(world.monsters, world.gymMonster); }

    void deselect() override
    {
        request("deselect");
        world.selected.clear();
    }

    void upgrade() override { request("upgrade", world.selected); }
};

} // namespace

Selection& serveSelection(Backend& backend)
{
    return backend.add<SelectionService>();
}

} // namespace standin
