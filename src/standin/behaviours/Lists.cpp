#include "menus/host/Host.h"
#include "menus/host/Metrics.h"
#include "menus/toolkit/BGColorHole.h"
#include "menus/toolkit/CommonListElement.h"
#include "menus/toolkit/ScrollTrack.h"
#include "menus/toolkit/ScrollingListHelper.h"
#include "menus/toolkit/ScrollingPanel.h"
#include "standin/behaviours/Behaviours.h"

namespace standin {

namespace {

using namespace ScrollingListHelper;

void swipeList(const Behaviour& behaviour)
{
    const Element list = behaviour.self;
    const Element swiper = list["Swiper"];
    behaviour.on("onTick", [list] { ListTick(list); });
    behaviour.on(swiper, "refresh", [=] { SwiperRefresh(swiper, list); });
    behaviour.on(swiper, "onTick", [=] { SwiperTick(swiper, list); });
    behaviour.on(swiper, "setScrollOffset", [=] { Swiper(swiper).setScrollOffset(list.getFloat("scrollOffset")); });
}

void markedList(const Behaviour& behaviour)
{
    swipeList(behaviour);

    const Element list = behaviour.self;
    const Element swiper = list["Swiper"];
    const CommonListSwiper script{list.getString("scrollBarName"), list.getString("scrollMarkerName")};
    behaviour.on(swiper, "onInit", [=] { script.onInit(swiper); });
    behaviour.on(swiper, "onTick", [=] { script.onTick(swiper); });
    behaviour.on(swiper, "setScrollOffsetToMarker", [=] { script.setScrollOffsetToMarker(swiper); });
    behaviour.on("dragMarker", [=](const Touch& touch) { script.dragMarker(swiper, touch.position); });
}

// A list that answers "dragMarker" follows the marker itself. For any other, the marker moves along its sibling bar,
// whose name its "scrollBarName" gives ("ScrollBar" unless written), by the list swiper's scroll size, and hands the
// offset to the swiper through "setScrollOffsetToMarker".
void scrollMarker(const Behaviour& behaviour)
{
    const Element marker = behaviour.self;
    behaviour.on("onInit", [marker] { ScrollTrack::initMarker(marker); });
    behaviour.on(marker["Touch"], "onTouchDrag", [marker](const Touch& touch) {
        const Element list = marker.parent().find(marker.getString("listName"));
        if (list.hasHandler("dragMarker")) {
            list.run("dragMarker", touch);
            return;
        }
        const std::string& barName = marker.getString("scrollBarName");
        const Element swiper = list.component("Swiper");
        const ScrollTrack track{.bar = marker.parent().find(barName.empty() ? "ScrollBar" : barName), .marker = marker};
        track.dragMarker(touch.position, Swiper(swiper).scrollSize(), swiper);
    });
}

// What a client's script does with the toolkit's menu: it fills the frame's scrolling panels with choices, a column
// and a row, and the choice tapped in a panel is that panel's selected one.
void toolkitMenu(const Behaviour& behaviour)
{
    constexpr int choices = 4;
    const Element frame = behaviour.self;
    const auto fill = [](Element panelElement, const ScrollingPanel::Options& options) {
        auto* panel = panelElement.needScript<ScrollingPanel>();
        if (!panel)
            return;
        panel->Init(options);
        ScrollingPanel::List& list = panel->ScrollingList;
        list.Populate(choices, [&list](int index, const std::string& name) {
            const Element entry = list.element.create("template_common_list_entry", name);
            entry.setString("Label", "CHOICE_" + std::to_string(index + 1));
            entry.setHandler("onSelected", [list = list.element](Element chosen) {
                for (int number = 0; const Element other = list.child({"entry", number}); ++number) {
                    if (auto* script = other.needScript<CommonListElement>())
                        script->setSelected(other == chosen);
                }
            });
            return entry;
        });
    };
    // The colour hole spotlights the button that ends the menu: it closes round it as the menu opens.
    const auto hole = [frame] { return frame.root().child("Hole").script<BGColorHole>(); };
    behaviour.on("onPostInit", [frame, fill, hole] {
        fill(frame["Choices"], {});
        fill(frame["Row"], {.direction = SwipeDirection::Horizontal, .layout = EntryLayouts::HorizontalLayout()});
        if (BGColorHole* spotlight = hole()) {
            const double screenHeight = frame.host().metrics.screenHeight;
            if (const Element done = frame.find("Done"); done && screenHeight > 0)
                spotlight->holeY = (done.rect().y + done.rect().height / 2) / screenHeight;
            spotlight->Setup();
            spotlight->Show(true);
        }
    });
    behaviour.on("onTick", [hole](double seconds) {
        if (BGColorHole* spotlight = hole())
            spotlight->Tick(seconds);
    });
}

} // namespace

void addListBehaviours(Behaviours& behaviours)
{
    behaviours["markedList"] = markedList;
    behaviours["scrollMarker"] = scrollMarker;
    behaviours["swipeList"] = swipeList;
    behaviours["toolkitMenu"] = toolkitMenu;
}

} // namespace standin
