#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace menus {

class MapBase;

// A point of interest of the scene, as the player taps it: the camera's focus, its title and body over a backdrop,
// and its pulse held at half brightness until it is let go.
class MapPointsOfInterest {
public:
    explicit MapPointsOfInterest(MapBase& map) : map_(map) {}

    void SelectPointOfInterest(std::string_view name, std::string_view titleText, std::string_view bodyText);
    void UnselectPointOfInterest();

    // Without the last 3 characters of a name with "seam".
    std::optional<std::string> selectedPointOfInterest;

private:
    void writeTexts(const std::string& title, const std::string& body) const;

    MapBase& map_;
};

} // namespace menus
