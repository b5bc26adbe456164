#include "menus/toolkit/ScrollTrack.h"
#include "menus/toolkit/ScrollingListHelper.h"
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

} // namespace

void addListBehaviours(Behaviours& behaviours)
{
    behaviours["markedList"] = markedList;
    behaviours["scrollMarker"] = scrollMarker;
    behaviours["swipeList"] = swipeList;
}

} // namespace standin
