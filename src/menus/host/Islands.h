#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Service.h"

#include <string>

namespace menus {

enum class IslandKind {
    Ordinary,
    Gold,
    Tribal,
    Composer,
    Celestial,
    Ethereal,
    Amber,
    Underling,
    Seasonal,
    MagicalNexus,
    MagicalSanctum,
    Mythical,
    Ruzedarar,
    Battle
};

// The islands that rules name by id rather than by kind.
inline constexpr IslandId goldIslandId = 6;
inline constexpr IslandId tribalIslandId = 9;
inline constexpr IslandId amberIslandId = 22;

struct Island {
    IslandId id = 0;
    IslandKind kind = IslandKind::Ordinary;
    std::string nameKey;
    std::string iconSheet; // a file name in "xml_resources/"
    std::string iconSprite;
    bool etherealAtelier = false;
    bool owned = false;
    ThemeId activeTheme = noTheme;
    bool hasActiveEvent = false;
    bool showsTimedThemeEvent = false;
    std::string currencyIcon; // of the island's own currency

    int warehouseCapacity = 0;
    int hotelBeds = 0; // at most
    int hotelMonsters = 0;
    int monstersStanding = 0; // outside the hotel
    bool torchFlagged = false;
    int unlockLevel = 0;
    std::string torchImage = "tiki_plant01.png"; // in "gfx/structures/"

    // Whether it is of one of the kinds.
    template<class... Kinds>
    bool is(Kinds... kinds) const
    {
        return ((kind == kinds) || ...);
    }
    // Whether its box monsters have the underling contexts.
    bool keepsUnderlings() const { return is(IslandKind::Underling, IslandKind::Celestial, IslandKind::Amber); }
};

// The game's islands, owned or not.
class Islands : public Service {
public:
    virtual const Island& current() const = 0;
    virtual const Island* find(IslandId) const = 0;
    virtual int ownedCount() const = 0;
    // Whether the player can awaken any island of the kind.
    virtual bool canAwaken(IslandKind) const = 0;
    // As analytics events carry it.
    virtual std::string kindAsText(IslandKind) const = 0;

    virtual void endFirstTimeTutorial(IslandId) = 0;

    // The first object on the current island of a kind, by the id that selects it (see Selection::selectObject); 0
    // when there is none.
    virtual std::int64_t firstStructureOfType(int structureType) const = 0;
    virtual std::int64_t firstObjectOfEntity(EntityId) const = 0;
    virtual std::int64_t firstStructureOfEntity(EntityId) const = 0;
};

} // namespace menus
