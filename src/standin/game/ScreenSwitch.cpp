#include "standin/game/ScreenSwitch.h"

#include "menus/Menus.h"
#include "menus/host/Store.h"

namespace standin {

namespace {

struct ScreenRow {
    Screen screen;
    std::string_view root;
    std::string_view context; // empty for the island's default context
};

constexpr ScreenRow screens[] = {
    {.screen = Screen::Island, .root = "MenuReduxElement_Root"},
    {.screen = Screen::Map, .root = "world_map", .context = "MAP_DEFAULT"},
    {.screen = Screen::FriendMap, .root = "world_map", .context = "MAP_FRIEND_DEFAULT"},
    {.screen = Screen::Store, .root = "store", .context = "PLAIN_SCREEN"},
    {.screen = Screen::Battle, .root = "battle", .context = "PLAIN_SCREEN"},
    {.screen = Screen::Composer, .root = "composer", .context = "PLAIN_SCREEN"},
};

} // namespace

void enterScreen(Backend& backend, Screen screen)
{
    World& world = backend.world;
    Engine& engine = backend.engine;

    // The battle's loading screen covers the way in and stays over the battle screen until it removes itself.
    NodeId cover = NodeId::None;
    for (const NodeId root : engine.popups.roots()) {
        if (screen == Screen::Battle && engine.tree.name(root) == "battle_loading")
            cover = root;
    }
    engine.popups.clear(cover);
    world.screen = screen;
    engine.contexts.setDefaultContext(world.visit ? world.visitContext : world.defaultContext);
    for (const ScreenRow& row : screens) {
        if (row.screen == screen) {
            engine.contexts.switchNow(row.context.empty() ? engine.contexts.defaultContext() : row.context);
            engine.popups.push(row.root);
        }
    }
    if (cover != NodeId::None)
        engine.popups.raise(cover);
    if (screen == Screen::Battle)
        startBattle(backend);
    if (screen == Screen::Store) {
        world.store.selectedCell.clear();
        engine.post(msg::MsgStoreCategoryChanged{});
    }
}

void showStoreCategory(Backend& backend, std::optional<StoreCategory> category)
{
    backend.world.storeCategory = category;
    backend.world.store.filter.clear();
    backend.world.store.selectedCell.clear();
    // The screen's root is the stack's bottom, whatever is open over it. A new build drops only the one under way, so
    // the host stops that first, and its loading bar with it.
    const Element root =
        backend.engine.layer().element(backend.engine.popups.fromTop(backend.engine.popups.count() - 1));
    root.run("stopPopulate", false);
    const Element row = root.find("StoreItems");
    for (const Element& cell : row.children())
        cell.remove();
    backend.engine.components.scrollAsHost(row.parent().find("Swiper").id(), 0);
    row.run("populate");
    backend.engine.post(msg::MsgStoreCategoryChanged{});
}

void enterVisit(Backend& backend, const VisitedIsland& island, std::string_view context)
{
    backend.world.visit = island;
    // An administrator's client visits a friend with its own bar.
    backend.world.visitContext =
        backend.world.build.admin && context == "FRIEND_DEFAULT" ? "ADMIN_FRIEND_DEFAULT" : std::string(context);
    backend.world.selected.clear();
    enterScreen(backend, Screen::Island);
}

} // namespace standin
