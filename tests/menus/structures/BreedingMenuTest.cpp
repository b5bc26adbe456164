/*
 * Opens the breeding menu and checks its two candidate lists, the choice of a pair, the slide of
 * the frames and the request that follows. The four candidates have the ids 1001 to 1004, and both
 * lists show them in that order on the home island, so an entry's number plus 1001 gives its
 * monster. openMenu() waits until the frames have slid in before a test picks entries. Breeding
 * takes a choice on each side and a tap on the bar's button; the request goes out when the closing
 * slide ends.
 */
#include "menus/structures/BreedingMenu.h"
#include "support/ScreenTest.h"

namespace {

// Mossback (type 2, level 5) and drizzle (type 4) stand on the home island; two more join them here.
void addParents(World& world)
{
    // Level 4 is enough to breed and level 3 is not, so the drizzle is available and junior, of
    // the same type, is disabled.
    world.monsters.at(UserMonsterId{1002}).level = 4;
    world.addMonster("junior", MonsterTypeId{4}, "MONSTER").level = 3; // 1003
    world.addMonster("elder", MonsterTypeId{2}, "MONSTER").level = 6;  // 1004
}

class BreedingMenuTest : public ScreenTest {
protected:
    BreedingMenuTest()
    {
        world = structuresWorld();
        // Has to follow the assignment above, which would otherwise throw the added monsters away.
        addParents(world);
    }

    void openMenu()
    {
        select("breeding");
        tap("btn_breed");
        ASSERT_EQ(topPopupName(), "breeding");
        // Outlasts the opening slide, so that entries are tapped at their resting places.
        wait(0.5);
    }

    void pick(std::string_view side, int number)
    {
        tap("breeding/" + std::string(side) + "BreedingEntry" + std::to_string(number));
    }

    // The right list's entries, by whether each is disabled.
    std::vector<int> rightDisabled()
    {
        // The order is mossback, drizzle, junior, elder; {1, 0, 1, 1} therefore leaves the drizzle
        // alone selectable.
        std::vector<int> disabled;
        for (int number = 0; number < 4; ++number)
            disabled.push_back(at("breeding/rightBreedingEntry" + std::to_string(number)).getInt("disabled"));
        return disabled;
    }

    double offset(std::string_view frame) { return at("breeding/" + std::string(frame)).getFloat("xOffset"); }
};

TEST_F(BreedingMenuTest, BothListsChainTheCandidatesInTheHostsOrder)
{
    openMenu();
    for (const char* side : {"left", "right"}) {
        SCOPED_TRACE(side);
        const std::string prefix = std::string("breeding/") + side + "BreedingEntry";
        for (int number = 0; number < 4; ++number) {
            const Element entry = at(prefix + std::to_string(number));
            EXPECT_EQ(entry.getInt("MonsterID"), 1001 + number);
            EXPECT_EQ(entry.getInt("EntryNum"), number);
            // Entry 0 hangs from the list and each later entry from its predecessor, for example
            // leftBreedingEntry2 from leftBreedingEntry1.
            EXPECT_EQ(entry.parent().name(),
                      number == 0 ? (side == std::string("left") ? "LeftMonsterList" : "RightMonsterList")
                                  : std::string(side) + "BreedingEntry" + std::to_string(number - 1));
        }
        EXPECT_EQ(at(prefix + "1").y(), at(prefix + "0").y() + at(prefix + "0").height() + 14);
    }
    // Junior is included although it is disabled: the count covers the listed entries, not those
    // that can be chosen.
    EXPECT_EQ(at("breeding/LeftMonsterList").as<MonsterList>().NumBreedable, 4);
}

// Junior (level 3) starts disabled and is never enabled by the menu.
TEST_F(BreedingMenuTest, AChosenTypeIsKeptOffTheOtherSide)
{
    openMenu();
    EXPECT_THAT(rightDisabled(), ElementsAre(0, 0, 1, 0));

    pick("left", 0); // mossback, type 2
    // Mossback and elder share type 2, so one choice on the left disables two entries on the
    // right.
    EXPECT_THAT(rightDisabled(), ElementsAre(1, 0, 1, 1));
    EXPECT_EQ(at("breeding/LeftMonsterList").getInt("SelectedEntryID"), 1001);

    pick("left", 1); // drizzle, type 4: type 2 comes back, type 4 goes
    EXPECT_THAT(rightDisabled(), ElementsAre(0, 1, 1, 0));
    EXPECT_TRUE(shown("breeding/leftBreedingEntry0/bg/GreySprite"));
    EXPECT_FALSE(shown("breeding/leftBreedingEntry0/bg/YellowSprite"));
    EXPECT_TRUE(shown("breeding/leftBreedingEntry1/bg/YellowSprite"));

    pick("left", 3); // elder, type 2: drizzle returns, junior does not
    EXPECT_THAT(rightDisabled(), ElementsAre(1, 0, 1, 1));
    // A second tap on the chosen entry must neither clear the choice nor bring its type back on
    // the other side.
    pick("left", 3);
    EXPECT_THAT(rightDisabled(), ElementsAre(1, 0, 1, 1));
    EXPECT_EQ(at("breeding/LeftMonsterList").getInt("SelectedEntryID"), 1004);

    // A disabled entry takes no selection.
    pick("right", 0);
    // Zero means that nothing is selected; the mossback is disabled here because the left side
    // holds the elder, which has its type.
    EXPECT_EQ(at("breeding/RightMonsterList").getInt("SelectedEntryID"), 0);
}

// On the legendary island the left list holds the legends and the right the rest, and a choice keeps nothing off the
// other side. The island turns legendary under an open menu so that both sides hold the same types.
TEST_F(BreedingMenuTest, OnTheLegendaryIslandAChoiceDisablesNothing)
{
    const auto legendType = MonsterTypeId{900};
    world.monsterTypes[legendType] = {.id = legendType, .genes = "Z", .ruzedararGeneType = true};
    UserMonster& legend = world.addMonster("legend", legendType, "MONSTER"); // 1005
    legend.level = 4;
    legend.teleportsToGoldRuzedarar = true;

    openMenu();
    // The change goes to the running world, so the lists built for the home island stay as they
    // are while the next choices follow the legendary rule.
    standIn().world.island().kind = IslandKind::Ruzedarar;
    pick("left", 0); // mossback
    EXPECT_EQ(at("breeding/LeftMonsterList").getInt("SelectedEntryID"), 1001);
    EXPECT_THAT(rightDisabled(), ElementsAre(0, 0, 1, 0));
    pick("left", 1); // drizzle: the re-enabling pass leaves junior as it was
    EXPECT_THAT(rightDisabled(), ElementsAre(0, 0, 1, 0));
    tap("btn_close");
    wait(0.5);

    openMenu();
    // The reopened menu splits the candidates: the legend alone on the left, the four ordinary
    // monsters on the right.
    EXPECT_EQ(at("breeding/LeftMonsterList").as<MonsterList>().NumBreedable, 1);
    EXPECT_EQ(at("breeding/leftBreedingEntry0").getInt("MonsterID"), 1005);
    EXPECT_EQ(at("breeding/RightMonsterList").as<MonsterList>().NumBreedable, 4);
    pick("left", 0);
    pick("right", 0);
    EXPECT_THAT(rightDisabled(), ElementsAre(0, 0, 1, 0));
    EXPECT_EQ(at("breeding/RightMonsterList").getInt("SelectedEntryID"), 1001);
}

TEST_F(BreedingMenuTest, OnlyThePairIsBredAndOnlyWhenTheSlideEnds)
{
    openMenu();
    pick("left", 0);
    clearTrace();
    // With one side chosen the button gives an error, and the menu stays open after the notice is
    // answered.
    tap("btn_breed");
    EXPECT_TRUE(traced({"notify BREED_ERROR_SELECT_TWO_MONSTERS"}));
    answer(true);
    EXPECT_EQ(topPopupName(), "breeding");

    pick("right", 1);
    tap("btn_breed");
    // The bar returns to its default context at once, while the popup stays until its frames have
    // slid out. The request is held back until then.
    EXPECT_EQ(context(), "DEFAULT");
    EXPECT_EQ(topPopupName(), "breeding");
    EXPECT_THAT(trace("request breedMonsters"), IsEmpty());
    wait(0.5);
    EXPECT_TRUE(traced({"request breedMonsters 1001 1002", "remove breeding"}));
    const Metrics& metrics = host().metrics;
    // Once the menu has gone, the clip covers the whole screen again, so later layers are not cut
    // to the left frame.
    EXPECT_EQ(engine().stage.layerClip("Clipping"),
              (Rect{0, 0, metrics.screenWidth * metrics.deviceScaleX, metrics.screenHeight * metrics.deviceScaleY}));

    // Closed from the bar, it breeds nothing.
    select("breeding");
    tap("btn_breed");
    pick("left", 0);
    // A full pair is chosen before closing, so the missing request is due to the way the menu was
    // closed and not to an incomplete choice.
    pick("right", 1);
    clearTrace();
    tap("btn_close");
    wait(0.5);
    EXPECT_THAT(trace("request breedMonsters"), IsEmpty());
    EXPECT_FALSE(find("breeding"));
}

TEST_F(BreedingMenuTest, TheFramesSlideFromBothSidesAndTheClipFollowsTheLeftFrame)
{
    // openMenu() is not used here because its wait would run the slide to its end.
    select("breeding");
    tap("btn_breed");
    frame(0.1); // places t = 0, then t = 0.3
    frame(0);
    const Metrics& metrics = host().metrics;
    const double width = metrics.screenWidth;
    // The term is zero at t = 1 and large early on: at t = 0.3 a screen 1000 wide gives 500 -
    // 1666.7 = -1166.7. The left frame takes it with the opposite sign, so the two sides move
    // against each other.
    const double slide = width / 2 - width / 2 / 0.3;
    EXPECT_NEAR(offset("LeftMonsterBg"), -slide + 2 * metrics.menuScaleX, 1e-6);
    EXPECT_NEAR(offset("RightMonsterBg"), slide + 2 * metrics.menuScaleX, 1e-6);
    EXPECT_NEAR(offset("BottomTorchFrame"), slide + metrics.deviceMarginX, 1e-6);
    EXPECT_NEAR(offset("SelectMonstersFrame"), slide, 1e-6);
    EXPECT_NEAR(at("breeding/FadedBG/Sprite").getFloat("alpha"), 0.15, 1e-9);

    wait(0.5);
    EXPECT_EQ(offset("LeftMonsterBg"), 2 * metrics.menuScaleX);
    const Rect frame = at("breeding/LeftMonsterBg").rect();
    const double title = at("breeding/LeftTitleFrame").height();
    // The clip spans the full width, starts below the title and is 60 units shorter than the
    // frame, all scaled to device pixels.
    EXPECT_EQ(engine().stage.layerClip("Clipping"),
              (Rect{0, (frame.y + title) * metrics.deviceScaleY, width * metrics.deviceScaleX,
                    (frame.height - 60) * metrics.deviceScaleY}));
}

TEST_F(BreedingMenuTest, OpeningHidesTheTorchesShowsThePromotionOnceAndLetsTheLeftListScroll)
{
    restart(world, [](World& changed) {
        // Sets the torch unlock one level above the player, which is the nearest level at which
        // the torches must still be hidden.
        changed.unlockLevels.torches = changed.player.level + 1;
        changed.structureOffers.breedingPromotionDue = true;
        changed.structureOffers.breedingPromotionText = "BREEDING_SALE_DESCRIPTION";
    });
    clearTrace();
    openMenu();
    EXPECT_TRUE(traced({"notify BREEDING_SALE_DESCRIPTION", "request markBreedingPromotionShown"}));
    answer(true);
    EXPECT_FALSE(shown("breeding/BottomTorchFrame/Sprite"));
    EXPECT_FALSE(shown("breeding/TorchAnim/Sprite"));
    EXPECT_FALSE(shown("breeding/TorchText/Text"));
    // Mode 0 marks the list that scrolls. The left one has it on opening, and a choice on the
    // right hands it over.
    EXPECT_EQ(at("breeding/LeftMonsterList/Swiper").getInt("mode"), 0);
    EXPECT_EQ(at("breeding/RightMonsterList/Swiper").getInt("mode"), 1);

    pick("right", 1);
    EXPECT_EQ(at("breeding/LeftMonsterList/Swiper").getInt("mode"), 1);
    EXPECT_EQ(at("breeding/RightMonsterList/Swiper").getInt("mode"), 0);

    tap("btn_close");
    wait(0.5);
    clearTrace();
    // The structure is still selected after the close, so the bar's button opens the menu again
    // directly. No notice may appear now that the promotion has been marked as shown.
    tap("btn_breed");
    EXPECT_THAT(trace("notify"), IsEmpty());
}

} // namespace
