/*
 * Drives three related pop-ups through the screen fixture and checks how they slide in and out,
 * what they clip, what they draw and which sounds they make. A test opens a pop-up by name, moves
 * time on with frame() and reads elements by their path below that name. New genes are set as
 * plain strings, and the pop-up's "update" is run after them before the result is read.
 */
#include "support/ScreenTest.h"

namespace {

class GetItNowTest : public ScreenTest {
protected:
    GetItNowTest() { world = synthesizerWorld(); }

    double offset(std::string_view popup) { return at(std::string(popup) + "/bg").getFloat("xOffset"); }
    double dimmer(std::string_view popup) { return at(std::string(popup) + "/FadedBG/Sprite").getFloat("alpha"); }
};

constexpr const char* popups[] = {"popup_get_it_now_attune", "popup_get_it_now_breed", "popup_get_it_now_synthesize"};

TEST_F(GetItNowTest, EachSlidesInFromTheLeftAndTurnsBackWhenClosedWhileOpening)
{
    const double width = world.metrics.screenWidth;
    // The two scales differ, so a clip that mixed up the axes or left one of them unscaled would
    // not match.
    world.metrics.deviceScaleX = 2;
    world.metrics.deviceScaleY = 3;
    for (const char* popup : popups) {
        SCOPED_TRACE(popup);
        start();
        open(popup);
        frame();
        EXPECT_LT(offset(popup), -width);
        EXPECT_EQ(dimmer(popup), 0);
        frame(0.5); // counted in full
        EXPECT_EQ(offset(popup), 0);
        EXPECT_EQ(dimmer(popup), 0.5);
        // The clip follows the panel, inside its frame and below its title, in pixels.
        const Rect panel = at(std::string(popup) + "/bg").rect();
        const double title = 50 * world.metrics.hudScale;
        EXPECT_EQ(
            engine().stage.layerClip("Clipping"),
            (Rect{(panel.x + 10) * 2, (panel.y + title) * 3, (panel.width - 20) * 2, (panel.height - title - 10) * 3}));

        // Each frame places the panel first, and then moves on.
        close();
        // The 0.2 seconds show one frame late: the dimmer still stands at 0.5 here, and the next
        // frame draws it at 0.2, without its own 0.01.
        frame(0.2);
        EXPECT_EQ(dimmer(popup), 0.5);
        frame(0.01);
        EXPECT_NEAR(dimmer(popup), 0.2, 1e-9);
        frame(0.5);
        EXPECT_FALSE(find(popup));

        open(popup);
        // The panel is only partly in, so the way back is shorter: 0.2 seconds remove it, while
        // from fully open the dimmer was still visible by then.
        frame(0.1);
        close();
        frame(0.2);
        EXPECT_FALSE(find(popup));
    }
}

TEST_F(GetItNowTest, TheAttunementShowsItsCritterAndIsland)
{
    clearTrace();
    const Element popup = open("popup_get_it_now_attune");
    EXPECT_TRUE(traced({"sound audio/sfx/structure_attunement_activate.wav"}));
    act([&] {
        popup.setString("CritterGene", "B");
        popup.setString("IslandGene", "D");
        popup.run("update");
    });
    EXPECT_EQ(at("popup_get_it_now_attune/Critter/Sprite").getString("spriteName"), "critter_B");
    EXPECT_EQ(at("popup_get_it_now_attune/Island/Sprite").getString("sheetName"), "xml_resources/island_icons.xml");
    EXPECT_EQ(at("popup_get_it_now_attune/Island/Sprite").getString("spriteName"), "island5");
    EXPECT_EQ(at("popup_get_it_now_attune/Island/Gene").getString("spriteName"), host().monsters.geneName('D'));
    EXPECT_EQ(at("popup_get_it_now_attune/Time").getInt("update"), 1);
}

TEST_F(GetItNowTest, TheSynthesisDrawsItsGenesAndTheBreedingStaysSilent)
{
    clearTrace();
    const Element popup = open("popup_get_it_now_synthesize");
    EXPECT_TRUE(traced({"sound audio/sfx/structure_synthesizer_activate.wav"}));
    EXPECT_EQ(popup.getString("Genes").size(), 3U);
    act([&] {
        popup.setString("Genes", "ABDE");
        popup.run("update");
    });
    // Entries count from 0, so entry3 is the fourth gene, one more than the three it opened with.
    EXPECT_TRUE(find("popup_get_it_now_synthesize/Genes/entry3"));
    EXPECT_EQ(at("popup_get_it_now_synthesize/Time").getInt("update"), 1);

    // The synthesizer's sound must go first, or the check for silence would find it.
    clearTrace();
    open("popup_get_it_now_breed");
    EXPECT_THAT(trace("sound"), IsEmpty());
}

} // namespace
