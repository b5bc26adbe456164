/*
 * Tests the scrolling panel as a whole: its layouts, scroll bar, clipping and the entries inside
 * it. The fixture's fill starts a fresh screen, sizes the list, initialises the panel and
 * populates it, and the cases then act on elements found by path. Layouts place the entries and
 * yield the total size, from which the scroll range follows. Touches on an entry end in its
 * onSelected handler, which counts into selections.
 */
#include "menus/toolkit/ScrollingPanel.h"

#include "menus/toolkit/CommonListElement.h"
#include "support/ScreenTest.h"

namespace {

using EntryLayouts::HorizontalLayout;
using EntryLayouts::VerticalLayout;

class ScrollingPanelTest : public ScreenTest {
protected:
    // The list is 350 by 200, and each entry 100 by 40.
    void fill(int count, const ScrollingPanel::Options& options = {})
    {
        start();
        const std::string kind = options.direction == SwipeDirection::Horizontal ? "horizontal_" : "";
        openLayout("<Element name='Panel' anchor='center' template='template_" + kind + "scrolling_panel'/>");
        act([&] {
            list().element.setSize({350, 200});
            panel().Init(options);
            list().Populate(count + 1, [&](int index, const std::string& name) {
                // The first index yields a null element in each fill, which shows that it is
                // skipped: one more than count is asked for, yet the names still begin at entry0
                // and numEntries equals count.
                if (index == 0)
                    return Element();
                const Element entry = list().element.create("template_common_list_entry", name);
                entry.setSize({100, 40});
                entry["bg"].setSize({100, 40});
                entry.setHandler("onSelected", [this] { ++selections; });
                return entry;
            });
        });
        wait(0.1);
    }
    // Looked up at each call, since fill opens a new panel and a reference from before it would
    // belong to the old one.
    ScrollingPanel& panel() { return at("Panel").as<ScrollingPanel>(); }
    ScrollingPanel::List& list() { return panel().ScrollingList; }

    int selections = 0;
};

TEST_F(ScrollingPanelTest, LayoutsPlaceEntriesInLines)
{
    struct Case {
        EntryLayouts::Layout layout;
        int count;
        Point last;
        double total;
    };
    // A maxLineElements of 0 puts as many entries in a line as fit. In the third case 350 - 20
    // holds three entries of 100 with gaps of 10, so the fifth is second in its row. That row of
    // two is 210 wide and centred by itself: 20 + (330 - 210) / 2 + 110 = 190. In the last case a
    // column of 200 holds three entries of 40 with gaps of 20, so the fifth is at x 100 + 4 and y
    // (200 - 100) / 2 + 60 = 110. Without entries the total is just the padding, 3 + 4.
    const Case cases[] = {
        {VerticalLayout(), 3, {125, 80}, 120},
        {VerticalLayout({.maxLineElements = 3}), 6, {225, 40}, 80},
        {VerticalLayout({.paddingTop = 5, .paddingLeft = 20, .spacingX = 10, .spacingY = 2, .maxLineElements = 0}),
         5,
         {190, 47},
         87},
        {VerticalLayout({.paddingLeft = 7, .paddingRight = 50, .maxLineElements = 0, .isCentered = false}),
         3,
         {7, 40},
         80},
        {VerticalLayout({.paddingTop = 3, .paddingBottom = 4}), 0, {}, 7},
        {HorizontalLayout(), 3, {200, 80}, 300},
        {HorizontalLayout({.paddingRight = 6, .spacingX = 4, .spacingY = 20, .maxLineElements = 0}),
         5,
         {104, 110},
         210},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        fill(each.count, {.layout = each.layout});
        EXPECT_EQ(list().numEntries, each.count);
        EXPECT_EQ(list().totalSize, each.total);
        if (each.count > 0) {
            EXPECT_EQ(list().element.child({"entry", each.count - 1}).offset(), each.last);
        }
    }
}

TEST_F(ScrollingPanelTest, OnlyColumnsHonourAnEntrysPriority)
{
    fill(2);
    at("entry1").setFloat("priority", -5);
    // HorizontalLayout fills columns and keeps the -5 that entry1 asks for. VerticalLayout fills
    // rows and sets the entry back to -1.
    HorizontalLayout().Apply(list().element);
    EXPECT_EQ(at("entry0").priority(), -1);
    EXPECT_EQ(at("entry1").priority(), -5);
    VerticalLayout().Apply(list().element);
    EXPECT_EQ(at("entry1").priority(), -1);
}

TEST_F(ScrollingPanelTest, ShortContentIsCentredOnlyWithoutBounce)
{
    // Two entries take 80 of the 200, so without bounce they start at (200 - 80) / 2 = 60, and the
    // list takes no touches.
    fill(2, {.alwaysBounce = false});
    EXPECT_EQ(at("entry0").offset().y, 60);
    EXPECT_FALSE(at("ScrollingList/Touch").isEnabled());

    fill(2);
    const Point marker = at("ScrollMarker").offset();
    drag("ScrollMarker", {0, 100});
    EXPECT_EQ(at("entry0").offset().y, 0);
    EXPECT_EQ(at("ScrollMarker").offset(), marker);
    EXPECT_TRUE(at("ScrollingList/Touch").isEnabled());
}

TEST_F(ScrollingPanelTest, EntriesFollowAFrameLateAndAreClipped)
{
    fill(10);
    EXPECT_EQ(at("ScrollingList/Swiper").getFloat("mouseScrollSpeed"), 10);
    EXPECT_FALSE(canTap("entry7"));
    list().swiper().setScrollOffset(-200);
    // The first frame after the offset changes still shows the old positions, the second one the
    // new. entry7 then moves from 280, below the visible 200, up to 80.
    frame();
    EXPECT_EQ(at("entry0").offset().y, 0);
    frame();
    EXPECT_EQ(at("entry0").offset().y, -200);
    EXPECT_TRUE(canTap("entry7"));
}

TEST_F(ScrollingPanelTest, AHorizontalMarkerMovesAlongX)
{
    fill(6, {.direction = SwipeDirection::Horizontal, .layout = HorizontalLayout()});
    // Dragging by the bar's whole length overshoots, and the list stops at its end: 6 * 100 - 350
    // = 250.
    drag("ScrollMarker", {at("ScrollBar").width(), 0});
    wait(0.1);
    EXPECT_EQ(at("entry0").offset().x, -250);
    EXPECT_NEAR(at("ScrollMarker").rect().right(),
                at("ScrollBar").rect().right() - panel().ScrollMarker.originalXOffset, 1);
    panel().enableScrollBar(false);
    EXPECT_FALSE(canTap("ScrollMarker"));
}

TEST_F(ScrollingPanelTest, AnEntryIsSelectedUnlessTheFingerMovedTen)
{
    fill(1);
    const Element touch = at("entry0/Touch");
    // The finger goes up and comes back, so each distance counts twice: 5 adds up to 10 and
    // cancels the selection, 4 adds up to 8 and doesn't. The sideways 90 has no effect.
    const auto move = [&](double distance, Name ending) {
        act([&] {
            touch.run("onTouchDown", Touch{.position = {0, 50}});
            touch.run("onTouchDrag", Touch{.position = {90, 50 - distance}});
            touch.run("onTouchDrag", Touch{.position = {0, 50}});
            touch.run(ending, Touch{.position = {0, 50}});
        });
    };
    move(5, "onTouchUp");
    EXPECT_EQ(selections, 0);
    move(4, "onTouchUp");
    EXPECT_EQ(selections, 1);
    move(80, "onTouchRelease");
    tap("entry0");
    EXPECT_EQ(selections, 2);
}

TEST_F(ScrollingPanelTest, AnEntryGreysSwitchesAndFadesItsComponents)
{
    fill(1);
    auto& entry = at("entry0").as<CommonListElement>();
    EXPECT_FALSE(shown("entry0/bg/Chosen"));
    entry.setEnabled(false);
    entry.setSelected(true);
    EXPECT_TRUE(shown("entry0/bg/Chosen"));
    EXPECT_FALSE(shown("entry0/bg/Plain"));
    EXPECT_EQ(programOf("entry0/bg/Chosen"), "ShaderDesaturate");
    // A disabled entry looks grey but still reports its selection.
    tap("entry0");
    EXPECT_EQ(selections, 1);
    entry.setEnabled(true);
    EXPECT_EQ(programOf("entry0/bg/Chosen"), "");

    // Layout data reads the clip rectangle by name, through the callable that it passes.
    entry.setClipping(10, 20, 300, 150);
    std::vector<double> clip;
    const Handler receiver = [&](Arguments results) {
        for (const Argument& result : results)
            clip.push_back(result.asReal());
        return Value();
    };
    // The receiver has been called by the time run returns, so clip can be checked at once.
    at("entry0").run("getClipping", receiver);
    EXPECT_THAT(clip, ElementsAre(10, 20, 300, 150));

    // An alpha of 0.1 still switches the touch off, and the limit lies just above it.
    entry.setAlpha(0.1);
    EXPECT_FALSE(at("entry0/Touch").isEnabled());
    entry.setAlpha(0.11);
    EXPECT_TRUE(at("entry0/Touch").isEnabled());

    // A missing component is reported, and the registered ones are still refreshed.
    entry.setEnabled(false);
    // Taking the program off first proves that registering a null element applies it again.
    at("entry0/bg/Chosen").attachProgram(nullptr);
    act([&] {
        entry.registerGraphics(Element(), CommonListElement::SelectVisibility::WhileSelected);
        entry.registerTouch(Element());
    });
    EXPECT_EQ(trace("log attempting to register nil graphics").size(), 1u);
    EXPECT_EQ(trace("log attempting to register nil touch").size(), 1u);
    EXPECT_EQ(programOf("entry0/bg/Chosen"), "ShaderDesaturate");
}

} // namespace
