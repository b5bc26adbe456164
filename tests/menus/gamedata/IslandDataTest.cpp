/*
 * Checks the island tables that the map, the intro cutscenes and the prop loader read. The rows
 * hold fixed names, and their methods choose among them by what the host reports, so a test steers
 * the answers by writing to the fixture's world and asking the same row again. Active themes,
 * friend mode, themes on offer and book pages act this way. Props come through a module that the
 * layer loads by name.
 */
#include "menus/gamedata/Genes.h"
#include "menus/gamedata/IslandMapData.h"
#include "menus/host/IslandProps.h"
#include "support/ScreenTest.h"

using namespace menus::IslandMapData;

namespace {

using IslandDataTest = ScreenTest;

TEST_F(IslandDataTest, EveryIslandHasItsSpritesItsNodeAndAnIntro)
{
    ASSERT_EQ(world.islands.size(), 34u);
    for (const auto& [id, island] : world.islands) {
        SCOPED_TRACE(id);
        const MapRow* row = GetIslandData(id);
        ASSERT_TRUE(row);
        const bool mirror = id > 100;
        // Pads the number to two digits by adding 100 and dropping the leading 1: island 7 gives
        // 107 and so "07", and mirror 118 gives 118 and so "18_mirror".
        const std::string suffix = std::to_string(100 + id % 100).substr(1) + (mirror ? "_mirror" : "");
        EXPECT_EQ(row->getTagSprite(host()), "map_tag_island" + suffix);
        EXPECT_EQ(row->getPinSprite(host()), "map_pin_island" + suffix);
        EXPECT_EQ(row->getLocationSprite(), "map_icon_sketch_island" + suffix);
        EXPECT_EQ(row->getPinSheet(host()),
                  mirror && id <= 105 ? "map_pins_skins_sheet_01.xml" : "map_pins_sheet_01.xml");
        EXPECT_EQ(GetIslandIdByNodeName(row->node, mirror), id);
        ASSERT_TRUE(GetIntroCutsceneData(id));
        EXPECT_EQ(GetIntroCutsceneData(id)->particles.has_value(), id <= 2);
    }

    // The lookup by name can return an id that has no row: "gold" gives 106, for which both tables
    // are expected to be empty below. A caller has to check the row as well as the id.
    EXPECT_EQ(GetIslandIdByNodeName("gold", true), 106);
    EXPECT_EQ(GetIslandIdByNodeName("default", true), 0);
    for (const IslandId id : {0, 26, 106})
        EXPECT_FALSE(GetIslandData(id) || GetIntroCutsceneData(id)) << id;
    EXPECT_EQ(GetIntroCutsceneData(7, 18), GetIntroCutsceneData(7));
    EXPECT_FALSE(GetIntroCutsceneData(7, 0) || GetIntroCutsceneData(7, -2));
}

TEST_F(IslandDataTest, SkinsAndIconsFollowTheThemeOfWhoeverOwnsTheMap)
{
    const MapRow& cold = *GetIslandData(2);
    const auto look = [&] {
        return std::vector{cold.getTagSprite(host()), cold.getPinSprite(host()), cold.getPinSheet(host())};
    };
    const auto plain = ElementsAre("map_tag_island02", "map_pin_island02", "map_pins_sheet_01.xml");
    world.themes[7] = {.id = 7, .island = 2, .iconSheet = "skins.xml", .iconSprite = "snowy"};

    world.islands[2].activeTheme = 7;
    EXPECT_THAT(look(),
                ElementsAre("map_tag_island02_christmas", "map_pin_island02_christmas", "map_pins_skins_sheet_01.xml"));
    EXPECT_EQ(cold.getSelectedIslandIconSheet(host()), "xml_resources/skins.xml");
    EXPECT_EQ(cold.getSelectedIslandIconSprite(host()), "snowy");

    // The player's own island 2 still has theme 7 active here. The names turn plain because friend
    // mode reads the friend's island, which has no theme yet.
    world.mapInFriendMode = true;
    EXPECT_THAT(look(), plain);
    EXPECT_EQ(cold.getSelectedIslandIconSprite(host()), world.islands[2].iconSprite);
    world.friendIslands[2].activeTheme = 2;
    EXPECT_EQ(cold.getTagSprite(host()), "map_tag_island02_skin01");
    // Theme 21 has no skin in this island's row, and that counts as no theme: the names and the
    // sheet are the plain ones, not empty ones.
    world.friendIslands[2].activeTheme = 21;
    EXPECT_THAT(look(), plain);
}

// The art spells and pairs these as it does; they are not slips to tidy.
TEST_F(IslandDataTest, IrregularNamesStandAsTheArtHasThem)
{
    // Islands 3 and 5 carry each other's number in their skin names, and in the last four rows tag
    // and pin end differently. Neither name can therefore be worked out from the island id or from
    // the other name.
    const struct {
        IslandId island;
        ThemeId theme;
        std::string_view tag, pin;
    } skins[] = {
        {3, 3, "map_tag_island05_skin01", "map_pin_island05_skin01"},
        {5, 5, "map_tag_island03_skin01", "map_pin_island03_skin01"},
        {13, 12, "map_tag_island13_thanksgiving", "map_pin_island13_feastember"},
        {19, 14, "map_tag_island19_newyears", "map_pin_island19_crecendomoon"},
        {14, 17, "map_tag_island14_perplexplore", "map_pin_island14_perplexore"},
        {22, 16, "map_tag_island22_arbor", "map_pin_island22_echosofeco"},
    };
    for (const auto& row : skins) {
        SCOPED_TRACE(row.theme);
        world.islands[row.island].activeTheme = row.theme;
        const MapRow& island = *GetIslandData(row.island);
        EXPECT_EQ(island.getTagSprite(host()), row.tag);
        EXPECT_EQ(island.getPinSprite(host()), row.pin);
    }

    // The seasonal mark of theme 17 names a gene that has no icon of its own.
    world.themes = {{17, {.id = 17, .island = 14, .seasonal = true, .timedAvailable = true}}};
    const SeasonalTheme* mark = GetIslandData(14)->getAvailableSeasonalThemeData(host());
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->icon, "gene_explore");
    EXPECT_EQ(Genes::GetGeneInfo(mark->icon).sprite, "");

    EXPECT_EQ(GetIntroCutsceneData(13)->titleSprite, "gfx/island_titles/13_intro_fire_haven");
    EXPECT_EQ(GetIntroCutsceneData(20)->titleSprite, "gfx/island_titles/20_intro_colossingum");
    const IntroParticles motes = *GetIntroCutsceneData(1)->particles;
    const IntroParticles snow = *GetIntroCutsceneData(2)->particles;
    EXPECT_THAT((std::vector{motes.psi, motes.image, snow.psi, snow.image}),
                ElementsAre("particles/particle_motes.psi", "gfx/particles/particle_mote",
                            "particles/particle_snow.psi", "gfx/particles/particle_snowflake"));
}

TEST_F(IslandDataTest, OnlyAKnownSeasonalThemeOnOfferIsMarked)
{
    // Replaces the whole theme list, so a theme from one case cannot supply the mark in the next.
    // An empty string stands for no mark.
    const auto icon = [&](Theme theme) {
        theme.island = 1;
        world.themes = {{theme.id, theme}};
        const SeasonalTheme* mark = GetIslandData(1)->getAvailableSeasonalThemeData(host());
        return mark ? mark->icon : "";
    };
    EXPECT_EQ(icon({.id = 6, .seasonal = true, .timedAvailable = true}), "gene_halloween");
    EXPECT_EQ(icon({.id = 6, .seasonal = true}), "");
    EXPECT_EQ(icon({.id = 6, .timedAvailable = true}), "");
    EXPECT_EQ(icon({.id = 21, .seasonal = true, .timedAvailable = true}), "");
}

TEST_F(IslandDataTest, IntroEggsRepeatOneShuffleOfTheBaseIslandsMonsters)
{
    // Box monsters and dipsters are left out of the eggs. That leaves three of page 1's five
    // monsters, hence 3! = 6 orders, and none of page 2's, where 999 yields no egg either, hence
    // the default eggs.
    world.monsterTypes[MonsterTypeId{4}].boxMonster = true;
    world.monsterTypes[MonsterTypeId{5}].dipster = true;
    world.bookPages[1] = {MonsterTypeId{1}, MonsterTypeId{2}, MonsterTypeId{3}, MonsterTypeId{4}, MonsterTypeId{5}};
    world.bookPages[2] = {MonsterTypeId{4}, MonsterTypeId{5}, MonsterTypeId{999}};

    std::set<IntroEggs> orders;
    // If the orders are equally likely, 100 draws miss one of the six with a chance of about 6 *
    // (5/6)^100, less than one in ten million, so the exact count below can be relied on. Mirror
    // 101 draws from page 1.
    for (int draw = 0; draw < 100; ++draw)
        orders.insert(GetIntroCutsceneEggs(host(), 101));
    EXPECT_EQ(orders.size(), 6u);
    for (const IntroEggs& eggs : orders) {
        EXPECT_THAT((std::vector{eggs[0], eggs[1], eggs[2]}),
                    testing::UnorderedElementsAre("gfx/spore_A", "gfx/spore_B", "gfx/spore_C"));
        EXPECT_TRUE(std::equal(eggs.begin() + 3, eggs.end(), eggs.begin()));
    }

    const IntroEggs defaults = GetIntroCutsceneEggs(host(), 2);
    EXPECT_EQ(defaults[3], "gfx/spore_ABDE");
    EXPECT_EQ(defaults.back(), "gfx/spore_E");
}

TEST_F(IslandDataTest, TheHostGetsPropsByExactIslandAndTheme)
{
    const auto source = std::dynamic_pointer_cast<IslandPropSource>(layer().loadModule("IslandPropData"));
    ASSERT_TRUE(source);
    std::vector<IslandProp> props;
    // There is no fallback: the mirror does not borrow the base island's theme 19, and an unlisted
    // theme does not give the plain props that -1 asks for.
    EXPECT_FALSE(source->GetProps(18, 5, props) || source->GetProps(118, 19, props) || source->GetProps(1, -1, props));
    // GetProps appends, so the three lists add up in the order of these calls, and the animation
    // lists below depend on that order.
    EXPECT_TRUE(source->GetProps(18, -1, props) && source->GetProps(18, 19, props) && source->GetProps(118, -1, props));
    ASSERT_EQ(props.size(), 42u);

    std::map<std::string, std::vector<std::string>> animations;
    for (const IslandProp& prop : props) {
        animations[prop.name].push_back(prop.animFile);
        if (prop.name == "prop_node_07") {
            EXPECT_EQ(std::tie(prop.attach, prop.priority, prop.instrument, prop.minPower, prop.maxPower),
                      std::tuple("", -0.001, "018_prop_lamp_04.bin", 3, 0));
        }
    }
    EXPECT_THAT(animations["prop_node_07"],
                ElementsAre("xml_bin/island18_prop_node_04.bin", "xml_bin/island18_skypainting_prop_node_04.bin",
                            "xml_bin/island18_mirror_prop_node_right_04.bin"));
    EXPECT_EQ(animations["prop_firefly_finale"], animations["prop_firefly"]);

    // Unlike GetProps, this call replaces what the vector held: "stale" must be gone, and island 1
    // still returns true, with an empty list.
    std::vector<std::string> instruments{"stale"};
    for (const auto& [island, count] : {std::pair{18, 9u}, {118, 9u}, {1, 0u}}) {
        EXPECT_TRUE(source->AllPropInstruments(island, instruments));
        EXPECT_EQ(instruments.size(), count);
    }
}

} // namespace
