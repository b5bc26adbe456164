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

// The tier badge: a name over a row of stars, "currentStars" of "totalStars" won. It shows what its owner wrote by the
// end of the owner's initialisation; later changes wait for "populate", "update" and "center".
void tierBadge(const Behaviour& behaviour)
{
    const Element badge = behaviour.self;
    const auto stars = [badge] { return badge["Stars"]; };
    const auto populate = [badge, stars] {
        badge["Name"].setText(badge.getString("tierName"));
        MenuHelpers::ForEachEntry(stars(), [](Element star) { star.remove(); }, {.entryName = "star"});
        for (int i = 0; i < badge.getInt("totalStars"); ++i) {
            const Element star = stars().create("template_battle_tier_star", {"star", i});
            star.place({.anchors = menus::anchor::left, .targetAnchors = menus::anchor::center});
            star.init();
            star.postInit();
        }
    };
    const auto update = [badge, stars] {
        badge["Name"].setText(badge.getString("tierName"));
        const int won = badge.getInt("currentStars");
        MenuHelpers::ForEachEntry(stars(),
                                  [won](Element star, int i) { star.component("Sprite").setAlpha(i < won ? 1 : 0.3); },
                                  {.entryName = "star"});
    };
    const auto center = [stars] {
        MenuHelpers::Row row;
        MenuHelpers::ForEachEntry(stars(), [&](Element star) { row.emplace_back(star); }, {.entryName = "star"});
        MenuHelpers::CenterHorizontally(row);
    };
    behaviour.on("populate", populate);
    behaviour.on("update", update);
    behaviour.on("center", center);
    behaviour.on("onPostInit", [populate, update, center] {
        populate();
        update();
        center();
    });
    behaviour.on("show", [badge] { badge.setVisible(true); });
    behaviour.on("hide", [badge] { badge.setVisible(false); });
}

// A monster's level on a slot of the loading screen.
void battleLevel(const Behaviour& behaviour)
{
    const Element level = behaviour.self;
    behaviour.on("refresh", [level] { level["Text"].setText("Lv " + std::to_string(level.getInt("level"))); });
}

// A player's picture, by the kind of avatar and its data.
void battleAvatar(const Behaviour& behaviour)
{
    const Element avatar = behaviour.self;
    behaviour.on("Refresh", [avatar] {
        avatar["Sprite"].setString("spriteName",
                                   "avatar_" + std::to_string(avatar.getInt("Type")) + "_" + avatar.getString("Info"));
    });
}

// A move of the action bar shows how well the opponent resists its element.
void battleActionButton(const Behaviour& behaviour)
{
    const Element button = behaviour.self;
    behaviour.on("updateElementalResistance", [button] {
        const double resistance = button.getFloat("elementalResistance");
        button["Resistance"].setText("x" + std::to_string(static_cast<int>(resistance * 10) / 10) + "." +
                                     std::to_string(static_cast<int>(resistance * 10) % 10));
    });
}

} // namespace

void addBattleBehaviours(Behaviours& behaviours)
{
    behaviours["battleActionButton"] = battleActionButton;
    behaviours["battleAvatar"] = battleAvatar;
    behaviours["battleLevel"] = battleLevel;
    behaviours["battleMonsterEntry"] = battleMonsterEntry;
    behaviours["teamSlot"] = teamSlot;
    behaviours["tierBadge"] = tierBadge;
}

} // namespace standin
