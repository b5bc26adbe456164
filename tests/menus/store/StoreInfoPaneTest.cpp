#include "StoreTest.h"

#include "menus/script/Registry.h"
#include "menus/store/StoreCostumeInfo.h"
#include "menus/store/StoreInfoPane.h"

namespace {

using menus::store::StoreInfoPane;
using menus::store::StoreInfoTab;

// The island category's info pane. Island 1 has the permanent theme 1 and the seasonal theme 6; island 2 has 2 and 7.
class StoreInfoPaneTest : public StoreTest {
protected:
    StoreInfoPane& pickIsland(int cell)
    {
        start();
        openStore(StoreCategory::Islands);
        tap("storeItem" + std::to_string(cell));
        return *at("InfoPane").script<StoreInfoPane>();
    }
    Theme& theme(ThemeId id) { return world.themes.at(id); }
    void offerSeasonal(ThemeId id, double seconds)
    {
        theme(id).timedAvailable = true;
        theme(id).secondsLeft = seconds;
    }
};

TEST_F(StoreInfoPaneTest, TabsFollowOwnershipAndTheThemeKindsOfTheIsland)
{
    struct Case {
        const char* name;
        bool owned;
        bool permanentTheme;
        int tabs, perma, event;
    };
    for (const Case& c : {Case{"not owned", false, true, 1, -1, -1}, Case{"owned, both kinds", true, true, 3, 2, 3},
                          Case{"owned, seasonal only", true, false, 2, -1, 2}}) {
        world = homeWorld();
        world.islands[2].owned = c.owned;
        if (!c.permanentTheme)
            world.themes.erase(2);
        const StoreInfoPane& pane = pickIsland(1);
        EXPECT_EQ(pane.tabCount(), c.tabs) << c.name;
        EXPECT_EQ(pane.ISLAND, 1) << c.name;
        EXPECT_EQ(pane.PERMA_THEME, c.perma) << c.name;
        EXPECT_EQ(pane.EVENT_THEME, c.event) << c.name;
        EXPECT_EQ(shown("InfoPane/Tab2/Sprite"), c.tabs >= 2) << c.name;
        EXPECT_EQ(canTap("InfoPane/Tab2"), c.tabs >= 2) << c.name;
        EXPECT_FALSE(canTap("InfoPane/Tab3") && c.tabs < 3) << c.name;
        EXPECT_TRUE(shown("InfoPane/BuyButton/UpSprite")) << c.name;
        EXPECT_EQ(shown("InfoPane/BuyPrice/CurrencySprite"), !c.owned) << c.name;
    }
}

TEST_F(StoreInfoPaneTest, ThePermanentTabTeachesOnceLogsItsTapAndALevelLockHidesTheButtons)
{
    world.islands[2].owned = true;
    pickIsland(1);
    clearTrace();
    tap("InfoPane/Tab2");
    answer(true);
    EXPECT_TRUE(traced({"notify ISLAND_THEME_TUTORIAL", "request setThemesTabOpened",
                        "analytics store_island_info_theme_tab_click island_id=2"}));
    EXPECT_EQ(at("InfoPane/IslandThemeBuyButton/Text").getString("text"), "GET_LABEL");
    tap("InfoPane/Tab2"); // the selected tab
    EXPECT_THAT(trace("analytics store_island_info_theme_tab_click"), testing::SizeIs(1));

    world = homeWorld();
    world.islands[2].owned = true;
    world.player.level = 3;
    theme(2).requiredLevel = 30;
    StoreInfoPane& pane = pickIsland(1);
    clearTrace();
    tap("InfoPane/Tab2");
    EXPECT_THAT(trace("notify"), IsEmpty());
    EXPECT_TRUE(pane.rows[1].locked);
    EXPECT_EQ(pane.rows[1].description, pane.rows[1].lockedText);
    EXPECT_TRUE(traced({"request storeLockedLook 1 You need level 30 to clear this."}));
    EXPECT_FALSE(shown("InfoPane/IslandThemeBuyButton/UpSprite"));
    EXPECT_FALSE(canTap("InfoPane/IslandThemeBuyButton"));
}

TEST_F(StoreInfoPaneTest, APurchaseWaitsForItsPlacementAndRaisesOneConfirmation)
{
    world.islands[2].owned = true;
    StoreInfoPane& pane = pickIsland(1);
    tap("InfoPane/Tab2");
    answer(true);
    clearTrace();
    tap("InfoPane/IslandThemeBuyButton");
    tap("InfoPane/IslandThemeBuyButton");
    EXPECT_THAT(trace("request purchaseTheme"), ElementsAre("request purchaseTheme 2 island_theme_cold"));

    post(msg::MsgPlacementInfoFail{.name = "island_theme_cold"});
    post(msg::MsgPlacementImageFail{.name = "island_theme_cold"}); // ignored until the next buy tap
    EXPECT_THAT(trace("confirm"), ElementsAre("confirm THEME_PACK_PURCHASE Buy this theme pack for $2.99?"));
    EXPECT_EQ(at("InfoPane").getInt("selectedThemeId"), 2);
    EXPECT_FALSE(canTap("InfoPane/IslandThemeBuyButton"));

    answer(false);
    EXPECT_TRUE(canTap("InfoPane/IslandThemeBuyButton"));
    EXPECT_TRUE(pane.purchase.allowClick);

    // A theme of a tab that is not selected becomes owned and changes no button.
    clearTrace();
    post(msg::MsgIslandThemePurchased{.theme_id = 7});
    EXPECT_TRUE(pane.rows[2].owned);
    EXPECT_EQ(at("InfoPane/IslandThemeBuyButton/Text").getString("text"), "GET_LABEL");
    post(msg::MsgIslandThemePurchased{.theme_id = 2});
    EXPECT_EQ(at("InfoPane/IslandThemeBuyButton/Text").getString("text"), "ACTIVATE_BUTTON");
    EXPECT_TRUE(canTap("InfoPane/IslandThemeBuyButton"));
}

TEST_F(StoreInfoPaneTest, AnEventThemeCountsDownAndTurnsNewlyUnavailableOnce)
{
    world.islands[2].owned = true;
    offerSeasonal(7, 1.5);
    pickIsland(1);
    tap("InfoPane/Tab3");
    answer(true);
    EXPECT_TRUE(shown("InfoPane/EventThemeBuyButton/UpSprite"));
    EXPECT_EQ(at("InfoPane/IslandThemeBuyButton/Text").getString("text"), "Try it");
    frame();
    EXPECT_TRUE(shown("InfoPane/AvailText"));

    clearTrace();
    wait(2);
    EXPECT_THAT(trace("request storeLockedLook"), ElementsAre("request storeLockedLook 1"));
    for (const char* button : {"InfoPane/IslandThemeBuyButton", "InfoPane/EventThemeBuyButton"}) {
        EXPECT_TRUE(shown(std::string(button) + "/UpSprite")) << button;
        EXPECT_FALSE(canTap(button)) << button;
    }
    EXPECT_EQ(at("InfoPane/AvailText").getString("text"), "Expired");
    EXPECT_EQ(at("InfoPane/ObjectDesc/Text").getString("text"), "This theme comes back in SEASON_7, around MONTH_7.");
}

// The gold island is the island of that kind, whatever its place on the shelf: it never teaches the themes tab, and
// its event tab keeps the trial button while the theme is offered, boosts or none.
TEST_F(StoreInfoPaneTest, TheGoldIslandSkipsTheThemeTutorialAndKeepsItsTrialButton)
{
    struct Case {
        IslandId island;
        ThemeId seasonal;
        const char* eventTab;
        bool gold;
    };
    for (const Case& c : {Case{1, 6, "InfoPane/Tab3", false}, Case{goldIslandId, 11, "InfoPane/Tab2", true}}) {
        world = homeWorld();
        world.islands[c.island].owned = true;
        shelf(StoreCategory::Islands)
            .push_back(ShelfItem{.item = {.itemId = goldIslandId, .title = "ISLAND_6", .ownedIsland = true}});
        offerSeasonal(c.seasonal, 60);
        theme(c.seasonal).modifiersText.clear();
        pickIsland(c.island == goldIslandId ? 4 : 0);
        clearTrace();
        tap(c.eventTab);
        EXPECT_EQ(traced({"notify ISLAND_THEME_TUTORIAL"}), !c.gold) << c.island;
        if (!c.gold)
            answer(true);
        EXPECT_EQ(shown("InfoPane/IslandThemeBuyButton/UpSprite"), c.gold) << c.island;
        EXPECT_EQ(canTap("InfoPane/IslandThemeBuyButton"), c.gold) << c.island;
    }
}

// Layout data binds the pane's children by these names, the costume pane by its module's.
TEST_F(StoreInfoPaneTest, ThePanesPartsAnswerToTheNamesThatLayoutDataBinds)
{
    pickIsland(0);
    for (const char* name : {"Tab1", "Tab2", "Tab3", "ScrollMarker", "ObjectDesc", "Store_CostumeInfo"})
        EXPECT_NE(layer().registry().script(name), nullptr) << name;
    EXPECT_TRUE(at("InfoPane/CostumeInfo").script<menus::StoreCostumeInfo>());

    for (int number = 1; number <= 3; ++number) {
        const StoreInfoTab* tab = at("InfoPane/Tab" + std::to_string(number)).script<StoreInfoTab>();
        ASSERT_TRUE(tab) << number;
        EXPECT_EQ(tab->number, number);
    }
    const Element swiper = at("InfoPane/ObjectDesc/Swiper");
    for (const char* handler :
         {"onPostInit", "onTick", "refresh", "correctScrollMarkerPos", "setScrollOffsetToMarker", "resetScrollPos"})
        EXPECT_TRUE(swiper.hasHandler(handler)) << handler;
    EXPECT_DOUBLE_EQ(swiper.getFloat("mouseScrollSpeed"), 1); // its post-initialisation ran
    EXPECT_TRUE(at("InfoPane/ScrollMarker/Touch").hasHandler("onTouchDrag"));
}

TEST_F(StoreInfoPaneTest, ViewsSetTheirButtonsAndTheScrollBar)
{
    StoreInfoPane& pane = pickIsland(0);
    act([&] { at("InfoPane").run("showIslands"); });
    EXPECT_FALSE(shown("InfoPane/ScrollBar/Sprite")); // content no taller than the background
    EXPECT_EQ(at("InfoPane/StatsButton/Touch").getInt("enabled"), 1);
    act([&] {
        at("InfoPane/Islands").setFloat("contentHeight", at("InfoPane/bg").height() + 1);
        at("InfoPane").run("showIslands");
    });
    EXPECT_TRUE(shown("InfoPane/ScrollBar/Sprite"));
    EXPECT_EQ(at("InfoPane/IslandsButton/Touch").getInt("enabled"), 0);

    act([&] {
        at("InfoPane/AdditionalBuyPrice").run("setVisible");
        at("InfoPane").run("showCostumeInfo");
    });
    EXPECT_TRUE(at("InfoPane/AdditionalBuyPrice/Text").isVisible());
    EXPECT_FALSE(shown("InfoPane/ScrollBar/Sprite"));
    for (const char* button : {"BioButton", "IslandsButton", "StatsButton", "MovesButton"})
        EXPECT_EQ(at(std::string("InfoPane/") + button + "/Touch").getInt("enabled"), 0) << button;
    act([&] { at("InfoPane").run("showStats"); });
    EXPECT_FALSE(at("InfoPane/AdditionalBuyPrice/Text").isVisible());
    EXPECT_EQ(pane.tabSelected, 1);
}

TEST_F(StoreInfoPaneTest, TheFadeSwitchesTheMarkerAtATenthAndTheTabsOnlyAboveIt)
{
    world.islands[2].owned = true;
    pickIsland(1);
    struct Case {
        double alpha;
        bool marker, tab;
    };
    for (const Case& c : {Case{0.05, false, false}, Case{0.1, true, false}, Case{0.5, true, true}}) {
        act([&] {
            at("InfoPane/Tab2/Touch").setEnabled(false);
            at("InfoPane/bg").setFloat("alpha", c.alpha);
            at("InfoPane").run("updateComponents");
        });
        EXPECT_EQ(at("InfoPane/ScrollMarker/Touch").isEnabled(), c.marker) << c.alpha;
        EXPECT_EQ(at("InfoPane/Tab2/Touch").isEnabled(), c.tab) << c.alpha;
        EXPECT_DOUBLE_EQ(at("InfoPane/Tab2/Overlay").getFloat("alpha"), c.alpha);
    }
}

} // namespace

namespace {

TEST_F(StoreInfoPaneTest, DraggingTheMarkerPastEitherEndScrollsTheDescriptionToThatEnd)
{
    start();
    openStore(StoreCategory::Monsters);
    tap("storeItem0");
    act([&] {
        at("InfoPane/ObjectDesc/Text").setText(std::string(2'000, 'x'));
        at("InfoPane").run("showBio");
    });
    const double size = at("InfoPane/ObjectDesc").getFloat("scrollSize");
    ASSERT_GT(size, 0);
    EXPECT_DOUBLE_EQ(at("InfoPane/ScrollMarker").getFloat("scrollSize"), size);
    EXPECT_TRUE(shown("InfoPane/ScrollBar/Sprite"));

    drag("InfoPane/ScrollMarker", {0, 400});
    frame();
    EXPECT_DOUBLE_EQ(at("InfoPane/ScrollMarker").getFloat("scrollOffset"), -size);
    EXPECT_DOUBLE_EQ(at("InfoPane/ObjectDesc/Text").offset().y, -size);
    drag("InfoPane/ScrollMarker", {0, -400});
    frame();
    EXPECT_DOUBLE_EQ(at("InfoPane/ScrollMarker").getFloat("scrollOffset"), 0);
    EXPECT_DOUBLE_EQ(at("InfoPane/ScrollMarker").getFloat("yOffset"),
                     at("InfoPane/ScrollMarker").getFloat("originalYOffset"));

    // A monster has no tabs: its boosts view reads an empty text.
    act([&] { at("InfoPane").run("showBoosts"); });
    EXPECT_EQ(at("InfoPane/ObjectDesc/Text").getString("text"), "");
    EXPECT_FALSE(shown("InfoPane/ScrollBar/Sprite"));
}

} // namespace

namespace {

TEST_F(StoreInfoPaneTest, OnADesktopTheBuyTapOpensTheStorePageAndTapsStayAllowed)
{
    world.device.platform = "pc";
    world.islands[2].owned = true;
    StoreInfoPane& pane = pickIsland(1);
    EXPECT_FALSE(pane.rows[1].showThemesTutorial);
    tap("InfoPane/Tab2");
    clearTrace();
    tap("InfoPane/IslandThemeBuyButton");
    tap("InfoPane/IslandThemeBuyButton");
    EXPECT_THAT(trace("request showContentStorePage"), testing::SizeIs(2));
    EXPECT_THAT(trace("request purchaseTheme"), IsEmpty());
    EXPECT_THAT(trace("analytics store_island_info_theme_buy_click"), testing::SizeIs(2));
    EXPECT_TRUE(pane.purchase.allowClick);
    EXPECT_EQ(pane.purchase.clicked, 0);
}

// The event tab's button tries a theme that is not owned; once the theme is bought it keeps that action, which then
// activates the theme and buys the island item, and the store gives way to the island.
TEST_F(StoreInfoPaneTest, TheTrialButtonTriesAThemeAndActivatesItOnceOwned)
{
    world.islands[2].owned = true;
    offerSeasonal(7, 60);
    pickIsland(1);
    tap("InfoPane/Tab3");
    answer(true);
    clearTrace();
    tap("InfoPane/IslandThemeBuyButton");
    EXPECT_TRUE(traced({"request activateThemeTrial 7"}));
    EXPECT_THAT(trace("request purchaseTheme"), IsEmpty());
    EXPECT_FALSE(canTap("InfoPane/IslandThemeBuyButton"));

    act([&] { theme(7).owned = true; });
    post(msg::MsgIslandThemePurchased{.theme_id = 7});
    ASSERT_TRUE(canTap("InfoPane/IslandThemeBuyButton"));
    clearTrace();
    tap("InfoPane/IslandThemeBuyButton");
    EXPECT_TRUE(traced({"request activateTheme 7", "request buySelectedStoreItem", "request showIslandWorld"}));
}

// A theme bought to be worn at once buys the island item too, and leaves the store only when that succeeds.
TEST_F(StoreInfoPaneTest, AThemeBoughtToBeActivatedNowBuysTheItem)
{
    for (const bool refused : {false, true}) {
        world = homeWorld();
        world.islands[2].owned = true;
        world.refusesPurchases = refused;
        pickIsland(1);
        clearTrace();
        post(msg::MsgIslandThemePurchased{.theme_id = 2, .activateNow = true});
        EXPECT_TRUE(traced({"request buySelectedStoreItem"})) << refused;
        EXPECT_EQ(traced({"request showIslandWorld"}), !refused) << refused;
    }
}

// An arrived placement shows its news flash and allows taps again; as the purchase is still waiting, a later failure of
// the same placement raises the confirmation.
TEST_F(StoreInfoPaneTest, AnArrivedPlacementShowsItsNewsFlashAndAllowsAnotherTap)
{
    world.islands[2].owned = true;
    pickIsland(1);
    tap("InfoPane/Tab2");
    answer(true);
    tap("InfoPane/IslandThemeBuyButton");
    clearTrace();
    post(msg::MsgPlacementInfo{.name = "island_theme_other"});
    EXPECT_THAT(trace("request showNewsFlash"), IsEmpty());
    post(msg::MsgPlacementInfo{.name = "island_theme_cold"});
    EXPECT_TRUE(traced({"log NEWSFLASH", "request showNewsFlash island_theme_cold 0"}));

    tap("InfoPane/IslandThemeBuyButton");
    EXPECT_THAT(trace("request purchaseTheme"), ElementsAre("request purchaseTheme 2 island_theme_cold"));
    post(msg::MsgPlacementImageFail{.name = "island_theme_cold"});
    EXPECT_THAT(trace("confirm THEME_PACK_PURCHASE"), testing::SizeIs(1));
}

} // namespace
