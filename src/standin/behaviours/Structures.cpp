#include "menus/host/Host.h"
#include "menus/host/Monsters.h"
#include "menus/toolkit/MenuHelpers.h"
#include "standin/behaviours/Behaviours.h"

namespace standin {

namespace {

// Shows the monster that its "MonsterID" names: its portrait, its name and its genes.
void synthesisMonsterEntry(const Behaviour& behaviour)
{
    const Element entry = behaviour.self;
    behaviour.on("onInit", [entry] {
        const Monsters& monsters = entry.host().monsters;
        const auto id = entry.get<UserMonsterId>("MonsterID");
        const UserMonster* monster = monsters.find(id);
        const MonsterType* type = monsters.typeOf(id);
        entry["Name"].setText(monster ? monster->name : "");
        entry["Genes"].setText(type ? type->genes : "");
        entry["Portrait"].setString("spriteName", type ? "gfx/breeding/" + type->portraitImage : "");
    });
    behaviour.on("updateClipping", [entry] { MenuHelpers::SetClipFrom(entry, entry); });
}

} // namespace

void addStructureBehaviours(Behaviours& behaviours)
{
    behaviours["synthesisMonsterEntry"] = synthesisMonsterEntry;
}

} // namespace standin
