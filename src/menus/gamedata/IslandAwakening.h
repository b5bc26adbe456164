#pragma once

#include "menus/host/Camera.h"
#include "menus/host/EyeController.h"
#include "menus/script/Module.h"
#include "menus/script/Task.h"

#include <string_view>

namespace menus {

class Runtime;

// The eye settings of the islands, and the cutscenes in which an island wakes up or falls asleep. A cutscene belongs to
// no element and holds the module, so it outlives context switches and the emptying of the module cache.
class IslandAwakening final : public Module,
                              public IslandAwakeningCutscenes,
                              public std::enable_shared_from_this<IslandAwakening> {
public:
    static constexpr std::string_view moduleName = "IslandAwakening";
    // The host loads the same instance under this name.
    static constexpr std::string_view globalName = "IslandAwakeningCutscenes";

    explicit IslandAwakening(Runtime&);

    bool HasCutscene(IslandId, ThemeId) const override;
    bool GetIslandSettings(IslandId, ThemeId, IslandEyeSettings&) const override;
    void PlayShowCutscene(IslandId island, ThemeId theme) override { start(island, theme, Scene::Awaken); }
    void PlayHideCutscene(IslandId island, ThemeId theme) override { start(island, theme, Scene::Sleep); }

private:
    enum class Scene { Awaken, Sleep };

    void start(IslandId, ThemeId, Scene);
    static Task play(std::shared_ptr<IslandAwakening> module, Scene);
    Task approachEyes(Scene);
    Task openEyes();
    Task closeEyes();
    void finish();

    Runtime& runtime_;
    const Host& host_;
    // Both follow the screen's size as the module is loaded.
    const CameraView eyeView_;
    const double borderHeight_;
    CameraView returnView_; // of the cutscene that started last
};

} // namespace menus
