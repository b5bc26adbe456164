#include "menus/gamedata/ThemeShop.h"
#include "support/ScreenTest.h"

namespace {

using namespace ThemeShop;
using enum TabKind;

TEST(ThemeShopTest, ThePlacementIsTheHostsOwnElseTheIslandsRowOfItsKind)
{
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
    const std::vector<std::string> ids = {"", "", "island_theme_plant", "island_theme_hal"};
    Purchase purchase;

    // A failure before any tap, or for no tab's placement, is ignored.
    EXPECT_FALSE(purchase.placementFailed(ids, "island_theme_plant"));
    EXPECT_EQ(purchase.tap(false), Purchase::Tap::RequestPurchase);
    EXPECT_EQ(purchase.tap(false), Purchase::Tap::Ignored);
    EXPECT_FALSE(purchase.placementFailed(ids, ""));
    EXPECT_FALSE(purchase.placementFailed(ids, "island_theme_other"));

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
      <Translation key="SEASONAL_SKIN_UNAVAILABLE" text="Back for XXX in YYY."/>
      <Translation key="SEASONAL_SKIN_UNAVAILABLE_GENERIC" text="Not on offer."/>
      <Translation key="NOTIFICATION_BUY_THEME_PACK_1" text="Buy for XXX? XXX!"/>
      <Translation key="SEASON_X" text="Spooktacle"/>
      <Translation key="MONTH_X" text="October"/>)");
    start();
    EXPECT_EQ(unavailableText(host().text, true, "SEASON_X", "MONTH_X"), "Back for Spooktacle in October.");
    EXPECT_EQ(unavailableText(host().text, false, "SEASON_X", "MONTH_X"), "Not on offer.");
    EXPECT_EQ(confirmationText(host().text, "$4.99"), "Buy for $4.99? $4.99!");
}

} // namespace
