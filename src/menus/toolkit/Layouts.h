#pragma once

#include "menus/host/Components.h"
#include "menus/script/Element.h"

// Places an element's entries ("entry0", "entry1" and on) in lines. Each entry keeps its place in its "scrollOffsetX"
// and "scrollOffsetY", so that a scroll offset can be added every frame.
namespace menus::EntryLayouts {

struct Options {
    double paddingTop = 0;
    double paddingBottom = 0;
    double paddingLeft = 0;
    double paddingRight = 0;
    double spacingX = 0;
    double spacingY = 0;
    int maxLineElements = 1; // 0 for no limit
    bool isCentered = true;  // each line, across the element
};

class Layout {
public:
    Layout(SwipeDirection stacking, const Options& options) : stacking_(stacking), options_(options) {}

    // Gives the content's length in the direction in which the lines stack.
    double Apply(Element) const;
    void SetOffset(Element, double offsetX, double offsetY) const;

private:
    SwipeDirection stacking_;
    Options options_;
};

// Rows that fill from left to right and stack downwards.
inline Layout VerticalLayout(const Options& options = {})
{
    return {SwipeDirection::Vertical, options};
}

// Columns that fill from top to bottom and stack rightwards. An entry's variable "priority" is its drawing priority.
inline Layout HorizontalLayout(const Options& options = {})
{
    return {SwipeDirection::Horizontal, options};
}

} // namespace menus::EntryLayouts
