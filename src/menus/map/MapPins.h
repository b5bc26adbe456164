#pragma once

#include "menus/host/Ids.h"

#include <string>
#include <string_view>
#include <vector>

namespace menus {

class MapBase;

// The art of the scene's nodes: a pin on each owned island (the friend's, on a friend's map), an icon on the others,
// torch stickers on a friend's map, and a pin and a pulse for each point of interest.
class MapPins {
public:
    explicit MapPins(MapBase& map) : map_(map) {}

    // A point of interest's key: its name without the first 7 characters, and without the last 3 when it has "seam".
    static std::string key(std::string_view name);
    // Its name as the map keeps it: without the last 3 characters when it has "seam".
    static std::string storedName(std::string_view name);
    static std::string keyOfStored(std::string_view storedName);
    static std::string pulseId(std::string_view name) { return pulseIdOfStored(storedName(name)); }
    static std::string pulseIdOfStored(std::string_view stored)
    {
        return "PoiPulse" + keyOfStored(stored) + "FadeTransition";
    }

    void refreshNodes(const std::vector<IslandId>& islands, const std::vector<std::string>& pois, double initialAlpha);
    // One pulse in the registry for each point of interest of the scene.
    void CreatePulseFadeTransitions();

private:
    MapBase& map_;
};

} // namespace menus
