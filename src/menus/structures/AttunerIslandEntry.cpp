/*
 * Holds the chosen and disabled state of an island cell and shows it through the cell's parts.
 * setVisible reads both flags back, so a cell can be hidden and shown again without losing either.
 * Disabling switches a sprite here, while the tints belong to grey and unGrey, which record
 * nothing.
 */
#include "menus/structures/AttunerIslandEntry.h"

#include "menus/structures/AttunerPulse.h"

namespace menus {

void AttunerIslandEntry::describe(HandlerTable& handlers)
{
    handlers.add("setSelected", &AttunerIslandEntry::setSelected);
    handlers.add("setDisabled", &AttunerIslandEntry::setDisabled);
    handlers.add("setInvisible", &AttunerIslandEntry::setInvisible);
    handlers.add("setVisible", &AttunerIslandEntry::setVisible);
    handlers.add("hideText", &AttunerIslandEntry::hideText);
    handlers.add("grey", &AttunerIslandEntry::grey);
    handlers.add("unGrey", &AttunerIslandEntry::unGrey);
}

void AttunerIslandEntry::onTick(double seconds)
{
    // The factor is shared, so an unselected cell must not write it: its own clock would disturb
    // the pulse of the chosen one.
    if (isSelected_)
        pulseSelection(self(), time_, seconds);
}

void AttunerIslandEntry::setSelected(bool selected)
{
    isSelected_ = selected;
    time_ = 0;
    self()["SelectedSprite"].setVisible(selected);
    self()["ShadowSprite"].setVisible(selected);
}

void AttunerIslandEntry::setDisabled(bool disabled)
{
    isDisabled_ = disabled;
    self()["DisabledSprite"].setVisible(disabled);
}

void AttunerIslandEntry::setInvisible() const
{
    // The icon under the child "Island" is not among these parts; the popup hides it separately.
    for (const Name part : {Name("Sprite"), Name("SelectedSprite"), Name("ShadowSprite"), Name("DisabledSprite"),
                            Name("Text"), Name("Gene")})
        self()[part].setVisible(false);
}

void AttunerIslandEntry::setVisible() const
{
    for (const Name part : {Name("Sprite"), Name("Text"), Name("Gene")})
        self()[part].setVisible(true);
    // These parts follow the stored flags, so a cell selected while hidden appears with its
    // highlight.
    self()["SelectedSprite"].setVisible(isSelected_);
    self()["ShadowSprite"].setVisible(isSelected_);
    self()["DisabledSprite"].setVisible(isDisabled_);
}

void AttunerIslandEntry::hideText() const
{
    self()["Text"].setVisible(false);
}

void AttunerIslandEntry::grey() const
{
    self()["Sprite"].setColor(greyedColor);
    self()["Gene"].setColor(greyedColor);
    self()["Text"].setColor(halved(textColor_));
}

void AttunerIslandEntry::unGrey() const
{
    self()["Sprite"].setColor(color::white);
    self()["Gene"].setColor(color::white);
    self()["Text"].setColor(textColor_);
}

} // namespace menus
