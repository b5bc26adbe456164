#include "support/ScreenTest.h"

namespace {

using ComboPackTest = ScreenTest;

TEST_F(ComboPackTest, OnlyTheCurrenciesThatThePackHoldsAreShownSpreadOverTheFrame)
{
    open("combo_pack");
    EXPECT_EQ(context(), "MAP");
    for (const char* hidden : {"Diamonds/Sprite", "Food/Sprite", "Relics/Value/Text"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_TRUE(shown("Coins/Sprite"));
    EXPECT_TRUE(shown("Keys/Sprite"));
    // Two equal slots, each entry in the middle of its own.
    const auto middle = [&](const char* path) { return at(path).x() + at(path).width() / 2; };
    EXPECT_NEAR(middle("Coins") - middle("Frame"), middle("Frame") - middle("Keys"), 1);
    EXPECT_GT(middle("Keys") - middle("Coins"), at("Coins").width());
    EXPECT_TRUE(traced({"analytics promo_menu_init promo=combo_pack", "log Hiding Diamonds"}));
}

TEST_F(ComboPackTest, ABundlePackShowsItsStripInPlaceOfTheCurrenciesAndAnAnniversaryTitleInBlue)
{
    std::swap(world.store.comboPromotions[0], world.store.comboPromotions[1]);
    open("combo_pack");
    EXPECT_FALSE(shown("Coins/Sprite"));
    EXPECT_TRUE(find("Bundle/entry0"));
    EXPECT_DOUBLE_EQ(at("TitleText/Text").getFloat("green"), 0.57);
    EXPECT_DOUBLE_EQ(at("Frame/Sprite").width(), 480 * world.metrics.menuScaleX);

    close();
    wait(0.5);
    EXPECT_EQ(topPopupName(), "MenuReduxElement_Root");
}

} // namespace
