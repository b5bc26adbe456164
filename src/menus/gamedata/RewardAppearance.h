#pragma once

#include "menus/host/Geometry.h"
#include "menus/host/Host.h"
#include "menus/host/Ids.h"
#include "menus/host/Rewards.h"

#include <optional>
#include <string>
#include <string_view>

namespace menus {

// How a monster reward is shown.
enum class RewardVariation { Egg = 0, Monster = 1 };

struct RewardOptions {
    RewardVariation variation = RewardVariation::Egg;
};

// Where a reward's icon flies to.
struct FlightTarget {
    enum class Place { Nowhere, Hud, ContextBar };

    Place place = Place::Nowhere;
    std::string_view name; // of the HUD's child, or the bar button's id
};

// The effect in which the icon bursts there.
struct RewardBurst {
    std::string_view file;
    std::string_view imagePrefix;
};

// All that a reward tile shows. Its views are of constants, so it may be kept.
struct RewardAppearance {
    std::string title; // ready to show
    std::string animationFile;
    std::string animationName;
    std::string_view bgAnimationFile;
    std::string_view bgAnimationName;
    Color tint = color::white;
    CostumeId costume = CostumeId::None;
    double animationYOffset = 0;
    std::string sporeImage; // of an egg

    FlightTarget target;
    std::string iconSprite;
    std::string iconSheet;
    RewardBurst burst;
};

// Nothing for a kind without a look, and for an id that the host does not know.
std::optional<RewardAppearance> appearanceOf(const Host&, const Reward&, const RewardOptions& = {});

} // namespace menus
