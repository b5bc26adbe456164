#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Service.h"

#include <string>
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
};

enum class ThemeFilter { Permanent, Seasonal, All };

// The islands' themes, owned or not.
class Themes : public Service {
public:
    virtual const Theme* find(ThemeId) const = 0;
    virtual std::vector<ThemeId> ofIsland(IslandId, ThemeFilter) const = 0;
    // The theme that the island offers for a limited time now; 0 or below for none.
    virtual ThemeId timedThemeOf(IslandId) const = 0;
};

} // namespace menus
