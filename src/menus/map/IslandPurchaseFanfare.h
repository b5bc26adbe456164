#pragma once

#include "menus/gamedata/IslandMapData.h"
#include "menus/host/Camera.h"
#include "menus/script/ElementScript.h"
#include "menus/script/Task.h"

#include <initializer_list>
#include <vector>

namespace menus::map {

// The intro of the island the player is on, "popup_purchase_island_fanfare". The world fades out under a camera that
// jumps over the island, an animation with the island's eggs plays, the borders close in, and a welcome sign, the
// island's title and a continue label fade in. The continue tap brings the world back and closes the popup, which then
// shows the island's first-visit popup when it is due and advances the tutorial.
//
// Whoever opens it writes nothing on it: it reads the current island and its active theme. Every coroutine that it
// starts ends with it, and a close request while the intro runs gives the island back its objects, camera and music.
//
// Parts: "TouchBlocker" ("Touch"), which takes the continue tap; the hole backdrop "Hole"; "Title" ("Sprite"), the
// island's title image; "WelcomeSign", "Subtitle" and "ContinueLabel" ("Text" each); "Animation" ("Sprite"), the
// animation "island_intro" with the layers "egg_01" to "egg_15" and "white glow 01" to "white glow 15", whose images
// it remaps; "Motes" ("Particles"). The host asks `HasCutscene` (the island and its active theme) before it pushes the
// popup; a debug or QA control may run `Skip`.
// Handlers that it runs: "Tick" each frame, with the seconds, on the hole backdrop "Hole" (a BGHole); on the HUD's
// "ViewButton", when there is one, the template handler "hide" as the intro starts, after writing its "auto" 0, and
// "auto" 1 again as the intro ends.
// Of the host: the current island, its theme and records, the camera, the cutscene borders and game objects
// (`Cutscenes`), music and MIDI fades, animation remaps, coroutines, the HUD, the language and texts, the first-visit
// popup; switches to the island's default context at once, and posts "game::msg::MsgNextTutorialStep" as it goes.
// Plays "audio/sfx/island_intro_seq_01.wav" to "audio/sfx/island_intro_seq_03.wav".
class IslandPurchaseFanfare : public ElementScript {
public:
    explicit IslandPurchaseFanfare(Element self);

    static void describe(HandlerTable&);

    void onPostInit() override;
    void onTick(double seconds) override;
    void queuePop() override;

    // Whether the island, with that active theme, has an intro. The host may ask before it opens the popup.
    static bool HasCutscene(IslandId, ThemeId);
    bool hasCutscene(IslandId island, ThemeId theme) const { return HasCutscene(island, theme); }
    // For testers: ends the intro at once, in debug and QA builds only.
    void Skip();

    static constexpr double CAM_TARGET_ZOOM = 0.4;

private:
    enum class Timeline { Main, Alternate };
    enum class Fade { In, Out };

    // The timelines differ only in the camera's view and in the log line at their start.
    Task playCutsceneCo(const IslandMapData::IntroRow&);
    Task playAlternateCutsceneCo(const IslandMapData::IntroRow&);
    Task playTimeline(const IslandMapData::IntroRow&, Timeline);
    Task endCutsceneCo();
    void onContinueTouch();

    void remapEggs(const IslandMapData::IntroRow&) const;
    void fade(std::initializer_list<Element>, Fade, double seconds);
    void scaleTitle();
    void showViewButton(bool automatic) const;
    void restoreIsland();
    void unmute() const;
    bool localized() const;

    Element title() const { return self()["Title"]["Sprite"]; }
    Element welcomeSign() const { return self()["WelcomeSign"]["Text"]; }
    Element subtitle() const { return self()["Subtitle"]["Text"]; }
    Element continueLabel() const { return self()["ContinueLabel"]["Text"]; }
    Element animation() const { return self()["Animation"]["Sprite"]; }

    Element root;
    CoroutineId coroutineId = CoroutineId::None;
    IslandId islandId = 0;
    ThemeId currentThemeId = 0;
    std::vector<Element> tickables; // each answers "Tick" with the frame's seconds
    bool allowExit = false;
    CameraView camStart;
    bool fadedGameObjects = false;
    const double BORDER_HEIGHT;

    // From the start of the timeline until the end sequence has ended the cutscene mode.
    bool playing_ = false;
    bool closed_ = false;
};

} // namespace menus::map
