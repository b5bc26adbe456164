// The edit modes of a selected object: moving, scaling, tuning a monster's volume, lighting a buddy and painting; and
// putting the object into storage, with the reasons why the hotel turns a monster away.

#include "menus/host/BuildFlags.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Editing.h"
#include "menus/host/Islands.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Popups.h"
#include "menus/host/Selection.h"
#include "menus/island/bar/Topics.h"

namespace menus::bar {

namespace {

// --- Starting a move ---

std::string_view moveContextOf(const ContextBar& bar)
{
    // A selected monster is settled first, by its condition; the entity kind matters only without
    // one. A monster in training, being evolved or in an inactive box on the amber island gets the
    // plain move bar, without the volume control.
    const Selection& selection = bar.selection();
    if (const UserMonster* monster = selection.monster()) {
        const bool inactiveAmberBox = bar.island().id == amberIslandId && monster->box.isInactive();
        return monster->training || monster->beingEvolved || inactiveAmberBox ? "MOVE" : "MOVE_VOLUME_MENU";
    }

    const EntityKind kind = selection.kind();
    if (kind == EntityKind::PathTile)
        return "MOVE_PATH_MENU";
    if (kind == EntityKind::Decoration)
        return "MOVE_SCALE_MENU";
    if (kind == EntityKind::Awakener) {
        bar.host().log("moving awakener");
        return "MOVE_VOLUME_MENU_AWAKENER";
    }
    return "MOVE";
}

void move_object(ContextBar& bar)
{
    // When the host refuses the move, the bar stays in its present context.
    if (bar.host().editing.startMove())
        bar.switchTo(moveContextOf(bar));
}

void composer_monster_move_object(ContextBar& bar)
{
    if (bar.host().editing.startMove())
        bar.switchTo(bar.selection().kind() == EntityKind::Buddy ? "MOVE_COMPOSER_BUDDY_MENU" : "MOVE_VOLUME_MENU");
}

// --- Setting up the edit modes ---

void disableConfirmWhereUnplaceable(ContextBar& bar)
{
    // Asked once, while the bar is being set up; nothing here enables the button again.
    if (!bar.host().editing.state().placeable)
        bar["btn_confirm"].disable();
}

void move_oninit(ContextBar& bar)
{
    disableConfirmWhereUnplaceable(bar);
    bar.push("showgrid_popup");
}

// A rebuild while the scale popup is up leaves the buttons as the table gives them.
void scale_oninit(ContextBar& bar)
{
    if (bar.isOnTop("scale_popup"))
        return;

    const Host& host = bar.host();
    host.editing.startDecorationScaling();
    disableConfirmWhereUnplaceable(bar);

    const Island& island = bar.island();
    // A copy, taken after the scaling has begun, so that the storage tests below judge one and the
    // same state.
    const EditState state = host.editing.state();
    // The first match decides. A battle island shows no storage button at all; without warehouse
    // capacity the button is locked with a handler that gives the reason; an object that is new or
    // already stored merely has it disabled.
    if (island.is(IslandKind::Battle))
        bar["btn_storage"].hide();
    else if (island.warehouseCapacity == 0)
        bar["btn_storage"].lock("showNoWarehouseError");
    else if (state.inStorage || state.isNew)
        bar["btn_storage"].disable();

    bar.push("scale_popup");
}

// What the reasons below are tested against. It mostly holds references and lives only for one
// call of checkInBarOf, so it must not be kept. The type may be null, and a reason that reads it
// has to test for that.
struct CheckIn {
    const Island& island;
    const UserMonster& monster;
    const MonsterType* type;
    EditState state;
    const TutorialGates& tutorial;
};

// A plain function pointer, so the lambdas in the table cannot capture; whatever a reason needs
// has to come in through CheckIn.
struct CheckInBar {
    bool (*holds)(const CheckIn&);
    std::string_view notification; // empty where there is no text for it
};

// In the order in which the player is told; any one of them locks the check-in.
constexpr CheckInBar checkInBars[] = {
    {[](const CheckIn& in) {
         // The gold and tribal islands are told by their id, the others by their kind.
         return in.island.id == goldIslandId || in.island.id == tribalIslandId ||
                in.island.is(IslandKind::Underling, IslandKind::Composer, IslandKind::Celestial,
                             IslandKind::MagicalNexus);
     },
     "MSG_HOTEL_BAD_ISLAND"},
    {[](const CheckIn& in) { return in.island.id == amberIslandId && in.monster.box.isInactive(); },
     "MSG_HOTEL_NO_VESSELS"},
    {[](const CheckIn& in) { return in.state.isNew; }, "MSG_HOTEL_NEW_OBJ_DISABLE"},
    {[](const CheckIn& in) { return in.island.hotelBeds == 0; }, "MSG_HOTEL_NONE"},
    {[](const CheckIn& in) { return in.state.inStorage; }, "MSG_HOTEL_ALREADY_IN_STORAGE"},
    {[](const CheckIn& in) { return in.tutorial.disablesCheckIn; }, "MSG_HOTEL_TUTORIAL_DISABLE"},
    {[](const CheckIn& in) { return in.type && in.type->titansoul && in.monster.soulLinkCount >= 1; },
     "MSG_HOTEL_TITANSOUL_UNLINK"},
    {[](const CheckIn& in) { return in.monster.beingSynthesized; }, ""},
};

// The first reason that turns the selected monster away, or null when the hotel takes it or no monster is selected.
const CheckInBar* checkInBarOf(const ContextBar& bar)
{
    // The table's order decides which text is shown: a new monster on an island without hotel beds
    // gets MSG_HOTEL_NEW_OBJ_DISABLE, not MSG_HOTEL_NONE. The result points into the constant
    // table, so it stays valid after the call.
    const Host& host = bar.host();
    const UserMonster* monster = bar.selection().monster();
    if (!monster)
        return nullptr;

    const CheckIn checkIn{.island = bar.island(),
                          .monster = *monster,
                          .type = bar.selection().monsterType(),
                          .state = host.editing.state(),
                          .tutorial = host.player.tutorial()};
    for (const CheckInBar& reason : checkInBars) {
        if (reason.holds(checkIn))
            return &reason;
    }
    return nullptr;
}

void volume_oninit(ContextBar& bar)
{
    disableConfirmWhereUnplaceable(bar);
    // Other objects use this mode too, such as an awakener. With no monster selected there is no
    // reason to find, and the storage button is not locked here.
    if (checkInBarOf(bar))
        bar["btn_storage"].lock("showDisabledHotelError");
    bar.push("volume_popup");
}

void showDisabledHotelError(ContextBar& bar)
{
    // The reason is worked out again at the tap instead of being remembered from volume_oninit. If
    // it has gone by then, or has no text, as for a monster being synthesized, nothing is shown.
    const CheckInBar* reason = checkInBarOf(bar);
    if (reason && !reason->notification.empty())
        bar.host().dialogs.notify(reason->notification);
}

void buddy_oninit(ContextBar& bar)
{
    bar.push("buddy_popup");
}

void showNoWarehouseError(ContextBar& bar)
{
    bar.host().editing.showNoWarehouseError();
}

// A linked monster loses its link first; the bar comes back here once the host reports it gone.
void storage_object(ContextBar& bar)
{
    // True means that the player has been asked about the link, so nothing may be stored yet.
    if (asksToUnlink(bar, "CONFIRM_SOUL_UNLINK_STORAGE"))
        return;
    bar.host().editing.store();
}

// --- Ending an edit mode. The order of closing, ending and switching differs from handler to handler. ---

void cancel_move(ContextBar& bar)
{
    // The move is rejected while the edit context and its popup are still up; only then does the
    // bar go back.
    bar.host().editing.endMove(EditOutcome::Rejected);
    bar.switchToDefault();
    bar.closeTopPopup();
}

// Testers see a moved monster in its own bar again.
std::string_view ownContextOf(const ContextBar& bar)
{
    // The order matters where several tests hold. The gold island wins over the monster's type,
    // and the type wins over the island's kind: an underling on a composer island gets
    // UNDERLING_ACTIVE_HAPPINESS. The last line serves all other monsters.
    const Island& island = bar.island();
    const MonsterType* type = bar.selection().monsterType();
    if (island.id == goldIslandId)
        return "GOLD_MONSTER";
    if (type && type->underling)
        return "UNDERLING_ACTIVE_HAPPINESS";
    if (island.keepsUnderlings())
        return "UNDERLING_ACTIVE";
    if (island.is(IslandKind::Composer))
        return "COMPOSER_MONSTER";
    if (island.is(IslandKind::Battle))
        return "BATTLE_MONSTER";
    return "MONSTER";
}

void confirm_move(ContextBar& bar)
{
    const Host& host = bar.host();
    bar.closeTopPopup();
    host.editing.endMove(EditOutcome::Accepted);

    // The selection is read after the move has ended, and ownContextOf reads it again. Outside a
    // QA build, or with anything but a monster selected, the default bar comes back.
    if (host.build.qa && bar.selection().monster()) {
        host.log("confirm_move");
        bar.switchTo(ownContextOf(bar));
    } else {
        bar.switchToDefault();
    }
}

void cancel_scale(ContextBar& bar)
{
    // Two edits are open in this mode, so both are undone: first the scaling, then the move that
    // it is part of.
    bar.host().editing.cancelDecorationScaling();
    bar.host().editing.endMove(EditOutcome::Rejected);
    bar.switchToDefault();
    bar.closeTopPopup();
}

// Of the scale and the volume modes.
void confirmEditedMove(ContextBar& bar)
{
    // Serves both confirm_scale and confirm_volume. Accepting the move is the only call to the
    // host; the scaling has no separate confirmation here.
    bar.closeTopPopup();
    bar.host().editing.endMove(EditOutcome::Accepted);
    bar.switchToDefault();
}

void cancel_volume(ContextBar& bar)
{
    constexpr double ownVolume = 1;
    // The volume is set to 1 before the move is rejected, while the edit is still open.
    bar.host().editing.setVolume(ownVolume);
    bar.host().editing.endMove(EditOutcome::Rejected);
    bar.switchToDefault();
    bar.closeTopPopup();
}

void light_buddy(ContextBar& bar)
{
    // Lighting has its own start and end calls in the host, so its two closing handlers use
    // endBuddyLighting and not endMove. No result is tested before the switch, unlike when a move
    // starts.
    bar.host().editing.startBuddyLighting();
    bar.switchTo("MOVE_BUDDY_MENU");
}

void cancel_buddy_light(ContextBar& bar)
{
    bar.host().editing.endBuddyLighting(EditOutcome::Rejected);
    bar.switchToDefault();
    bar.closeTopPopup();
}

void confirm_buddy_light(ContextBar& bar)
{
    bar.closeTopPopup();
    bar.host().editing.endBuddyLighting(EditOutcome::Accepted);
    bar.switchToDefault();
}

// --- Painting ---

void show_paint(ContextBar& bar)
{
    Editing& editing = bar.host().editing;
    // Saved paint comes first: the player gets the restore popup and the bar keeps its context.
    // Otherwise the bar switches only if the host enters paint mode.
    if (editing.hasSavedPaint())
        bar.push("popup_paint_restore_save_confirm");
    else if (editing.enterPaintMode(false))
        bar.switchTo("PAINT_MENU");
}

void paint_oninit(ContextBar& bar)
{
    // Guards against a rebuild of the bar: while paint_ui is on top, neither the scaling nor the
    // popup is started a second time.
    if (!bar.isOnTop("paint_ui")) {
        bar.host().editing.startDecorationScaling();
        bar.push("paint_ui");
    }
}

} // namespace

void addEditModes(HandlerTable& handlers)
{
    // Contexts reach these handlers by string: showNoWarehouseError and showDisabledHotelError are
    // also named in the lock calls above, so the spelling has to match in both places.
    handlers.add("move_object", move_object);
    handlers.add("composer_monster_move_object", composer_monster_move_object);
    handlers.add("move_oninit", move_oninit);
    handlers.add("scale_oninit", scale_oninit);
    handlers.add("volume_oninit", volume_oninit);
    handlers.add("buddy_oninit", buddy_oninit);
    handlers.add("showDisabledHotelError", showDisabledHotelError);
    handlers.add("showNoWarehouseError", showNoWarehouseError);
    handlers.add("storage_object", storage_object);
    handlers.add("cancel_move", cancel_move);
    handlers.add("confirm_move", confirm_move);
    handlers.add("cancel_scale", cancel_scale);
    handlers.add("confirm_scale", confirmEditedMove);
    handlers.add("cancel_volume", cancel_volume);
    handlers.add("confirm_volume", confirmEditedMove);
    handlers.add("light_buddy", light_buddy);
    handlers.add("cancel_buddy_light", cancel_buddy_light);
    handlers.add("confirm_buddy_light", confirm_buddy_light);
    handlers.add("show_paint", show_paint);
    handlers.add("paint_oninit", paint_oninit);
}

} // namespace menus::bar
