/*
 * Opens the crucible menu and checks how the selected monster, the heat and the displays depend on
 * each other. The popup keeps the heat in its heatLevel property, and the price, thermometer, heat
 * buttons and guaranteed mark are read after it changes. Selecting another monster may refit the
 * heat, and the heat buttons keep it between the crucible's own heat and the monster's hottest.
 * Evolving sends the selected monster and the current heat, after a confirmation if bought
 * costumes are at stake. A test sets up world before openMenu() and changes standIn().world once
 * the menu is open.
 */
#include "menus/script/Registry.h"
#include "menus/structures/CrucibleMenu.h"
#include "support/ScreenTest.h"

namespace {

// The structures world: the crucible stands at heat 1 of 4 and offers the mossback (1001, level 5, heat 1 to 4, sure
// from heat 3, one bought costume) and the drizzle (1002, level 4, too young, heat 2 to 3).
class CrucibleTest : public ScreenTest {
protected:
    CrucibleTest() { world = structuresWorld(); }

    void openMenu()
    {
        select("crucible");
        tap("btn_evolve");
        ASSERT_EQ(topPopupName(), "crucible_menu");
    }

    Element menu() { return at("crucible_menu"); }
    int heat() { return menu().getInt("heatLevel"); }
    Element entry(int number) { return at("crucible_menu/crucibleEntry" + std::to_string(number)); }
    // Sets the heat as a heat button would, and has the displays follow.
    void setHeat(int heat)
    {
        // Writing the property by itself leaves the price, buttons and marks as they were; the
        // script run after it brings them up to date.
        menu().setInt("heatLevel", heat);
        menu().run("updateTemperature");
    }
    std::string thermometer() { return at("crucible_menu/Thermometer/Sprite").getString("animation"); }
    bool enabled(std::string_view button) { return at("crucible_menu/" + std::string(button)).isEnabled(); }
};

TEST_F(CrucibleTest, OpensOnTheFirstMonsterWithTheHeatFittedToIt)
{
    world.crucible.heat = 0;
    // Raises the mossback's coolest heat above the crucible's, so that opening the menu has to
    // lift the heat.
    world.crucibleOffers[0].heat = {2, 4};
    openMenu();

    // Heat 0 counts as 1, then the mossback's coolest, 2, lifts it.
    EXPECT_EQ(heat(), 2);
    EXPECT_EQ(at("crucible_menu/LeftMonsterList").getInt("SelectedEntryID"), 1001);
    EXPECT_EQ(at("crucible_menu/LeftMonsterList").getString("SelectedEntry"), "crucibleEntry0");
    EXPECT_EQ(at("crucible_menu/LeftMonsterList").getInt("NumEntries"), 2);
    EXPECT_TRUE(shown("crucible_menu/crucibleEntry0/bg/YellowSprite"));
    EXPECT_EQ(entry(1).getInt("EntryNum"), 1);
    EXPECT_EQ(entry(1).y(), entry(0).y() + entry(0).height() + 14);
    EXPECT_EQ(entry(0)["Genes"].getInt("MonsterId"), 2);
    EXPECT_EQ(entry(0).getInt("disabled"), 0);
    EXPECT_EQ(entry(1).getInt("disabled"), 1); // below the evolve level
    EXPECT_TRUE(enabled("EvolveButton"));
    // The animation's number is one above the heat, so heat 2 shows thermometer_03.
    EXPECT_EQ(thermometer(), "thermometer_03");
}

// Layout data names the column's swipe script as the crucible's own: no other screen has one of that name.
TEST_F(CrucibleTest, TheColumnsSwipeScriptGoesByItsOwnName)
{
    EXPECT_NE(layer().registry().script("LeftMonsterListSwiper"), nullptr);
    openMenu();
    EXPECT_NE(at("crucible_menu/LeftMonsterList/Swiper").script<CrucibleMonsterListSwiper>(), nullptr);
}

TEST_F(CrucibleTest, ASpeciesThatTheCrucibleCannotEvolveIsDisabledAndKeepsTheEvolveButtonOff)
{
    // The mossback's level is high enough, so its missing species is the one reason for the entry
    // to be disabled.
    world.crucibleEvolvable.erase(MonsterTypeId{2});
    openMenu();
    EXPECT_EQ(entry(0).getInt("disabled"), 1);
    EXPECT_FALSE(enabled("EvolveButton"));
    EXPECT_EQ(at("crucible_menu/EvolveButton/Label").color(), color::grey);
}

TEST_F(CrucibleTest, ANewMonsterDropsTheHeatToItsCoolestOnlyAtOrAboveItsHottest)
{
    struct Case {
        int maximum;
        int expectedHeat;
        bool plusEnabled;
    };
    // With the heat at 3, a hottest value of 3 or 2 drops it to the coolest, 1, while a hottest
    // value of 4 leaves it at 3. Each resulting heat is below the maximum, so the plus button
    // stays enabled.
    for (const Case& row : {Case{3, 1, true}, Case{4, 3, true}, Case{2, 1, true}}) {
        SCOPED_TRACE(row.maximum);
        // Builds the world again for each row, because the heat range and the selection of the row
        // before would otherwise remain.
        world = structuresWorld();
        world.crucibleOffers[1].heat = {1, row.maximum};
        start();
        openMenu();
        setHeat(3);
        tap("crucible_menu/crucibleEntry1");
        EXPECT_EQ(heat(), row.expectedHeat);
        EXPECT_EQ(enabled("IncrHeat"), row.plusEnabled);
        EXPECT_FALSE(enabled("EvolveButton")); // the drizzle is too young
    }
}

TEST_F(CrucibleTest, ReselectingTheSelectedEntryChangesNothing)
{
    openMenu();
    setHeat(4);
    tap("crucible_menu/crucibleEntry0");
    // Selecting the mossback afresh at 4 would reach its hottest and drop the heat to 1, so an
    // unchanged 4 shows that the tap was ignored.
    EXPECT_EQ(heat(), 4); // no fit, though 4 is the mossback's hottest
    EXPECT_EQ(at("crucible_menu/Price/RelicCostText").getString("text"), "40");
}

TEST_F(CrucibleTest, TheHeatButtonsKeepWithinTheMonsterAndNeverBelowTheCrucible)
{
    world.crucible.heat = 2;
    openMenu();
    EXPECT_EQ(heat(), 2);
    // The lower limit is the higher of the crucible's heat and the monster's coolest, here 2
    // against 1.
    EXPECT_FALSE(enabled("DecrHeat")); // the mossback could go down to 1
    EXPECT_EQ(at("crucible_menu/DecrHeat/Overlay").color(), color::grey);
    tap("crucible_menu/IncrHeat");
    tap("crucible_menu/IncrHeat");
    // Two taps from 2 reach 4, the mossback's hottest, where the plus button must switch off.
    EXPECT_EQ(heat(), 4);
    EXPECT_FALSE(enabled("IncrHeat"));
    EXPECT_FALSE(canTap("crucible_menu/IncrHeat"));
    EXPECT_TRUE(enabled("DecrHeat"));
    EXPECT_EQ(at("crucible_menu/DecrHeat/Overlay").color(), color::white);
    tap("crucible_menu/DecrHeat");
    EXPECT_EQ(heat(), 3);
    EXPECT_EQ(thermometer(), "thermometer_04");
}

TEST_F(CrucibleTest, TheThermometerShowsOnlyTheHeatsThatItHas)
{
    world.crucible.heatLevels = 10;
    openMenu();
    // The order matters: 11 and -1 lie outside the ten levels and must leave the picture of the
    // case before them, the one for 10. The number follows a fixed 0 without padding, so heat 9
    // gives 010 and heat 10 gives 011.
    const std::pair<int, const char*> cases[] = {{0, "thermometer_01"},
                                                 {9, "thermometer_010"},
                                                 {10, "thermometer_011"},
                                                 {11, "thermometer_011"},
                                                 {-1, "thermometer_011"}};
    for (const auto& [level, animation] : cases) {
        SCOPED_TRACE(level);
        menu().setInt("heatLevel", level);
        // Runs the thermometer's script alone, so that no other display handles the heats that are
        // out of range.
        at("crucible_menu/Thermometer").run("updateMask");
        EXPECT_EQ(thermometer(), animation);
    }
}

TEST_F(CrucibleTest, TheSalePriceShowsBesideTheRegularOneExceptAtNoPrice)
{
    world.crucible.heatOnSale = true;
    world.heatSaleDiscount = 2;
    openMenu();
    EXPECT_EQ(at("crucible_menu/Price/RelicCostText").getString("text"), "5");
    EXPECT_EQ(at("crucible_menu/Price/RelicSalePrice/Text").getString("text"), "3");
    EXPECT_TRUE(shown("crucible_menu/Price/RelicSalePrice/Text"));

    // Changes the price in the running world; setting the same heat again then makes the displays
    // read it.
    standIn().world.heatRelicCosts[1] = 0;
    setHeat(1);
    EXPECT_EQ(at("crucible_menu/Price/RelicCostText").getString("text"), "0");
    // A price of zero has nothing to reduce, so the sale text is hidden even though the sale is
    // still on.
    EXPECT_FALSE(shown("crucible_menu/Price/RelicSalePrice/Text"));
}

TEST_F(CrucibleTest, BoughtCostumesAskFirstAndOnlyAYesEvolves)
{
    openMenu();
    tap("crucible_menu/EvolveButton");
    EXPECT_TRUE(traced({"confirm EVOLVE_CONFIRMATION Your monster wears 1 bought costume(s)."}));
    answer(false);
    EXPECT_THAT(trace("request startCrucibleEvolution"), IsEmpty());
    EXPECT_EQ(topPopupName(), "crucible_menu");

    // An answer to another question is not the crucible's.
    post(msg::MsgConfirmationSubmission{.messageID = "GET_KEYS", .choice = true});
    // Gives the posted answer a frame in which to be handled, so that the missing request means it
    // was ignored and not merely pending.
    frame();
    EXPECT_THAT(trace("request startCrucibleEvolution"), IsEmpty());

    tap("crucible_menu/EvolveButton");
    answer(true);
    // The request carries the monster's id and then the heat, here 1001 at heat 1, and the menu
    // closes once it is accepted.
    EXPECT_TRUE(traced({"request startCrucibleEvolution 1001 1", "remove crucible_menu"}));
}

TEST_F(CrucibleTest, WithoutCostumesItEvolvesAtOnceAndARefusalLeavesTheMenuOpen)
{
    // Without bought costumes there is nothing to confirm, so the tap must send the request
    // directly.
    world.costumesBought.clear();
    world.crucibleRefuses = true;
    openMenu();
    tap("crucible_menu/EvolveButton");
    EXPECT_THAT(trace("confirm"), IsEmpty());
    EXPECT_TRUE(traced({"request startCrucibleEvolution 1001 1"}));
    EXPECT_EQ(topPopupName(), "crucible_menu");

    // Lifting the refusal under the open menu shows that the same selection can be tried again
    // without reopening it.
    standIn().world.crucibleRefuses = false;
    tap("crucible_menu/EvolveButton");
    EXPECT_NE(topPopupName(), "crucible_menu");
}

TEST_F(CrucibleTest, TheGuaranteedMarkFollowsTheHeat)
{
    openMenu();
    EXPECT_FALSE(shown("crucible_menu/crucibleEntry0/Guaranteed/Sprite"));
    // Heat 3 is where the mossback becomes certain; the drizzle's mark must stay hidden at that
    // same heat.
    setHeat(3);
    EXPECT_TRUE(shown("crucible_menu/crucibleEntry0/Guaranteed/Sprite"));
    EXPECT_FALSE(shown("crucible_menu/crucibleEntry1/Guaranteed/Sprite"));
}

TEST_F(CrucibleTest, AnEmptyListSelectsNothingAndScrollsNothing)
{
    world.crucibleOffers.clear();
    openMenu();
    const Element list = at("crucible_menu/LeftMonsterList");
    EXPECT_EQ(list.getInt("NumEntries"), 0);
    EXPECT_EQ(list.getInt("SelectedEntryID"), 0);
    EXPECT_FALSE(find("crucible_menu/crucibleEntry0"));
    // The scroll range must stop at zero: an empty column is shorter than the list, and a plain
    // difference would be negative.
    EXPECT_EQ(list["Swiper"].getFloat("scrollSize"), 0);
    EXPECT_EQ(at("crucible_menu/Price/KeyCostText").getString("text"), "0");
    EXPECT_FALSE(enabled("IncrHeat"));
    EXPECT_FALSE(enabled("DecrHeat"));
    EXPECT_FALSE(enabled("EvolveButton"));
    clearTrace();
    // The disabled button cannot be tapped, so the evolution is started directly to show that it
    // sends nothing without a selection.
    list.root().as<CrucibleMenu>().startEvolve();
    wait(0.1);
    EXPECT_THAT(trace("request"), IsEmpty());
}

TEST_F(CrucibleTest, ALongColumnScrollsUnderItsTouchBlockers)
{
    for (int number = 0; number < 8; ++number) {
        const UserMonster& added = world.addMonster("extra" + std::to_string(number), MonsterTypeId{1}, "MONSTER");
        world.crucibleOffers.push_back({.monster = added.id});
    }
    openMenu();
    const Element list = at("crucible_menu/LeftMonsterList");
    // Ten entries are the two of the world and the eight added, each followed by a gap of 14, with
    // one more gap of 14. At a height of 100 that makes 10 * 114 + 14 = 1154, and the list scrolls
    // by what exceeds its own height.
    const double column = 10 * (entry(0).height() + 14) + 14;
    EXPECT_DOUBLE_EQ(list["Swiper"].getFloat("scrollSize"), column - list.height());

    const Element title = at("crucible_menu/LeftTitleFrame");
    const Element frame = at("crucible_menu/LeftMonsterBg");
    // The upper blocker reaches to 5 above the title's lower edge, and the lower one starts 10
    // above the frame's, so entries scrolled behind the borders take no taps there.
    EXPECT_DOUBLE_EQ(at("crucible_menu/TouchBlockerTop").rect().y + at("crucible_menu/TouchBlockerTop").height(),
                     title.y() + title.height() - 5);
    EXPECT_DOUBLE_EQ(at("crucible_menu/TouchBlockerBot").y(), frame.y() + frame.height() - 10);

    drag("crucible_menu/LeftMonsterList", {0, -120});
    wait(0.5);
    EXPECT_LT(entry(0).getFloat("yOffset"), 0);
    // The spacing holds after the drag because the second entry moves along with the first.
    EXPECT_DOUBLE_EQ(entry(1).y(), entry(0).y() + entry(0).height() + 14);
}

// Flag 0 is on, flags 1 and 2 are off.
TEST_F(CrucibleTest, OutsideQaBuildsTheFlagsOnlyShowWhetherTheyAreOn)
{
    openMenu();
    EXPECT_EQ(at("crucible_menu/Flags/Flag0/Sprite").color(), color::white);
    EXPECT_EQ(at("crucible_menu/Flags/Flag1/Sprite").color(), (Color{0.25, 0.25, 0.25}));
    // The colour shows the state, but the touch area is off, so a tap cannot change a flag.
    EXPECT_FALSE(at("crucible_menu/Flags/Flag0/Touch").isEnabled());
    EXPECT_FALSE(canTap("crucible_menu/Flags/Flag0"));
}

TEST_F(CrucibleTest, InQaBuildsAFlagTogglesAndShowsWhichGenesAreFlagged)
{
    world.build.qa = true;
    // Lists both offered species, so that the drizzle's grey gene further down can be due to
    // nothing but its disabled entry.
    world.crucibleFlaggedGenes = {{MonsterTypeId{2}, 0}, {MonsterTypeId{4}, 0}};
    openMenu();
    EXPECT_EQ(at("crucible_menu/Flags/Flag0/Sprite").color(), (Color{0.25, 0.25, 0.25})); // the toggle starts off

    tap("crucible_menu/Flags/Flag0");
    EXPECT_EQ(at("crucible_menu/Flags/Flag0").getInt("QABuildActive"), 1);
    EXPECT_EQ(at("crucible_menu/Flags/Flag0/Sprite").color(), color::white);
    const Element mossbackGene = entry(0)["Genes"].find({"entry", 0});
    EXPECT_EQ(mossbackGene.getInt("QABuildActive"), 1);
    EXPECT_EQ(mossbackGene["Sprite"].color(), color::white);
    // The drizzle's gene is flagged, but its entry is disabled.
    EXPECT_EQ(entry(1)["Genes"].find({"entry", 0})["Sprite"].color(), (Color{0.25, 0.25, 0.25}));

    tap("crucible_menu/Flags/Flag0");
    EXPECT_EQ(at("crucible_menu/Flags/Flag0").getInt("QABuildActive"), 0);
    // The element was looked up before this tap, so reading it again shows that clearing the flag
    // also clears the gene already on screen.
    EXPECT_EQ(mossbackGene.getInt("QABuildActive"), 0);
}

} // namespace
