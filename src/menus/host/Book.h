#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Islands.h"
#include "menus/host/Service.h"

namespace menus {

// What the player has collected of the book island's kind.
struct BookCounts {
    CollectedCount commons;
    CollectedCount rares;
    CollectedCount epics;
    CollectedCount seasonals;
    CollectedCount costumes;
};

// The book of monsters, which shows one island at a time.
class Book : public Service {
public:
    virtual void setIsland(IslandId) = 0;
    // Whether the book of that island's kind has a page for each rarity.
    virtual bool usesPages() const = 0;
    // Of the book island; seasonals counted with the other classes, or apart.
    virtual BookCounts counts(bool includeSeasonals) const = 0;
    // Whether the seasonal count is shown at all.
    virtual bool showsSeasonalCounts() const = 0;
};

} // namespace menus
