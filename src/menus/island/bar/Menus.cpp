// The menus that the bar opens (options, friends, tribes, top islands, goals and the rest) and the steps that close
// them. Each menu is a context whose oninit pushes the menu's popup once.

#include "menus/host/Analytics.h"
#include "menus/host/BuildFlags.h"
#include "menus/host/Player.h"
#include "menus/host/Quests.h"
#include "menus/host/Social.h"
#include "menus/host/Visits.h"
#include "menus/island/bar/Topics.h"

namespace menus::bar {

namespace {

// One row for a menu that needs nothing but its popup. addMenus registers openMenu under the
// handler name, with the row as its argument. A menu with more steps, such as the options or the
// goals, has a function instead.
struct MenuOninit {
    std::string_view handler;
    std::string_view popup;
    // Only once the popup was really pushed.
    void (*afterPush)(ContextBar&) = nullptr;
};

// Shared by afterPush rows and by options_oninit. It binds the key to btn_close of the current
// context, so it has to run once that context is in place.
void closeWithEscape(ContextBar& bar)
{
    bar.contexts().setButtonKey("btn_close", Key::Escape);
}

constexpr MenuOninit menuOninits[] = {
    {.handler = "google_play_oninit", .popup = "google_play", .afterPush = closeWithEscape},
    {.handler = "game_circle_oninit", .popup = "game_circle", .afterPush = closeWithEscape},
    {.handler = "credits_oninit", .popup = "credits"},
    {.handler = "controller_oninit", .popup = "ControllerScheme"},
    {.handler = "bind_account_oninit", .popup = "bind_account"},
    {.handler = "tribal_goals_oninit", .popup = "tribal_goals"},
    {.handler = "friends_oninit", .popup = "friends"},
    {.handler = "gift_friends_oninit", .popup = "gift_key"},
    {.handler = "friends_tribal_oninit", .popup = "friends_tribal"},
    {.handler = "friends_invite_oninit", .popup = "friends_invite"},
    {.handler = "top_islands_oninit", .popup = "top_islands"},
    {.handler = "top_composer_islands_oninit", .popup = "top_composer_islands"},
    {.handler = "top_tribal_islands_oninit", .popup = "top_tribal_islands"},
    {.handler = "tribal_menu_oninit", .popup = "tribal"},
    {.handler = "tribal_choose_oninit", .popup = "tribalisland_choose"},
    {.handler = "tribal_chief_oninit", .popup = "tribalisland_chief"},
    {.handler = "rank_oninit", .popup = "battle_rank_menu"},
    {.handler = "report_oninit", .popup = "report_user"},
    {.handler = "daily_diamond_pack_oninit", .popup = "popup_daily_currency_pack"},
    {.handler = "friendmap_oninit", .popup = "friend_island_select"},
};

// pushOnce tells whether it pushed. When the popup was already up, afterPush is skipped too, so a
// repeated oninit does not bind the key again.
void openMenu(ContextBar& bar, const MenuOninit& menu)
{
    if (bar.pushOnce(menu.popup) && menu.afterPush)
        menu.afterPush(bar);
}

// The options replace whatever menu was open, though never the island itself.
void options_oninit(ContextBar& bar)
{
    // Without this check a second oninit would close the options as the top popup and then push
    // them again.
    if (bar.isOnTop("options"))
        return;
    // With the root element on top there is no menu to replace, and closing the top popup would
    // take away the island's own.
    if (!bar.isOnTop("MenuReduxElement_Root"))
        bar.closeTopPopup();
    bar.push("options");
    closeWithEscape(bar);
}

void goals_oninit(ContextBar& bar)
{
    // While the tutorial blocks going back, the goals still open but their close button is
    // disabled. This depends on the tutorial state at the time of the oninit and is not looked at
    // again here.
    if (bar.host().player.tutorial().disablesBackButton)
        bar["btn_close"].disable();
    bar.pushOnce("goals");
}

// Handlers that do nothing: the map screen switches its own contexts, and the carousel is pushed with its context.
void doNothing(ContextBar&) {}

// --- Closes and steps ---

void close_goals(ContextBar& bar)
{
    // The badges are updated before the bar goes back, and the context to go back to is the
    // remembered one, not a fixed name as in most closes below.
    bar.host().quests.updateBadges();
    bar.switchToReturn();
    bar.closeTopPopup();
}

void close_friend_options(ContextBar& bar)
{
    bar.switchTo("FRIEND_DEFAULT");
    bar.closeTopPopup();
}

// Serves both the credits and the controller scheme, which are opened from the options and lead
// back to them.
void closeToOptions(ContextBar& bar)
{
    bar.closeTopPopup();
    bar.switchTo("OPTIONS");
}

// Unlike closeToOptions, this leaves the context alone, so the bar stays where the tutorial has
// it.
void close_controller_scheme_tutorial(ContextBar& bar)
{
    bar.closeTopPopup();
}

void close_friends(ContextBar& bar)
{
    bar.closeTopPopup();
    bar.switchToDefault();
}

// Serves the friend invitations and the way back out of the top islands selection.
void closeToFriends(ContextBar& bar)
{
    bar.closeTopPopup();
    bar.switchTo("FRIENDS");
}

// Differs from close_tribal_chief in that it also drops the tribe request, so that none is left
// over when the tribal menu comes back.
void close_tribal_choose(ContextBar& bar)
{
    bar.closeTopPopup();
    bar.host().social.clearTribeRequest();
    bar.switchTo("TRIBAL_MENU");
}

void close_tribal_chief(ContextBar& bar)
{
    bar.closeTopPopup();
    bar.switchTo("TRIBAL_MENU");
}

void close_top_islands(ContextBar& bar)
{
    // With the selection already on top there is nothing to step back from. Going on would close
    // it and push it a second time.
    if (bar.isOnTop("top_island_select"))
        return;
    bar.closeTopPopup();
    bar.switchTo("TOP_ISLAND_SELECT");
    bar.push("top_island_select");
}

// Going back takes two steps: this one only changes the context, and the handler
// back_top_islands_oninit makes the visit return to the top islands.
void back_top_islands(ContextBar& bar)
{
    bar.switchTo("BACK_TOP_ISLANDS");
}

void back_top_islands_oninit(ContextBar& bar)
{
    bar.host().visits.returnToTopIslands();
}

// For a list opened while visiting a ranked island: the bar returns to RANKED_DEFAULT, where
// close_top_islands would push the selection.
void close_top_islands_incontext(ContextBar& bar)
{
    bar.closeTopPopup();
    bar.switchTo("RANKED_DEFAULT");
}

void close_island_select_conf(ContextBar& bar)
{
    bar.switchTo("BLANK");
    bar.closeTopPopup();
}

// An administrator's friend map belongs to the host's friend menu; a player's goes back where the map was opened.
void close_friend_map(ContextBar& bar)
{
    // In an administrator's build the host closes its own menu, and neither the popup stack nor
    // the context is touched here.
    if (bar.host().build.admin) {
        bar.host().social.closeAdminFriendMenu();
        return;
    }
    bar.closeTopPopup();
    // Only a return context of FRIEND_DEFAULT is honoured. Any other one, for example DEFAULT,
    // leads to FRIENDS.
    bar.switchTo(bar.contexts().returnContext() == "FRIEND_DEFAULT" ? "FRIEND_DEFAULT" : "FRIENDS");
}

// The context is remembered before the close runs. The close is started by its handler name, so it
// takes whatever is registered under close_friend_map.
void admin_close_friend_map(ContextBar& bar)
{
    bar.rememberContext();
    bar.self().run("close_friend_map");
}

void close_bind_account(ContextBar& bar)
{
    bar.closeTopPopup();
    // Clears the address held for binding, so that it does not outlast the menu.
    bar.host().player.setEmailToBind("");
    bar.switchToDefault();
}

// A button with two states, kept as two rows that name each other through next. The label tells
// what the next tap will show, not what is shown now.
struct SeasonToggle {
    std::string_view handler;
    RankSeason season;
    std::string_view label;
    std::string_view next; // the handler of the toggle's next tap
    bool flipped;
};

// Tapping set_prev_season shows the previous season, labels the button LABEL_CURRENT and flips it.
// Its next tap then runs set_cur_season, which shows the current season, puts LABEL_PREVIOUS back
// and unflips it.
constexpr SeasonToggle seasonToggles[] = {
    {.handler = "set_prev_season",
     .season = RankSeason::Previous,
     .label = "LABEL_CURRENT",
     .next = "set_cur_season",
     .flipped = true},
    {.handler = "set_cur_season",
     .season = RankSeason::Current,
     .label = "LABEL_PREVIOUS",
     .next = "set_prev_season",
     .flipped = false},
};

// The button's look and handler change together with the list. If the handler stayed the same, the
// next tap would ask for the season already shown.
void toggleSeason(ContextBar& bar, const SeasonToggle& toggle)
{
    bar.host().social.showRankSeason(toggle.season);
    bar["btn_toggle_season"].change({.image = "button_back", .label = toggle.label, .handler = toggle.next});
    bar.contexts().setButtonFlipped("btn_toggle_season", toggle.flipped);
}

void logout(ContextBar& bar)
{
    // The event goes out before the logout, while the player's session still stands.
    bar.host().analytics.send("options_menu", {{"action", "logout"}});
    bar.host().player.logOut();
}

} // namespace

// The names registered here are the link to the rest of the bar. The next fields of the season
// rows and the run call in admin_close_friend_map use them as strings, so a renamed handler must
// be changed there as well.
void addMenus(HandlerTable& handlers)
{
    addRows<MenuOninit>(handlers, menuOninits, openMenu);
    handlers.add("options_oninit", options_oninit);
    handlers.add("goals_oninit", goals_oninit);
    for (const Name doesNothing : {"islandmap_oninit", "map_oninit", "map_friend_oninit", "map_poi_oninit"})
        handlers.add(doesNothing, doNothing);

    handlers.add("close_goals", close_goals);
    handlers.add("close_friend_options", close_friend_options);
    // Some names share one function, so a change to closeToOptions or closeToFriends affects two
    // handlers at once.
    handlers.add("close_credits", closeToOptions);
    handlers.add("close_controller_scheme", closeToOptions);
    handlers.add("close_controller_scheme_tutorial", close_controller_scheme_tutorial);
    handlers.add("close_friends", close_friends);
    handlers.add("back_out_of_top_islands_select", closeToFriends);
    handlers.add("close_friends_invite", closeToFriends);
    handlers.add("close_tribal_choose", close_tribal_choose);
    handlers.add("close_tribal_chief", close_tribal_chief);
    handlers.add("close_top_islands", close_top_islands);
    handlers.add("back_top_islands", back_top_islands);
    handlers.add("back_top_islands_oninit", back_top_islands_oninit);
    handlers.add("close_top_islands_incontext", close_top_islands_incontext);
    handlers.add("close_island_select_conf", close_island_select_conf);
    handlers.add("close_friend_map", close_friend_map);
    handlers.add("admin_close_friend_map", admin_close_friend_map);
    handlers.add("close_bind_account", close_bind_account);
    addRows<SeasonToggle>(handlers, seasonToggles, toggleSeason);
    handlers.add("logout", logout);
}

} // namespace menus::bar
