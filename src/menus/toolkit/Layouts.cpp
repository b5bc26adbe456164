/*
 * Apply collects entries into a line until the next one would not fit or the line is full, then
 * places the whole line, because centring needs its final length. The same code makes rows and
 * columns by swapping the roles of two axes. SetOffset later shifts entries from the places that
 * Apply stored in them, so Apply has to come first.
 */
#include "menus/toolkit/Layouts.h"

#include "menus/toolkit/MenuHelpers.h"

#include <algorithm>

namespace menus::EntryLayouts {

namespace {

constexpr double defaultPriority = -1;

struct Axis {
    double Rect::*length;
    double leadingPadding;
    double trailingPadding;
    double spacing;

    double lengthOf(Element element) const { return element.rect().*length; }
};

void placeEntry(Element entry, Point place, double priority)
{
    entry.place({.offset = place, .priority = priority, .anchors = anchor::topLeft});
    entry.set({{"scrollOffsetX", place.x}, {"scrollOffsetY", place.y}});
}

} // namespace

double Layout::Apply(Element element) const
{
    const bool inRows = stacking_ == SwipeDirection::Vertical;
    const Axis x{&Rect::width, options_.paddingLeft, options_.paddingRight, options_.spacingX};
    const Axis y{&Rect::height, options_.paddingTop, options_.paddingBottom, options_.spacingY};
    const Axis& fill = inRows ? x : y;
    const Axis& stack = inRows ? y : x;
    // Where an entry must end at the latest, measured from the element's edge: 90 for a width of
    // 100 and a trailing padding of 10.
    const double room = fill.lengthOf(element) - fill.trailingPadding;

    std::vector<Element> line;
    double next = fill.leadingPadding; // where the line's next entry would begin
    double linePlace = stack.leadingPadding;
    double thickness = 0;

    const auto placeLine = [&] {
        // `next` already includes a spacing after the last entry, which is taken off again. In a
        // room of 100 without padding, two entries of 30 with a spacing of 10 leave 30 unused, so
        // centred they begin at 15 and 55.
        const double unused = room - (next - fill.spacing);
        double along = fill.leadingPadding + (options_.isCentered ? unused / 2 : 0);
        for (const Element entry : line) {
            if (inRows)
                placeEntry(entry, {along, linePlace}, defaultPriority);
            else
                placeEntry(entry, {linePlace, along},
                           entry.has("priority") ? entry.getFloat("priority") : defaultPriority);
            along += fill.lengthOf(entry) + fill.spacing;
        }
    };

    MenuHelpers::ForEachEntry(element, [&](Element entry) {
        const double length = fill.lengthOf(entry);
        const bool isFull = options_.maxLineElements > 0 && std::ssize(line) >= options_.maxLineElements;
        if (next > 0 && (next + length > room || isFull)) {
            placeLine();
            line.clear();
            next = fill.leadingPadding;
            linePlace += thickness + stack.spacing;
            thickness = 0;
        }
        line.push_back(entry);
        next += length + fill.spacing;
        thickness = std::max(thickness, stack.lengthOf(entry));
    });
    // The loop places a line only when another entry follows it, so the last one is still waiting
    // here. Without entries the result is the two paddings.
    placeLine();
    return linePlace + thickness + stack.trailingPadding;
}

void Layout::SetOffset(Element element, double offsetX, double offsetY) const
{
    MenuHelpers::ForEachEntry(element, [&](Element entry) {
        // Adds to the stored place, not to the current offset, so calls in successive frames do
        // not accumulate.
        entry.setOffset({offsetX + entry.getFloat("scrollOffsetX"), offsetY + entry.getFloat("scrollOffsetY")});
    });
}

} // namespace menus::EntryLayouts
