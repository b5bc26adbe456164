/*
 * Switches between the game's screens and plays the loading overlay over an island. Each show
 * method makes its request, notes in the world what the new screen will read, and leaves the
 * switch to enter(), which does it on the next frame. An overlay is then driven by a chain of
 * callbacks, one step a frame.
 */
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
        // The focus is passed on only when a monster is named, so the request has one argument
        // fewer without it.
        if (load.focus != UserMonsterId::None)
            request("showIslandWorld", load.goHome ? "home" : "", load.overlay, load.focus);
        else
            request("showIslandWorld", load.goHome ? "home" : "", load.overlay);
        // Handed to the backend ahead of the switch that enter() schedules, since going home ends
        // the visit.
        if (load.goHome)
            backend.nextFrame([this] { world.visit.reset(); });
        enter(Screen::Island);
        // Overlays that the world doesn't list are skipped. The name is copied because the
        // callback outlives this call.
        if (world.loadingOverlays.contains(load.overlay))
            backend.nextFrame([this, overlay = std::string(load.overlay)] { showOverlay(overlay); });
    }

    void showWorldMap(MapMode mode) override
    {
        request("showWorldMap", mode == MapMode::Friend ? "friend" : "own");
        world.mapInFriendMode = mode == MapMode::Friend;
        // Noted before the switch: true when the player comes from an own island, false during a
        // visit.
        world.mapEnteredFromIslandWorld = !world.visit;
        enter(world.mapInFriendMode ? Screen::FriendMap : Screen::Map);
    }

    void showStore(std::optional<StoreCategory> category) override
    {
        request("showStore", category ? nameOf(*category) : "");
        // Without a category the store opens on the one kept in the world's store data.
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
    // Over the new screen: the bar fills in its two phases, one step a frame, and then the overlay fades out.
    void showOverlay(const std::string& name)
    {
        const NodeId overlay = engine.popups.push(name);
        struct Step {
            double completion;
            int state;
        };
        constexpr Step steps[] = {{0, 0}, {1, 1}, {0.5, 2}, {1, 2}, {1, 3}};
        // Runs once past the table: the five steps come after 1 to 5 frames, and the sixth round
        // carries the -1 marker that starts the fade.
        for (std::size_t i = 0; i <= std::size(steps); ++i)
            later(i + 1, [this, overlay, step = i < std::size(steps) ? steps[i] : Step{-1, -1}] {
                // The overlay may have been closed while its steps were still waiting.
                if (!engine.tree.findAlive(overlay))
                    return;
                if (step.state < 0) {
                    engine.layer().runWith(overlay, "FadeOut", {});
                    return;
                }
                const Argument arguments[]{Argument(step.completion), Argument(step.state)};
                engine.layer().runWith(overlay, "updateLoader", arguments);
            });
    }

    // Counts down by scheduling itself: later(2) waits a frame, becomes later(1), waits another,
    // becomes later(0) and runs the action. The action is moved along, hence the mutable lambda.
    void later(std::size_t frames, Callback<void()> action)
    {
        if (frames == 0) {
            action();
            return;
        }
        backend.nextFrame(
            [this, frames, action = std::move(action)]() mutable { later(frames - 1, std::move(action)); });
    }

    static std::string_view nameOf(StoreCategory category)
    {
        constexpr std::string_view names[] = {"monsters", "structures", "decorations",    "islands",     "currency",
                                              "costumes", "starpower",  "crossPromotion", "islandThemes"};
        // Indexed by the category's raw value, so the order must follow StoreCategory.
        return names[raw(category)];
    }

    void enter(Screen screen)
    {
        backend.nextFrame([this, screen] {
            // The selection belongs to the screen being left and is dropped before the new one is
            // entered.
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
