#pragma once

#include "menus/host/Host.h"
#include "menus/host/Ids.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// What the world map, its island list and the island intro show of each island. The rows are constants, so pointers to
// them may be kept.
namespace menus::IslandMapData {

// The marks of a seasonal theme that is on offer.
struct SeasonalTheme {
    ThemeId id = noTheme;
    std::string_view icon;      // on the island's row in the list
    std::string_view titleCard; // on the map's seasonal card
};

// One island on the map.
struct MapRow {
    // The visited friend's while the map is in friend mode, else the player's.
    ThemeId getActiveIslandTheme(const Host&) const;

    // The active theme's skin, if it has one, else the row's own.
    std::string_view getTagSprite(const Host&) const;
    std::string_view getPinSprite(const Host&) const;
    std::string_view getPinSheet(const Host&) const;

    std::string_view getTagSheet() const { return tag_sheet; }
    std::string_view getLocationSprite() const { return location; }
    std::string_view getLocationSheet() const { return location_sheet; }

    // The icon on the node of an island that is not owned: the active theme's, else the island's.
    std::string getSelectedIslandIconSheet(const Host&) const;
    std::string getSelectedIslandIconSprite(const Host&) const;

    // Null unless the island offers a seasonal theme for a limited time now.
    const SeasonalTheme* getAvailableSeasonalThemeData(const Host&) const;

    IslandId id = 0;
    std::string_view node = "default"; // in the map's scene; a mirror island shares its base island's
    std::string_view tag = "map_tag_island01";
    std::string_view tag_sheet = "xml_resources/map_tags_sheet.xml";
    std::string_view pin = "map_pin_island01";
    std::string_view pin_sheet = "map_pins_sheet_01.xml";
    std::string_view location = "map_icon_sketch_island01";
    std::string_view location_sheet = "map_locations_sheet_01.xml";
};

struct IntroParticles {
    std::string_view psi;
    std::string_view image;
};

struct IntroRow {
    IslandId islandId = 0;
    std::string_view titleSprite;
    std::optional<IntroParticles> particles;
};

inline constexpr std::size_t introEggCount = 14;
using IntroEggs = std::array<std::string, introEggCount>;

// Null for an island that the map does not show.
const MapRow* GetIslandData(IslandId);
// 0 for an unknown node. In mirror mode the id may be one that has no row.
IslandId GetIslandIdByNodeName(std::string_view nodeName, bool isMirrorMode);

// An island has one intro, with a theme or with noTheme. Null for any other theme id, 0 among them.
const IntroRow* GetIntroCutsceneData(IslandId, ThemeId = noTheme);
// Egg images of the island's monsters, shuffled anew by each call and repeated to fill the list.
IntroEggs GetIntroCutsceneEggs(const Host&, IslandId);

} // namespace menus::IslandMapData
