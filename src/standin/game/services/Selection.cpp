/*
 * Tells the menus what is selected and carries out what they ask of it. The world holds the
 * selection as a label, from which the getters find the object, then its monster or structure,
 * then the type and entity. Changes to a monster mostly go through update(), which applies them on
 * the next frame and announces them, while removals go through takeAway(). Muting, deselecting and
 * the awake status take effect at once.
 */
#include "menus/host/Selection.h"

#include "standin/game/Backend.h"
#include "standin/game/HostPopups.h"
#include "standin/game/Services.h"

#include <algorithm>

namespace standin {

namespace {

// One day, the length of a temporary mega.
constexpr double megaSeconds = 24 * 60 * 60;
constexpr int feedingsPerLevel = 4;

// The fourth feeding raises the level and starts the count again: timesFed 3 becomes 4, then 0,
// with the level one higher.
void feedOnce(UserMonster& monster)
{
    if (++monster.timesFed >= feedingsPerLevel) {
        monster.timesFed = 0;
        ++monster.level;
    }
}

class SelectionService final : public Serves<Selection> {
public:
    using Serves::Serves;

    const Entity* entity() const override
    {
        // A structure names its entity directly, a monster only by way of its type, so the two
        // need separate lookups.
        if (const Structure* selected = structure())
            return findIn(world.entities, selected->entity);
        const MonsterType* type = monsterType();
        return type ? findIn(world.entities, type->entity) : nullptr;
    }

    const UserMonster* monster() const override
    {
        const IslandObject* object = world.selectedObject();
        return object ? findIn(world.monsters, object->monster) : nullptr;
    }

    const MonsterType* monsterType() const override
    {
        return monster() ? findIn(world.monsterTypes, monster()->type) : nullptr;
    }

    const Structure* structure() const override
    {
        const IslandObject* object = world.selectedObject();
        return object ? findIn(world.structures, object->structure) : nullptr;
    }

    const UserMonster* gymMonster() const override { return findIn(world.monsters, world.gymMonster); }

    std::string objectName() const override
    {
        // A monster goes by its own name. Anything else gives its entity's name key, not
        // translated here, and nothing selected gives an empty string.
        if (monster())
            return monster()->name;
        return entity() ? entity()->nameKey : "";
    }

    std::string dipsterAnimation() const override { return world.dipsterAnimation; }

    // As a tap on the object would, once the server has answered.
    void selectObject(std::int64_t islandObjectId) override
    {
        request("selectObject", islandObjectId);
        backend.nextFrame([this, islandObjectId] {
            for (const auto& [label, object] : world.objects) {
                // The id may belong to a structure or a monster, so both are compared and the
                // first match wins. Without a match the old selection and context stay.
                if (raw(object.structure) == islandObjectId || raw(object.monster) == islandObjectId) {
                    world.selected = label;
                    engine.contexts.switchNow(object.context);
                    return;
                }
            }
        });
    }

    void deselect() override
    {
        request("deselect");
        world.selected.clear();
    }

    void upgrade() override { request("upgrade", world.selected); }
    void sell() override { takeAway("sell"); }
    void flip() override { request("flip", world.selected); }
    void mute() override { setMuted("mute", true); }
    void unmute() override { setMuted("unmute", false); }
    void buyAnother() override { request("buyAnother", world.selected); }
    void destroy() override { takeAway("destroy"); }
    void clearObstacle() override { request("clearObstacle", world.selected); }

    void feed() override
    {
        request("feed", world.selected);
        // The count and the level change a frame later, so a menu that reads them straight after
        // this call still sees the old ones.
        update(feedOnce);
    }

    void collect() override { request("collect", world.selected); }

    void megafy(MegaTerm term) override
    {
        const bool permanent = term == MegaTerm::Permanent;
        request("megafy", world.selected, permanent ? "permanent" : "temporary");
        update([permanent](UserMonster& giant) {
            // The whole mega record is replaced. A permanent one has no time to run and gets 0
            // seconds, a temporary one 86400.
            giant.mega = {.state = MegaState::On, .permanent = permanent, .secondsLeft = permanent ? 0 : megaSeconds};
        });
    }

    void setMegaOn(bool on) override
    {
        request("setMegaOn", world.selected, on ? "on" : "off");
        // Only the state changes, so the term and the time left survive switching off and on
        // again.
        update([on](UserMonster& giant) { giant.mega.state = on ? MegaState::On : MegaState::Off; });
    }

    void boxMonster() override { request("boxMonster", world.selected); }
    void removeFromGoldIsland() override { takeAway("removeFromGoldIsland"); }

    void askForName(const NameEntry& entry) override
    {
        request("askForName", entry.id, entry.title, entry.defaultText, entry.limit);
        // The texts are copied into the callback, since the entry need not live until the next
        // frame.
        backend.nextFrame([this, id = std::string(entry.id), title = std::string(entry.title),
                           text = std::string(entry.defaultText),
                           limit = entry.limit] { openMonsterName(engine, id, title, text, limit); });
    }

    // The next of a short list, so that a scenario knows what it gets.
    std::string randomName(std::string_view typed) const override
    {
        static constexpr std::string_view names[] = {"Bramble", "Pebble", "Sprout", "Gus"};
        // The length of the typed text picks the name: none gives "Bramble", five letters give 5 %
        // 4 = 1, "Pebble".
        const std::size_t index = typed.size() % std::size(names);
        return std::string(names[index]);
    }

    void rename(std::string_view name) override
    {
        request("rename", world.selected, name);
        if (!monster())
            return;
        // The monster's id is taken now, so the name reaches the right monster even if another is
        // selected meanwhile. The message follows the change, so listeners read the new name.
        backend.nextFrame([this, name = std::string(name), id = monster()->id] {
            if (UserMonster* renamed = findIn(world.monsters, id)) {
                renamed->name = name;
                engine.bus.post(msg::MsgRequestNameMonster{id});
            }
        });
    }

    bool activateBox() override
    {
        request("activateBox", world.selected);
        // Decided at once, so that the caller gets its answer, while the box itself changes on the
        // next frame. Exactly the minimum number of eggs is enough.
        if (world.refusesBoxActivation || !monster() || monster()->box.eggs < monster()->box.minimumEggs)
            return false;

        update([](UserMonster& woken) {
            // Must come before the state is set: it asks whether the box was active already, and
            // after the next line the answer would be yes for every box.
            woken.evolved = woken.box.isActive();
            woken.box.state = BoxState::Active;
            woken.box.eggs = 0;
        });
        return true;
    }

    // Each empty slot takes an egg, up to the minimum, and the host says so.
    void buyMissingEggs() override
    {
        request("buyMissingEggs", world.selected);
        update([this](UserMonster& filled) {
            if (std::vector<EggSlot>* slots = findIn(world.eggSlots, std::pair{filled.id, EggInventory::Box})) {
                for (EggSlot& slot : *slots) {
                    // Filling stops at the minimum: with 3 eggs of 5 and four empty slots, two
                    // slots are filled and two stay empty.
                    if (slot.held == 0 && filled.box.eggs < filled.box.minimumEggs) {
                        slot.held = 1;
                        ++filled.box.eggs;
                    }
                }
            }
            // Makes up the count when the slots were too few or the monster has none listed. A box
            // above the minimum keeps its number.
            filled.box.eggs = std::max(filled.box.eggs, filled.box.minimumEggs);
            engine.bus.post(msg::MsgShowUpdatedBoxedMonsters{});
        });
    }

    void placeBoxEgg(MonsterTypeId egg) override
    {
        request("placeBoxEgg", world.selected, egg);
        update([this, egg](UserMonster& box) {
            if (std::vector<EggSlot>* slots = findIn(world.eggSlots, std::pair{box.id, EggInventory::Box})) {
                // The slot must be empty and meant for this very type. If there is none, the count
                // stays, but the menus are still told to refresh.
                const auto empty = std::ranges::find_if(
                    *slots, [egg](const EggSlot& slot) { return slot.held == 0 && slot.egg.type == egg; });
                if (empty != slots->end()) {
                    empty->held = 1;
                    ++box.box.eggs;
                }
            }
            engine.bus.post(msg::MsgShowUpdatedBoxedMonsters{});
        });
    }

    void feedTribal(Currency currency) override
    {
        request("feedTribal", world.selected, currency);
        update(feedOnce);
    }

    void updateTribalAdmin() override { request("updateTribalAdmin", world.selected); }
    void selectOwnTribalMonster() override { request("selectOwnTribalMonster"); }
    void refreshMonsterHud() override { request("refreshMonsterHud"); }
    void refreshStructureHud() override { request("refreshStructureHud"); }

    const Titansoul* titansoul() const override
    {
        return monster() ? findIn(world.titansouls, monster()->id) : nullptr;
    }

    void setAwakeStatus(int status) override
    {
        request("setAwakeStatus", world.selected, status);
        // A selected monster takes precedence, and one without a titansoul changes nothing. Only
        // status 1 counts as awake; every other number means asleep.
        if (monster()) {
            if (Titansoul* titan = findIn(world.titansouls, monster()->id))
                titan->awake = status == 1;
        } else if (structure()) {
            world.structure(world.selected).awake = status == 1;
        }
    }

    const UserMonster* hotelMonster() const override
    {
        // The world keeps the hotel's monster as an object label, so it takes two lookups, through
        // the object to the monster.
        const IslandObject* object = findIn(world.objects, world.hotelMonster);
        return object ? findIn(world.monsters, object->monster) : nullptr;
    }

    void setHotelMonsterId(std::string_view id) override
    {
        request("setHotelMonsterId", id);
        world.hotelMonster.clear();
    }

    void setWarehouseItemId(std::string_view id) override { request("setWarehouseItemId", id); }

private:
    // Changes the selected monster on the next frame, as the server's answer would.
    template<class Change>
    void update(Change change)
    {
        if (!monster())
            return;

        // The id, not the selection, is carried over, so the change lands on the monster that was
        // selected at the time of the call. If it has gone by then, neither the change nor the
        // message happens.
        backend.nextFrame([this, change, id = monster()->id] {
            if (UserMonster* changed = findIn(world.monsters, id)) {
                change(*changed);
                engine.bus.post(msg::MsgMonsterUpdated{id});
            }
        });
    }

    void setMuted(std::string_view name, bool muted)
    {
        request(name, world.selected);
        // Written straight into the world without the message that update() posts. With neither a
        // monster nor a structure selected, only the request is made.
        if (monster())
            world.monster(world.selected).muted = muted;
        else if (structure())
            world.structure(world.selected).muted = muted;
    }

    void takeAway(std::string_view name)
    {
        request(name, world.selected);
        // Works on a copy of the label, since the selection may move before the next frame.
        backend.nextFrame([this, label = world.selected] {
            if (const IslandObject* object = findIn(world.objects, label)) {
                // A monster taken away no longer stands on the island where it was selected.
                int& standing = world.island().monstersStanding;
                // Structures don't count as standing, and the number never drops below zero here.
                if (object->monster != UserMonsterId::None && standing > 0)
                    --standing;
                // The object goes last, because its record still supplies the ids of the monster
                // and the structure to erase.
                world.monsters.erase(object->monster);
                world.structures.erase(object->structure);
                world.objects.erase(label);
            }
            // A selection made in the meantime is left alone.
            if (world.selected == label)
                world.selected.clear();
        });
    }
};

} // namespace

Selection& serveSelection(Backend& backend)
{
    return backend.add<SelectionService>();
}

} // namespace standin
