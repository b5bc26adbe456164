#pragma once

#include "menus/host/Ids.h"

#include <string>
#include <vector>

namespace menus {

// An animated piece of an island's scenery, which plays along within a range of power levels.
struct IslandProp {
    std::string name;
    std::string animFile;
    std::string attach; // the name of the prop that carries this one, or empty
    std::string layer;  // of the island scene
    double priority = 0;
    std::string instrument;
    int minPower = 0;
    int maxPower = 0;
};

// What the host asks of the module "IslandPropData".
class IslandPropSource {
public:
    virtual ~IslandPropSource() = default;

    // Appends the props of the island under exactly that theme. False, and the list is untouched, when there are none.
    virtual bool GetProps(IslandId, ThemeId, std::vector<IslandProp>& props) const = 0;
    // Replaces the list with the instrument files of the island's props under all themes, each once. Always true.
    virtual bool AllPropInstruments(IslandId, std::vector<std::string>& instruments) const = 0;
};

} // namespace menus
