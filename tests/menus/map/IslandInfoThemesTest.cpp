/*
 * Follows the popup's tabs from the world's theme data to the requests that its buttons send. A
 * test changes the world first, then opens the popup on an island, taps tabs and buttons, and
 * posts the messages that a host would send back. Results are read in two ways: from what the
 * elements show and from the trace of requests, notices, confirmations and analytics. Trace counts
 * add up over a test until clearTrace, so many expected numbers include calls made inside the
 * helpers. A theme tab can raise a tutorial dialog, which has to be answered before the test goes
 * on.
 */
#include "menus/host/Placements.h"
#include "menus/host/Themes.h"
#include "support/ScreenTest.h"

namespace {

using menus::msg::MsgIslandThemePurchased;
using menus::msg::MsgPlacementImageFail;
using menus::msg::MsgPlacementInfo;
using menus::msg::MsgPlacementInfoFail;

// In the home world island 1 has the permanent theme 1 and the seasonal theme 6.
constexpr ThemeId permanent = 1;
constexpr ThemeId seasonal = 6;

class IslandInfoThemesTest : public ScreenTest {
protected:
    // The island is set before start, and the half-second frame lets the popup finish sliding in
    // before a test taps it.
    Element openOn(IslandId island)
    {
        world.currentIsland = island;
        start();
        enter("ISLAND_INFO"); // whose bar leaves the buy buttons free
        frame(0.5);
        return at("popup_island_info");
    }

    std::string text(std::string_view path) { return at(path).getString("text"); }
    bool tabShown(int number) { return shown("popup_island_info/Tab" + std::to_string(number) + "/Sprite"); }
    // Tells only whether the button is drawn. A disabled button can still be shown, so tests ask
    // canTap separately.
    bool buyShown() { return shown("popup_island_info/BuyButton/UpSprite"); }
    bool eventBuyShown() { return shown("popup_island_info/EventThemeBuyButton/UpSprite"); }

    // Island 1's seasonal tab, its theme on offer for that long, after the first tick of the open popup.
    void showSeasonalTab(double secondsLeft)
    {
        world.themes[seasonal].timedAvailable = true;
        world.themes[seasonal].secondsLeft = secondsLeft;
        openOn(1);
        tap("popup_island_info/Tab4/Overlay");
        frame();
    }

    // Up to the hand-over of the permanent theme's purchase.
    void buyPermanentTheme()
    {
        openOn(1);
        tap("popup_island_info/Tab3/Overlay");
        answer(true); // the themes tutorial
        tap("popup_island_info/BuyButton");
    }
};

TEST_F(IslandInfoThemesTest, TheViewsTakeTheStripInOrderAndAnIslandWithoutThemesShowsNoBuyButton)
{
    struct Case {
        IslandId island;
        int tabs;
        std::string_view eventTab; // empty for none
    };
    // Island 13 has only a seasonal theme, island 8 none.
    for (const Case& row : {Case{1, 4, "Tab4"}, Case{13, 3, "Tab3"}, Case{8, 2, ""}}) {
        SCOPED_TRACE(row.island);
        // A new world for each row keeps a tutorial already seen, or any other change, from
        // reaching the next island.
        restart(homeWorld());
        const Element popup = openOn(row.island);
        // For island 13 this expects Tab1 to Tab3 shown and Tab4 hidden.
        for (int number = 1; number <= 4; ++number)
            EXPECT_EQ(tabShown(number), number <= row.tabs) << number;
        // The property may be missing on an island with no seasonal theme, which counts as an
        // empty name here.
        EXPECT_EQ(popup.has("eventThemeTabName") ? popup.getString("eventThemeTabName") : "", row.eventTab);
        EXPECT_EQ(popup.getString("tabSelectedName"), "Tab1");
        EXPECT_EQ(at("popup_island_info/Icon/Sprite").getString("animation"), "island" + std::to_string(row.island));
        for (int number = 1; number <= row.tabs; ++number) {
            tap("popup_island_info/Tab" + std::to_string(number) + "/Overlay");
            // The tutorial comes up for some tabs and not others, so it is answered only when a
            // dialog is open.
            if (engine().dialogs.isOpen())
                answer(true);
            if (number <= 2) {
                EXPECT_FALSE(buyShown());
            }
        }
    }
}

TEST_F(IslandInfoThemesTest, TheIslandViewShowsTheBuffsActiveNowOverTheCoverAndTheOtherViewsHideThem)
{
    // Set before the popup opens, with 600 seconds left so that the buff cannot run out during the
    // test.
    world.buffs[BuffKind::BreedingTimeReduction] = {.active = true, .secondsLeft = 600};
    openOn(1);
    EXPECT_TRUE(shown("popup_island_info/Buffs/entry0"));
    EXPECT_TRUE(shown("popup_island_info/BuffsBG/BuffsLabel"));
    const Element cover = at("popup_island_info/BlackCover/Sprite");
    // The height scales with the X factor and drops its fraction: at a scale of 1.3, 16 * 1.3 =
    // 20.8 becomes 20.
    EXPECT_EQ(cover.getInt("height"), static_cast<int>(16 * world.metrics.menuScaleX));

    tap("popup_island_info/Tab2/Overlay");
    EXPECT_FALSE(shown("popup_island_info/Buffs/entry0"));
    EXPECT_FALSE(shown("popup_island_info/BuffsBG/Sprite"));
    // With no buffs to lie under, the cover shrinks to nothing in this view.
    EXPECT_EQ(cover.getInt("height"), 0);
    EXPECT_TRUE(shown("popup_island_info/StatsList/Text"));

    // A theme with boosts keeps the cover at its layout height, and offers its boosts.
    tap("popup_island_info/Tab3/Overlay");
    answer(true);
    EXPECT_FALSE(shown("popup_island_info/StatsList/Text"));
    EXPECT_EQ(cover.getInt("height"), cover.getInt("originalHeight"));
    tap("popup_island_info/BoostsButton");
    EXPECT_EQ(text("popup_island_info/IslandDescription/Text"),
              "Monsters earn 10% more.\n\nA theme changes the island's look, and its boosts last as long as it is on.");
}

TEST_F(IslandInfoThemesTest, ALockedThemeShowsWhyAndOffersNothing)
{
    struct Case {
        std::string_view why;
        // A plain function pointer, so the lambdas in the table cannot capture anything and work
        // on the world they are given.
        void (*change)(World&);
        std::string description;
        std::string levelReq; // empty while "LevelReq" is hidden
    };
    // Three separate reasons for a lock. Only the level one fills the level text as well, and the
    // host's own lock leaves the theme's usual description in place.
    const Case cases[] = {
        {"level", [](World& w) { w.themes[permanent].requiredLevel = 30; }, "You need level 30 to clear this.",
         "You need level 30 to clear this."},
        {"tutorial", [](World& w) { w.tutorial.disablesExtraFeatures = true; }, "Finish the tutorial first.", ""},
        {"host", [](World& w) { w.themes[permanent].unlocked = false; }, "Blossom over every hill, for good.", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        World fresh = homeWorld();
        row.change(fresh);
        restart(fresh);
        openOn(1);
        tap("popup_island_info/Tab3/Overlay");
        // A locked theme raises no tutorial, which is why no answer follows the tap.
        EXPECT_TRUE(trace("notify ISLAND_THEME_TUTORIAL").empty());
        EXPECT_EQ(text("popup_island_info/IslandDescription/Text"), row.description);
        EXPECT_EQ(shown("popup_island_info/bg/LevelReq"), !row.levelReq.empty());
        if (!row.levelReq.empty()) {
            EXPECT_EQ(text("popup_island_info/bg/LevelReq"), row.levelReq);
        }
        // Whatever the reason, the locked look is the same: no buy button, a lock on the frame and
        // a disabled icon.
        EXPECT_FALSE(buyShown());
        EXPECT_TRUE(find("popup_island_info/IconFrame/ItemLock"));
        EXPECT_FALSE(at("popup_island_info/Icon/Sprite").isEnabled());
    }
}

TEST_F(IslandInfoThemesTest, TheThemesTutorialShowsOnceAndNeverOnTheGoldIsland)
{
    openOn(1);
    tap("popup_island_info/Tab3/Overlay");
    answer(true);
    tap("popup_island_info/Tab1/Overlay");
    // No dialog comes up on this second visit, so there is nothing to answer, yet the click is
    // still reported. That makes one notice, one request and two analytics entries.
    tap("popup_island_info/Tab3/Overlay");
    EXPECT_EQ(trace("notify ISLAND_THEME_TUTORIAL").size(), 1u);
    EXPECT_EQ(trace("request setThemesTabOpened").size(), 1u);
    EXPECT_EQ(trace("analytics popup_island_info_theme_tab_click").size(), 2u);

    // The tab already selected takes its tap as nothing.
    clearTrace();
    tap("popup_island_info/Tab3/Overlay");
    EXPECT_THAT(trace("analytics"), IsEmpty());

    World gold = homeWorld();
    // Moving the permanent theme to the gold island gives that island a theme tab without changing
    // the rest of the world.
    gold.themes[permanent].island = goldIslandId;
    restart(gold);
    openOn(goldIslandId);
    tap("popup_island_info/Tab3/Overlay");
    EXPECT_EQ(at("popup_island_info/Icon/Sprite").getString("animation"), "island6_theme1");
    EXPECT_THAT(trace("notify"), IsEmpty());
    // The flag stays unset because no tutorial was shown here.
    EXPECT_FALSE(world.themesTabOpened);
}

TEST_F(IslandInfoThemesTest, ASeasonalThemeCountsDownAndTurnsNewlyUnavailableWhenItRunsOut)
{
    showSeasonalTab(1);
    EXPECT_EQ(text("popup_island_info/BuyButton/Text"), "Try it");
    EXPECT_TRUE(eventBuyShown());
    EXPECT_TRUE(shown("popup_island_info/TempAvailText/TimerText"));

    // Just past the single second that was left, so the offer has run out.
    wait(1.1);
    EXPECT_EQ(text("popup_island_info/TempAvailText/AvailableUntil"), "TIMED_EVENT_EXPIRED");
    EXPECT_TRUE(shown("popup_island_info/TempAvailText/AvailableUntil"));
    // Running out disables both buttons but does not hide them, so each is checked as shown and as
    // not tappable.
    EXPECT_TRUE(buyShown());
    EXPECT_FALSE(canTap("popup_island_info/BuyButton"));
    EXPECT_TRUE(eventBuyShown());
    EXPECT_FALSE(canTap("popup_island_info/EventThemeBuyButton"));
    EXPECT_EQ(text("popup_island_info/IslandDescription/Text"), "This theme comes back in autumn, around October.");

    // The look is entered once: the timer leaves a disabled button alone.
    clearTrace();
    wait(0.5);
    // Passes if the button is hidden, and also if it is shown but disabled.
    EXPECT_FALSE(buyShown() && canTap("popup_island_info/BuyButton"));
}

TEST_F(IslandInfoThemesTest, TheSeasonalTabsButtonsTryAndBuyExceptOnTheGoldIsland)
{
    // Ten minutes on the clock keep the offer from running out while the buttons are tried.
    showSeasonalTab(600);
    tap("popup_island_info/BuyButton");
    EXPECT_TRUE(traced({"request activateThemeTrial 6"}));
    // Asking for the trial disables its button at once, while the separate buy button still takes
    // a tap.
    EXPECT_FALSE(canTap("popup_island_info/BuyButton"));
    tap("popup_island_info/EventThemeBuyButton");
    EXPECT_TRUE(traced({"request purchaseTheme 6 island_theme_hal"}));
    // Buying from the seasonal tab sends none of the click events that the permanent theme's
    // button does.
    EXPECT_THAT(trace("analytics popup_island_info_theme_buy_click"), IsEmpty());

    World gold = homeWorld();
    gold.themes[seasonal].island = goldIslandId;
    gold.themes[seasonal].timedAvailable = true;
    gold.themes[seasonal].secondsLeft = 600;
    restart(gold);
    openOn(goldIslandId);
    tap("popup_island_info/Tab3/Overlay"); // the gold island has no permanent theme
    wait(0.2);
    EXPECT_TRUE(buyShown());
    // On this island the seasonal tab keeps the ordinary button and drops the second one.
    EXPECT_FALSE(eventBuyShown());
}

TEST_F(IslandInfoThemesTest, OnDesktopsABuyTapOpensTheStorePageAgainAndAgain)
{
    world.device.platform = "pc";
    buyPermanentTheme();
    tap("popup_island_info/BuyButton");
    // One visit comes from the helper's tap and one from the tap above. No purchase is left
    // outstanding on this route, so nothing blocks the second tap.
    EXPECT_EQ(trace("request showContentStorePage 900001").size(), 2u);
    EXPECT_EQ(trace("analytics popup_island_info_theme_buy_click island_id=1").size(), 2u);
    EXPECT_THAT(trace("request purchaseTheme"), IsEmpty());
    EXPECT_THAT(trace("confirm"), IsEmpty());
}

TEST_F(IslandInfoThemesTest, AFetchedPlacementShowsOneNewsFlashAFrameAndAllowsTapsAgain)
{
    buyPermanentTheme();
    tap("popup_island_info/BuyButton");
    // Still one, from the helper: the second tap is ignored until a message about the placement
    // arrives.
    EXPECT_EQ(trace("request purchaseTheme").size(), 1u) << "a purchase is outstanding";

    post(MsgPlacementInfo{"island_theme_other"});
    // Both messages are posted within one act, with no frame between them, so they must yield a
    // single news flash.
    act([&] {
        engine().bus.post(MsgPlacementInfo{"island_theme_plant"});
        engine().bus.post(MsgPlacementInfo{"island_theme_plant"});
    });
    EXPECT_EQ(trace("request showNewsFlash island_theme_plant 0").size(), 1u);
    frame();
    post(MsgPlacementInfo{"island_theme_plant"});
    // One flash before the frame and one after it. The total of two also shows that the message
    // for the other placement raised none.
    EXPECT_EQ(trace("request showNewsFlash").size(), 2u);

    tap("popup_island_info/BuyButton");
    // The fetched placement ended the wait, so this tap sends a second request.
    EXPECT_EQ(trace("request purchaseTheme").size(), 2u);
    // A later failure of the same purchase still asks for the pack's price.
    post(MsgPlacementImageFail{"island_theme_plant"});
    EXPECT_TRUE(traced({"confirm THEME_PACK_PURCHASE Buy this theme pack for $2.99?"}));
}

TEST_F(IslandInfoThemesTest, WithoutNewsFlashesAFetchedPlacementOnlyAllowsTapsAgain)
{
    // With the feature off, the message still has to end the wait, or the next tap would be lost.
    world.offersPlacementNewsFlashes = false;
    buyPermanentTheme();
    post(MsgPlacementInfo{"island_theme_plant"});
    tap("popup_island_info/BuyButton");
    EXPECT_EQ(trace("request purchaseTheme").size(), 2u);
    EXPECT_THAT(trace("request showNewsFlash"), IsEmpty());
}

TEST_F(IslandInfoThemesTest, AFailureRaisesOneConfirmationAndADeclineEnablesTheButton)
{
    buyPermanentTheme();
    post(MsgPlacementInfoFail{"island_theme_plant"});
    // The same failure again, while the first confirmation is still unanswered, must not stack a
    // second one.
    post(MsgPlacementInfoFail{"island_theme_plant"});
    EXPECT_EQ(trace("confirm THEME_PACK_PURCHASE").size(), 1u);
    // The button stays disabled until the player answers the confirmation.
    EXPECT_FALSE(canTap("popup_island_info/BuyButton"));
    answer(false);
    EXPECT_TRUE(canTap("popup_island_info/BuyButton"));
    tap("popup_island_info/BuyButton");
    // The helper's request and this one, both for theme 1 with the same placement.
    EXPECT_EQ(trace("request purchaseTheme 1 island_theme_plant").size(), 2u);

    // The seasonal tab's button hears the messages too, but leaves them to the selected tab's.
    tap("popup_island_info/Tab1/Overlay");
    // The tap above left a purchase outstanding, but the selected tab is now a plain view, so its
    // failure raises nothing and the count stays at 1.
    post(MsgPlacementInfoFail{"island_theme_plant"});
    EXPECT_EQ(trace("confirm THEME_PACK_PURCHASE").size(), 1u);
}

TEST_F(IslandInfoThemesTest, ABoughtThemeOfAnotherTabActivatesWhenShownAndActivateNowLoadsTheWorld)
{
    showSeasonalTab(600);
    // The purchase concerns theme 1 while the tab of theme 6 is selected, so the buttons on view
    // must not change.
    post(MsgIslandThemePurchased{.theme_id = permanent, .activateNow = false});
    EXPECT_EQ(text("popup_island_info/BuyButton/Text"), "Try it");
    EXPECT_TRUE(eventBuyShown());

    tap("popup_island_info/Tab3/Overlay");
    answer(true);
    // The purchase was remembered although its tab was not on view, and the button now offers
    // activation in place of buying.
    EXPECT_EQ(text("popup_island_info/BuyButton/Text"), "Activate");
    tap("popup_island_info/BuyButton");
    EXPECT_TRUE(traced({"request activateTheme 1"}));
    EXPECT_THAT(trace("request purchaseTheme"), IsEmpty());

    tap("popup_island_info/Tab1/Overlay");
    post(MsgIslandThemePurchased{.theme_id = seasonal, .activateNow = true});
    EXPECT_TRUE(traced({"request showIslandWorld"}));
    // Still the one request from the button. Activating at once shows the island world without
    // asking for the theme again, even with a plain tab selected.
    EXPECT_EQ(trace("request activateTheme").size(), 1u);
}

TEST_F(IslandInfoThemesTest, TheHostsOwnPlacementIdComesBeforeTheTable)
{
    // Both settings are made before the popup opens: the flag that ids are on offer, and the id
    // for theme 1.
    world.offersThemePlacementIds = true;
    world.themePlacementIds[permanent] = "spring_promo";
    buyPermanentTheme();
    EXPECT_TRUE(traced({"request purchaseTheme 1 spring_promo"}));
    // The wait is for spring_promo, so a failure under the table's id matches nothing and raises
    // no confirmation.
    post(MsgPlacementInfoFail{"island_theme_plant"});
    EXPECT_THAT(trace("confirm"), IsEmpty());
}

} // namespace
