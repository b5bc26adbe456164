/*
 * Checks how a monster id becomes a portrait path, through the monster data, the names for
 * negative ids and the gold Vezodo rule.
 */
#include "BattleTest.h"

#include "menus/battle/MonsterPortraits.h"

namespace {

using namespace menus::MonsterPortraits;

TEST_F(BattleTest, PortraitPathsFollowTheTableTheMonsterDataAndTheGoldVezodoRule)
{
    world.monsterTypes[MonsterTypeId{672}].portraitImage = "portrait_672";
    world.monsterTypes[MonsterTypeId{3}].portraitImage = "portrait_3";
    // Id 672 counts as gold, so its breeding and memory portraits take the image of base type 3,
    // while the book keeps its own.
    world.goldEpicVezodoBase = MonsterTypeId{3};
    start();
    EXPECT_EQ(getDefaultMonsterPortrait(host(), 672), "gfx/breeding/portrait_3");
    EXPECT_EQ(getMemoryMonsterPortrait(host(), 672), "gfx/breeding/portrait_3");
    EXPECT_EQ(getBookOfMonstersPortrait(host(), 672), "gfx/book/portrait_672");
    EXPECT_EQ(getBookOfMonstersPortraitDark(host(), -1), "gfx/book/monster_portrait_plant_black");
    EXPECT_EQ(getDefaultMonsterPortrait(host(), -33), "gfx/breeding/monster_portrait_epics");
    EXPECT_EQ(getDefaultMonsterPortrait(host(), -17), "gfx/breeding/monster_portrait_psychic");
    // Without an image name, only the folder remains.
    EXPECT_EQ(getDefaultMonsterPortrait(host(), 0), "gfx/breeding/");
    EXPECT_EQ(getDefaultMonsterPortrait(host()), "gfx/breeding/");
    EXPECT_EQ(getDefaultMonsterPortrait(host(), 3), "gfx/breeding/portrait_3");
    EXPECT_TRUE(isGoldEpicVezodo(670));
    EXPECT_TRUE(isGoldEpicVezodo(674));
    // 674 still counts as gold; 675 no longer does.
    EXPECT_FALSE(isGoldEpicVezodo(675));
}

} // namespace
