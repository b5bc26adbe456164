#include "menus/host/Dialogs.h"
#include "menus/host/Host.h"
#include "menus/host/Monsters.h"
#include "menus/host/Selection.h"
#include "menus/host/Text.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Swiper.h"
#include "standin/behaviours/Behaviours.h"
#include "standin/engine/Engine.h"

#include <algorithm>

namespace standin {

namespace {

// Shows the monster that its "MonsterID" names: its portrait, its name and its genes, drawn enabled.
void synthesisMonsterEntry(const Behaviour& behaviour)
{
    const Element entry = behaviour.self;
    behaviour.on("onInit", [entry] {
        entry.setInt("disabled", 0);
        entry["Bg"].setColor(color::white);
        entry["Portrait"].setColor(color::white);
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

// Writes the portrait, name and level of the monster that the entry's "MonsterID" names into its "Face", and gives
// that monster, or null.
const UserMonster* showMonsterFace(Element entry)
{
    const Monsters& monsters = entry.host().monsters;
    const auto id = entry.get<UserMonsterId>("MonsterID");
    const UserMonster* monster = monsters.find(id);
    const MonsterType* type = monsters.typeOf(id);
    entry["Face"]["Name"].setText(monster ? monster->name : "");
    entry["Face"]["Level"].setText(monster ? std::to_string(monster->level) : "");
    entry["Face"]["Portrait"].setString("spriteName", type ? "gfx/breeding/" + type->portraitImage : "");
    return monster;
}

// A parent in the breeding menu: its portrait, name and level. One that is too young to breed starts disabled.
void breedingMonsterEntry(const Behaviour& behaviour)
{
    constexpr int breedingLevel = 4;
    const Element entry = behaviour.self;
    behaviour.on("onInit", [entry] {
        const UserMonster* monster = showMonsterFace(entry);
        if (!monster || monster->level < breedingLevel)
            entry.run("disableEntry");
    });
}

// A column of breeding parents, each hanging on the one before, that scrolls while its menu lets its "Swiper" do so:
// the first entry follows the swipe, and the chain follows the first.
void breedingList(const Behaviour& behaviour)
{
    constexpr double entryGap = 14;
    const Element list = behaviour.self;
    const Element swiper = list["Swiper"];
    behaviour.on(swiper, "onInit", [list, swiper] { Swiper(swiper).listenToTouches(list); });
    behaviour.on(swiper, "onTick", [list, swiper] {
        const std::string_view prefix =
            list.child({"leftBreedingEntry", 0}) ? "leftBreedingEntry" : "rightBreedingEntry";
        const Element first = list.child({prefix, 0});
        if (!first)
            return;
        double column = -entryGap;
        for (int number = 0; const Element entry = list.find({prefix, number}); ++number)
            column += entry.height() + entryGap;
        const Swiper swipe(swiper);
        swipe.setScrollSize(std::max(0.0, column - list.height()));
        first.setOffset({first.offset().x, swipe.scrollOffset()});
    });
}

// The face of a monster's entry: the portrait, name and level of the monster that its "MonsterID" names.
void monsterEntryFace(const Behaviour& behaviour)
{
    const Element entry = behaviour.self;
    behaviour.on("onInit", [entry] { showMonsterFace(entry); });
}

// An egg of a box monster's inventory, drawn as the species that its "flexEggDef" names. A tap places one more.
void boxEggEntry(const Behaviour& behaviour)
{
    const Element entry = behaviour.self;
    behaviour.on("onInit", [entry] {
        const MonsterType* type = entry.host().monsters.type(entry.get<MonsterTypeId>("flexEggDef"));
        entry["Egg"].setString("spriteName", type ? "gfx/breeding/" + type->portraitImage : "");
    });
    behaviour.on("placeEgg", [entry] { entry.host().selection.placeBoxEgg(entry.get<MonsterTypeId>("flexEggDef")); });
}

// A monster that the soul-link picker offers: its portrait, its name and what it earns.
void soulLinkMonsterEntry(const Behaviour& behaviour)
{
    const Element entry = behaviour.self;
    behaviour.on("onInit", [entry] {
        const Host& host = entry.host();
        const auto id = entry.get<UserMonsterId>("MonsterID");
        const UserMonster* monster = host.monsters.find(id);
        const MonsterType* type = host.monsters.typeOf(id);
        entry["Name"].setText(monster ? monster->name : "");
        entry["Rate"].setText(host.text.withSeparators(host.monsters.resourceRate(id)) +
                              host.text.translate(host.monsters.resourceRateUnitKey()));
        entry["Portrait"].setString("spriteName", type ? "gfx/breeding/" + type->portraitImage : "");
    });
    behaviour.on("updateClipping", [entry] { MenuHelpers::SetClipFrom(entry, entry); });
}

// The question before a soul link is made or undone. It removes itself, then answers as the host's dialogs do.
void soulLinkConfirmation(const Behaviour& behaviour)
{
    const Element popup = behaviour.self;
    const auto ask = [popup](std::string_view id, std::string_view question) {
        popup.setString("messageID", id);
        popup["Panel"]["Question"].setText(question);
    };
    behaviour.on("showLink", [ask] { ask("CONFIRM_SOUL_LINK", "SOUL_LINK_CONFIRM_LINK"); });
    behaviour.on("showUnlink", [ask] { ask("CONFIRM_SOUL_UNLINK", "SOUL_LINK_CONFIRM_UNLINK"); });
    // The host's own message, which the trace leaves out as it does every other.
    behaviour.on("answer", [popup, &engine = behaviour.engine](bool choice) {
        const std::string id = popup.getString("messageID");
        popup.root().remove();
        engine.bus.post(msg::MsgConfirmationSubmission{id, choice});
    });
}

} // namespace

void addStructureBehaviours(Behaviours& behaviours)
{
    behaviours["synthesisMonsterEntry"] = synthesisMonsterEntry;
    behaviours["breedingMonsterEntry"] = breedingMonsterEntry;
    behaviours["breedingList"] = breedingList;
    behaviours["monsterEntryFace"] = monsterEntryFace;
    behaviours["boxEggEntry"] = boxEggEntry;
    behaviours["soulLinkMonsterEntry"] = soulLinkMonsterEntry;
    behaviours["soulLinkConfirmation"] = soulLinkConfirmation;
}

} // namespace standin
