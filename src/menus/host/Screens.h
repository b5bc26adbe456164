#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Service.h"

#include <optional>
#include <string_view>

namespace menus {

enum class StoreCategory {
    Monsters,
    Structures,
    Decorations,
    Islands,
    Currency,
    Costumes,
    Starpower,
    CrossPromotion,
    IslandThemes
};

// Whose islands the world map shows.
enum class MapMode { Own, Friend };

struct WorldLoad {
    bool goHome = false;      // ends a visit
    std::string_view overlay; // the loading overlay that covers the switch; empty leaves the choice to the host
    UserMonsterId focus = UserMonsterId::None; // the monster that the camera starts on
};

// The client's screens. A switch is a request: it takes effect after the outermost callback has returned, and takes
// all popups of the screen that is left with it.
class Screens : public Service {
public:
    virtual void showIslandWorld(const WorldLoad&) = 0;
    virtual void showWorldMap(MapMode) = 0;
    // Without a category the host chooses one.
    virtual void showStore(std::optional<StoreCategory>) = 0;
    virtual void showBattle() = 0;
    virtual void showComposer() = 0;
};

} // namespace menus
