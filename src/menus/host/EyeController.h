#pragma once

#include "menus/host/Geometry.h"
#include "menus/host/Ids.h"
#include "menus/host/Service.h"

#include <optional>
#include <string>
#include <vector>

namespace menus {

enum class EyeState { Closed, Closing, Opening, Opened, OpenedBlinking };

// Draws the great eyes of the island that is shown. Scripts set its state only while it is locked.
class EyeController : public Service {
public:
    virtual void setLocked(bool) = 0;
    virtual void setState(EyeState) = 0;
};

// One eye's layers in the island's animation, and its pupil.
struct EyeSettings {
    std::string targetLayer;
    std::string insertLayer;
    std::string clipLayerName; // or empty
    double insertLayerOffset = 0;
    Point offset;
    std::optional<Rect> clipping; // absent keeps the host's own
    std::string sheet;
    std::string sprite;
    double maxRadius = 0;
    double speed = 0;
};

// All that the eye controller needs for one island.
struct IslandEyeSettings {
    std::vector<EyeSettings> Eyes; // the left one first
    std::string EyeAnim;
    std::string EyeAnimAttachLayer;
    std::vector<std::string> EyeStateAnims; // in the order of EyeState
    int version = 0;
};

// What the host asks of the module "IslandAwakeningCutscenes". The island and its active theme must match exactly.
class IslandAwakeningCutscenes {
public:
    virtual ~IslandAwakeningCutscenes() = default;

    virtual bool HasCutscene(IslandId, ThemeId) const = 0;
    // Appends to the two lists and sets the rest. False, and the settings are untouched, for an island without eyes.
    virtual bool GetIslandSettings(IslandId, ThemeId, IslandEyeSettings&) const = 0;

    // Each starts its cutscene, which nothing stops, and returns at once. Neither changes the island's awake status.
    virtual void PlayShowCutscene(IslandId, ThemeId) = 0;
    virtual void PlayHideCutscene(IslandId, ThemeId) = 0;
};

} // namespace menus
