#pragma once

#include "menus/host/Geometry.h"
#include "menus/host/Ids.h"

#include <array>
#include <optional>
#include <string_view>

// The islands and themes that have a pair of great eyes.
namespace menus::IslandCutsceneData {

// What all rows share.
inline constexpr std::string_view EyeAnimAttachLayer = "eye_node";
inline constexpr std::string_view EyeStateAnims[] = {"closed", "closing", "opening", "opened", "opened_blinking"};
inline constexpr double maxRadius = 80;
inline constexpr double speed = 0.05;

struct Eye {
    std::string_view targetLayer; // the pupil is inserted there too
    double insertLayerOffset = 0;
    std::string_view sprite;
    Point offset;
    std::optional<Rect> clipping;
    std::string_view clipLayerName;
};

struct Row {
    IslandId islandId = 0;
    ThemeId islandTheme = noTheme;
    int version = 0;
    std::string_view EyeAnim;
    std::string_view sheet;  // of both pupils
    std::array<Eye, 2> Eyes; // left, right
};

// The row of exactly that pair, or null.
const Row* find(IslandId, ThemeId);

} // namespace menus::IslandCutsceneData
