#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Service.h"

namespace menus {

// The book of monsters, which shows one island at a time.
class Book : public Service {
public:
    virtual void setIsland(IslandId) = 0;
    // Whether the book of that island's kind has a page for each rarity.
    virtual bool usesPages() const = 0;
};

} // namespace menus
