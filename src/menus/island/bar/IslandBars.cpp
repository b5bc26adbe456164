// The buttons of the island's own bars: market, book, maps, options, friends, tribe and island info, and the bars of
// the gold and tribal islands.

#include "menus/gamedata/IslandMapData.h"
#include "menus/host/Analytics.h"
#include "menus/host/Book.h"
#include "menus/host/Device.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Islands.h"
#include "menus/host/MiniGames.h"
#include "menus/host/Player.h"
#include "menus/host/Popups.h"
#include "menus/host/Screens.h"
#include "menus/host/Social.h"
#include "menus/host/WorldMap.h"
#include "menus/island/bar/Topics.h"

namespace menus::bar {

namespace {

// From this level on a player with one island hears of tribal invitations too.
constexpr int tribalInvitationLevel = 10;

// The host's permission popup explains why the friends list needs the permission.
constexpr std::string_view friendsPermission = "FRIENDS";

void show_market(ContextBar& bar)
{
    const Host& host = bar.host();
    const TutorialGates& tutorial = host.player.tutorial();
    if (!tutorial.disablesMarket)
        host.screens.showStore(std::nullopt);
    else if (tutorial.battleTutorialActive)
        host.dialogs.notify("NOTIFICATION_FINISH_BATTLE_TUTORIAL");
    else
        host.dialogs.notify("TUTORIAL_LOCKED_FEATURE");
}

// Either book on top is the book already: the paged one must not be pushed on itself.
void show_book(ContextBar& bar)
{
    if (bar.isOnTop("book_o_monsters") || bar.isOnTop("book_o_monsters_paged"))
        return;

    const Host& host = bar.host();
    const Island& island = bar.island();
    host.book.setIsland(island.id);
    host.analytics.send("book_o_monsters", {{"island", std::to_string(raw(island.kind))}});
    bar.switchTo("BLANK");
    // The flag sends the book back to the island's default context when it closes.
    bar.push(host.book.usesPages() ? "book_o_monsters_paged" : "book_o_monsters").setInt("FromWorld", 1);
}

void show_map(ContextBar& bar)
{
    const Host& host = bar.host();
    if (host.worldMap.replacesCarousel()) {
        host.screens.showWorldMap(MapMode::Own);
        return;
    }
    if (bar.isOnTop("island_select"))
        return;

    // The tap's own button goes with the rebuild.
    bar.contexts().switchNowFromTap("ISLAND_MAP");
    bar.push("island_select");
}

void show_friend_map(ContextBar& bar)
{
    const Host& host = bar.host();
    if (host.worldMap.replacesCarousel()) {
        host.screens.showWorldMap(MapMode::Friend);
        return;
    }
    if (bar.isOnTop("friend_island_select"))
        return;

    bar.switchTo("FRIEND_MAP");
    bar.contexts().setReturnContext("FRIEND_DEFAULT");
}

void show_admin_map(ContextBar& bar)
{
    if (bar.isOnTop("friend_island_select"))
        return;

    bar.switchTo("BLANK");
    bar.push("friend_island_select");
}

void show_options(ContextBar& bar)
{
    bar.switchTo("OPTIONS");
}

void show_friend_options(ContextBar& bar)
{
    bar.switchTo("FRIEND_OPTIONS");
}

// The answer, MsgPermission, takes the player to the friends list.
void show_friends(ContextBar& bar)
{
    bar.host().device.checkPermission(friendsPermission, "popup_permission_friends");
}

void show_tribal_menu(ContextBar& bar)
{
    bar.switchTo("TRIBAL_MENU");
}

void show_island_info(ContextBar& bar)
{
    bar.openWithReturn("ISLAND_INFO");
}

void play_memory_minigame(ContextBar& bar)
{
    bar.rememberContext();
    bar.host().miniGames.startMemoryGame();
}

void go_home(ContextBar& bar)
{
    bar.host().screens.showIslandWorld({.goHome = true});
}

// --- Island info ---

void island_info_oninit(ContextBar& bar)
{
    const Island& island = bar.island();
    if (!IslandMapData::GetIntroCutsceneData(island.id, island.activeTheme))
        bar["btn_intro"].hide();
    bar.pushOnce("popup_island_info");
}

// The island help may have made the info its own return context; returning there would trap the player in it.
void close_island_info(ContextBar& bar)
{
    bar.closeTopPopup();
    if (bar.contexts().returnContext() == "ISLAND_INFO")
        bar.switchToDefault();
    else
        bar.switchToReturn();
}

// The intro replaces the info at once, without its slide.
void show_island_intro(ContextBar& bar)
{
    bar.host().popups.removeTop();
    bar.push("popup_purchase_island_fanfare");
}

// --- The gold and tribal islands ---

void gold_context_oninit(ContextBar& bar)
{
    hideMailIndicatorUnlessNewMail(bar);
    showThemeEventTag(bar);
}

void tribal_context_oninit(ContextBar& bar)
{
    gold_context_oninit(bar);

    const Host& host = bar.host();
    const TribeStatus& tribe = host.social.tribe();
    if (!tribe.showsPlaceButton)
        bar["btn_place"].change(
            {.image = "button_tribal_select", .label = "CONTEXTBAR_PICK_ME_LABEL", .handler = "pick_my_monster"});

    const bool hearsOfInvitations = host.islands.ownedCount() > 1 || host.player.level() >= tribalInvitationLevel;
    const bool showsTag = hearsOfInvitations && (tribe.hasNewInvitation || tribe.hasNewJoinRequest);
    const Element tag = bar["btn_tribal"].indicator();
    tag.component("Sprite").setInt("visible", showsTag);
    tag.setInt("transitionState", showsTag);
}

} // namespace

void addIslandBars(HandlerTable& handlers)
{
    handlers.add("show_market", show_market);
    handlers.add("show_book", show_book);
    handlers.add("show_map", show_map);
    handlers.add("show_friend_map", show_friend_map);
    handlers.add("show_admin_map", show_admin_map);
    handlers.add("show_options", show_options);
    handlers.add("show_friend_options", show_friend_options);
    handlers.add("show_friends", show_friends);
    handlers.add("show_tribal_menu", show_tribal_menu);
    handlers.add("show_island_info", show_island_info);
    handlers.add("play_memory_minigame", play_memory_minigame);
    handlers.add("go_home", go_home);

    handlers.add("island_info_oninit", island_info_oninit);
    handlers.add("close_island_info", close_island_info);
    handlers.add("show_island_intro", show_island_intro);

    handlers.add("gold_context_oninit", gold_context_oninit);
    handlers.add("tribal_context_oninit", tribal_context_oninit);
}

} // namespace menus::bar
