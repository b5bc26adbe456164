#pragma once

#include "menus/host/Ids.h"
#include "menus/script/Element.h"

#include <map>
#include <string>

namespace menus {

class MapBase;

// The selected island: the camera's focus, its title and info panel with counts, price and lock, its seasonal card,
// the activate button that travels, buys or visits, and the travel through the exit hole.
class MapSelection {
public:
    explicit MapSelection(MapBase& map) : map_(map) {}

    // At post-initialisation, once the layout has sized the count icons.
    void rememberBaseSizes();

    void SelectIsland(IslandId, bool animate = true);
    void DeselectIsland();
    void SelectIslandByNodeName(std::string_view name);
    void PreviousIsland() { step(-1); }
    void NextIsland() { step(+1); }
    void OnDoneFocus();
    void OnFirstMovement() const;

    void ShowIslandInfo(IslandId);
    void HideIslandInfo();
    void ShowSeasonalInfo(IslandId);
    // The panel's alpha, as its fade drives it.
    void SetAlpha(double alpha) const;
    void ActivateIsland();
    void DoExitTransition();
    void HoleTest();

    // From the map's tick: the seasonal card's timer, and its end.
    void tickSeasonalCard();
    void hideSeasonalCard();

    ThemeId seasonalTheme = noTheme; // on the card, or noTheme
    bool seasonalShowing = false;
    bool showingHoleEffect = false;

private:
    Element main() const;
    Element info() const;
    void step(int by);
    void focus(IslandId, bool animate, bool buyable) const;
    void showCounts(IslandId);
    // Which of rares, epics and seasonals has a monster of limited availability; kept for the map's life.
    bool hasLimited(std::string_view kind, IslandId);
    // The lock, the price and the activate button. Gives whether the button shows.
    bool showCostAndLock(IslandId);
    void layOut(const std::vector<Element>& parts, double spacer) const;
    void notifyLock(IslandId) const;

    MapBase& map_;
    std::map<std::string, bool, std::less<>> limitedCache_;
    std::map<std::string, double, std::less<>> baseSizes_; // of the count icons' sprites
    std::vector<Element> listed_;                          // the panel's parts for the layout
};

} // namespace menus
