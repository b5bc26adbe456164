#pragma once

#include "menus/host/Callback.h"
#include "menus/script/Element.h"

#include <string_view>

namespace menus {

class MapBase;

// The map's modes and controls: normal and mirror islands, the custom sorting with saving and resetting, the minimised
// list, the reduced-motion mode, the options panel, the three filter alerts above the list, and the map buttons that
// run them.
class MapModes {
public:
    explicit MapModes(MapBase& map) : map_(map) {}

    void ToggleMirror();
    void ToggleSortingMode();
    void SaveIslandCustomSorting();
    void ResetIslandCustomSorting();
    void ToggleMinimize();
    void EnableMinimize(bool enabled) const;
    void ToggleMotionSickMode();
    void ShowOptions();
    void HideOptions();
    void RefreshButtons();

    // Lets the selected island go and drops the scene's node selection; in motion-sick mode behind the cover: the panel
    // hides, and both go once the cover is up.
    void dropNodeSelection();
    // Both lists, while the list panel slides or the map widens.
    void enableLists(bool enabled) const;

private:
    struct ButtonLook {
        std::string_view label;
        std::string_view sheet;
        std::string_view sprite;
        std::string_view layer; // empty: the overlay's own
    };
    void setUpButton(Element button, const ButtonLook&, Callback<void()> action) const;
    void refreshAlerts();
    void centrePair(std::string_view left, std::string_view right) const;
    // Fades an overlay in or out, and lets it take touches while it shows.
    void showOverlay(std::string_view name, bool shown) const;
    void swapNodes() const;
    void switchMusic();
    void selectNext(int& cursor, bool sale);

    MapBase& map_;
    bool tribalCondition_ = false;
    bool coldCondition_ = false;
};

} // namespace menus
