#include "menus/host/Structures.h"
#include "menus/host/Monsters.h"
#include "menus/toolkit/MenuHelpers.h"
#include "standin/cli/HostActions.h"

namespace standin {

namespace {

void setMonsterLevel(StandIn& host, Words& words)
{
    UserMonster& monster = host.world.monster(words.text());
    monster.level = words.integer();
}

void setPlaceable(StandIn& host, Words& words)
{
    host.world.editState.placeable = words.choice();
}

// As a purchase would, or a stock changed by the host.
void setEthereal(StandIn& host, Words& words)
{
    host.world.balances[Currency::Ethereal] = words.integer();
}

void setCritters(StandIn& host, Words& words)
{
    const std::string gene = words.text();
    host.world.critters[gene == "-" ? "" : gene] = words.integer();
    host.engine.bus.post(msg::MsgCritterCountUpdated{});
}

// The host has changed a box monster's eggs, as one placed from the island would: it fills its first empty slot, or
// changes nothing, and says so.
void placeBoxEgg(StandIn& host, Words& words)
{
    UserMonster& box = host.world.monster(words.text());
    if (words.choice()) {
        for (EggSlot& slot : host.world.eggSlots[{box.id, EggInventory::Box}]) {
            if (slot.held == 0) {
                slot.held = 1;
                ++box.box.eggs;
                break;
            }
        }
    }
    host.engine.bus.post(msg::MsgShowUpdatedBoxedMonsters{});
}

// The host's list of underlings opens one underling's eggs, by default the first underling of the world, if any: it
// pushes their popup, builds the egg list for that underling, clips the list's layer to the popup's egg area and enters
// the popup's context.
void openUnderlingInventory(StandIn& host, Words& words)
{
    UserMonsterId underling = UserMonsterId::None;
    if (!words.empty()) {
        underling = host.world.monster(words.text()).id;
    } else {
        for (const auto& [id, monster] : host.world.monsters) {
            if (const MonsterType* type = findIn(host.world.monsterTypes, monster.type); type && type->underling) {
                underling = id;
                break;
            }
        }
    }

    const Element area = host.layer.element(host.engine.popups.push("underling_inventory"))["Eggs"];
    const Element eggs = area.create("template_underling_eggs", "Underling");
    eggs.setInt("monsterUid", raw(underling));
    eggs.launch();
    MenuHelpers::setLayerClip(area.host(), "Clipping", area.rect());
    host.engine.contexts.switchNow("UNDERLING_INVENTORY");
}

} // namespace

void addStructureActions(HostActions& actions)
{
    actions.insert(
        actions.end(),
        {
            {"monster-level", "LABEL LEVEL", "set a monster's level", setMonsterLevel},
            {"placeable",
             "yes|no",
             "say whether the object that is being edited can stand where it is",
             setPlaceable,
             {"yes", "no"}},
            {"ethereal", "AMOUNT", "set the player's ethereal currency", setEthereal, {"500"}},
            {"box-egg", "LABEL yes|no",
             "place an egg in a box monster's first empty slot, or not, and post the eggs' update", placeBoxEgg},
            {"underling-inventory",
             "[LABEL]",
             "open an underling's eggs, by default the first underling's, from the host's list",
             openUnderlingInventory,
             {""}},
            {"critters",
             "GENE|- COUNT",
             "set the critters of a gene, or the unattuned ones",
             setCritters,
             {"D 3", "- 0"}},
        });
}

} // namespace standin
