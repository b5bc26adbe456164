#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/Layouts.h"
#include "menus/toolkit/ScrollTrack.h"
#include "menus/toolkit/Swiper.h"

namespace menus {

// A panel with the children "ScrollingList", "ScrollBar" and "ScrollMarker". Unlike ScrollingListHelper it keeps its
// state in fields, and it leaves the placing of its entries to a layout. It clips them through their "setClipping", as
// a CommonListElement expects.
class ScrollingPanel : public ElementScript {
public:
    struct Options {
        SwipeDirection direction = SwipeDirection::Vertical;
        SwipeMode mode = SwipeMode::Free;
        double tSteps = Swiper::defaultSteps;
        bool alwaysBounce = true; // otherwise content shorter than the view is centred and takes no touches
        EntryLayouts::Layout layout = EntryLayouts::VerticalLayout();
    };

    class List {
    public:
        explicit List(Element list) : element(list) {}

        // Resets the counters and offsets, but removes no entry.
        void Init(const Options&);
        void Clear();
        std::string CreateEntryName() const { return Name("entry", numEntries).str(); }
        // Appends what createFunc gives for each index, a new child of that name or nothing, and lays all entries out.
        void Populate(int count, const Callback<Element(int index, const std::string& entryName)>& createFunc);
        void Tick(double seconds);

        Swiper swiper() const { return Swiper(element["Swiper"]); }
        // The content's length less the view's; below 0 when the content fits.
        double overflow() const;

        const Element element;
        Options options;
        int numEntries = 0;
        double totalSize = 0;
        double scrollOffset = 0;
        bool updateScrolling = true; // while false, the entries stay where they are

    private:
        bool isHorizontal() const { return options.direction == SwipeDirection::Horizontal; }
        void refreshSwiper();
    };

    class Marker {
    public:
        explicit Marker(Element marker) : element(marker) {}

        void onInit();
        // The list outlives the marker. Until this call the marker does nothing.
        void Init(List& scrollingList, Element scrollBar);
        void onTick();
        void onTouchDrag(Point touch);

        const Element element;
        int originalXOffset = 0;
        int originalYOffset = 0;
        double scrollOffset = 0; // what the last drag asked for

    private:
        ScrollTrack track() const;

        List* scrollingList_ = nullptr;
        Element scrollBar_;
    };

    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onInit() override;
    void onTick(double seconds) override { Tick(seconds); }

    // An owner gives its options after the panel's own initialisation, and then populates the list.
    void Init(const Options&);
    void Tick(double seconds) { ScrollingList.Tick(seconds); }
    void enableScrollBar(bool enable);

    List ScrollingList{self()["ScrollingList"]};
    Marker ScrollMarker{self()["ScrollMarker"]};
};

} // namespace menus
