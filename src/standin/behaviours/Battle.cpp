#include "menus/host/Entities.h"
#include "menus/host/Host.h"
#include "menus/host/Monsters.h"
#include "menus/host/Text.h"
#include "menus/toolkit/MenuHelpers.h"
#include "standin/behaviours/Behaviours.h"

namespace standin {

namespace {

// Draws a monster of the player's by its unique id, as a real host's layout would through its own data.
void drawMonster(Element element, UserMonsterId id)
{
    const Host& host = element.host();
    const UserMonster* monster = host.monsters.find(id);
    if (!monster) {
        element["Name"].setText(host.text.translate("BATTLE_SLOT_EMPTY"));
        element["Level"].setText("BATTLE_SLOT_EMPTY2");
        element.find("Monster").set({{"animationName", "battle_slot_empty.bin"}, {"animation", "base"}});
        return;
    }
    const MonsterType* type = host.monsters.type(monster->type);
    const Entity* entity = type ? host.entities.find(type->entity) : nullptr;
    element["Name"].setText(monster->name);
    element["Level"].setText(host.text.translate("LEVEL") + " " + std::to_string(monster->level));
    element.find("Monster").set(
        {{"animationName", entity ? entity->animationFile : std::string()}, {"animation", "Store"}});
}

// A slot of a team, redrawn after a pick.
void teamSlot(const Behaviour& behaviour)
{
    const Element slot = behaviour.self;
    behaviour.on("refreshTeamSlot", [slot] { drawMonster(slot, UserMonsterId{slot.getInt64("UniqueMonsterId")}); });
}

// A row of the monster picker, clipped to the list.
void battleMonsterEntry(const Behaviour& behaviour)
{
    const Element entry = behaviour.self;
    behaviour.on("onPostInit", [entry] { drawMonster(entry, UserMonsterId{entry.getInt64("MonsterID")}); });
    behaviour.on("updateClipping", [entry] { MenuHelpers::SetClipFrom(entry, entry); });
}

} // namespace

void addBattleBehaviours(Behaviours& behaviours)
{
    behaviours["battleMonsterEntry"] = battleMonsterEntry;
    behaviours["teamSlot"] = teamSlot;
}

} // namespace standin
