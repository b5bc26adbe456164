/*
 * Tests the context bars of the island screen and of the map: which buttons a context offers, what
 * their handlers do, and which popups and requests follow. A test prepares the world, enters a
 * context directly or through a button, then taps or runs a handler of the "ContextBar" and
 * compares the lines that reached the trace. Visits are put into the world before the screen
 * starts, so that the bar is built for them. Checks that something did not happen often clear the
 * trace first, because it also holds the lines of the steps before.
 */
#include "menus/host/Player.h"
#include "menus/host/Visits.h"
#include "support/ScreenTest.h"

namespace {

using Lines = std::vector<std::string>;
using Ids = std::vector<std::string>;

class IslandBarsTest : public ScreenTest {
protected:
    // Runs a handler whether or not a button on the present bar leads to it, which lets the tests
    // reach steps such as show_admin_map.
    void run(std::string_view handler)
    {
        act([&] { at("ContextBar").run(Name(handler)); });
    }

    // The cast gives null if the module is of another type, so the caller checks the result before
    // using it.
    std::shared_ptr<ReportReasons> reportReasons()
    {
        return std::dynamic_pointer_cast<ReportReasons>(layer().loadModule("ReportMenu"));
    }

    // A visit, entered as the host enters one.
    void visit(std::string_view context, const VisitedIsland& island)
    {
        // The visit and its context both have to be in place before start(), which builds the
        // screen from them.
        world.visit = island;
        world.visitContext = context;
        start();
    }
};

TEST_F(IslandBarsTest, EachMenuIsPushedOnceAndItsEditsFollowOnlyARealPush)
{
    // The name of a context often differs from that of its popup, as with GIFT_FRIENDS and
    // gift_key, so each pair is spelled out.
    const struct {
        const char* context;
        const char* popup;
    } menus[] = {
        {"OPTIONS", "options"},
        {"GOOGLE_PLAY", "google_play"},
        {"GAME_CIRCLE", "game_circle"},
        {"CREDITS", "credits"},
        {"CONTROLLER_SCHEME", "ControllerScheme"},
        {"BIND_ACCOUNT", "bind_account"},
        {"GOALS", "goals"},
        {"TRIBAL_GOALS", "tribal_goals"},
        {"FRIENDS", "friends"},
        {"GIFT_FRIENDS", "gift_key"},
        {"FRIENDS_TRIBAL", "friends_tribal"},
        {"FRIENDS_INVITE", "friends_invite"},
        {"TOP_ISLANDS", "top_islands"},
        {"TOP_COMPOSER_ISLANDS", "top_composer_islands"},
        {"TOP_TRIBAL_ISLANDS", "top_tribal_islands"},
        {"TRIBAL_MENU", "tribal"},
        {"TRIBAL_CHOOSE", "tribalisland_choose"},
        {"TRIBAL_CHIEF", "tribalisland_chief"},
        {"RANK_MENU", "battle_rank_menu"},
        {"REPORT_USER", "report_user"},
        {"DAILY_DIAMOND_PACK", "popup_daily_currency_pack"},
        {"FRIEND_MAP", "friend_island_select"},
    };
    for (const auto& menu : menus) {
        SCOPED_TRACE(menu.context);
        start();
        enter(menu.context);
        EXPECT_EQ(topPopupName(), menu.popup);
        // Entering the context a second time finds its popup already on top. The count of pushes
        // must stay at 1.
        enter(menu.context);
        EXPECT_EQ(trace(std::string("push ") + menu.popup).size(), 1U);
    }

    // Esc closes the options only where they were pushed.
    start();
    enter("OPTIONS");
    engine().input.pressKey(Key::Escape);
    EXPECT_EQ(context(), "DEFAULT");
    EXPECT_EQ(topPopupName(), "MenuReduxElement_Root");
    // Now the popup is already open when the context is entered, so nothing is pushed and Escape
    // is left without effect: the context stays OPTIONS.
    open("options");
    enter("OPTIONS");
    engine().input.pressKey(Key::Escape);
    EXPECT_EQ(context(), "OPTIONS");
}

TEST_F(IslandBarsTest, TheOptionsReplaceAnOpenMenuButNeverTheIsland)
{
    open("friends");
    enter("OPTIONS");
    EXPECT_TRUE(traced({"close friends", "push options"}));
    // The two are the island's own root and the options, which shows that the friends menu is
    // really gone.
    EXPECT_EQ(engine().popups.count(), 2U);

    // Here the island is on top, and it must not be closed to make room.
    start();
    clearTrace();
    enter("OPTIONS");
    EXPECT_FALSE(traced({"close"}));
}

TEST_F(IslandBarsTest, TheGoalsLoseTheirBackButtonWheneverTheTutorialSaysSo)
{
    world.tutorial.disablesBackButton = true;
    // The menu is open before its context is entered, so the single push counted below is this
    // one. The back button must be locked all the same, since this rule does not depend on the
    // context pushing the menu.
    open("goals");
    enter("GOALS");
    EXPECT_FALSE(canTap("btn_close"));
    EXPECT_EQ(trace("push goals").size(), 1U);
}

TEST_F(IslandBarsTest, TheMarketOpensOrSaysWhyNot)
{
    // The second row sets both flags, and the notice about the battle tutorial wins over the
    // general one.
    const struct {
        TutorialGates tutorial;
        const char* outcome;
    } cases[] = {
        {{}, "request showStore"},
        {{.battleTutorialActive = true, .disablesMarket = true}, "notify NOTIFICATION_FINISH_BATTLE_TUTORIAL"},
        {{.disablesMarket = true}, "notify TUTORIAL_LOCKED_FEATURE"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.outcome);
        world.tutorial = row.tutorial;
        start();
        tap("btn_market");
        EXPECT_TRUE(traced({row.outcome}));
    }
}

TEST_F(IslandBarsTest, TheBookShowsTheIslandAndIsNeverPushedOnItself)
{
    world.currentIsland = 2;
    // Whether the book is paged depends on the kind of the island, so the set holds either the
    // ordinary kind or nothing.
    for (const bool paged : {false, true}) {
        SCOPED_TRACE(paged);
        world.pagedBooks = paged ? std::set{IslandKind::Ordinary} : std::set<IslandKind>{};
        start();
        tap("btn_book");
        const char* book = paged ? "book_o_monsters_paged" : "book_o_monsters";
        EXPECT_TRUE(traced({"request setBookIsland 2", "analytics book_o_monsters", std::string("push ") + book}));
        EXPECT_EQ(context(), "BLANK");
        EXPECT_EQ(topPopupName(), book);
        // Tells the book that it was opened from the island.
        EXPECT_EQ(at(book).getInt("FromWorld"), 1);

        clearTrace();
        // The book is on top now, so asking for it again must leave no line at all, not even a
        // request or analytics.
        run("show_book");
        EXPECT_THAT(trace(), IsEmpty());
    }
}

TEST_F(IslandBarsTest, TheMapsAreTheMapScreenOrTheCarousels)
{
    tap("btn_map");
    EXPECT_TRUE(traced({"request showWorldMap own"}));
    run("show_friend_map");
    EXPECT_TRUE(traced({"request showWorldMap friend"}));
    // With the map screen in use, neither carousel may be pushed.
    EXPECT_THAT(trace("push island_select"), IsEmpty());
    EXPECT_THAT(trace("push friend_island_select"), IsEmpty());

    // In this version the same two handlers open carousels of islands instead.
    world.mapVersion = 1;
    start();
    tap("btn_map");
    EXPECT_EQ(context(), "ISLAND_MAP");
    EXPECT_EQ(topPopupName(), "island_select");
    clearTrace();
    // The carousel is already on top, so nothing is pushed a second time.
    run("show_map");
    EXPECT_THAT(trace(), IsEmpty());

    start();
    run("show_friend_map");
    EXPECT_EQ(context(), "FRIEND_MAP");
    EXPECT_EQ(topPopupName(), "friend_island_select");
    // The friend map remembers where it should lead back to. The close handler tested in the next
    // test reads this value.
    EXPECT_EQ(host().contexts.returnContext(), "FRIEND_DEFAULT");
    clearTrace();
    run("show_friend_map");
    // Both friend maps use the same popup, so the administrator's handler is refused as well while
    // it is open.
    run("show_admin_map");
    EXPECT_THAT(trace(), IsEmpty());

    start();
    run("show_admin_map");
    // The administrator's map shows the same carousel as the friend map, but in the blank context.
    EXPECT_EQ(context(), "BLANK");
    EXPECT_EQ(topPopupName(), "friend_island_select");
}

TEST_F(IslandBarsTest, TheFriendMapClosesThreeWays)
{
    // An administrator's build only sends a request and closes nothing itself. Otherwise the map
    // goes back to the friend's island if that is the return context, and to the friends list if
    // it is any other, here DEFAULT.
    const struct {
        bool admin;
        const char* returnContext;
        Lines outcome;
    } cases[] = {
        {true, "FRIEND_DEFAULT", {"request closeAdminFriendMenu"}},
        {false, "FRIEND_DEFAULT", {"close friend_island_select", "context FRIEND_DEFAULT"}},
        {false, "DEFAULT", {"close friend_island_select", "context FRIENDS"}},
    };
    for (const auto& row : cases) {
        world.build.admin = row.admin;
        start();
        enter("FRIEND_MAP");
        // Set after entering, so that the row's value is the one the close button finds.
        host().contexts.setReturnContext(row.returnContext);
        clearTrace();
        tap("btn_close");
        EXPECT_TRUE(traced(row.outcome));
        EXPECT_EQ(trace("close").size(), row.admin ? 0U : 1U);
    }

    // The administrator's close remembers where it was, so that it ends in the friends list.
    start();
    enter("FRIEND_MAP");
    host().contexts.setReturnContext("FRIEND_DEFAULT");
    // The return context was FRIEND_DEFAULT, which would lead the ordinary close back to the
    // friend's island. This handler has to replace it first.
    run("admin_close_friend_map");
    EXPECT_EQ(context(), "FRIENDS");
}

TEST_F(IslandBarsTest, TheIslandInfoReturnsWhereItCameFromButNeverToItself)
{
    // Theme 0 is a real theme and hides the intro button. The absence of a theme is noTheme, so a
    // test for zero would be wrong here.
    world.island().activeTheme = 0;
    tap("btn_info");
    EXPECT_EQ(context(), "ISLAND_INFO");
    EXPECT_EQ(topPopupName(), "popup_island_info");
    EXPECT_FALSE(shown("btn_intro"));
    tap("btn_close");
    EXPECT_TRUE(traced({"close popup_island_info", "context DEFAULT"}));

    world.island().activeTheme = noTheme;
    enter("ISLAND_INFO");
    EXPECT_TRUE(shown("btn_intro"));
    // A context that returns to itself could not be left by its close button, so the close falls
    // back to DEFAULT.
    host().contexts.setReturnContext("ISLAND_INFO");
    tap("btn_close");
    EXPECT_EQ(context(), "DEFAULT");

    enter("ISLAND_INFO");
    clearTrace();
    tap("btn_intro");
    // The popup is removed and not closed before the fanfare comes. The check after this one makes
    // the difference explicit.
    EXPECT_TRUE(traced({"remove popup_island_info", "push popup_purchase_island_fanfare"}));
    EXPECT_FALSE(traced({"close popup_island_info", "push popup_purchase_island_fanfare"}));
}

TEST_F(IslandBarsTest, TheTribalBarShowsNewsOfTheTribeToThoseWhoHearIt)
{
    world.currentIsland = tribalIslandId;
    world.defaultContext = "TRIBAL_DEFAULT";
    // Takes away the second island, so that the rows decide whether the player has it.
    world.islands[2].owned = false;
    // News reaches a player from level 10 on, or one who owns the second island. The first row
    // meets neither condition, and the last one meets both but has no news.
    const struct {
        int level;
        int islands;
        bool news;
        int shown;
    } cases[] = {
        {9, 1, true, 0},
        {10, 1, true, 1},
        {9, 2, true, 1},
        {12, 2, false, 0},
    };
    for (const auto& row : cases) {
        // Joins the level and the number of islands into one label, so level 10 with 1 island
        // reads 101.
        SCOPED_TRACE(row.level * 10 + row.islands);
        world.player.level = row.level;
        world.islands[2].owned = row.islands == 2;
        world.tribe.hasNewJoinRequest = row.news;
        start();
        EXPECT_EQ(context(), "TRIBAL_DEFAULT");
        EXPECT_EQ(at("btn_tribal/attachedTemplate/Sprite").getInt("visible"), row.shown);
        // The transition must run when the badge is shown and stand still when it is hidden.
        EXPECT_EQ(at("btn_tribal/attachedTemplate").getInt("transitionState"), row.shown);
    }
    EXPECT_EQ(host().contexts.buttonLook("btn_place").handler, "show_tribal_place");

    // The button keeps its name and place on the bar but gets another image, label and handler, so
    // the look is read under the same name.
    world.tribe.showsPlaceButton = false;
    start();
    const ButtonLook place = host().contexts.buttonLook("btn_place");
    EXPECT_EQ(place.image, "button_tribal_select");
    EXPECT_EQ(place.label, "CONTEXTBAR_PICK_ME_LABEL");
    EXPECT_EQ(place.handler, "pick_my_monster");
}

TEST_F(IslandBarsTest, AReportNeedsAReasonThatWasNotGivenYet)
{
    // Each index is one reason. The rows show 1 to be the display name, 2 the tribe's name, 3 a
    // composer island's own reason and 4 the content, while 0 and 5 stay false throughout. A name
    // that is not reportable counts like one already reported, and a tribal island asks for the
    // tribe's name instead of the display name.
    const struct {
        VisitedIsland island;
        std::vector<bool> reasons; // ShowButton 0 to 5
    } cases[] = {
        {{}, {false, true, false, false, true, false}},
        {{.reported = {.displayName = true, .content = true}}, {false, false, false, false, false, false}},
        {{.displayNameReportable = false, .reported = {.content = true}}, {false, false, false, false, false, false}},
        {{.kind = IslandKind::Composer, .reported = {.displayName = true, .content = true}},
         {false, false, false, true, false, false}},
        {{.kind = IslandKind::Tribal, .reported = {.content = true}}, {false, false, true, false, false, false}},
        {{.kind = IslandKind::Tribal, .reported = {.tribeName = true, .content = true}},
         {false, false, false, false, false, false}},
    };
    for (const auto& row : cases) {
        visit("RANDOM_DEFAULT", row.island);
        const std::shared_ptr<ReportReasons> reasons = reportReasons();
        ASSERT_TRUE(reasons);
        std::vector<bool> answers;
        for (int index = 0; index <= 5; ++index)
            answers.push_back(reasons->ShowButton(index));
        EXPECT_EQ(answers, row.reasons);

        // Without a reason the next button moves into the report button's slot.
        const bool offersReport = std::count(answers.begin(), answers.end(), true) > 0;
        // The bar must not show an empty slot. With no reason left, btn_next disappears, and
        // btn_report carries its handler, visit_another.
        const Ids buttons = shownButtons();
        EXPECT_EQ(std::count(buttons.begin(), buttons.end(), "btn_next"), offersReport ? 1 : 0);
        EXPECT_EQ(host().contexts.buttonLook("btn_report").handler, offersReport ? "report_user" : "visit_another");
    }
}

TEST_F(IslandBarsTest, ARankedVisitToTheFirstIslandHasNoWayBack)
{
    // Two buttons are missing at once here: rank 1 has nothing before it, and both reasons for a
    // report are used up. The handlers of the later buttons move forward by one and then by two
    // slots.
    visit("RANKED_DEFAULT", {.rank = 1, .reported = {.displayName = true, .content = true}});
    // Both the previous and the report button went, each later one moving up.
    EXPECT_EQ(host().contexts.buttonLook("btn_previous").handler, "visit_next_ranked");
    EXPECT_EQ(host().contexts.buttonLook("btn_report").handler, "back_top_islands");
    EXPECT_TRUE(shown("btn_like"));

    // With rank 2 the previous button is back in its own slot. The island is already rated, so
    // both rating buttons are hidden.
    visit("RANKED_DEFAULT", {.rank = 2, .rated = true});
    EXPECT_EQ(host().contexts.buttonLook("btn_previous").handler, "visit_previous_ranked");
    EXPECT_FALSE(shown("btn_like"));
    EXPECT_FALSE(shown("btn_dislike"));
    tap("btn_previous");
    // The visit to the next island is completed over a frame, after which its context is entered
    // again.
    frame();
    EXPECT_TRUE(traced({"request visitRanked previous", "context RANKED_DEFAULT"}));
    EXPECT_EQ(world.visit->rank, 1);
}

TEST_F(IslandBarsTest, RatingHidesTheRatingButtonsForTheRestOfTheVisit)
{
    for (const char* button : {"btn_like", "btn_dislike"}) {
        visit("FRIEND_DEFAULT", {.friendIsland = 1});
        tap(button);
        // One side is made a std::string so that the text is compared and not the two pointers.
        EXPECT_TRUE(traced({std::string("request rate ") + (button == std::string("btn_like") ? "like" : "dislike")}));
        EXPECT_FALSE(shown("btn_like"));
        EXPECT_FALSE(shown("btn_dislike"));
        // Entering the context again sets the bar up anew, and the buttons must stay hidden even
        // then.
        enter("FRIEND_DEFAULT");
        EXPECT_FALSE(shown("btn_like"));
    }
}

TEST_F(IslandBarsTest, TheJoinButtonOfATribalVisitSaysWhyItIsLocked)
{
    constexpr TribeId visited{7};
    // Owning a tribal island blocks joining even with no request open. A request to the visited
    // tribe gets its own text, and one to another tribe gets the waiting text. The friend map
    // button stays on the locked bars even without a friend's island, but goes when joining is
    // possible and friendIsland is 0.
    const struct {
        bool ownsTribalIsland;
        TribeId requested;
        IslandId friendIsland;
        const char* notification; // null: the button joins
        bool friendMapShown;
    } cases[] = {
        {true, TribeId::None, 0, "WAITING_ON_PREV_REQUEST", true},
        {false, visited, 0, "ALREADY_REQUESTED_TO_JOIN_NOTIFICATION", true},
        {false, TribeId{8}, 0, "WAITING_ON_PREV_REQUEST", true},
        {false, TribeId::None, 0, nullptr, false},
        {false, TribeId::None, 3, nullptr, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.notification ? row.notification : "join");
        world.islands[tribalIslandId].owned = row.ownsTribalIsland;
        world.tribe.requested = row.requested;
        visit("TRIBAL_VISIT", {.kind = IslandKind::Tribal, .friendIsland = row.friendIsland, .tribe = visited});
        // A disabled join button still answers a tap: it tells the reason instead of sending the
        // request.
        EXPECT_EQ(at("btn_join").isEnabled(), !row.notification);
        EXPECT_EQ(shown("btn_friendmap"), row.friendMapShown);
        tap("btn_join");
        EXPECT_TRUE(traced({row.notification ? std::string("notify ") + row.notification : "request joinTribe"}));
    }
}

TEST_F(IslandBarsTest, TheSeasonToggleTurnsBackAndForth)
{
    enter("RANK_MENU");
    tap("btn_toggle_season");
    // This is a copy, so it has to be fetched again after the second tap.
    ButtonLook look = host().contexts.buttonLook("btn_toggle_season");
    EXPECT_EQ(look.label, "LABEL_CURRENT");
    EXPECT_EQ(look.handler, "set_cur_season");
    // Both directions use one arrow image, which is mirrored while the button leads back to the
    // current season.
    EXPECT_EQ(at("btn_toggle_season/ButtonImage").getInt("hFlip"), 1);

    tap("btn_toggle_season");
    look = host().contexts.buttonLook("btn_toggle_season");
    EXPECT_EQ(look.image, "button_back");
    EXPECT_EQ(look.label, "LABEL_PREVIOUS");
    EXPECT_EQ(look.handler, "set_prev_season");
    EXPECT_EQ(at("btn_toggle_season/ButtonImage").getInt("hFlip"), 0);
    EXPECT_TRUE(traced({"request showRankSeason 1", "request showRankSeason 0"}));
}

TEST_F(IslandBarsTest, MenuStepsCloseAndSwitchInTheirOrder)
{
    // The friends popup is open in every row, whatever menu the handler is named after. "close
    // friends" therefore means that the handler closes the popup on top. Rows without that line
    // check only the request, context or analytics they name.
    const struct {
        const char* handler;
        Lines lines;
    } cases[] = {
        {"close_goals", {"request updateQuestBadges", "close friends", "context DEFAULT"}},
        {"close_friend_options", {"close friends", "context FRIEND_DEFAULT"}},
        {"close_credits", {"close friends", "context OPTIONS"}},
        {"close_friends", {"close friends", "context DEFAULT"}},
        {"close_friends_invite", {"close friends", "context FRIENDS"}},
        {"close_tribal_choose", {"close friends", "request clearTribeRequest", "context TRIBAL_MENU"}},
        {"close_top_islands", {"close friends", "push top_island_select", "context TOP_ISLAND_SELECT"}},
        {"close_top_islands_incontext", {"close friends", "context RANKED_DEFAULT"}},
        {"close_island_select_conf", {"close friends", "context BLANK"}},
        {"close_bind_account", {"close friends", "request setEmailToBind", "context DEFAULT"}},
        {"back_top_islands", {"context BACK_TOP_ISLANDS", "request returnToTopIslands"}},
        {"logout", {"analytics options_menu action=logout", "request logOut"}},
        {"play_memory_minigame", {"request startMemoryGame"}},
        {"go_home", {"request showIslandWorld home"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.handler);
        start();
        open("friends");
        clearTrace();
        run(row.handler);
        EXPECT_TRUE(traced(row.lines));
    }

    start();
    // With the selection already on top, the handler has nothing to close or push and leaves no
    // line.
    open("top_island_select");
    clearTrace();
    run("close_top_islands");
    EXPECT_THAT(trace(), IsEmpty());

    // The memory game comes back to the context it was started from.
    enter("FRIENDS");
    // Gives the return context another value than the current one, so that the change to FRIENDS
    // is visible.
    host().contexts.setReturnContext("DEFAULT");
    run("play_memory_minigame");
    EXPECT_EQ(host().contexts.returnContext(), "FRIENDS");
}

TEST_F(IslandBarsTest, TheScratchGameOffersAnotherGoAndWaitsForTheWheel)
{
    // The price has to turn up in the question, together with the icon and sheet that the player's
    // look for diamonds gives.
    world.miniGames.scratchPrice = 7;
    enter("SCRATCH");
    tap("btn_play_again");
    const CurrencyLook& diamonds = host().player.currencyLook(Currency::Diamonds);
    EXPECT_TRUE(
        traced({"confirm SCRATCH_PLAY_AGAIN Play again for 7 diamonds? " + diamonds.icon + ' ' + diamonds.sheet}));
    answer(false);

    open("friends");
    // While the wheel spins the close button does nothing. The same tap works as soon as the flag
    // is cleared.
    world.miniGames.wheelSpinning = true;
    clearTrace();
    tap("btn_close");
    EXPECT_THAT(trace(), IsEmpty());
    world.miniGames.wheelSpinning = false;
    tap("btn_close");
    EXPECT_TRUE(traced({"remove friends", "request setScratchDismissed 1", "context DEFAULT"}));

    // A free spin locks both ways of getting another one. The loop ends with freeSpin false, which
    // the check after it relies on.
    for (const bool freeSpin : {true, false}) {
        world.miniGames.freeSpin = freeSpin;
        enter("SPIN_WHEEL");
        EXPECT_EQ(at("btn_play_again").isEnabled(), !freeSpin);
        EXPECT_EQ(at("btn_watch_ad").isEnabled(), !freeSpin);
    }
    // With no advert to show, only the advert button is locked, and playing again stays possible.
    world.unavailablePlacements = {"spin_wheel"};
    enter("SPIN_WHEEL");
    EXPECT_TRUE(at("btn_play_again").isEnabled());
    EXPECT_FALSE(at("btn_watch_ad").isEnabled());
}

TEST_F(IslandBarsTest, TheMapButtonsWorkThroughTheMapsMenu)
{
    tap("btn_map");
    // The map's context is entered on the frame after the tap, so the elements of the map are
    // looked up only after that.
    frame();
    ASSERT_EQ(context(), "MAP_DEFAULT");
    const Element menu = at("world_map");
    // Replaces the operations of the map's menu with ones that only log their names, so the trace
    // shows which of them a back button called.
    for (const char* operation : {"DeselectIsland", "HideIslandInfo", "HideOptions", "UnselectPointOfInterest"})
        menu.setHandler(operation, [this, operation] { host().log("ran", operation); });

    enter("MAP_FOCUSED");
    tap("btn_back");
    EXPECT_TRUE(traced({"log ran DeselectIsland", "request deselectMapNode"}));
    // Without the motion setting the node is deselected at once, and hiding the island's info is
    // not asked for here.
    EXPECT_FALSE(traced({"log ran HideIslandInfo"}));

    world.mapMotionSick = true;
    // The deselect request of the first half would otherwise be found by the check that it has not
    // been sent yet.
    clearTrace();
    enter("MAP_FOCUSED");
    tap("btn_back");
    EXPECT_TRUE(traced({"log ran DeselectIsland", "log ran HideIslandInfo"}));
    EXPECT_FALSE(traced({"request deselectMapNode"}));
    // With the motion setting the request waits for an overlay. After 0.4 seconds the node is
    // deselected, and after as long again the overlay is fully transparent.
    wait(0.4);
    EXPECT_TRUE(traced({"request deselectMapNode"}));
    wait(0.4);
    EXPECT_EQ(at("world_map/MotionModeOverlay/Sprite").getFloat("alpha"), 0);

    // The back button keeps its name in each of these contexts but calls another operation of the
    // map's menu.
    enter("MAP_POI");
    tap("btn_back");
    enter("MAP_OPTIONS");
    tap("btn_back");
    EXPECT_TRUE(traced({"log ran UnselectPointOfInterest", "log ran HideOptions"}));
}

TEST_F(IslandBarsTest, LeavingTheMapGoesHomeOrBackToTheFriend)
{
    // The island world is shown unless the map is in friend mode and was entered from elsewhere.
    // The second row has a friend's island to go to, but still goes to the island world because it
    // came from there.
    const struct {
        bool friendMode;
        bool fromIslandWorld;
        IslandId visited; // the friend's island that the player was on; 0 for none
        const char* outcome;
    } cases[] = {
        {false, true, 0, "request showIslandWorld load_overlay"},
        {true, true, 3, "request showIslandWorld load_overlay"},
        {true, false, 3, "request visitFriendIsland 3"},
        {true, false, 0, "request visitFriendIsland 0"}, // the host's to answer; its bars never lead here
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.outcome);
        // Drops the visit of the row before, so that the screen starts on the player's own island
        // and has the map button.
        world.visit.reset();
        start();
        tap("btn_map");
        frame();
        // These are set once the map is open, so the exit button must read them when it is tapped.
        world.mapInFriendMode = row.friendMode;
        world.mapEnteredFromIslandWorld = row.fromIslandWorld;
        if (row.visited)
            world.visit = VisitedIsland{.friendIsland = row.visited};
        tap("btn_exit");
        EXPECT_TRUE(traced({row.outcome}));
    }
}

} // namespace
