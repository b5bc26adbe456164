#include "StoreTest.h"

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

class ComboPackStoreTest : public StoreTest {
protected:
    // Picks the spring pack's cell and checks what the cell's item names: its title, description and price.
    void openSpringPack()
    {
        openStore(StoreCategory::Currency);
        tap("storeItem1");
        wait(1);
        ASSERT_EQ(topPopupName(), "combo_pack_store");
        EXPECT_EQ(at("TitleText/Text").getString("text"), "Spring combo");
        EXPECT_EQ(at("DescriptionText/Text").getString("text"), "Coins and keys for the new season");
        EXPECT_EQ(at("TagValue/Text").getString("text"), "$9.99");
    }
};

// The store's own offer writes the pack's texts and prices, from the promotion that the picked cell names.
TEST_F(ComboPackStoreTest, ThePickedPackWritesItsTitleAndPricesAndLogsItsAmounts)
{
    ASSERT_NO_FATAL_FAILURE(openSpringPack());
    EXPECT_EQ(at("OldValue/Text").getString("text"), "$19.99");
    EXPECT_EQ(at("PercentageLabel/Text").getString("text"), "50% off");
    EXPECT_NE(context(), "MAP");
    EXPECT_TRUE(traced({"log Amount diamond 0", "log Hiding Diamonds", "log Amount coins 500", "log Amount key 20",
                        "log Amount relic 0"}));
    EXPECT_TRUE(shown("Keys/Sprite"));
}

// A host may name a promotion apart from the store item that it sells: the texts and the price follow the picked cell,
// the contents the promotion's item.
TEST_F(ComboPackStoreTest, ThePackIsNamedByThePickedCellAndFilledByThePromotionsItem)
{
    world.store.promotionItems["combo_spring"] = "combo_spring_2";
    world.store.comboPromotions[0].storeItemName = "combo_spring_2";
    world.store.components["combo_spring_2"] = {{"coins", 700}, {"food", 30}, {"combo", 12}};
    ASSERT_NO_FATAL_FAILURE(openSpringPack());
    EXPECT_TRUE(traced({"log Amount coins 700", "log Amount food 30", "log Amount key 0"}));
    EXPECT_TRUE(shown("Food/Sprite"));
    EXPECT_FALSE(shown("Keys/Sprite"));
}

// The anniversary colour and the bundle are the promotion's item's, even where the picked cell names another: the
// texts still follow the cell, and the store's frame for a bundle is as high as the menu is wide-scaled.
TEST_F(ComboPackStoreTest, AnAnniversaryBundleIsTheItemsWhateverTheCellIsNamed)
{
    world.store.promotionItems["combo_spring"] = "combo_anniv_bundle";
    world.store.comboPromotions = {world.store.comboPromotions[1]};
    world.metrics.menuScaleY = 2 * world.metrics.menuScaleX;
    ASSERT_NO_FATAL_FAILURE(openSpringPack());
    EXPECT_DOUBLE_EQ(at("TitleText/Text").getFloat("red"), 0);
    EXPECT_DOUBLE_EQ(at("TitleText/Text").getFloat("green"), 0.57);
    EXPECT_DOUBLE_EQ(at("TitleText/Text").getFloat("blue"), 1);
    EXPECT_FALSE(shown("Coins/Sprite"));
    EXPECT_TRUE(find("Bundle/entry0"));
    EXPECT_DOUBLE_EQ(at("Frame/Sprite").width(), 480 * world.metrics.menuScaleX);
    EXPECT_DOUBLE_EQ(at("Frame/Sprite").height(), 240 * world.metrics.menuScaleX);
    EXPECT_TRUE(traced({"log Found a bundle in a promo!"}));
}

} // namespace
