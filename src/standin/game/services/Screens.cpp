#include "menus/host/Screens.h"

#include "standin/game/ScreenSwitch.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

class ScreenService final : public Serves<Screens> {
public:
    using Serves::Serves;

    void showIslandWorld(const WorldLoad& load) override
    {
        request("showIslandWorld", load.goHome ? "home" : "", load.overlay);
        if (load.goHome)
            backend.nextFrame([this] { world.visit.reset(); });
        enter(Screen::Island);
    }

    void showWorldMap(MapMode mode) override
    {
        request("showWorldMap", mode == MapMode::Friend ? "friend" : "own");
        world.mapInFriendMode = mode == MapMode::Friend;
        world.mapEnteredFromIslandWorld = !world.visit;
        enter(world.mapInFriendMode ? Screen::FriendMap : Screen::Map);
    }

    void showStore(std::optional<StoreCategory> category) override
    {
        request("showStore", category ? nameOf(*category) : "");
        world.storeCategory = category ? category : world.store.chosen;
        enter(Screen::Store);
    }

    void showBattle() override
    {
        request("showBattle");
        enter(Screen::Battle);
    }

    void showComposer() override
    {
        request("showComposer");
        enter(Screen::Composer);
    }

private:
    static std::string_view nameOf(StoreCategory category)
    {
        constexpr std::string_view names[] = {"monsters", "structures", "decorations",    "islands",     "currency",
                                              "costumes", "starpower",  "crossPromotion", "islandThemes"};
        return names[raw(category)];
    }

    void enter(Screen screen)
    {
        backend.nextFrame([this, screen] {
            world.selected.clear();
            enterScreen(backend, screen);
        });
    }
};

} // namespace

Screens& serveScreens(Backend& backend)
{
    return backend.add<ScreenService>();
}

} // namespace standin
