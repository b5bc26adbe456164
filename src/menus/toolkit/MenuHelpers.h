#pragma once

#include "menus/host/Metrics.h"
#include "menus/script/Element.h"

// Rows and columns of elements, numbered entries, clips, shortened texts, scale factors and two particle effects.
namespace menus::MenuHelpers {

// --- Rows and columns. They write "xOffset" or "yOffset" in integer form. ---

// An element, a component or a spacer.
class RowItem {
public:
    RowItem(Element element) : element_(element) {}
    explicit RowItem(Size spacer) : spacer_(spacer) {}

    // Empty for a spacer.
    Element element() const { return element_; }
    double width() const { return spacer_.width + element_.width(); }
    double height() const { return spacer_.height + element_.height(); }

private:
    Element element_;
    Size spacer_;
};

using Row = std::vector<RowItem>;

inline RowItem CreateSpacer(double width, double height)
{
    return RowItem(Size{width, height});
}

// One after another from 0. They give the total width, or height.
double ApplyHorizontalLayout(const Row&);
double ApplyVerticalLayout(const Row&);
// Side by side, with the row's middle at 0.
void CenterHorizontally(const Row&);
// Each in the middle of an equal slot of a row that is at least that wide and has its middle at 0.
void JustifyHorizontally(const Row&, double parentWidth = 0);

// --- Numbered entries ---

struct EntryOptions {
    Name entryName = "entry";
    int offset = 0; // the first index
};

// Calls action(entry, index), or action(entry), for the direct children "entry0", "entry1" and on, up to the first gap.
// The action may remove its entry.
template<class Action>
void ForEachElement(Element element, Action&& action, const EntryOptions& options = {})
{
    for (int index = options.offset; Element entry = element.child({options.entryName, index}); ++index)
        detail::callWithLeading(action, entry, index);
}

template<class Action>
void ForEachEntry(Element element, Action&& action, const EntryOptions& options = {})
{
    ForEachElement(element, action, options);
}

// --- Clips. Every rectangle is in menu units. ---

// Clips the target to the source's "clipX", "clipY", "clipW" and "clipH".
void SetClipFrom(Element target, Element source);
// Writes those four variables and runs the element's "updateClipping".
void passClip(Element, Rect);
// Hands the list's own rectangle to each of its entries in that way.
void clipEntries(Element list);
// Clips all that is drawn on the named layer.
void setLayerClip(const Host&, std::string_view layer, Rect);

// --- Texts. Each shows the text, cut between two characters and ended with "..." if need be, and gives it. ---

// The width is 100 times the menu's horizontal scale by default.
std::string ShrinkTextToWidth(std::string text, Element textComponent, std::optional<double> maxWidth = {});
// Counts bytes: a longer text keeps at most numChars - 1 of them.
std::string ShrinkTextToNumChars(std::string text, Element textComponent, int numChars = 9);

// --- The screen against one of 480 by 320 ---

// Matches the width at 0, the height at 1, and their geometric mean at 0.5.
double MagicScale(const Metrics&, double match = 0.5);
double AspectRatioReference();
double AspectRatio(const Metrics&);

// --- Effects ---

struct CelebrateOptions {
    bool playSound = true;
};

// At the centre of the screen, wherever the element is.
void DoCelebrateEffect(Element, const CelebrateOptions& = {});
// At the centre of the element.
void DoUnlockEffect(Element);

} // namespace menus::MenuHelpers
