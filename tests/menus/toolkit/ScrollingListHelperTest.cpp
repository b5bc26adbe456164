/*
 * Drives a scrolling list through its free functions and checks where entries and the scroll
 * marker end up. A case opens a list with openList, adds entries with populate, then drags the
 * list or the marker and lets time pass before reading positions. Offsets run from 0 down to minus
 * the swiper's scrollSize, and the marker's place on its bar mirrors that range. The list, swiper,
 * bar and marker are shared members that openList must set first.
 */
#include "menus/toolkit/ScrollingListHelper.h"

#include "menus/toolkit/ScrollTrack.h"
#include "support/ScreenTest.h"

namespace {

using namespace ScrollingListHelper;

// The bookend is 3, and the marker's travel 120 - 6 - 14 = 100.
class ScrollingListTest : public ScreenTest {
protected:
    ScrollingListTest()
    {
        world.metrics = screenOf(480, 320);
        addLayouts("<Template name='cell' width='100' height='50'/>");
    }

    void openList(const std::string& listTemplate, const ListOptions& options)
    {
        const Element popup =
            openLayout("<Element name='List' template='" + listTemplate + R"(' y="20" width="300" height="120"/>
            <Element name="ScrollBar" template="template_scroll_bar" relativeTo="List" height="120"/>
            <Element name="ScrollMarker" template="template_scroll_marker" relativeTo="ScrollBar"/>)");
        list = popup["List"];
        swiper = list["Swiper"];
        bar = popup["ScrollBar"];
        marker = popup["ScrollMarker"];
        ListInit(list, options);
    }

    void populate(int count)
    {
        ListPopulate(list, count, [this](int, const std::string& name) { return list.create("cell", name); });
    }

    // Ends with the finger that far below the bar's top.
    void dragMarkerTo(double depth)
    {
        // The drag is relative and starts at the marker's centre, so the centre is subtracted from
        // the target depth. The wait lets the list and the marker catch up.
        drag("ScrollMarker", {0, bar.y() + depth - marker.rect().center().y});
        wait(0.05);
    }

    Element list, swiper, bar, marker;
};

TEST_F(ScrollingListTest, EntriesStandInARowAndFollowASwipe)
{
    openList("template_swipe_list", {});
    swiper.run("refresh");
    EXPECT_EQ(swiper.getFloat("mouseScrollSpeed"), 0);
    populate(0);
    EXPECT_EQ(list.getFloat("totalSize"), 24);

    // A null element takes up no name or place: index 2 becomes entry1, and the populate after it
    // appends entry2 instead of starting over.
    ListPopulate(list, 3, [this](int index, const std::string& name) {
        return index == 1 ? Element() : list.create("cell", name);
    });
    populate(1);
    EXPECT_EQ(list.getInt("numEntries"), 3);
    EXPECT_EQ(list["entry0"].rect(), (Rect{24, 55, 100, 50}));
    // The padding is 24 and the spacing 8, so entry2 stands at 24 + 2 * 108 = 240 and the total is
    // 240 + 100. The scroll size of 56 is 340 - 300 plus 24 - 8.
    EXPECT_EQ(list["entry2"].x(), 240);
    EXPECT_EQ(list.getFloat("totalSize"), 340);
    EXPECT_EQ(swiper.getFloat("scrollSize"), 56);
    EXPECT_DOUBLE_EQ(swiper.getFloat("mouseScrollSpeed"), 132.0 / 3 / 340 * 100);

    // The drag of 120 goes beyond the limit of 56, and the second of waiting lets the list settle
    // back on it.
    drag("List", {-120, 0});
    wait(1);
    EXPECT_EQ(list["entry2"].x(), 240 - 56);

    // With updateScrolling at 0 a tick leaves the entries where they are, even though the offset
    // has changed.
    list.setInt("updateScrolling", 0);
    list.setFloat("scrollOffset", 0);
    EXPECT_FALSE(ListTick(list));
    EXPECT_EQ(list["entry2"].x(), 240 - 56);

    ListClear(list);
    EXPECT_THAT(list.children(), IsEmpty());
    EXPECT_EQ(ListCreateEntryName(list), "entry0");
    EXPECT_EQ(list.getFloat("minSize"), 100);
}

TEST_F(ScrollingListTest, ShortContentIsCentredUnlessItAlwaysBounces)
{
    for (const bool bounces : {true, false}) {
        start();
        openList("template_swipe_list", {.alwaysBounce = bounces});
        populate(1);
        SwiperRefresh(swiper, list, bar["Sprite"], marker["Marker"]);
        wait(0.1);
        // The entry needs 24 + 100 + 16 of the 300, and half of the remaining 160 is the shift of
        // 80.
        EXPECT_EQ(list["entry0"].x(), bounces ? 24 : 24 + 80);
        EXPECT_EQ(canTap("List"), bounces);
        EXPECT_EQ(bar["Sprite"].isVisible(), bounces);
        EXPECT_EQ(marker["Marker"].isVisible(), bounces);
    }
}

TEST_F(ScrollingListTest, EveryKindOfMarkerScrollsTheListAndFollowsIt)
{
    enum Kind { FromTemplate, Attached, OnTouch };
    for (const Kind kind : {FromTemplate, Attached, OnTouch}) {
        SCOPED_TRACE(kind);
        start();
        openList(kind == FromTemplate ? "template_marked_list" : "template_swipe_list",
                 {.direction = SwipeDirection::Vertical, .padding = 10, .spacing = 0});
        const Element touch = marker["Touch"];
        if (kind == Attached) {
            const CommonListSwiper script{"ScrollBar", "ScrollMarker"};
            script.attachTo(swiper);
            // The handler keeps its own copy of script, because the local one is gone when the
            // drag happens.
            touch.setHandler("onTouchDrag",
                             [this, script](const Touch& at) { script.dragMarker(swiper, at.position); });
        } else if (kind == OnTouch) {
            ScrollMarkerOnInit(touch, marker, "List", "ScrollBar");
            touch.setHandler("onTick", [this, touch] { ScrollMarkerOnTick(touch, marker); });
            touch.setHandler("onTouchDrag", [this, touch](const Touch& at) {
                ScrollMarkerOnTouchDrag(touch, marker, at.position.x, at.position.y);
            });
        }

        populate(1);
        dragMarkerTo(60);
        EXPECT_EQ(list.getFloat("scrollOffset"), 0);
        EXPECT_EQ(marker.offset().y, 3);

        populate(9);
        ASSERT_EQ(swiper.getFloat("scrollSize"), 400);
        // The finger counts from 6 below the bar's top. 25.5 of the 100 of travel is 102 of the
        // 400 to scroll, while the marker itself stops at a whole 25.
        dragMarkerTo(6 + 25.5);
        EXPECT_NEAR(list["entry0"].offset().y, 10 - 102, 1e-6);
        EXPECT_EQ(marker.offset().y, 3 + 25);
        dragMarkerTo(200);
        EXPECT_EQ(list.getFloat("scrollOffset"), -400);
        EXPECT_EQ(marker.offset().y, 103);
        dragMarkerTo(-5);
        EXPECT_EQ(list.getFloat("scrollOffset"), 0);
    }
}

TEST_F(ScrollingListTest, AMarkerWithoutRoomStaysPutAndAHorizontalOneUsesWidths)
{
    // The bar is at first too narrow for any travel, so the marker rests at the bookend and a drag
    // yields no offset. At 220 wide the travel is 220 - 6 - 14 = 200, and 50 of it is a quarter of
    // the 100 to scroll.
    openList("template_swipe_list", {});
    ScrollTrack track{.bar = bar, .marker = marker, .bookend = 3, .direction = SwipeDirection::Horizontal};
    track.placeMarker(-50, 100);
    EXPECT_EQ(marker.offset().x, 3);
    EXPECT_FALSE(track.draggedOffset({400, 0}, 100));

    bar.setSize({220, 6});
    track.placeMarker(-50, 100);
    EXPECT_EQ(marker.offset().x, 103);
    EXPECT_EQ(track.draggedOffset({bar.x() + 6 + 50, 0}, 100), -25);
}

} // namespace
