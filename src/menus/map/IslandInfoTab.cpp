/*
 * Restyles one popup tab when it is selected or deselected, using the strip index parsed from its
 * name at init.
 */
#include "menus/map/IslandInfoTab.h"

#include <charconv>

namespace menus::map {

namespace {

constexpr Color dimmedTab{0.9, 0.9, 0.9};
constexpr Color dimmedIcon{0.75, 0.75, 0.75};

} // namespace

void IslandInfoTab::onInit()
{
    const std::string& name = self().name();
    constexpr std::string_view prefix = "Tab";
    // "Tab3" gives 3; if no digits follow the prefix, from_chars leaves index at its default of 0.
    if (name.starts_with(prefix))
        std::from_chars(name.data() + prefix.size(), name.data() + name.size(), index);
}

void IslandInfoTab::selectTab() const
{
    self().setPriority(-1);
    self()["Sprite"].setColor(color::white);
    self()["Overlay"]["Sprite"].setColor(color::white);
}

void IslandInfoTab::deselectTab() const
{
    self().setPriority(index);
    self()["Sprite"].setColor(dimmedTab);
    self()["Overlay"]["Sprite"].setColor(dimmedIcon);
}

} // namespace menus::map
