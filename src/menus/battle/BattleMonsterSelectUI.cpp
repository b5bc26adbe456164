/*
 * Joins three things: a dimmed sliding panel, a scrolling list of monsters, and the loadout pane's
 * "TeamView", which both the list and the pick work on. ListPopulate reads the tapped slot from
 * "SelectedEntry" there and offers the monsters that slot accepts. ListSelectNewEntry takes the id
 * left in "NewSelectedEntryID", changes one or two slots, stores them as preferred and closes the
 * popup. Show and Hide start the fade and the slide, which OnTick advances, and "IsShowing"
 * records which way the popup last went.
 */
#include "menus/battle/BattleMonsterSelectUI.h"

#include "menus/battle/TeamRecord.h"
#include "menus/host/Contexts.h"
#include "menus/host/Log.h"
#include "menus/host/Monsters.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/ScrollTrack.h"
#include "menus/toolkit/Swiper.h"

namespace menus {

namespace Offset = MenuElementPositionOffsetTransition;

namespace {

constexpr double slideSeconds = 0.66;
constexpr double dimmerAlpha = 0.5;
constexpr double panelY = 6;        // when shown, times the HUD scale
constexpr double entrySpacing = 12; // times the menu's vertical scale
constexpr int searchedSlots = 3;    // for the picked monster
constexpr std::string_view entryTemplate = "template_battle_monster_list_entry";

} // namespace

void BattleMonsterSelectUI::describe(HandlerTable& handlers)
{
    handlers.add("show", &BattleMonsterSelectUI::Show);
    handlers.add("hide", &BattleMonsterSelectUI::Hide);
}

// A battle against a friend counts as versus too, so both flags lead to the same team and slot
// rules. menuContext is where the two differ.
BattleKind BattleMonsterSelectUI::kind() const
{
    return self().getInt("isPVP") == 1 || self().getInt("isFriend") == 1 ? BattleKind::Versus : BattleKind::Campaign;
}

// The versus flag is tested first and wins if both are set; with neither set it is the campaign's
// menu.
std::string_view BattleMonsterSelectUI::menuContext() const
{
    if (self().getInt("isPVP") == 1)
        return "BATTLE_VERSUS_MENU";
    if (self().getInt("isFriend") == 1)
        return "BATTLE_VERSUS_FRIENDS_MENU";
    return "BATTLE_CAMPAIGN_MENU";
}

// Handlers are put on the list, swiper and marker here, so their events end up in this object's
// methods. The popup starts closed: "IsShowing" is 0, the fade is transparent and the dimmer takes
// no touches.
void BattleMonsterSelectUI::OnInit()
{
    handle(list(), "onInit", &BattleMonsterSelectUI::ListOnInit);
    handle(list(), "onTick", &BattleMonsterSelectUI::ListOnTick);
    handle(list(), "populate", &BattleMonsterSelectUI::ListPopulate);
    handle(list(), "selectNewEntry", &BattleMonsterSelectUI::ListSelectNewEntry);
    swiper_.attachTo(swiper());
    handle(swiper(), "setScrollOffsetX", &BattleMonsterSelectUI::SwiperSetScrollOffset);
    handle(marker(), "onInit", &BattleMonsterSelectUI::ScrollMarkerOnInit);
    handle(marker()["Touch"], "onTouchDrag", &BattleMonsterSelectUI::ScrollMarkerOnTouchDrag);

    self().set({{"IsShowing", 0}, {"Refresh", 0}});
    dimmerTouch().setEnabled(false);

    // Once the dimmer has gone, the pane's menu comes back if the close request left it.
    const Element sprite = self()["SMP_FADE"].component("SMP_FADE_SPRITE");
    fade_ = {.duration = slideSeconds,
             .maxFade = dimmerAlpha,
             .onUpdate = [sprite](double alpha, FadeTransition&) { sprite.setAlpha(alpha); },
             .onDoneHide =
                 [this](FadeTransition&) {
                     dimmerTouch().setEnabled(false);
                     if (host().contexts.current() != menuContext())
                         host().contexts.switchTo(menuContext());
                 }};
    fade_.SetAlpha(0);

    // The panel waits two screen heights away and comes to rest at 6 times the HUD scale, so a
    // scale of 2 puts it at 12.
    Offset::OnInit(
        panel(), {.duration = slideSeconds, .startY = 2 * metrics().screenHeight, .endY = panelY * metrics().hudScale});
    // The close button is turned on once the panel has arrived, not while it is still sliding in.
    slide_ = {.onDoneShow = [this](Element) { self()["SMP_CLOSE"]["Touch"].setEnabled(true); }};
}

void BattleMonsterSelectUI::OnTick(double seconds)
{
    fade_.Tick(seconds);
    Offset::OnTick(panel(), seconds, slide_);
    // Setting "Refresh" to 1 has the list rebuilt on the next tick. Several requests before that
    // tick cost a single rebuild, as the flag is cleared afterwards.
    if (self().getInt("Refresh") == 1) {
        list().run("populate");
        self().setInt("Refresh", 0);
    }
}

// Opens the popup with the list scrolled to its top, but doesn't fill the list: that takes
// "populate" or the "Refresh" flag. The pane's own close button is disabled until Hide, so that it
// can't be used beneath the popup.
void BattleMonsterSelectUI::Show()
{
    self().setInt("IsShowing", 1);
    dimmerTouch().setEnabled(true);
    host().contexts.setButtonEnabled("btn_close", false);
    fade_.Show();
    list().setFloat("scrollOffset", 0);
    // The handler copies the list's offset into the swiper, so the list has to be reset first or
    // the swiper would keep the old position.
    swiper().run("setScrollOffsetX");
    Offset::Show(panel());
}

void BattleMonsterSelectUI::Hide()
{
    // A repeated "hide" does nothing, so the slides aren't restarted and "btn_close" isn't enabled
    // again by a popup that is already closed.
    if (self().getInt("IsShowing") != 1)
        return;

    self().setInt("IsShowing", 0);
    // The dimmer keeps taking touches until the fade has finished; its onDoneHide callback turns
    // them off.
    fade_.Hide();
    Offset::Hide(panel());
    host().contexts.setButtonEnabled("btn_close", true);
}

void BattleMonsterSelectUI::ListOnInit()
{
    list().set({{"NewSelectedEntry", ""}, {"NewSelectedEntryID", 0}});
    ScrollingListHelper::ListInit(
        list(), {.direction = SwipeDirection::Vertical, .spacing = entrySpacing * metrics().menuScaleY});
}

Element BattleMonsterSelectUI::addEntry(const std::string& name, UserMonsterId monster, bool selected,
                                        bool disabled) const
{
    const Element entry = list().create(entryTemplate, name);
    entry.set({{"List", "SMP_LIST"},
               {"MonsterID", raw(monster)},
               {"Layer", "FrontPopUps"},
               {"selected", selected},
               {"disabled", disabled}});
    return entry;
}

void BattleMonsterSelectUI::ListPopulate()
{
    const Element rows = list();
    ScrollingListHelper::ListClear(rows);

    const Host& host = this->host();
    const TeamRecord team = TeamRecord::of(host, kind());
    const Element teamView = self().root().find("TeamView");
    const int slot = teamView.getInt("SelectedEntry");
    const auto current = UserMonsterId{teamView.child({"entry", slot}).getInt64("UniqueMonsterId")};

    // The empty choice is offered only in versus battles and only if the team can spare this slot.
    // It goes in before the monsters, which puts it at the top, and is marked as selected when the
    // slot is already empty.
    if (kind() == BattleKind::Versus && team.slotMayStayEmpty(host, slot)) {
        rows.setFloat("totalSize", rows.getFloat("spacing") + rows.getFloat("padding"));
        ScrollingListHelper::ListAddEntry(rows, addEntry(ScrollingListHelper::ListCreateEntryName(rows),
                                                         UserMonsterId::None, current == UserMonsterId::None, false));
    }

    const auto monsters = host.battles.availableMonsters();
    ScrollingListHelper::ListPopulate(rows, static_cast<int>(monsters.size()), [&](int index, const std::string& name) {
        const UserMonsterId monster = monsters[index];
        // A monster that may not stand in this slot yields an empty element instead of a row.
        if (!team.accepts(host, slot, monster))
            return Element();
        const UserMonster* record = host.monsters.find(monster);
        // The slot's present monster is marked as selected. One in training is listed but
        // disabled; if no record of it is found, it stays enabled.
        return addEntry(name, monster, monster == current, record && record->training);
    });
}

void BattleMonsterSelectUI::ListOnTick(double seconds)
{
    const Element rows = list();
    ScrollingListHelper::ListTick(rows, seconds);
    // The list's rectangle is handed to the rows on every tick, because they move as the list
    // scrolls and must be cut off at its edges.
    const Rect view = rows.rect();
    MenuHelpers::ForEachEntry(rows, [&](Element entry) {
        entry.set({{"clipX", view.x}, {"clipY", view.y}, {"clipW", view.width}, {"clipH", view.height}});
        entry.run("updateClipping");
    });
}

// For example, with A, B and C in slots 0 to 2, tapping slot 0 and picking C puts A in slot 2 if
// it is accepted there, or empties slot 2 if not, and then puts C in slot 0. Slot 1 is left alone.
// Each changed slot is both redrawn and saved as preferred.
void BattleMonsterSelectUI::ListSelectNewEntry()
{
    const Host& host = this->host();
    const BattleKind battleKind = kind();
    const TeamRecord team = TeamRecord::of(host, battleKind);
    const auto picked = UserMonsterId{list().getInt64("NewSelectedEntryID")};

    const Element teamView = self().root().find("TeamView");
    if (!teamView) {
        host.log("Couldn't find TeamView!");
        return;
    }
    const int tapped = teamView.getInt("SelectedEntry");
    // No slot is waiting for a monster. The end of this method sets -1 as well, so a second pick
    // without a new tap changes nothing.
    if (tapped == -1)
        return;

    const auto fill = [&](int slot, UserMonsterId monster) {
        const Element entry = teamView.child({"entry", slot});
        entry.setInt("UniqueMonsterId", raw(monster));
        entry.run("refreshTeamSlot");
    };

    // The picked monster leaves the slot that it sat in, which takes the tapped slot's monster if that may stand
    // there.
    const Element tappedSlot = teamView.child({"entry", tapped});
    for (int slot = 0; slot < searchedSlots; ++slot) {
        const Element other = teamView.child({"entry", slot});
        if (slot == tapped || !other)
            continue;
        const auto sitting = UserMonsterId{other.getInt64("UniqueMonsterId")};
        // Ids of 0 or less stand for no monster here. Without this test, picking an id of 0 would
        // match a slot that holds 0 and set off a swap between empty slots.
        if (raw(sitting) <= 0 || sitting != picked)
            continue;

        // Has to be read before the tapped slot is filled below, since that overwrites the id.
        const auto previous = UserMonsterId{tappedSlot.getInt64("UniqueMonsterId")};
        const UserMonsterId moved = team.accepts(host, slot, previous) ? previous : UserMonsterId::None;
        fill(slot, moved);
        host.battles.setPreferredSlot(battleKind, slot, moved);
        break;
    }

    host.battles.setPreferredSlot(battleKind, tapped, picked);
    fill(tapped, picked);

    const Element pane = self().root();
    pane.find("TeamTab").run("refresh");
    pane.find("StartBattleButton").run("refresh");
    pane.find("SelectMonstersPopup").run("hide");
    teamView.setInt("SelectedEntry", -1);
}

// Brings the swiper in line with the list after the offset was changed from outside, as Show does.
void BattleMonsterSelectUI::SwiperSetScrollOffset()
{
    Swiper(swiper()).setScrollOffset(list().getFloat("scrollOffset"));
}

void BattleMonsterSelectUI::ScrollMarkerOnInit()
{
    ScrollTrack::initMarker(marker());
}

// Nothing to scroll, or no room to move, puts the list at its top.
void BattleMonsterSelectUI::ScrollMarkerOnTouchDrag(const Touch& touch)
{
    const ScrollTrack track{.bar = self()[swiper_.scrollBarName], .marker = marker()};
    const double offset = track.draggedOffset(touch.position, ScrollingListHelper::overflow(list())).value_or(0);
    // The offset is left on the marker first, as the swiper is then told to go to where the marker
    // says.
    marker().setFloat("scrollOffset", offset);
    swiper().run("setScrollOffsetToMarker");
}

} // namespace menus
