/*
 * Supplies the eye settings of an island and plays its waking or sleeping scene as a coroutine.
 * Both need a row for the island and theme in the data table; without one, nothing is filled in or
 * played. A scene runs in three steps: the approach locks the eye controller, saves the camera
 * view and moves to the eyes, the middle step opens or closes them, and the last brings back the
 * view and the button and hides the borders.
 */
#include "menus/gamedata/IslandAwakening.h"

#include "menus/gamedata/IslandCutsceneData.h"
#include "menus/host/Audio.h"
#include "menus/host/Contexts.h"
#include "menus/host/Cutscenes.h"
#include "menus/host/Log.h"
#include "menus/host/Metrics.h"
#include "menus/host/Selection.h"
#include "menus/host/Structures.h"
#include "menus/script/Runtime.h"
#include "menus/toolkit/Coroutines.h"

namespace menus {

namespace {

using Coroutines::WaitForSeconds;

// The part of the island's world that holds the eyes.
constexpr Point eyesCenter{1860, 1784};
constexpr double eyesWidth = 1860;

constexpr double awakenerZoom = 0.7;
constexpr double awakenShake = 16;
constexpr double sleepShake = 8;
constexpr double shakeDamping = 0.2;

constexpr double leadInSeconds = 0.1;
constexpr double bordersInSeconds = 2;
constexpr double cameraMoveSeconds = 2;
// The camera moves for the first 2 of these seconds and rests for the other 2.
constexpr double awakenerSeconds = 4; // with the move there
constexpr double openingSeconds = 4.5;
constexpr double closingSeconds = 3.6;
constexpr double shakeSeconds = 2;
constexpr double cameraReturnSeconds = 0.5;
constexpr double bordersOutSeconds = 0.33;

CameraView eyeViewOn(const Metrics& screen)
{
    // On a screen of 1024 by 768 the position is {1348, 1400} and the zoom is 1024 / 1860, about
    // 0.55.
    return {.position = {eyesCenter.x - screen.screenWidth / 2, eyesCenter.y - screen.screenHeight / 2},
            .zoom = screen.screenWidth / eyesWidth};
}

// Empty without a HUD. The HUD may come or go while a cutscene plays.
Element viewButton(Runtime& runtime)
{
    return Element(runtime, runtime.host().contexts.hud()).find("ViewButton");
}

} // namespace

IslandAwakening::IslandAwakening(Runtime& runtime)
    : runtime_(runtime), host_(runtime.host()), eyeView_(eyeViewOn(host_.metrics)),
      borderHeight_(host_.metrics.screenHeight / 4)
{}

bool IslandAwakening::HasCutscene(IslandId island, ThemeId theme) const
{
    return IslandCutsceneData::find(island, theme) != nullptr;
}

bool IslandAwakening::GetIslandSettings(IslandId island, ThemeId theme, IslandEyeSettings& settings) const
{
    const IslandCutsceneData::Row* row = IslandCutsceneData::find(island, theme);
    if (!row)
        return false;

    // Eyes and animations are appended to what the settings already hold, so an object that is
    // used again would gather duplicates.
    for (const IslandCutsceneData::Eye& eye : row->Eyes) {
        settings.Eyes.push_back({.targetLayer = std::string(eye.targetLayer),
                                 .insertLayer = std::string(eye.targetLayer),
                                 .clipLayerName = std::string(eye.clipLayerName),
                                 .insertLayerOffset = eye.insertLayerOffset,
                                 .offset = eye.offset,
                                 .clipping = eye.clipping,
                                 .sheet = std::string(row->sheet),
                                 .sprite = std::string(eye.sprite),
                                 .maxRadius = IslandCutsceneData::maxRadius,
                                 .speed = IslandCutsceneData::speed});
    }
    settings.EyeAnim = row->EyeAnim;
    settings.EyeAnimAttachLayer = IslandCutsceneData::EyeAnimAttachLayer;
    for (const std::string_view animation : IslandCutsceneData::EyeStateAnims)
        settings.EyeStateAnims.emplace_back(animation);
    settings.version = row->version;
    return true;
}

void IslandAwakening::start(IslandId island, ThemeId theme, Scene scene)
{
    if (HasCutscene(island, theme))
        startCoroutine(host_, play(shared_from_this(), scene));
}

// The module comes by value, so the coroutine's frame keeps it alive over the waits; the member
// coroutines rely on this, as they hold no more than a bare this pointer. The waits before finish
// add up to 0.1 + 4 + 2 + 4.5 = 10.6 seconds for waking and 0.1 + 4 + 2 + 3.6 + 2 = 11.7 for
// falling asleep.
Task IslandAwakening::play(std::shared_ptr<IslandAwakening> module, Scene scene)
{
    co_await module->approachEyes(scene);
    if (scene == Scene::Awaken)
        co_await module->openEyes();
    else
        co_await module->closeEyes();
    module->finish();
}

Task IslandAwakening::approachEyes(Scene scene)
{
    co_await WaitForSeconds(leadInSeconds);
    host_.contexts.switchNow(host_.contexts.defaultContext());
    const Element button = viewButton(runtime_);
    button.setInt("auto", 0);
    button.run("hide");

    host_.log(scene == Scene::Awaken ? "Playing Awaken Cutscene!" : "Playing Sleeping Cutscene!");
    host_.cutscenes.start();
    // The view must be saved before the first camera move, or finish would return to a place along
    // the way.
    returnView_ = host_.camera.view();
    host_.eyeController.setLocked(true);
    // Closing has to start from open eyes, whatever state the controller was in.
    if (scene == Scene::Sleep)
        host_.eyeController.setState(EyeState::Opened);
    host_.cutscenes.showBorders(borderHeight_, bordersInSeconds);

    if (const Structure* awakener = host_.structures.awakener())
        host_.camera.moveToStructure(awakener->id, awakenerZoom, cameraMoveSeconds);
    else
        host_.camera.moveToSelection(awakenerZoom, cameraMoveSeconds);
    // Deselecting comes after the move is requested, because that move may take the selection as
    // its target.
    host_.selection.deselect();
    co_await WaitForSeconds(awakenerSeconds);

    host_.camera.moveTo(eyeView_, cameraMoveSeconds);
    // The wait is as long as the move, so the eyes do not change before the camera's time is up.
    co_await WaitForSeconds(cameraMoveSeconds);
}

Task IslandAwakening::openEyes()
{
    host_.eyeController.setState(EyeState::Opening);
    host_.audio.playSound("audio/sfx/world_01_colossal_awaken.wav");
    host_.camera.shake(awakenShake, shakeDamping, shakeSeconds);
    co_await WaitForSeconds(openingSeconds);

    host_.eyeController.setState(EyeState::OpenedBlinking);
    host_.eyeController.setLocked(false);
}

// The controller stays locked until the island next wakes up.
Task IslandAwakening::closeEyes()
{
    host_.eyeController.setState(EyeState::Closing);
    host_.audio.playSound("audio/sfx/world_01_colossal_sleep.wav");
    co_await WaitForSeconds(closingSeconds);

    host_.camera.shake(sleepShake, shakeDamping, shakeSeconds);
    // The shake starts after the closing time, and waiting it out keeps the camera's return from
    // overlapping it.
    co_await WaitForSeconds(shakeSeconds);
    host_.eyeController.setState(EyeState::Closed);
}

void IslandAwakening::finish()
{
    // Nothing waits here: the cutscene is ended without allowing for the time that the camera and
    // the borders take.
    host_.camera.moveTo(returnView_, cameraReturnSeconds);
    host_.cutscenes.hideBorders(bordersOutSeconds);
    viewButton(runtime_).setInt("auto", 1);
    host_.cutscenes.end();
}

} // namespace menus
