/*
 * Places rows and columns by writing offsets into their elements' variables, hands clip rectangles
 * on, cuts texts to fit and starts two particle effects. Nothing is kept here between calls: a
 * function works from the elements and metrics it is given and leaves its result in the elements
 * or the host. The row functions build on two private helpers that add up widths and write
 * offsets, and both text functions cut through a third, which finds the start of a character.
 */
#include "menus/toolkit/MenuHelpers.h"

#include "menus/host/Audio.h"
#include "menus/host/Host.h"
#include "menus/host/Particles.h"

#include <algorithm>
#include <cmath>

namespace menus::MenuHelpers {

namespace {

constexpr Size referenceScreen{480, 320};
constexpr double defaultTextWidth = 100;
constexpr int celebrationBursts = 3;

double widthOf(const Row& row)
{
    double width = 0;
    for (const RowItem& item : row)
        width += item.width();
    return width;
}

// Gives the x at which the row ends.
double placeFrom(const Row& row, double x)
{
    for (const RowItem& item : row) {
        // The sum stays a double and only the written offset takes integer form, so fractions lost
        // in one item do not add up along the row.
        item.element().setInt("xOffset", x);
        x += item.width();
    }
    return x;
}

// The start of the UTF-8 character to which a byte of the text belongs.
std::size_t characterStart(std::string_view text, std::size_t byte)
{
    // Bytes of the form 10xxxxxx continue a character, so this steps back to its first byte. For
    // "é", the bytes C3 A9, byte 1 gives 0. The index must lie inside the text.
    while (byte > 0 && (static_cast<unsigned char>(text[byte]) & 0xC0) == 0x80)
        --byte;
    return byte;
}

} // namespace

double ApplyHorizontalLayout(const Row& row)
{
    return placeFrom(row, 0);
}

double ApplyVerticalLayout(const Row& column)
{
    double y = 0;
    for (const RowItem& item : column) {
        item.element().setInt("yOffset", y);
        y += item.height();
    }
    return y;
}

void CenterHorizontally(const Row& row)
{
    // Widths of 100 and 60 start the row at -80, which puts the items at -80 and 20.
    placeFrom(row, -widthOf(row) / 2);
}

void JustifyHorizontally(const Row& row, double parentWidth)
{
    if (row.empty())
        return;

    // A parent narrower than the row, such as the default 0, is replaced by the row's own width.
    // With a parent of 200 and widths of 40 and 60, the slots are 100 wide and the offsets -70 and
    // 20. An item wider than its slot overhangs it equally on both sides.
    const double total = std::max(parentWidth, widthOf(row));
    const double slot = total / static_cast<double>(row.size());
    double x = -total / 2;
    for (const RowItem& item : row) {
        item.element().setInt("xOffset", x + (slot - item.width()) / 2);
        x += slot;
    }
}

void SetClipFrom(Element target, Element source)
{
    target.setClip(
        {source.getFloat("clipX"), source.getFloat("clipY"), source.getFloat("clipW"), source.getFloat("clipH")});
}

void passClip(Element element, Rect clip)
{
    element.set({{"clipX", clip.x}, {"clipY", clip.y}, {"clipW", clip.width}, {"clipH", clip.height}});
    element.run("updateClipping");
}

void clipEntries(Element list)
{
    // The rectangle is read once, before the first entry's handler runs, so all entries get the
    // same one.
    ForEachEntry(list, [clip = list.rect()](Element entry) { passClip(entry, clip); });
}

void setLayerClip(const Host& host, std::string_view layer, Rect clip)
{
    const Point scale{host.metrics.deviceScaleX, host.metrics.deviceScaleY};
    host.tree.setLayerClip(layer, {clip.x * scale.x, clip.y * scale.y, clip.width * scale.x, clip.height * scale.y});
}

std::string ShrinkTextToWidth(std::string text, Element textComponent, std::optional<double> maxWidth)
{
    if (!textComponent)
        return text;

    const double limit = maxWidth.value_or(defaultTextWidth * textComponent.host().metrics.menuScaleX);
    std::string shown = text;
    textComponent.setText(shown);
    // The width is known only once the component has the text, so each pass sets it and measures
    // again. "Hello" becomes "Hell...", then "Hel...". The loop also ends when no character is
    // left, even if the dots alone are too wide.
    while (textComponent.width() > limit && !text.empty()) {
        text.resize(characterStart(text, text.size() - 1));
        shown = text + "...";
        textComponent.setText(shown);
    }
    return shown;
}

std::string ShrinkTextToNumChars(std::string text, Element textComponent, int numChars)
{
    const auto limit = static_cast<std::size_t>(std::max(numChars, 0));
    if (text.size() > limit) {
        // With a limit of 9, a text of 12 bytes keeps 8, or fewer if the cut would split a
        // character, and the dots come on top, giving up to 11. A limit of 0 leaves just the dots.
        text.resize(limit > 0 ? characterStart(text, limit - 1) : 0);
        text += "...";
    }
    textComponent.setText(text);
    return text;
}

double MagicScale(const Metrics& metrics, double match)
{
    // A screen of 960 by 320 gives 2 at match 0, 1 at match 1 and about 1.41 at 0.5.
    return std::pow(metrics.screenWidth / referenceScreen.width, 1 - match) *
           std::pow(metrics.screenHeight / referenceScreen.height, match);
}

double AspectRatioReference()
{
    return referenceScreen.width / referenceScreen.height;
}

double AspectRatio(const Metrics& metrics)
{
    return metrics.screenWidth / metrics.screenHeight;
}

void DoCelebrateEffect(Element element, const CelebrateOptions& options)
{
    if (!element)
        return;
    const Host& host = element.host();
    if (options.playSound)
        host.audio.playSound("audio/sfx/level_up_player.wav");

    for (int burst = 0; burst < celebrationBursts; ++burst) {
        host.particles.play({.file = "particles/particle_growup.psi",
                             .imagePrefix = "gfx/particles/particle_growup",
                             .position = {host.metrics.screenWidth / 2, host.metrics.screenHeight / 2},
                             .layer = "Tutorial",
                             .scale = 2 * host.metrics.windowScaleX,
                             .emissionScale = 0.5});
    }
}

void DoUnlockEffect(Element element)
{
    if (!element)
        return;
    element.host().particles.play({.file = "particles/particle_diamond_get.psi",
                                   .imagePrefix = "gfx/particles/particle_diamond",
                                   .position = element.rect().center(),
                                   .layer = "Tutorial"});
}

} // namespace menus::MenuHelpers
