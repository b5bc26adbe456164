/*
 * Exercises the helpers that lay out elements, walk entries, cut texts, clip lists and play
 * effects, and the two functions for placeholders and colour codes. The menu cases open a small
 * layout on a simulated screen, call a helper and read the result back from the elements or from a
 * trace of what the engine was asked to do. Metrics set on the simulated world before a call shape
 * what that call measures.
 */
#include "menus/toolkit/MenuHelpers.h"

#include "menus/toolkit/Placeholders.h"
#include "support/ScreenTest.h"

#include <cmath>

namespace {

using namespace MenuHelpers;
using MenuHelpersTest = ScreenTest;

// Widths of 40 and 60, centred, start at -50. A spacer of 5 makes the row 105 wide, and -52.5 and
// -7.5 lose their fraction toward zero, as 42.5 does below. The returned 102.5 keeps its fraction.
TEST_F(MenuHelpersTest, RowsCountSpacersAndWriteWholeOffsets)
{
    const Element popup = openLayout(R"(<Element name="a" width="40 * px" height="10 * px"/>
                                        <Sprite name="b" size="1" width="60 * px" height="20 * px"/>)");
    const Element a = popup["a"];
    const Element b = popup["b"];
    const auto offsets = [&] { return std::vector{a.offset().x, b.offset().x}; };

    CenterHorizontally({a, b});
    EXPECT_THAT(offsets(), ElementsAre(-50, -10));
    CenterHorizontally({a, CreateSpacer(5, 0), b});
    EXPECT_THAT(offsets(), ElementsAre(-52, -7));
    // In a width of 200 the centres land at -50 and 50. A width of 50 can't hold 100 of content,
    // so the elements then touch without overlapping, from -45 to 55.
    JustifyHorizontally({a, b}, 200);
    EXPECT_THAT(offsets(), ElementsAre(-70, 20));
    JustifyHorizontally({a, b}, 50);
    EXPECT_THAT(offsets(), ElementsAre(-45, -5));

    EXPECT_EQ(ApplyHorizontalLayout({a, CreateSpacer(2.5, 7), b}), 102.5);
    EXPECT_THAT(offsets(), ElementsAre(0, 42));
    EXPECT_EQ(ApplyVerticalLayout({a, CreateSpacer(2.5, 7), b}), 37);
    EXPECT_EQ(b.offset().y, 17);
}

// entry2 sits inside entry1, so the first walk finds a gap after index 1 and doesn't reach entry3.
// The offset sets both the first name and the first index of the second walk.
TEST_F(MenuHelpersTest, TheWalkKeepsToDirectChildrenAndStopsAtAGap)
{
    const Element popup =
        openLayout(R"(<Element name="entry0"/><Element name="entry1"><Element name="entry2"/></Element>
                                        <Element name="entry3"/><Element name="row1"/>)");
    std::vector<std::string> seen;
    const auto note = [&](Element entry, int index) { seen.push_back(entry.name() + '@' + std::to_string(index)); };
    ForEachEntry(popup, note);
    ForEachEntry(popup, note, {.entryName = "row", .offset = 1});
    EXPECT_THAT(seen, ElementsAre("entry0@0", "entry1@1", "row1@1"));
}

TEST_F(MenuHelpersTest, TextsAreCutBetweenCharacters)
{
    // Each character is 10 wide.
    const Element text = openLayout("<Text name='Text' size='0.5'/>")["Text"];
    EXPECT_EQ(ShrinkTextToNumChars("123456789", text), "123456789");
    EXPECT_EQ(ShrinkTextToNumChars("123456789abc", text), "12345678...");
    EXPECT_EQ(ShrinkTextToNumChars("abc", text, 0), "...");
    // The limit counts bytes. A cut leaves 8, but the euro sign fills bytes 7 to 9 in UTF-8, so
    // the cut moves back to 6 instead of splitting it.
    EXPECT_EQ(ShrinkTextToNumChars("123456€abc", text), "123456...");
    EXPECT_EQ(text.getString("text"), "123456...");

    EXPECT_EQ(ShrinkTextToWidth("abcde", text, 50), "abcde");
    EXPECT_EQ(ShrinkTextToWidth("abcdef", text, 5), "...");
    // Six characters need 60. Two of them and the three dots take exactly 50.
    EXPECT_EQ(ShrinkTextToWidth("€€€€€€", text, 50), "€€...");
    EXPECT_EQ(text.getString("text"), "€€...");
}

TEST_F(MenuHelpersTest, ClipsReachEntriesInMenuUnitsAndLayersInPixels)
{
    world.metrics.deviceScaleX = 2;
    world.metrics.deviceScaleY = 3;
    const Element list = openLayout(R"(<Element name="List" x="20" y="30" width="100" height="50">
        <Element name="entry0" width="10" height="10"><Touch name="Touch"/></Element></Element>)")["List"];
    const Element entry = list["entry0"];
    entry.setHandler("updateClipping", [entry] { SetClipFrom(entry["Touch"], entry); });
    clipEntries(list);
    EXPECT_TRUE(canTap("entry0"));
    entry.setFloat("yOffset", list.height());
    EXPECT_FALSE(canTap("entry0"));

    setLayerClip(host(), "Clipping", {1, 2, 3, 4});
    EXPECT_EQ(engine().stage.layerClip("Clipping"), (Rect{2, 6, 6, 12}));
}

TEST_F(MenuHelpersTest, EffectsAndScales)
{
    world.metrics = screenOf(960, 320);
    const Element box = openLayout("<Element name='Box' x='10' y='20' width='40' height='60'/>")["Box"];
    clearTrace();
    DoCelebrateEffect(box, {.playSound = false});
    DoUnlockEffect(box);
    // The burst stands at the screen's centre, 960 / 2 by 320 / 2, the unlock effect at the box's,
    // 10 + 20 by 20 + 30.
    const std::string burst =
        "particles particles/particle_growup.psi gfx/particles/particle_growup 480 160 Tutorial 0.001 2 0.5";
    EXPECT_THAT(
        trace(),
        ElementsAre(
            burst, burst, burst,
            "particles particles/particle_diamond_get.psi gfx/particles/particle_diamond 30 50 Tutorial 0.001 1 1"));
    DoCelebrateEffect(box);
    EXPECT_TRUE(traced({"sound audio/sfx/level_up_player.wav", burst}));
    // An element that a layout lacks has no effect.
    clearTrace();
    DoCelebrateEffect(Element());
    DoUnlockEffect(Element());
    EXPECT_THAT(trace(), IsEmpty());

    EXPECT_DOUBLE_EQ(MagicScale(world.metrics, 0), 2);
    EXPECT_DOUBLE_EQ(MagicScale(screenOf(960, 2560)), 4);
}

TEST(PlaceholdersTest, InsertedTextIsNeverScannedAgain)
{
    EXPECT_EQ(replacePlaceholders("${A}, ${B} and ${A}${C} XXXX",
                                  {{"${A}", "${B}${A}"}, {"${B}", -7}, {"XXX", ""}, {"", "!"}}),
              "${B}${A}, -7 and ${B}${A}${C} X");
}

TEST(PlaceholdersTest, AColourCodeRoundsAndBoundsEachChannel)
{
    // 0.5 * 255 is 127.5, which rounds up to 128, or 80 in hexadecimal. NaN ends as 0.
    EXPECT_EQ(colorCode({1, 0.5, 0}), "#FF8000");
    EXPECT_EQ(colorCode({2, -1, std::nan("")}), "#FF0000");
}

} // namespace
