#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Name.h"
#include "menus/host/Service.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace menus {

// A skin of one island. The one in use is the island's `activeTheme`.
struct Theme {
    ThemeId id = noTheme;
    IslandId island = 0;
    bool seasonal = false;
    bool owned = false;
    std::string nameKey;
    bool timedAvailable = false; // on offer now, for a limited time
    double secondsLeft = 0;      // of that offer
    std::string modifiersText;   // translated; empty for a theme that changes only the look
    std::string iconSheet;       // a file name in "xml_resources/"
    std::string iconSprite;
    std::string descriptionKey;
    int requiredLevel = 0;
    bool unlocked = true;  // by the host's own rules, beside the level
    std::string seasonKey; // localisation keys of the season and the month in which a seasonal theme is offered
    std::string monthKey;
};

enum class ThemeFilter { Permanent, Seasonal, All };

// The islands' themes, owned or not.
class Themes : public Service {
public:
    virtual const Theme* find(ThemeId) const = 0;
    virtual std::vector<ThemeId> ofIsland(IslandId, ThemeFilter) const = 0;
    // The theme that the island offers for a limited time now; 0 or below for none.
    virtual ThemeId timedThemeOf(IslandId) const = 0;
    // Whether the theme, or a trial of it, is what the island wears now.
    virtual bool isActiveOn(ThemeId, IslandId) const = 0;

    // --- Switching themes on and buying them ---

    // The same request whether the theme is on already or not; what it does then is the host's.
    virtual void activate(ThemeId) = 0;
    virtual void activateTrial(ThemeId) = 0;
    // The host answers with MsgPlacementInfo, MsgPlacementInfoFail or MsgPlacementImageFail naming the placement, and
    // posts MsgIslandThemePurchased once the theme is bought.
    virtual void requestPurchase(ThemeId, std::string_view placement) = 0;
    // Of a pack of a kind ("island_theme") and a theme: its price, as the store shows it, and the id under which the
    // desktop store sells it as downloadable content.
    virtual std::string packPriceText(std::string_view packKind, ThemeId) const = 0;
    virtual std::int64_t packContentId(std::string_view packKind, ThemeId) const = 0;
    // Opens the desktop store's page of that content.
    virtual void showContentStorePage(std::int64_t contentId) = 0;

    // Whether the player has ever opened a themes tab; the tab's tutorial shows until then.
    virtual bool themesTabOpened() const = 0;
    virtual void setThemesTabOpened() = 0;
};

// Where the host has it: the placement under which a theme is promoted.
class ThemePlacementIds : public Service {
public:
    virtual std::string placementId(ThemeId) const = 0;
};

namespace msg {

// A theme is bought. With activateNow the player is to see it at once.
struct MsgIslandThemePurchased {
    static constexpr Name type = "game::msg::MsgIslandThemePurchased";
    ThemeId theme_id = noTheme;
    bool activateNow = false;
};

} // namespace msg

} // namespace menus
