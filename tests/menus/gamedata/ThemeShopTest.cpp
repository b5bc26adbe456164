/*
 * Tests the logic of the theme shop apart from its screen: which placement a tab sells, what the
 * buy button says, how a purchase moves from tap to answer, and the texts around it. Most of it
 * works on plain arguments, so those tests need no fixture; only the texts need a started host for
 * their translations. Purchase is the one piece with state, and its tests depend on the order of
 * their calls.
 */
#include "menus/gamedata/ThemeShop.h"
#include "support/ScreenTest.h"

namespace {

using namespace ThemeShop;
using enum TabKind;

TEST(ThemeShopTest, ThePlacementIsTheHostsOwnElseTheIslandsRowOfItsKind)
{
    // With no answer from the host, tab kind and island together pick the row, which is why the
    // seasonal placement differs between islands 1 and 19. A pair without a row gives an empty id,
    // not an error.
    EXPECT_EQ(placementId(std::nullopt, Permanent, 1), "island_theme_plant");
    EXPECT_EQ(placementId(std::nullopt, Seasonal, 1), "island_theme_hal");
    EXPECT_EQ(placementId(std::nullopt, Seasonal, 19), "island_theme_newyear");
    EXPECT_EQ(placementId(std::nullopt, Permanent, 6), "");
    EXPECT_EQ(placementId(std::nullopt, Permanent, 7), "");
    EXPECT_EQ(placementId(std::nullopt, Other, 1), "");
    EXPECT_EQ(placementId(std::string("hosts_own"), Permanent, 1), "hosts_own");
    EXPECT_EQ(placementId(std::string(), Permanent, 1), ""); // offered, although empty
}

TEST(ThemeShopTest, TheLabelFollowsLockOwnershipActivityAndTab)
{
    // The checks rank in this order: no theme or a lock leaves the label empty whatever else is
    // set, then ownership decides, and only then the tab. An unowned theme can thus be on trial in
    // the seasonal tab, while the permanent tab offers it for sale even when it is active.
    const struct {
        LabelInputs in;
        std::string_view label;
    } cases[] = {
        {{.theme = noTheme, .owned = true, .tab = Permanent}, ""},
        {{.theme = 3, .locked = true, .owned = true, .activeOnIsland = true, .tab = Permanent}, ""},
        {{.theme = 3, .owned = true, .activeOnIsland = true, .tab = Seasonal}, "DEACTIVATE_BUTTON"},
        {{.theme = 3, .owned = true, .tab = Permanent}, "ACTIVATE_BUTTON"},
        {{.theme = 3, .activeOnIsland = true, .tab = Seasonal}, "DEACTIVATE_TRIAL_BUTTON"},
        {{.theme = 3, .tab = Seasonal}, "ACTIVATE_TRIAL_BUTTON"},
        {{.theme = 3, .activeOnIsland = true, .tab = Permanent}, "GET_LABEL"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(buyButtonLabel(row.in), row.label) << row.label;
}

TEST(ThemeShopTest, APurchaseWaitsForItsPlacementAndRaisesOneConfirmationATap)
{
    // The position in this list is the tab. Two tabs have no placement, so a failure reported for
    // an empty id would match tab 0 if empty ids were not ruled out.
    const std::vector<std::string> ids = {"", "", "island_theme_plant", "island_theme_hal"};
    Purchase purchase;

    // A failure before any tap, or for no tab's placement, is ignored.
    EXPECT_FALSE(purchase.placementFailed(ids, "island_theme_plant"));
    EXPECT_EQ(purchase.tap(false), Purchase::Tap::RequestPurchase);
    EXPECT_EQ(purchase.tap(false), Purchase::Tap::Ignored);
    EXPECT_FALSE(purchase.placementFailed(ids, ""));
    EXPECT_FALSE(purchase.placementFailed(ids, "island_theme_other"));

    // The result is the index of the tab whose placement failed, here 2, so the caller can tell
    // which theme to ask about.
    EXPECT_EQ(purchase.placementFailed(ids, "island_theme_plant"), 2U);
    EXPECT_TRUE(purchase.allowClick);
    EXPECT_FALSE(purchase.placementFailed(ids, "island_theme_plant")); // already raised

    EXPECT_FALSE(purchase.confirmationAnswered("OTHER", false));
    EXPECT_FALSE(purchase.confirmationAnswered(confirmationId, true));
    EXPECT_TRUE(purchase.confirmationAnswered(confirmationId, false));

    // An arrival allows taps again and asks for one news flash a frame; a later failure still raises.
    EXPECT_EQ(purchase.tap(false), Purchase::Tap::RequestPurchase);
    EXPECT_TRUE(purchase.placementArrived(ids, "island_theme_hal", true));
    EXPECT_TRUE(purchase.allowClick);
    EXPECT_FALSE(purchase.placementArrived(ids, "island_theme_hal", true));
    // Cleared by hand to begin a new frame; while it is set, a further arrival asks for no news
    // flash.
    purchase.showingNewsFlashThisFrame = false;
    EXPECT_EQ(purchase.placementFailed(ids, "island_theme_hal"), 3U);

    // On "pc" the store page opens and taps stay allowed.
    Purchase pc;
    EXPECT_EQ(pc.tap(true), Purchase::Tap::OpenStorePage);
    EXPECT_EQ(pc.tap(true), Purchase::Tap::OpenStorePage);
    EXPECT_EQ(pc.clicked, 0);
}

TEST(ThemeShopTest, WithoutNewsFlashesAnArrivalOnlyAllowsTaps)
{
    const std::vector<std::string> ids = {"island_theme_plant"};
    Purchase purchase;
    purchase.tap(false);
    EXPECT_FALSE(purchase.placementArrived(ids, "island_theme_plant", false));
    EXPECT_TRUE(purchase.allowClick);
    EXPECT_FALSE(purchase.showingNewsFlashThisFrame);
}

class ThemeShopTextTest : public ScreenTest {};

TEST_F(ThemeShopTextTest, AnUnavailableSeasonalThemeNamesItsSeasonAndMonth)
{
    addLayouts(R"(
      <Translation key="SEASON_X" text="Spooktacle"/>
      <Translation key="MONTH_X" text="October"/>)");
    start();
    // The flag decides whether the two keys are used at all: with false they are ignored, even
    // though both have a text.
    EXPECT_EQ(unavailableText(host().text, true, "SEASON_X", "MONTH_X"),
              "This theme comes back in Spooktacle, around October.");
    EXPECT_EQ(unavailableText(host().text, false, "SEASON_X", "MONTH_X"), "This theme is not on offer now.");
    EXPECT_EQ(confirmationText(host().text, "$4.99"), "Buy this theme pack for $4.99?");
}

} // namespace

namespace {

TEST_F(ThemeShopTextTest, ARowsTextsAndItsPurchaseByTheme)
{
    start();
    EXPECT_EQ(themeAnimation(12, 7), "island12_theme7");
    // Without boosts the explanation is left out too, so that it does not stand alone.
    EXPECT_EQ(boostsText(host().text, ""), "");
    EXPECT_EQ(boostsText(host().text, "More coins."),
              "More coins.\n\nA theme changes the island's look, and its boosts last as long as it is on.");
    EXPECT_EQ(levelText(host().text, 30), "You need level 30 to clear this.");

    ThemeRow rows[] = {{.theme = noTheme, .label = ""}, {.theme = 4, .label = "Get"}, {.theme = 5, .label = "Get"}};
    // Changes the matching row in place. Without a label argument, as in the next call, the row
    // becomes owned but keeps its old label, so the caller has to update the label itself.
    markBought(rows, 4, "Activate");
    markBought(rows, 5);
    EXPECT_FALSE(rows[0].owned);
    EXPECT_TRUE(rows[1].owned);
    EXPECT_EQ(rows[1].label, "Activate");
    EXPECT_TRUE(rows[2].owned);
    EXPECT_EQ(rows[2].label, "Get");
}

} // namespace
