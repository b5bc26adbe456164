/*
 * Drives the island info popup from outside: a test opens it by name, moves time on with explicit
 * frames, and reads element properties back by path. The same popup is exercised for its slide,
 * the scrolling of its description, the handlers its elements run by name, and its lock. Handlers
 * and setters run inside act, while frame supplies the ticks that move the slide and let the text
 * follow the swiper. The last test needs no popup and builds two tabs from a template instead.
 */
#include "menus/map/IslandInfo.h"
#include "menus/toolkit/Swiper.h"
#include "support/ScreenTest.h"

namespace {

using menus::map::IslandInfo;

class IslandInfoTest : public ScreenTest {
protected:
    // Negative while the panel is still off the left edge, then a positive share of the screen
    // width once it rests.
    double offset() { return at("popup_island_info/bg").getFloat("xOffset"); }
    double dimmer() { return at("popup_island_info/FadedBG/Sprite").getFloat("alpha"); }

    // Needs an open popup, since the element is looked up again by name on each call.
    void describe(std::string_view text)
    {
        const Element popup = at("popup_island_info");
        act([&] { popup.as<IslandInfo>().setDescription(text); });
    }
};

TEST_F(IslandInfoTest, SlidesInToRestAtFifteenHundredthsOfTheScreenAndOutToRemoval)
{
    const double width = world.metrics.screenWidth;
    start();
    open("popup_island_info");
    // The first frame leaves the slide at its start, so the offset is still negative and the
    // backdrop has no dimming yet.
    frame();
    EXPECT_LT(offset(), 0);
    EXPECT_EQ(dimmer(), 0);
    frame(0.5); // a long frame is counted in full
    EXPECT_NEAR(offset(), 0.15 * width, 1e-9);
    EXPECT_EQ(dimmer(), 0.5);

    // Empties the trace so that the two checks at the end see only what closing the popup
    // recorded.
    clearTrace();
    close();
    frame(0.5);
    EXPECT_FALSE(find("popup_island_info"));
    EXPECT_THAT(trace("message"), IsEmpty());
    EXPECT_THAT(trace("context"), IsEmpty());
}

TEST_F(IslandInfoTest, AFrameOfNoTimeKeepsItOpeningAndACloseWhileOpeningTurnsItBack)
{
    start();
    open("popup_island_info");
    // Frames of zero length must not be taken for a finished slide, in either direction.
    frame(0);
    frame(0);
    EXPECT_TRUE(find("popup_island_info"));
    frame(0.1);
    close();
    frame(0);
    EXPECT_TRUE(find("popup_island_info"));
    // The popup had been opening for only 0.1, so 0.2 of closing is enough to remove it.
    frame(0.2);
    EXPECT_FALSE(find("popup_island_info"));
}

TEST_F(IslandInfoTest, AShortDescriptionCannotScrollAndALongOneScrollsPastTheCover)
{
    start();
    open("popup_island_info");
    frame(0.5);
    describe("Short.");
    const Element area = at("popup_island_info/IslandDescription");
    EXPECT_EQ(area.getFloat("scrollSize"), 0);
    EXPECT_FALSE(shown("popup_island_info/ScrollBar/Sprite"));
    // With a scroll size of 0 there is nowhere to go, so a drag of 60 leaves the marker's offset
    // at 0.
    drag("popup_island_info/ScrollMarker", {0, 60});
    EXPECT_EQ(at("popup_island_info/ScrollMarker").getFloat("scrollOffset"), 0);

    // Forty copies of a 52-character sentence give 2080 characters without a line break, enough to
    // overflow the area.
    std::string text;
    for (int line = 0; line < 40; ++line)
        text += "A long line about the island and its many monsters. ";
    describe(text);
    const double textHeight = at("popup_island_info/IslandDescription/Text").height();
    const double cover = at("popup_island_info/BlackCover/Sprite").getFloat("height");
    // The cover's height is added so the last lines can move clear of it. With text 500 high, a
    // scale of 1, an area of 200 and a cover of 16, the size is 500 + 10 - 200 + 16 = 326.
    EXPECT_NEAR(area.getFloat("scrollSize"), textHeight + 10 * world.metrics.menuScaleY - area.height() + cover, 1e-6);

    // Dragging the marker to the end of its bar scrolls the text to its end.
    drag("popup_island_info/ScrollMarker", {0, 400});
    frame();
    // Offsets run from 0 at the top down to minus the scroll size at the end, so 326 of scroll
    // ends at -326.
    EXPECT_EQ(at("popup_island_info/ScrollMarker").getFloat("scrollOffset"), -area.getFloat("scrollSize"));
    EXPECT_EQ(at("popup_island_info/IslandDescription/Text").offset().y, -area.getFloat("scrollSize"));
}

// What the popup and layout data run on the description's swiper, by name.
TEST_F(IslandInfoTest, TheScrollerAnswersOnTheDescriptionsSwiper)
{
    start();
    open("popup_island_info");
    frame(0.5);
    std::string text;
    for (int line = 0; line < 40; ++line)
        text += "A long line about the island and its many monsters. ";
    describe(text);
    const Element area = at("popup_island_info/IslandDescription");
    const Element swiper = area["Swiper"];
    const Element marker = at("popup_island_info/ScrollMarker");
    const int top = marker.getInt("originalYOffset");

    // Writing the property directly, without a drag, leaves the handler alone responsible for
    // carrying -30 over to the swiper.
    marker.setFloat("scrollOffset", -30);
    act([&] { swiper.run("setScrollOffsetToMarker"); });
    EXPECT_EQ(Swiper(swiper).scrollOffset(), -30);
    act([&] { swiper.run("correctScrollMarkerPos", area); });
    EXPECT_EQ(area["Text"].offset().y, -30);
    // Marker and text move in opposite directions: the text goes up by 30 and the marker goes down
    // from its top position.
    EXPECT_GT(marker.getInt("yOffset"), top);

    act([&] { swiper.run("resetScrollPos", area); });
    EXPECT_EQ(Swiper(swiper).scrollOffset(), 0);
    EXPECT_EQ(area["Text"].offset().y, 0);
    EXPECT_EQ(marker.getInt("yOffset"), top);

    // The text follows the swiper on its tick; a refresh takes in a taller cover.
    act([&] { Swiper(swiper).setScrollOffset(-12); });
    frame();
    EXPECT_EQ(area["Text"].offset().y, -12);
    const double size = area.getFloat("scrollSize");
    const Element cover = at("popup_island_info/BlackCover/Sprite");
    cover.setFloat("height", cover.getFloat("height") + 30);
    // The size is worked out again from the cover's present height, so 30 more on the cover gives
    // 30 more to scroll.
    act([&] { swiper.run("refresh"); });
    EXPECT_NEAR(area.getFloat("scrollSize"), size + 30, 1e-9);
}

// The description's text and the level text set themselves up as the host initialises them, by their own handlers.
TEST_F(IslandInfoTest, TheDescriptionAndLevelTextsAnswerTheirOwnInitialisation)
{
    start();
    open("popup_island_info");
    frame(0.5);
    const Element text = at("popup_island_info/IslandDescription/Text");
    const Element level = at("popup_island_info/bg/LevelReq");
    EXPECT_EQ(text.getString("layer"), "Clipping");
    EXPECT_EQ(level.getString("layer"), "PopUps");
    describe("Short.");
    // Wrong values go in first, so the checks below pass only if the handlers write the font, the
    // text and the visibility themselves.
    text.setString("font", "other");
    level.set({{"font", "other"}, {"visible", 1}});

    act([&] {
        text.run("onInit");
        level.run("onInit");
    });
    EXPECT_EQ(text.getString("font"), host().text.textFont());
    EXPECT_EQ(text.getString("text"), "");
    EXPECT_EQ(level.getString("font"), host().text.textFont());
    EXPECT_EQ(level.getInt("visible"), 0);

    // Until the first slide step, the clip spans the screen around the text.
    const Metrics& metrics = host().metrics;
    act([&] { text.run("onPostInit"); });
    const Rect around = text.rect();
    // The margin of 10 lies above the text only. With y 100, height 50, menu scale 1 and device
    // scale 2, the clip starts at (100 - 10) * 2 = 180 and is (50 + 10) * 2 = 120 high, so it ends
    // at 300, the text's own bottom edge.
    EXPECT_EQ(engine().stage.layerClip("Clipping"),
              (Rect{0, (around.y - 10 * metrics.menuScaleY) * metrics.deviceScaleY,
                    metrics.screenWidth * metrics.deviceScaleX,
                    (around.height + 10 * metrics.menuScaleY) * metrics.deviceScaleY}));
}

TEST_F(IslandInfoTest, TheLockComesAndGoesOnTheIconFrame)
{
    start();
    const Element popup = open("popup_island_info");
    act([&] { popup.run("addLockGfx"); });
    EXPECT_TRUE(find("popup_island_info/IconFrame/ItemLock"));
    act([&] { popup.run("removeLockGfx"); });
    EXPECT_FALSE(find("popup_island_info/IconFrame/ItemLock"));
    // No lock is left by now; the call has to go through with nothing to remove.
    act([&] { popup.run("removeLockGfx"); });
}

} // namespace

namespace {

TEST_F(IslandInfoTest, ASelectedTabComesToTheFrontAndADeselectedOneFallsBackToItsPlaceDimmed)
{
    start();
    // Both tabs share one template and differ only in name, so the number in the name is what sets
    // the place they fall back to: 3 for Tab3, 1 for Tab1.
    const Element popup = openLayout(R"(<Element name="Tab1" template="template_island_info_tab"/>
                  <Element name="Tab3" template="template_island_info_tab"/>)");
    const Element tab = popup["Tab3"];
    act([&] { tab.run("deselectTab"); });
    EXPECT_EQ(tab.priority(), 3);
    EXPECT_EQ(tab["Sprite"].color(), (Color{0.9, 0.9, 0.9}));
    EXPECT_EQ(tab["Overlay"]["Sprite"].color(), (Color{0.75, 0.75, 0.75}));

    act([&] { tab.run("selectTab"); });
    // A lower priority is nearer the front, so -1 puts the selected tab ahead of places 1 and 3.
    EXPECT_EQ(tab.priority(), -1);
    EXPECT_EQ(tab["Sprite"].color(), color::white);
    EXPECT_EQ(tab["Overlay"]["Sprite"].color(), color::white);
    act([&] { popup["Tab1"].run("deselectTab"); });
    EXPECT_EQ(popup["Tab1"].priority(), 1);
}

} // namespace
