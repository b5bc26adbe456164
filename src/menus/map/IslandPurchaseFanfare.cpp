/*
 * Plays the intro cutscene for the current island and then hands control back to the map.
 * onPostInit looks up the intro record for the island and its active theme; without one it closes
 * at once, otherwise it starts the timeline as a coroutine. When the timeline ends, allowExit lets
 * a tap start the closing coroutine, which finishes in queuePop. Skip and an early queuePop
 * instead go through restoreIsland, which stops the timeline and resets what it changed. playing_,
 * closed_ and coroutineId tell these paths how far things have got.
 */
#include "menus/map/IslandPurchaseFanfare.h"

#include "menus/host/Audio.h"
#include "menus/host/BuildFlags.h"
#include "menus/host/Bus.h"
#include "menus/host/Components.h"
#include "menus/host/Contexts.h"
#include "menus/host/Cutscenes.h"
#include "menus/host/Islands.h"
#include "menus/host/Player.h"
#include "menus/host/Random.h"
#include "menus/host/Text.h"
#include "menus/toolkit/Coroutines.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/Tweener.h"
#include "menus/toolkit/shaders/Catalogue.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace menus::map {

namespace {

using Coroutines::WaitForSeconds;

constexpr double borderShare = 0.17; // of the screen's height
constexpr double cameraJumpSeconds = 0.01;
constexpr double cameraRise = 2800; // above the grid, in world units
constexpr double alternateZoom = 2;

constexpr IslandId alternateIslands[] = {7, 8, 20, 21, 24};
constexpr ThemeId alternateThemes[] = {5, 16};

// The islands whose eggs are drawn from a sheet of their own, each egg at random, with no glow.
struct SporeSheet {
    IslandId island;
    std::string_view prefix;
    int count;
};
constexpr SporeSheet sporeSheets[] = {
    {.island = 12, .prefix = "gfx/menu/map/celestial_intro/spore_T", .count = 14},
    {.island = 10, .prefix = "gfx/menu/map/vezora_intro/spore_U", .count = 20},
};
constexpr int eggLayers = 15;

// Pads to two digits to match the layer and sprite names: 3 becomes "03" and 12 stays "12".
std::string twoDigits(int number)
{
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%02d", number);
    return text.data();
}

} // namespace

IslandPurchaseFanfare::IslandPurchaseFanfare(Element self)
    : ElementScript(self), BORDER_HEIGHT(borderShare * self.host().metrics.screenHeight)
{}

void IslandPurchaseFanfare::describe(HandlerTable& handlers)
{
    handlers.add("Skip", &IslandPurchaseFanfare::Skip);
    handlers.add("HasCutscene", &IslandPurchaseFanfare::hasCutscene);
}

// Lets callers ask whether an intro exists without creating the fanfare.
bool IslandPurchaseFanfare::HasCutscene(IslandId island, ThemeId theme)
{
    return IslandMapData::GetIntroCutsceneData(island, theme) != nullptr;
}

void IslandPurchaseFanfare::onPostInit()
{
    root = self().root();
    title().setVisible(false);
    title().attachProgram(loadShader(self(), Shader::ShinyWorld));
    for (const Element text : {welcomeSign(), continueLabel(), subtitle()})
        text.setVisible(false);
    tickables.push_back(self()["Hole"]);
    handle(self()["TouchBlocker"]["Touch"], "onTouchDown", [this] { onContinueTouch(); });

    const Island& island = host().islands.current();
    islandId = island.id;
    currentThemeId = island.activeTheme;
    const IslandMapData::IntroRow* record = IslandMapData::GetIntroCutsceneData(islandId, currentThemeId);
    // Nothing has been muted or moved yet and playing_ is still false, so queuePop skips the
    // restore step. It still advances the tutorial and clears the first visit.
    if (!record) {
        queuePop();
        return;
    }

    host().audio.fadeMidi(0, 0);
    host().audio.fadeMusic(0, 0);
    title().setString("spriteName", record->titleSprite);
    const Element motes = self()["Motes"]["Particles"];
    if (record->particles) {
        motes.setString("psi", record->particles->psi);
        motes.setString("image", record->particles->image);
    }
    motes.setVisible(record->particles.has_value());
    remapEggs(*record);

    host().camera.applyDefaultSettings();
    // Read after the default settings are applied, because endCutsceneCo moves the camera back to
    // this view.
    camStart = host().camera.view();

    // Either match is enough: island 8 with any theme, or theme 16 on any island, gets the
    // alternate timeline.
    const bool alternate = std::ranges::find(alternateIslands, islandId) != std::end(alternateIslands) ||
                           std::ranges::find(alternateThemes, currentThemeId) != std::end(alternateThemes);
    // From here on, queuePop has to restore the island before it closes.
    playing_ = true;
    coroutineId = startCoroutine(alternate ? playAlternateCutsceneCo(*record) : playCutsceneCo(*record));
}

void IslandPurchaseFanfare::onTick(double seconds)
{
    for (const Element tickable : tickables)
        tickable.run("Tick", seconds);
}

// Swaps the egg layers of the intro animation for this island's eggs. An island listed in
// sporeSheets gets an independent random draw for each layer, so the same egg can appear twice;
// drawing 7 for island 12 gives a name ending in "spore_T07". Other islands use a fixed list,
// where entry 0 goes to "egg_01".
void IslandPurchaseFanfare::remapEggs(const IslandMapData::IntroRow& record) const
{
    Components& components = host().components;
    const NodeId sprite = animation().id();
    const auto sheet = std::ranges::find(sporeSheets, islandId, &SporeSheet::island);
    if (sheet != std::end(sporeSheets)) {
        for (int layer = 1; layer <= eggLayers; ++layer) {
            const int spore = host().random.between(1, sheet->count);
            components.remapLayer(sprite, "egg_" + twoDigits(layer), std::string(sheet->prefix) + twoDigits(spore));
            components.remapLayer(sprite, "white glow " + twoDigits(layer), "");
        }
    } else {
        const IslandMapData::IntroEggs eggs = IslandMapData::GetIntroCutsceneEggs(host(), record.islandId);
        for (std::size_t egg = 0; egg < eggs.size(); ++egg)
            components.remapLayer(sprite, "egg_" + twoDigits(static_cast<int>(egg) + 1), eggs[egg]);
    }
    // Comes after all the remaps, so the reset covers the complete set of layers.
    components.resetAnimation(sprite);
}

// --- The timeline ---

Task IslandPurchaseFanfare::playCutsceneCo(const IslandMapData::IntroRow& record)
{
    co_await playTimeline(record, Timeline::Main);
}

Task IslandPurchaseFanfare::playAlternateCutsceneCo(const IslandMapData::IntroRow& record)
{
    co_await playTimeline(record, Timeline::Alternate);
}

// Both timelines share these steps and differ only in the camera view and the opening log line.
// The record is held by reference across each co_await, so it must outlive the coroutine.
Task IslandPurchaseFanfare::playTimeline(const IslandMapData::IntroRow& record, Timeline timeline)
{
    if (timeline == Timeline::Main)
        host().log("start cutscene intro");
    allowExit = false;
    co_await WaitForSeconds(0.1);

    host().contexts.switchNow(host().contexts.defaultContext());
    // Clearing "auto" goes with hiding the button; showViewButton(true) sets it again when the
    // cutscene ends.
    if (const Element button = Element(self().runtime(), host().contexts.hud()).find("ViewButton")) {
        button.setInt("auto", 0);
        button.run("hide");
    }
    host().cutscenes.start();
    host().cutscenes.setGameObjectsAlpha(0);
    // Tells endCutsceneCo that the game objects were hidden and have to be faded back in.
    fadedGameObjects = true;

    const Rect grid = host().camera.gridView();
    // Centres the grid horizontally. A grid at x 100 with width 1000 on a screen 800 wide gives
    // 100 + 500 - 400 = 200.
    const double x = grid.x + grid.width / 2 - metrics().screenWidth / 2;
    const CameraView view = timeline == Timeline::Main
                                ? CameraView{.position = {x, grid.y - cameraRise}, .zoom = CAM_TARGET_ZOOM}
                                : CameraView{.position = {x, grid.y}, .zoom = alternateZoom};
    host().camera.moveTo(view, cameraJumpSeconds);
    co_await WaitForSeconds(0.1);

    animation().setVisible(true);
    animation().setString("animation", "island_intro");
    // This delay places the first sound 1.1 seconds into the animation; the wait after it lasts
    // until the animation ends.
    co_await WaitForSeconds(1.1);
    host().audio.playSound("audio/sfx/island_intro_seq_01.wav");
    co_await Coroutines::WaitForAnimation(animation());

    animation().setVisible(false);
    host().audio.playSound("audio/sfx/island_intro_seq_02.wav");
    host().cutscenes.showBorders(BORDER_HEIGHT, 2);
    co_await WaitForSeconds(1);
    // fade starts a coroutine of its own and returns at once, so the waits that follow overlap
    // with the fades.
    fade({welcomeSign()}, Fade::In, 2);

    co_await WaitForSeconds(2.5);
    fade({title()}, Fade::In, 2);
    if (localized()) {
        const Island* island = host().islands.find(record.islandId);
        const std::string name = island ? host().text.translate(island->nameKey) : std::string();
        subtitle().setText("(" + host().text.toUpper(name) + ")");
        fade({subtitle()}, Fade::In, 2);
    }
    scaleTitle();

    co_await WaitForSeconds(2);
    host().audio.playSound("audio/sfx/island_intro_seq_03.wav");
    co_await WaitForSeconds(3);
    // Taps are ignored up to this point, so the closing steps can't run alongside the timeline.
    allowExit = true;
    continueLabel().setText("TAP_TO_CONTINUE");
    fade({continueLabel()}, Fade::In, 2);

    host().log("done cutscene intro");
    unmute();
    // The timeline is finished, so a later restoreIsland must not use its old id.
    coroutineId = CoroutineId::None;
}

void IslandPurchaseFanfare::onContinueTouch()
{
    if (!allowExit)
        return;
    // Cleared before the closing coroutine starts, so a second tap can't start another one.
    allowExit = false;
    startCoroutine(endCutsceneCo());
}

Task IslandPurchaseFanfare::endCutsceneCo()
{
    host().log("end cutscene intro");
    continueLabel().setVisible(false);
    host().cutscenes.hideBorders(0.33);
    showViewButton(true);
    if (localized())
        fade({title(), welcomeSign(), subtitle()}, Fade::Out, 1);
    else
        fade({title(), welcomeSign()}, Fade::Out, 1);
    host().camera.moveTo(camStart, 2);

    // The world fades in over 1 second while the 2 second camera move is already under way. The
    // wait after it leaves the camera time to arrive before the cutscene ends.
    if (fadedGameObjects) {
        Cutscenes& cutscenes = host().cutscenes;
        FadeTransition world{.duration = 1};
        world.onUpdate = [&cutscenes](double alpha, FadeTransition&) { cutscenes.setGameObjectsAlpha(alpha); };
        world.Show();
        co_await Coroutines::RunTransition(world);
    }
    co_await WaitForSeconds(2);

    host().cutscenes.end();
    // Cleared before queuePop, which would otherwise treat this as an interrupted intro and run
    // restoreIsland.
    playing_ = false;
    queuePop();
}

// --- Closing ---

void IslandPurchaseFanfare::queuePop()
{
    if (closed_)
        return;
    // A close request while the intro runs gives the island back first, as a skip would.
    if (playing_) {
        restoreIsland();
        unmute();
    }
    closed_ = true;

    root.remove();
    Islands& islands = host().islands;
    const Island* island = islands.find(islandId);
    // firstVisit is read here, so clearFirstVisit has to stay below this test or the popup would
    // never appear.
    if (island && !island->firstTimeDescription.empty() && island->firstVisit)
        islands.showFirstVisitPopup(islandId);
    host().bus.post(msg::MsgNextTutorialStep{});
    islands.clearFirstVisit(islandId);
}

// Works only in debug and QA builds. Unlike queuePop, it doesn't show the first visit popup.
void IslandPurchaseFanfare::Skip()
{
    if (closed_ || !(host().build.debug || host().build.qa))
        return;
    restoreIsland();
    closed_ = true;

    root.remove();
    host().bus.post(msg::MsgNextTutorialStep{});
    host().islands.clearFirstVisit(islandId);
    unmute();
}

// Puts the island back from whatever point the timeline had reached. The coroutine is killed
// first, so it can't resume and hide the objects or move the camera again. Sound is not covered;
// both callers run unmute themselves.
void IslandPurchaseFanfare::restoreIsland()
{
    killCoroutine(coroutineId);
    host().cutscenes.setGameObjectsAlpha(1);
    host().cutscenes.hideBorders(0);
    host().cutscenes.end();
    host().camera.applyDefaultSettings();
    showViewButton(true);
    playing_ = false;
}

// --- Helpers ---

void IslandPurchaseFanfare::fade(std::initializer_list<Element> elements, Fade direction, double seconds)
{
    // The initializer list's storage ends with the call, while the callbacks run later from a
    // coroutine, so they capture copies of this vector.
    const std::vector<Element> targets(elements);
    const double from = direction == Fade::In ? 0 : 1;
    for (const Element target : targets) {
        target.setVisible(true);
        // Sets the starting alpha at once, so a target made visible for a fade in doesn't flash at
        // full strength.
        target.setAlpha(from);
    }
    FadeTransition transition{.duration = seconds};
    transition.alpha = from;
    transition.onUpdate = [targets](double alpha, FadeTransition&) {
        for (const Element target : targets)
            target.setAlpha(alpha);
    };
    // Reached only by a fade out, which also hides the elements once they are transparent.
    transition.onDoneHide = [targets](FadeTransition&) {
        for (const Element target : targets)
            target.setVisible(false);
    };
    if (direction == Fade::In)
        transition.Show();
    else
        transition.Hide();
    startCoroutine(Coroutines::RunTransition(std::move(transition)));
}

// Grows the title from 0.5 to 0.7 of the menu scale over 3 seconds; a scale of 2 gives 1.0 to 1.4.
// The first size is applied directly so the title doesn't show at its old scale before the first
// update.
void IslandPurchaseFanfare::scaleTitle()
{
    const double scale = metrics().menuScaleY;
    const Element sprite = title();
    Tweener tween{.initialValue = 0.5 * scale, .targetValue = 0.7 * scale, .duration = 3};
    tween.onUpdate = [sprite](double value) { sprite.setScale(value, value); };
    sprite.setScale(tween.initialValue, tween.initialValue);
    tween.activate();
    startCoroutine(Coroutines::RunTweener(std::move(tween)));
}

void IslandPurchaseFanfare::showViewButton(bool automatic) const
{
    if (const Element button = Element(self().runtime(), host().contexts.hud()).find("ViewButton"))
        button.setInt("auto", automatic);
}

void IslandPurchaseFanfare::unmute() const
{
    host().audio.fadeMidi(1, 1);
    host().audio.fadeMusic(1, 1);
}

// Compares the whole code, so anything other than exactly "en" adds the translated name as a
// subtitle.
bool IslandPurchaseFanfare::localized() const
{
    return host().text.language() != "en";
}

} // namespace menus::map
