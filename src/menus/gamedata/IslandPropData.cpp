/*
 * Answers which animated props an island shows under a theme, and which instrument files those
 * props play. One table describes the fourteen props; a second gives, for each pair of island and
 * theme, one animation file per prop. The two are joined by index alone, so entry n of a set's
 * files belongs to entry n of the prop table and both must keep the same order. All of it is
 * constant data, so the queries keep no state and may be called in any order.
 */
#include "menus/gamedata/IslandPropData.h"

#include <algorithm>
#include <array>

namespace menus {

namespace {

// A row names just the fields that differ from these defaults. prop_node_01, for one, gives a
// name, an instrument and a minPower of 3, so it goes out with an empty attach, an empty layer and
// a maxPower of 0.
struct Prop {
    std::string_view name;
    std::string_view attach;
    std::string_view layer;
    // Kept by every row but the two auroras, which set 4000.
    double priority = -0.001;
    std::string_view instrument;
    int minPower = 0;
    // Stays 0 in rows that give only a minPower, such as 3 and 0 for the nodes or 4 and 0 for the
    // finales, so the two numbers do not always form an ordered range.
    int maxPower = 0;
};

// Every set has these props, and differs only in their animations.
constexpr Prop lightIslandProps[] = {
    {.name = "prop_aurora",
     .layer = "gridLayer",
     .priority = 4000,
     .instrument = "018_prop_aurora.bin",
     .minPower = 1,
     .maxPower = 3},
    {.name = "prop_firefly",
     .layer = "gridLayer1",
     .instrument = "018_prop_fireflies.bin",
     .minPower = 2,
     .maxPower = 3},
    {.name = "prop_node_01", .instrument = "018_prop_lamp_01.bin", .minPower = 3},
    {.name = "prop_node_02", .instrument = "018_prop_lamp_02.bin", .minPower = 3},
    {.name = "prop_node_03", .instrument = "018_prop_lamp_03.bin", .minPower = 3},
    {.name = "prop_node_04", .instrument = "018_prop_lamp_04.bin", .minPower = 3},
    {.name = "prop_node_05", .instrument = "018_prop_lamp_05.bin", .minPower = 3},
    {.name = "prop_node_06", .instrument = "018_prop_lamp_05.bin", .minPower = 3},
    {.name = "prop_node_07", .instrument = "018_prop_lamp_04.bin", .minPower = 3},
    {.name = "prop_node_08", .instrument = "018_prop_lamp_03.bin", .minPower = 3},
    {.name = "prop_node_09", .instrument = "018_prop_lamp_02.bin", .minPower = 3},
    {.name = "prop_node_10", .instrument = "018_prop_lamp_01.bin", .minPower = 3},
    {.name = "prop_aurora_finale",
     .attach = "prop_aurora",
     .layer = "gridLayer",
     .priority = 4000,
     .instrument = "018_prop_aurora_finale.bin",
     .minPower = 4},
    {.name = "prop_firefly_finale",
     .attach = "prop_firefly",
     .layer = "gridLayer1",
     .instrument = "018_prop_fireflies_finale.bin",
     .minPower = 4},
};

struct PropSet {
    IslandId islandId = 0;
    ThemeId themeId = noTheme;
    // Sized from the prop table, so a prop added there lengthens this array in every set. A set
    // that then lists too few files still compiles and leaves empty names at its end, while a prop
    // inserted in the middle shifts the files of all props after it.
    std::array<std::string_view, std::size(lightIslandProps)> animFiles; // in the order of the props
};

// The last two files of a set repeat its first two, because the finale props reuse the aurora and
// firefly animations. In both sets of island 18 nodes 06 to 10 also reuse the files of nodes 05 to
// 01, whereas island 118 has separate left and right files.
constexpr PropSet propSets[] = {
    {.islandId = 18,
     .themeId = noTheme,
     .animFiles = {"xml_bin/island18_prop_aurora.bin", "xml_bin/island18_prop_firefly.bin",
                   "xml_bin/island18_prop_node_01.bin", "xml_bin/island18_prop_node_02.bin",
                   "xml_bin/island18_prop_node_03.bin", "xml_bin/island18_prop_node_04.bin",
                   "xml_bin/island18_prop_node_05.bin", "xml_bin/island18_prop_node_05.bin",
                   "xml_bin/island18_prop_node_04.bin", "xml_bin/island18_prop_node_03.bin",
                   "xml_bin/island18_prop_node_02.bin", "xml_bin/island18_prop_node_01.bin",
                   "xml_bin/island18_prop_aurora.bin", "xml_bin/island18_prop_firefly.bin"}},
    {.islandId = 18,
     .themeId = 19,
     .animFiles = {"xml_bin/island18_skypainting_prop_aurora.bin", "xml_bin/island18_skypainting_prop_firefly.bin",
                   "xml_bin/island18_skypainting_prop_node_01.bin", "xml_bin/island18_skypainting_prop_node_02.bin",
                   "xml_bin/island18_skypainting_prop_node_03.bin", "xml_bin/island18_skypainting_prop_node_04.bin",
                   "xml_bin/island18_skypainting_prop_node_05.bin", "xml_bin/island18_skypainting_prop_node_05.bin",
                   "xml_bin/island18_skypainting_prop_node_04.bin", "xml_bin/island18_skypainting_prop_node_03.bin",
                   "xml_bin/island18_skypainting_prop_node_02.bin", "xml_bin/island18_skypainting_prop_node_01.bin",
                   "xml_bin/island18_skypainting_prop_aurora.bin", "xml_bin/island18_skypainting_prop_firefly.bin"}},
    {.islandId = 118,
     .themeId = noTheme,
     .animFiles = {"xml_bin/island18_mirror_prop_aurora.bin", "xml_bin/island18_mirror_prop_firefly.bin",
                   "xml_bin/island18_mirror_prop_node_left_01.bin", "xml_bin/island18_mirror_prop_node_left_02.bin",
                   "xml_bin/island18_mirror_prop_node_left_03.bin", "xml_bin/island18_mirror_prop_node_left_04.bin",
                   "xml_bin/island18_mirror_prop_node_left_05.bin", "xml_bin/island18_mirror_prop_node_right_05.bin",
                   "xml_bin/island18_mirror_prop_node_right_04.bin", "xml_bin/island18_mirror_prop_node_right_03.bin",
                   "xml_bin/island18_mirror_prop_node_right_02.bin", "xml_bin/island18_mirror_prop_node_right_01.bin",
                   "xml_bin/island18_mirror_prop_aurora.bin", "xml_bin/island18_mirror_prop_firefly.bin"}},
};

} // namespace

// Appends to props without clearing it, so entries that the caller already had stay in front. When
// no set fits, it returns false and leaves the vector untouched.
bool IslandPropData::GetProps(IslandId islandId, ThemeId themeId, std::vector<IslandProp>& props) const
{
    for (const PropSet& set : propSets) {
        // Both parts must match, and there is no fallback to the island's plain set: island 118
        // with theme 19 finds nothing, although each number occurs in the table.
        if (set.islandId != islandId || set.themeId != themeId)
            continue;

        for (std::size_t index = 0; index < set.animFiles.size(); ++index) {
            // The index is valid in both tables because animFiles takes its length from this one.
            const Prop& prop = lightIslandProps[index];
            props.push_back({.name = std::string(prop.name),
                             .animFile = std::string(set.animFiles[index]),
                             .attach = std::string(prop.attach),
                             .layer = std::string(prop.layer),
                             .priority = prop.priority,
                             .instrument = std::string(prop.instrument),
                             .minPower = prop.minPower,
                             .maxPower = prop.maxPower});
        }
        return true;
    }
    return false;
}

// Replaces the contents of instruments, unlike GetProps, which appends. It returns true for an
// island without props too, so an empty list is the only sign of one. The theme plays no part,
// since all sets share the same instruments.
bool IslandPropData::AllPropInstruments(IslandId islandId, std::vector<std::string>& instruments) const
{
    instruments.clear();
    if (std::none_of(std::begin(propSets), std::end(propSets),
                     [&](const PropSet& set) { return set.islandId == islandId; }))
        return true;

    for (const Prop& prop : lightIslandProps) {
        // Several nodes share a lamp file, and each file is listed once, at its first use: nodes
        // 06 to 10 repeat lamps 05 to 01, so the fourteen props yield nine names.
        if (std::find(instruments.begin(), instruments.end(), prop.instrument) == instruments.end())
            instruments.emplace_back(prop.instrument);
    }
    return true;
}

} // namespace menus
