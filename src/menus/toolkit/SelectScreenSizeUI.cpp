/*
 * Fills the settings picker with one row for each size in ScreenResolutions. A row carries its
 * width and height, from which its label, state and choice are derived; the chosen pair waits on
 * the panel until the picker closes.
 */
#include "menus/toolkit/SelectScreenSizeUI.h"

namespace menus {

namespace {

WindowSize sizeOf(Element row)
{
    return {row.getInt("windowWidth"), row.getInt("windowHeight")};
}

} // namespace

Element SelectScreenSizeUI::createRow(int index, Name name) const
{
    // The index stays in range because rowCount is the size of this same array.
    const WindowSize size = ScreenResolutions::sizes[static_cast<std::size_t>(index)];
    const Element row = list().create("template_screen_resolution_entry", name);
    row.set({{"windowWidth", size.width}, {"windowHeight", size.height}});
    return row;
}

std::string SelectScreenSizeUI::labelOf(Element row) const
{
    const WindowSize size = sizeOf(row);
    return std::to_string(size.width) + " x " + std::to_string(size.height);
}

SettingsPicker::RowState SelectScreenSizeUI::stateOf(Element row) const
{
    // Asked first, so the current size shows as selected even if the host does not allow it.
    if (host().device.isCurrentWindowSize(sizeOf(row)))
        return RowState::Current;
    return host().device.isWindowSizeEnabled(sizeOf(row)) ? RowState::Available : RowState::Disabled;
}

void SelectScreenSizeUI::resetChoice()
{
    // Zero stands for no choice: applyChoice needs both sides above 0, so closing without a pick
    // leaves the window alone.
    panel().set({{"NewWindowWidth", 0}, {"NewWindowHeight", 0}});
}

void SelectScreenSizeUI::choose(Element row)
{
    const WindowSize size = sizeOf(row);
    panel().set({{"NewWindowWidth", size.width}, {"NewWindowHeight", size.height}});
}

void SelectScreenSizeUI::applyChoice()
{
    const WindowSize chosen{panel().getInt("NewWindowWidth"), panel().getInt("NewWindowHeight")};
    if (chosen.width > 0 && chosen.height > 0 && host().device.isWindowSizeEnabled(chosen))
        host().device.setWindowSize(chosen);
}

} // namespace menus
