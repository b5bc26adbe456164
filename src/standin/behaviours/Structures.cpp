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

// A parent in the breeding menu: its portrait, name and level. One that is too young to breed starts disabled.
void breedingMonsterEntry(const Behaviour& behaviour)
{
    constexpr int breedingLevel = 4;
    const Element entry = behaviour.self;
    behaviour.on("onInit", [entry] {
        const Monsters& monsters = entry.host().monsters;
        const auto id = entry.get<UserMonsterId>("MonsterID");
        const UserMonster* monster = monsters.find(id);
        const MonsterType* type = monsters.typeOf(id);
        entry["Face"]["Name"].setText(monster ? monster->name : "");
        entry["Face"]["Level"].setText(monster ? std::to_string(monster->level) : "");
        entry["Face"]["Portrait"].setString("spriteName", type ? "gfx/breeding/" + type->portraitImage : "");
        if (!monster || monster->level < breedingLevel)
            entry.run("disableEntry");
    });
}

// The face of a monster's entry: the portrait, name and level of the monster that its "MonsterID" names.
void monsterEntryFace(const Behaviour& behaviour)
{
    const Element entry = behaviour.self;
    behaviour.on("onInit", [entry] {
        const Monsters& monsters = entry.host().monsters;
        const auto id = entry.get<UserMonsterId>("MonsterID");
        const UserMonster* monster = monsters.find(id);
        const MonsterType* type = monsters.typeOf(id);
        entry["Face"]["Name"].setText(monster ? monster->name : "");
        entry["Face"]["Level"].setText(monster ? std::to_string(monster->level) : "");
        entry["Face"]["Portrait"].setString("spriteName", type ? "gfx/breeding/" + type->portraitImage : "");
    });
}

} // namespace

void addStructureBehaviours(Behaviours& behaviours)
{
    behaviours["synthesisMonsterEntry"] = synthesisMonsterEntry;
    behaviours["breedingMonsterEntry"] = breedingMonsterEntry;
    behaviours["monsterEntryFace"] = monsterEntryFace;
}

} // namespace standin
