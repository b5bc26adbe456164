/*
 * Holds the constant table of eye pairs, one row for each supported pair of island and theme, and
 * searches it. Two small builders fill in the eyes, and each sets just the fields for its own way
 * of clipping, so an eye has either a rectangle or a mask layer. The search hands out pointers
 * into the table, which last as long as the program.
 */
#include "menus/gamedata/IslandCutsceneData.h"

namespace menus::IslandCutsceneData {

namespace {

// An eye of version 0, whose pupil a rectangle clips.
constexpr Eye boxed(std::string_view layer, std::string_view sprite, Point offset, Rect clipping)
{
    // The name of the mask layer stays empty here. The left eye of the first row gets the offset
    // {240, 262}, its rectangle and a layer offset of -0.001.
    return {
        .targetLayer = layer, .insertLayerOffset = -0.001, .sprite = sprite, .offset = offset, .clipping = clipping};
}

// An eye of version 1, whose pupil a layer clips.
constexpr Eye masked(std::string_view layer, std::string_view sprite, std::string_view clipLayer)
{
    // The optional rectangle stays unset, which tells these eyes from the boxed ones, and the
    // layer offset stays 0.
    return {.targetLayer = layer, .sprite = sprite, .clipLayerName = clipLayer};
}

// A row that names no theme is for the island under noTheme. A themed row repeats all it needs,
// since nothing is inherited from the plain one. Rows with masked eyes must also set version 1, as
// the builders cannot do so and the default is 0. Names can differ within one island: theme 9 of
// island 4 has "Eye LEFT" and "pupil.png" where the plain row has "Left Eye" and "pupil".
constexpr Row rows[] = {
    {.islandId = 1,
     .EyeAnim = "xml_bin/island01_awaken.bin",
     .sheet = "xml_resources/island01_sheet02.xml",
     .Eyes = {boxed("Left Eye", "pupil", {240, 262}, {-270, -260, 260, 260}),
              boxed("Right Eye", "pupil", {202, 264}, {-280, -260, 260, 260})}},
    {.islandId = 1,
     .islandTheme = 6,
     .EyeAnim = "xml_bin/island01_halloween_awaken.bin",
     .sheet = "xml_resources/island01_sheet02_hal.xml",
     .Eyes = {boxed("Left Eye", "pupil", {240, 262}, {-270, -260, 260, 260}),
              boxed("Right Eye", "pupil", {202, 264}, {-280, -260, 260, 260})}},
    {.islandId = 2,
     .EyeAnim = "xml_bin/island02_awaken.bin",
     .sheet = "xml_resources/island02_sheet02.xml",
     .Eyes = {boxed("Left Eye", "pupil", {286, 262}, {-280, -260, 280, 280}),
              boxed("Right Eye", "pupil", {166, 268}, {-280, -260, 280, 280})}},
    {.islandId = 2,
     .islandTheme = 7,
     .EyeAnim = "xml_bin/island02_xmas_awaken.bin",
     .sheet = "xml_resources/island02_sheet02_xmas.xml",
     .Eyes = {boxed("Left Eye", "pupil", {306, 232}, {-280, -260, 280, 280}),
              boxed("Right Eye", "pupil", {146, 226}, {-280, -260, 280, 280})}},
    {.islandId = 3,
     .EyeAnim = "xml_bin/island03_awaken.bin",
     .sheet = "xml_resources/island03_sheet02.xml",
     .Eyes = {boxed("Left Eye", "pupil", {260, 290}, {-250, -260, 260, 260}),
              boxed("Right Eye", "pupil", {180, 288}, {-280, -260, 250, 260})}},
    {.islandId = 3,
     .islandTheme = 8,
     .EyeAnim = "xml_bin/island03_val_awaken.bin",
     .sheet = "xml_resources/island03_sheet02_val.xml",
     .Eyes = {boxed("Left Eye", "pupil", {260, 290}, {-250, -260, 260, 260}),
              boxed("Right Eye", "pupil", {180, 288}, {-280, -260, 250, 260})}},
    {.islandId = 4,
     .EyeAnim = "xml_bin/island04_awaken.bin",
     .sheet = "xml_resources/island04_sheet02.xml",
     .Eyes = {boxed("Left Eye", "pupil", {390, 210}, {-240, -260, 260, 260}),
              boxed("Right Eye", "pupil", {200, 210}, {-280, -260, 250, 260})}},
    {.islandId = 4,
     .islandTheme = 9,
     .EyeAnim = "xml_bin/island04_easter_awaken.bin",
     .sheet = "xml_resources/island04_sheet03_easter.xml",
     .Eyes = {boxed("Eye LEFT", "pupil.png", {390, 210}, {-240, -260, 260, 260}),
              boxed("Eye RIGHT", "pupil.png", {200, 210}, {-280, -260, 250, 260})}},
    {.islandId = 5,
     .EyeAnim = "xml_bin/island05_awaken.bin",
     .sheet = "xml_resources/island05_sheet02.xml",
     .Eyes = {boxed("Left Eye", "pupil", {220, 280}, {-240, -260, 260, 260}),
              boxed("Right Eye", "pupil", {200, 280}, {-280, -260, 250, 260})}},
    {.islandId = 5,
     .islandTheme = 10,
     .EyeAnim = "xml_bin/island05_summer_awaken.bin",
     .sheet = "xml_resources/island05_sheet02_summer.xml",
     .Eyes = {boxed("Left Eye", "pupil", {330, 280}, {-240, -260, 260, 260}),
              boxed("Right Eye", "pupil", {200, 280}, {-280, -260, 250, 260})}},
    {.islandId = 18,
     .version = 1,
     .EyeAnim = "xml_bin/island18_awaken.bin",
     .sheet = "xml_resources/island18_sheet02.xml",
     .Eyes = {masked("pupil_left", "pupil", "mask_left"), masked("pupil_right", "pupil", "mask_right")}},
    {.islandId = 18,
     .islandTheme = 19,
     .version = 1,
     .EyeAnim = "xml_bin/island18_skypainting_awaken.bin",
     .sheet = "xml_resources/island18_skypainting_sheet03.xml",
     .Eyes = {masked("pupil_left", "pupil", "mask_left"), masked("pupil_right", "pupil", "mask_right")}},
    {.islandId = 118,
     .version = 1,
     .EyeAnim = "xml_bin/island18_mirror_awaken.bin",
     .sheet = "xml_resources/island18_MIRROR_sheet03.xml",
     .Eyes = {masked("pupil_left", "pupil_left", "mask_left"), masked("pupil_right", "pupil", "mask_right")}},
};

} // namespace

// Both ids must match, and a theme without a row does not fall back to the plain one: island 4
// gives its easter row for theme 9, but null for theme 6.
const Row* find(IslandId island, ThemeId theme)
{
    for (const Row& row : rows) {
        if (row.islandId == island && row.islandTheme == theme)
            return &row;
    }
    return nullptr;
}

} // namespace menus::IslandCutsceneData
