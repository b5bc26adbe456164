/*
 * Answers what the map, the island list and the intro show for an island by joining constant
 * tables with the host's present state. The active theme is asked for anew at each call and
 * decides the tag, pin and icon, with the row's or the island's own as the fallback. The intro's
 * eggs come from the host's monster book instead, shuffled and repeated to fill a fixed number of
 * slots.
 */
#include "menus/gamedata/IslandMapData.h"

#include "menus/gamedata/IslandMapTables.h"
#include "menus/host/Islands.h"
#include "menus/host/Log.h"
#include "menus/host/Monsters.h"
#include "menus/host/Random.h"
#include "menus/host/Social.h"
#include "menus/host/Themes.h"
#include "menus/host/WorldMap.h"

#include <vector>

namespace menus::IslandMapData {

namespace {

// The key is the member to compare, so one search serves tables keyed by id or by islandId. The
// first match wins.
template<class Row, std::size_t count>
const Row* findRow(const Row (&rows)[count], int id, int Row::*key = &Row::id)
{
    for (const Row& row : rows) {
        if (row.*key == id)
            return &row;
    }
    return nullptr;
}

// Null without a theme, and for one that is newer than the table.
const tables::ThemeSkin* activeSkin(const Host& host, const MapRow& row)
{
    return findRow(tables::themeSkins, row.getActiveIslandTheme(host));
}

struct Icon {
    std::string_view sheet;
    std::string_view sprite;
};

Icon iconOf(const Host& host, const MapRow& row)
{
    const ThemeId themeId = row.getActiveIslandTheme(host);
    // Only a positive id is looked up, and a theme unknown to the host falls through to the
    // island's own icon.
    if (const Theme* theme = themeId > 0 ? host.themes.find(themeId) : nullptr)
        return {theme->iconSheet, theme->iconSprite};
    if (const Island* island = host.islands.find(row.id))
        return {island->iconSheet, island->iconSprite};
    return {};
}

} // namespace

ThemeId MapRow::getActiveIslandTheme(const Host& host) const
{
    if (host.worldMap.isFriendMode()) {
        const FriendIsland* island = host.social.friendIsland(id);
        return island ? island->activeTheme : noTheme;
    }
    const Island* island = host.islands.find(id);
    return island ? island->activeTheme : noTheme;
}

std::string_view MapRow::getTagSprite(const Host& host) const
{
    const tables::ThemeSkin* skin = activeSkin(host, *this);
    return skin ? skin->tag : tag;
}

std::string_view MapRow::getPinSprite(const Host& host) const
{
    const tables::ThemeSkin* skin = activeSkin(host, *this);
    return skin ? skin->pin : pin;
}

std::string_view MapRow::getPinSheet(const Host& host) const
{
    // The sheet follows the same skin test as the pin sprite, so that the two belong together.
    return activeSkin(host, *this) ? tables::skinPinSheet : pin_sheet;
}

std::string MapRow::getSelectedIslandIconSheet(const Host& host) const
{
    return std::string("xml_resources/").append(iconOf(host, *this).sheet);
}

std::string MapRow::getSelectedIslandIconSprite(const Host& host) const
{
    return std::string(iconOf(host, *this).sprite);
}

const SeasonalTheme* MapRow::getAvailableSeasonalThemeData(const Host& host) const
{
    const ThemeId themeId = host.themes.timedThemeOf(id);
    const Theme* theme = themeId > 0 ? host.themes.find(themeId) : nullptr;
    // A timed theme must also be marked seasonal and have a row in the table, else the answer is
    // null.
    return theme && theme->seasonal ? findRow(tables::seasonalThemes, themeId) : nullptr;
}

const MapRow* GetIslandData(IslandId islandId)
{
    return findRow(tables::mapRows, islandId);
}

IslandId GetIslandIdByNodeName(std::string_view nodeName, bool isMirrorMode)
{
    // The gap after the last base island ends the walk before the mirrors.
    for (IslandId id = 1; const MapRow* row = GetIslandData(id); ++id) {
        if (row->node == nodeName)
            return isMirrorMode ? id + mirrorIslandOffset : id;
    }
    return 0;
}

const IntroRow* GetIntroCutsceneData(IslandId islandId, ThemeId themeId)
{
    return themeId == noTheme || themeId > 0 ? findRow(tables::introRows, islandId, &IntroRow::islandId) : nullptr;
}

IntroEggs GetIntroCutsceneEggs(const Host& host, IslandId islandId)
{
    // A mirror island uses the book page of its base island.
    if (islandId >= mirrorIslandOffset)
        islandId -= mirrorIslandOffset;

    std::vector<std::string_view> spores;
    for (const MonsterTypeId typeId : host.monsters.bookPage(islandId)) {
        const MonsterType* type = host.monsters.type(typeId);
        if (type && !type->boxMonster && !type->dipster)
            spores.push_back(type->sporeImage);
    }
    const int count = static_cast<int>(spores.size());
    host.log("Num available monsters:", count);

    // Positions count from 1.
    for (int position = count; position > 1; --position) {
        // The pick may be the position itself, which leaves that image in place. With three
        // images, position 3 swaps with one of 1 to 3, then 2 with 1 or 2; a list of one or none
        // needs no swap.
        const int other = host.random.between(1, position);
        std::swap(spores[static_cast<std::size_t>(position - 1)], spores[static_cast<std::size_t>(other - 1)]);
    }

    IntroEggs eggs;
    for (std::size_t slot = 0; slot < eggs.size(); ++slot) {
        // This test also keeps the remainder below from dividing by zero. With 5 images, slot 5
        // starts again at image 0 and slot 13 takes image 3; with more than 14, the shuffle
        // decides which are left out.
        if (spores.empty())
            eggs[slot] = tables::defaultIntroEggs[slot];
        else
            eggs[slot].append("gfx/").append(spores[slot % spores.size()]);
    }
    return eggs;
}

} // namespace menus::IslandMapData
