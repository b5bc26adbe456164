// The hotel and the warehouse, their lists, and the monsters, decorations and buddies that wait in them.

#include "menus/host/Dialogs.h"
#include "menus/host/Editing.h"
#include "menus/host/Islands.h"
#include "menus/host/Monsters.h"
#include "menus/host/Selection.h"
#include "menus/host/Structures.h"
#include "menus/island/bar/Topics.h"

namespace menus::bar {

namespace {

// The ids are handed over as text, so "nothing chosen" is a text too. Both lists are reset to it
// when they close.
constexpr std::string_view noStoredSelection = "-1";

// Of the hotel and of the warehouse.
void storage_oninit(ContextBar& bar)
{
    bar["btn_sell"].setImage(bar.sellImage(ContextBar::Selling::Structure));
    hideFreeUpgrade(bar);
}

void list_stored_monsters(ContextBar& bar)
{
    bar.closeTopPopup();
    // The return bar remembered here is the one that close_hotel goes back to with switchToReturn;
    // a plain switchTo would not set it.
    bar.openWithReturn("HOTEL_INVENTORY");
}

void list_stored_objects(ContextBar& bar)
{
    bar.closeTopPopup();
    bar.openWithReturn("STORAGE_INVENTORY");
}

void hotel_inv_oninit(ContextBar& bar)
{
    bar.pushOnce("hotel_list");
}

void storage_inv_oninit(ContextBar& bar)
{
    bar.pushOnce("storage_list");
}

void underling_list_oninit(ContextBar& bar)
{
    bar.pushOnce("underling_list");
}

void close_hotel(ContextBar& bar)
{
    bar.switchToReturn();
    // Clears the choice, so that hotelMonster() does not go on answering with a monster from a
    // list that is no longer open.
    bar.selection().setHotelMonsterId(noStoredSelection);
    bar.closeTopPopup();
}

void close_storage(ContextBar& bar)
{
    bar.switchToReturn();
    // The warehouse keeps its choice apart from the hotel's, so each closing handler resets only
    // its own.
    bar.selection().setWarehouseItemId(noStoredSelection);
    bar.closeTopPopup();
}

void close_underlinglist(ContextBar& bar)
{
    bar.switchToReturn();
    bar.closeTopPopup();
    // Comes after closeTopPopup, which would otherwise take down a popup that the breeding menu
    // had just put on top.
    bar.host().structures.reopenBreedingMenu();
}

// A monster chosen in the hotel's list.
void stored_monster_oninit(ContextBar& bar)
{
    const Host& host = bar.host();
    bar["btn_sell"].setImage(bar.sellImage(ContextBar::Selling::Monster));

    const Island& island = bar.island();
    // The island's last monster may not be sold. With 1 in the hotel and 0 standing the button is
    // locked; with 2 and 0, or 1 and 3, it stays open. The locked button is given the handler that
    // explains why.
    if (island.hotelMonsters == 1 && island.monstersStanding == 0)
        bar["btn_sell"].lock("show_sell_locked_message");

    const UserMonster* monster = bar.selection().hotelMonster();
    // Either lookup can come up empty, for no chosen monster or an unknown type, and the sell
    // button then stays as it is.
    const MonsterType* type = monster ? host.monsters.type(monster->type) : nullptr;
    // Applies whether or not the button was locked above: a titansoul gets no sell button at all.
    if (type && type->titansoul)
        bar["btn_sell"].hide();
}

void stored_deco_oninit(ContextBar& bar)
{
    bar["btn_sell"].setImage(bar.sellImage(ContextBar::Selling::Structure));
}

void place_hotel(ContextBar& bar)
{
    Editing& editing = bar.host().editing;
    // Checked before anything is closed, so a refusal leaves the player in the same bar with the
    // monster still in the hotel.
    if (!editing.hasBedsForHotelMonster()) {
        bar.host().dialogs.notify("NOTIFICATION_NOT_ENOUGH_BEDS");
        return;
    }
    bar.closeTopPopup();
    bar.switchTo("MOVE_SCALE_MENU");
    // Placing starts only after the popup is gone and the bar for moving has been asked for.
    editing.placeHotelMonster();
}

void place_decoration(ContextBar& bar)
{
    // Decorations need no beds, so there is no check that could refuse them as in place_hotel.
    bar.closeTopPopup();
    bar.switchTo("MOVE_SCALE_MENU");
    bar.host().editing.placeStoredDecoration();
}

void place_buddy(ContextBar& bar)
{
    bar.closeTopPopup();
    // Buddies get a moving bar of their own, not the one that monsters and decorations share.
    bar.switchTo("MOVE_BUDDY_MENU");
    bar.host().editing.placeStoredBuddy();
}

void sell_stored_monster(ContextBar& bar)
{
    // Works on the monster chosen in the hotel's list. Popup and bar are left alone here.
    bar.host().editing.sellHotelMonster();
}

void sell_stored_decoration(ContextBar& bar)
{
    bar.host().editing.sellStoredDecoration();
}

} // namespace

// The hotel and the warehouse share one oninit under two names, so a change to storage_oninit
// shows in both bars.
void addStoredObjects(HandlerTable& handlers)
{
    handlers.add("hotel_oninit", storage_oninit);
    handlers.add("storage_oninit", storage_oninit);
    handlers.add("list_stored_monsters", list_stored_monsters);
    handlers.add("list_stored_objects", list_stored_objects);
    handlers.add("hotel_inv_oninit", hotel_inv_oninit);
    handlers.add("storage_inv_oninit", storage_inv_oninit);
    handlers.add("underling_list_oninit", underling_list_oninit);
    handlers.add("close_hotel", close_hotel);
    handlers.add("close_storage", close_storage);
    handlers.add("close_underlinglist", close_underlinglist);
    handlers.add("stored_monster_oninit", stored_monster_oninit);
    handlers.add("stored_deco_oninit", stored_deco_oninit);
    handlers.add("place_hotel", place_hotel);
    handlers.add("place_decoration", place_decoration);
    handlers.add("place_buddy", place_buddy);
    handlers.add("sell_stored_monster", sell_stored_monster);
    handlers.add("sell_stored_decoration", sell_stored_decoration);
}

} // namespace menus::bar
