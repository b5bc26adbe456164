#pragma once

#include "menus/toolkit/Swiper.h"

// The swipe list: an element with the components "Swiper" and "Touch" whose children "entry0", "entry1" and on stand
// one after another. All its state is in variables, for layout data and any script to read: the list's options under
// their own names, its "numEntries", "totalSize", "minSize" (the smallest entry since ListInit), "scrollOffset" and
// "updateScrolling", and each entry's "listOffset".
//
// The list's onInit calls ListInit, its "populate" ListClear and ListPopulate, and its tick ListTick. The swiper's
// "refresh" calls SwiperRefresh, and its tick SwiperTick.
namespace menus::ScrollingListHelper {

struct ListOptions {
    SwipeDirection direction = SwipeDirection::Horizontal;
    std::optional<double> padding; // before the first entry; 16 times the HUD scale by default
    std::optional<double> spacing; // before each entry; 8 times the HUD scale by default
    SwipeMode mode = SwipeMode::Free;
    double tSteps = Swiper::defaultSteps;
    bool alwaysBounce = true; // otherwise content shorter than the view is centred and takes no touches
};

void ListInit(Element list, const ListOptions& = {});
void ListClear(Element list);

// The name that the next entry must have.
std::string ListCreateEntryName(Element list);
// Places a new child after the last entry and initialises it; an empty one is ignored. Run the swiper's "refresh"
// after.
void ListAddEntry(Element list, Element entry, double priority = -1);
// Appends what createFunc gives for each index, a new child of that name or nothing, and refreshes the swiper.
void ListPopulate(Element list, int count,
                  const Callback<Element(int index, const std::string& entryName)>& createFunc);

// Moves the entries to the scroll offset, while "updateScrolling" is 1. True when it did.
bool ListTick(Element list, double seconds = 0);

// The content's length less the view's; below 0 when the content fits.
double overflow(Element list);

// Fits the swiper to the list's content. The two sprites are hidden when short content is centred.
void SwiperRefresh(Element swiper, Element list, Element scrollBarSprite = {}, Element scrollMarkerSprite = {});
void SwiperTick(Element swiper, Element list, double seconds = 0);

// --- The marker of a vertical list, which shares a parent with the list and the bar. It comes in two kinds. ---

// One keeps its state on its touch component, ticks by itself and moves the swiper directly.
void ScrollMarkerOnInit(Element markerTouch, Element marker, std::string_view listElementName,
                        std::string_view scrollBarElementName);
void ScrollMarkerOnTouchDrag(Element markerTouch, Element marker, double x, double y);
void ScrollMarkerOnTick(Element markerTouch, Element marker, double seconds = 0);

// The other keeps its state on its element (see ScrollTrack::initMarker) and is moved by this script of the list's
// swipe component.
struct CommonListSwiper {
    std::string scrollBarName;
    std::string scrollMarkerName;

    void onInit(Element swiper) const;
    void refresh(Element swiper) const;
    void onTick(Element swiper) const;
    void setScrollOffsetToMarker(Element swiper) const;
    // For the marker's own "onTouchDrag".
    void dragMarker(Element swiper, Point touch) const;

    // Installs the first four as the swiper's handlers. Do so before the swiper is initialised.
    void attachTo(Element swiper) const;
};

} // namespace menus::ScrollingListHelper
