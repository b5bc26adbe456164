/*
 * Fills in what the battle version of the info panel does differently from the shared one: its row
 * of three tabs, its picture and its switching between views. The set-up builds on the shared
 * onInit, and the picture is prepared from the host's current selection. From then on the current
 * view is the state that counts: refreshView reads it and shows one tab's contents while hiding
 * the others. The moves stand in the shared panel's third view.
 */
#include "menus/island/info/BattleObjectInfo.h"

#include "menus/host/Components.h"
#include "menus/host/Costumes.h"
#include "menus/host/Monsters.h"
#include "menus/host/Selection.h"
#include "menus/island/info/Contents.h"
#include "menus/toolkit/MenuHelpers.h"

namespace menus {

namespace {

constexpr double frameDrop = -26; // times menu scale Y

constexpr double activeScale = 0.3; // times menu scale X
constexpr double usualScale = 0.75;
constexpr double usualDrop = 15; // times the HUD scale

} // namespace

double BattleObjectInfo::frameEndY() const
{
    return frameDrop * metrics().menuScaleY;
}

// The tab buttons stand as one row across the middle, once the cover is in place.
void BattleObjectInfo::onInit()
{
    // The shared set-up goes first, so that the "onPostInit" set below is the one that stays on
    // the cover.
    SharedObjectInfo::onInit();
    self()["MovesList"].setInt("NumEntries", 0);
    const Element panel = self();
    self()["BlackCover"].setHandler("onPostInit", [panel] {
        MenuHelpers::CenterHorizontally({panel["BioButton"], panel["StatsButton"], panel["MovesButton"]});
    });
}

// A monster that was sold meanwhile has no file: then only what needs it is skipped.
void BattleObjectInfo::setUpAnimation() const
{
    const Element element = self()["Animation"];
    const Element sprite = element["Sprite"];
    const Entity* entity = host().selection.entity();
    const UserMonster* monster = host().selection.monster();
    const double scaleX = metrics().menuScaleX;

    if (entity)
        sprite.setString("animationName", "xml_bin/" + entity->animationFile);
    if (monster && monster->box.isActive()) {
        sprite.set({{"animation", "Activate"}, {"pingpong", 1}});
        // Scale before the offset, which is measured from the scaled sprite. A sprite 200 high
        // after scaling gets a vertical offset of 100 + 50 = 150.
        sprite.setScale(activeScale * scaleX, activeScale * scaleX);
        element.setOffset({sprite.width() / 2, sprite.height() / 2 + sprite.height() / 4});
    } else {
        // A null entity leaves the animation unset, but the scale and offset are still applied.
        if (entity)
            sprite.setString("animation", entity->storeAnimation);
        sprite.setScale(usualScale * scaleX, usualScale * scaleX);
        element.setOffset({sprite.width() / 2, sprite.height() / 2 + usualDrop * metrics().hudScale});
    }
    if (monster)
        host().costumes.apply(monster->costume, sprite.id());
    // The sprite starts hidden, so preparing the picture does not show it yet.
    sprite.set({{"visible", 0}, {"layer", "PopUps"}});
}

void BattleObjectInfo::initCurrentView()
{
    setCurrentView(View::Bio);
}

void BattleObjectInfo::refreshView()
{
    // Read once, so that the three tests below agree on one view. Each view that is not current is
    // hidden explicitly, which makes a repeated call harmless.
    const View view = currentView();
    host().log("Refresh Current View:", static_cast<int>(view));

    if (view == View::Bio) {
        host().log("Show Bio");
        showBio();
    } else {
        hideBio();
    }

    const Element stats = self()["StatsButton"];
    if (view == View::Stats) {
        drawLit(stats);
        info::showStats(self());
    } else {
        drawDimmed(stats);
        info::hideStats(self());
    }

    const Element moves = self()["MovesButton"];
    if (view == View::Third) {
        drawLit(moves);
        self()["MovesList"].run("showMoves");
    } else {
        drawDimmed(moves);
        self()["MovesList"].run("hideMoves");
    }
}

} // namespace menus
