/*
 * Keeps a critter cell's chosen and disabled flags and shows them through its sprites, tints and
 * text. The popup reaches these methods by handler name, through the table that describe fills,
 * and the tick animates the cell for as long as it is selected. Both flags are stored apart from
 * visibility, so setVisible can bring the highlight back after setInvisible.
 */
#include "menus/structures/AttunerCritterEntry.h"

#include "menus/host/BuildFlags.h"
#include "menus/structures/AttunerPulse.h"

namespace menus {

void AttunerCritterEntry::describe(HandlerTable& handlers)
{
    handlers.add("setSelected", &AttunerCritterEntry::setSelected);
    handlers.add("setDisabled", &AttunerCritterEntry::setDisabled);
    handlers.add("grey", &AttunerCritterEntry::grey);
    handlers.add("unGrey", &AttunerCritterEntry::unGrey);
    handlers.add("setInvisible", &AttunerCritterEntry::setInvisible);
    handlers.add("setVisible", &AttunerCritterEntry::setVisible);
    handlers.add("hideText", &AttunerCritterEntry::hideText);
    handlers.add("setNum", &AttunerCritterEntry::setNum);
    handlers.add("setAddCritterDisabled", &AttunerCritterEntry::setAddCritterDisabled);
    handlers.add("setRemoveCritterDisabled", &AttunerCritterEntry::setRemoveCritterDisabled);
}

// Testers add and remove critters with the arrows.
void AttunerCritterEntry::onPostInit()
{
    // The cell with an empty gene gets no arrows, even in a tester build.
    const bool arrows = host().build.qa && !gene().empty();
    self()["UpArrow"].setVisible(arrows);
    self()["DownArrow"].setVisible(arrows);
}

void AttunerCritterEntry::onTick(double seconds)
{
    if (isSelected_)
        pulseSelection(self(), time_, seconds);
}

void AttunerCritterEntry::setSelected(bool selected)
{
    isSelected_ = selected;
    // Each call restarts the pulse, even on a cell that is already selected, so the popup's
    // refresh after a choice does so too.
    time_ = 0;
    self()["SelectedSprite"].setVisible(selected);
}

void AttunerCritterEntry::setDisabled(std::optional<bool> disabled)
{
    // Without an argument the cell is enabled.
    isDisabled_ = disabled.value_or(false);
    if (isDisabled_)
        grey();
    else
        unGrey();
}

void AttunerCritterEntry::grey() const
{
    self()["Sprite"].setColor(greyedColor);
    self()["Bg"].setColor(greyedColor);
    // The text is dimmed from its own colour, white becoming 0.5 in each channel; textColor_ stays
    // unchanged for unGrey to restore.
    self()["Text"].setColor(halved(textColor_));
}

void AttunerCritterEntry::unGrey() const
{
    self()["Sprite"].setColor(color::white);
    self()["Bg"].setColor(color::white);
    self()["Text"].setColor(textColor_);
}

void AttunerCritterEntry::setInvisible() const
{
    for (const Name part : {Name("Sprite"), Name("SelectedSprite"), Name("Text")})
        self()[part].setVisible(false);
}

void AttunerCritterEntry::setVisible() const
{
    self()["Sprite"].setVisible(true);
    self()["Text"].setVisible(true);
    self()["SelectedSprite"].setVisible(isSelected_);
    self()["DisabledSprite"].setVisible(isDisabled_);
}

void AttunerCritterEntry::hideText() const
{
    self()["Text"].setVisible(false);
}

void AttunerCritterEntry::setNum(int count) const
{
    // The popup reads "num" back to decide whether the stock is empty, so it must change together
    // with the text.
    self().setInt("num", count);
    self()["Text"].setText(std::to_string(count));
}

void AttunerCritterEntry::setArrowDisabled(Name arrow, bool disabled) const
{
    const Element button = self()[arrow];
    button.setInt("isDisabled", disabled);
    button["Sprite"].setColor(disabled ? greyedColor : color::white);
}

} // namespace menus
