/*
 * Tells a tap on a liked item apart from a sideways drag across it, and answers the tap. The touch
 * handlers set in onInit add up the finger's horizontal travel, and touchUp runs the script
 * handler "touch" for a short one. That handler looks the entity up afresh from the variable
 * "EntityId" and ends in a notice or in the purchase popup.
 */
#include "menus/island/info/LikesEntry.h"

#include "menus/host/Dialogs.h"
#include "menus/host/Entities.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Store.h"
#include "menus/host/Text.h"
#include "menus/script/Runtime.h"
#include "menus/toolkit/Placeholders.h"

#include <cmath>

namespace menus {

namespace {

constexpr double shortestDrag = 10;
constexpr double edgeInset = 16; // times menu scale X

} // namespace

void LikesEntry::describe(HandlerTable& handlers)
{
    handlers.add("touch", &LikesEntry::touch);
}

void LikesEntry::onInit()
{
    const Element area = self()["Touch"];
    handle(area, "onTouchDown", &LikesEntry::touchDown);
    handle(area, "onTouchDrag", &LikesEntry::touchDrag);
    handle(area, "onTouchUp", &LikesEntry::touchUp);
    handle(area, "onTouchRelease", &LikesEntry::endTouch);
}

void LikesEntry::touchDown(const Touch& finger)
{
    self().run("buttonDown");
    lastX = finger.position.x;
}

void LikesEntry::touchDrag(const Touch& finger)
{
    // Adds distances without their sign, so going 6 right and 6 back left counts as 12 and is no
    // longer a tap. Vertical movement is not counted.
    dragging += std::abs(finger.position.x - lastX);
    lastX = finger.position.x;
}

void LikesEntry::touchUp()
{
    // Must be read before endTouch, which sets the travel back to 0.
    const bool isTap = dragging < shortestDrag;
    endTouch();
    if (isTap && isTouchAreaWithinEntry())
        self().run("touch");
}

void LikesEntry::endTouch()
{
    self().run("buttonUp");
    dragging = 0;
    lastX = 0;
}

// Tests for overlap, not containment. With an entry from 100 to 300 and a scale of 1, the area
// must reach at least 116 and begin at 284 or less.
bool LikesEntry::isTouchAreaWithinEntry() const
{
    const Rect area = self()["Touch"].rect();
    const Rect entry = self().rect();
    const double inset = edgeInset * metrics().menuScaleX;
    return area.right() >= entry.x + inset && area.x <= entry.right() - inset;
}

void LikesEntry::touch()
{
    const Entity* item = host().entities.find(self().get<EntityId>("EntityId"));
    if (!item)
        return;

    const MonsterType* species = host().monsters.typeOfEntity(item->id);
    Dialogs& dialogs = host().dialogs;
    // The first test that applies wins, so an item that is locked by level gives the level notice
    // even when the market shows it.
    if (host().player.level() < item->unlockLevel) {
        dialogs.notify(
            replacePlaceholders(host().text.translate("NOTIFICATION_UNLOCKS_AT_LEVEL"), {{"xxx", item->unlockLevel}}));
    } else if (species && species->boxMonster && !host().monsters.hasRoomForBoxEgg(item->id)) {
        dialogs.notify("NOTIFICATION_ALREADY_INACTIVE_BOX");
    } else if (item->viewableInMarket || item->viewableInStarMarket) {
        pushPopup(self().runtime(), "ingame_buy");
        host().store.setPurchaseEntity(item->id);
    } else {
        dialogs.notify(species && species->evolvedForm ? "MYSTERY_MONSTER_WUB_EVOLVE_DESC" : "NOT_AVAILABLE_IN_MARKET");
    }
}

} // namespace menus
