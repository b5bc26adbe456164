#include "StoreTest.h"

namespace {

class BundleOfferTest : public StoreTest {
protected:
    // The sample bundle is the currency category's first cell.
    void pickBundle()
    {
        start();
        openStore(StoreCategory::Currency);
        tap("storeItem0");
        wait(1);
        ASSERT_EQ(topPopupName(), "store_bundle_offer");
    }
    StoreOffer& bundle() { return world.store.offers.at(900); }
};

TEST_F(BundleOfferTest, WithoutAFullPriceOrAnEventOnlyThePriceShowsCentredAndTheContentsMoveDown)
{
    pickBundle();
    EXPECT_EQ(at("TitleText/Text").getString("text"), "Starter bundle"); // no variation of the title exists
    EXPECT_EQ(at("OldValue/Text").getString("text"), "$9.99");
    EXPECT_EQ(at("PercentageLabel/Text").getString("text"), "WOW!");
    EXPECT_EQ(at("OfferTime/Text").getString("text"), "On sale for 3h 0m");
    const double contentsY = at("Contents").getFloat("yOffset");
    const double footerY = at("FooterFrame").getFloat("yOffset");
    const double tagSize = at("TagValue/Text").getFloat("size");

    world = homeWorld();
    bundle().fullPriceItem = 0;
    bundle().availabilitySeconds.reset();
    pickBundle();
    for (const char* hidden :
         {"FooterFrame/Sprite", "OldValue", "RedStrip", "PercentageLabel/Text", "PercentageLabel/Sprite", "OfferTime"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_EQ(at("TagValue/Text").getString("text"), "$4.99");
    EXPECT_DOUBLE_EQ(at("TagValue").getFloat("xOffset"), 0);
    EXPECT_DOUBLE_EQ(at("TagValue/Text").getFloat("size"), 0.75 * world.metrics.backgroundScale);
    EXPECT_NE(at("TagValue/Text").getFloat("size"), tagSize);
    const auto middle = [&](const char* path) { return at(path).x() + at(path).width() / 2; };
    EXPECT_DOUBLE_EQ(middle("TagSprite"), middle("FooterFrame"));
    EXPECT_DOUBLE_EQ(at("Contents").getFloat("yOffset"), contentsY + 24 * world.metrics.menuScaleY);
    EXPECT_DOUBLE_EQ(at("FooterFrame").getFloat("yOffset"), footerY + 24 * world.metrics.menuScaleY);
}

TEST_F(BundleOfferTest, BuyingRemovesTheOfferBeforeTheSpinnerAndRevealsTheBundle)
{
    pickBundle();
    clearTrace();
    tap("BuyButton");
    EXPECT_TRUE(traced(
        {"remove store_bundle_offer", "log Buying Store Bundle: starter_bundle", "busy", "request buyStoreItem 900"}));
    frame();
    EXPECT_EQ(topPopupName(), "store_bundle_rewards");

    // A close request only hides the offer; its panel takes it off the stack once it has slid out.
    world = homeWorld();
    pickBundle();
    close();
    EXPECT_TRUE(traced({"sound audio/sfx/menu_slide.wav"}));
    wait(1);
    EXPECT_EQ(topPopupName(), "store");
}

// An empty bundle is offered and revealed on an empty strip, without the claim note, and the reveal closes as usual.
TEST_F(BundleOfferTest, AnEmptyBundleIsOfferedAndRevealedOnAnEmptyStrip)
{
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty);
        world = homeWorld();
        if (empty)
            bundle().contents.clear();
        const int rewards = static_cast<int>(bundle().contents.size());
        pickBundle();
        EXPECT_EQ(at("Contents").getInt("numEntries"), rewards);
        EXPECT_EQ(bool(find("Contents/entry0")), !empty);
        EXPECT_EQ(at("TagValue/Text").getString("text"), "$4.99");

        tap("BuyButton");
        frame();
        ASSERT_EQ(topPopupName(), "store_bundle_rewards");
        EXPECT_EQ(at("store_bundle_rewards/Contents").getInt("numEntries"), rewards);
        EXPECT_EQ(shown("Rewards/ClaimInfo/Text"), !empty); // the sample bundle holds a monster
        EXPECT_TRUE(shown("Rewards/RewardsBG/Sprite"));
        wait(2.1);
        tap("Rewards/Fade");
        wait(0.6);
        EXPECT_EQ(topPopupName(), "store");
    }
}

// The host opens the offer a frame after the pick, unless the store has been left in that frame.
TEST_F(BundleOfferTest, LeavingTheStoreAsTheBundleIsPickedOpensNoOffer)
{
    start();
    openStore(StoreCategory::Currency);
    act([&] { host().screens.showIslandWorld({}); });
    tap("storeItem0");
    wait(1);
    EXPECT_EQ(topPopupName(), "MenuReduxElement_Root");
    EXPECT_EQ(engine().popups.count(), 1);
}

} // namespace
