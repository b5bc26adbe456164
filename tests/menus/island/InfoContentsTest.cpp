/*
 * Tests the contents of the info panel by themselves: the stat rows, the time row, the picture of
 * the object, the countdown and the entries of the likes list. The first fixture opens a small
 * panel for a chosen object and applies the info set-up functions to it, after which the tests run
 * its handlers by name. The second opens the likes list for one species and taps its first entry
 * to see whether a notice or the market comes up. Both read the object from world.selected, so it
 * is set before the panel's contents are built.
 */
#include "menus/island/info/Contents.h"
#include "support/ScreenTest.h"

namespace {

constexpr MonsterTypeId mossback{2};

// The contents in the least of panels, so that each can be run by hand.
class InfoContentsTest : public ScreenTest {
protected:
    // Starts the screen anew but keeps the world, so what a test put there before the call still
    // counts. An empty name opens the panel with nothing selected.
    Element openPanel(std::string_view object)
    {
        start();
        world.selected = object;
        // Expected values below are built on these sizes: half of the 100 by 120 sprite for the
        // picture's offset, and the heights 30 and 10 for the cover and the fade.
        const Element panel = openLayout(R"(
            <Element name="ImageFrame" width="100" height="200"/>
            <Element name="Animation"><Animation name="Sprite" size="1" width="100 * px" height="120 * px"/></Element>
            <Element name="TimeRemainingText"><Text name="AvailableUntil"/><Text name="TimerText"/></Element>
            <Element name="InfoFrame" x="100" width="200" height="200"><Element name="StatsList" width="180" height="180"/></Element>
            <Element name="BlackCover"><Sprite name="Sprite" size="1" width="200" height="30 * px"/></Element>
            <Element name="FadeSprite"><Sprite name="Sprite" size="1" width="200" height="10 * px"/></Element>)");
        // The selection is already made when these run. postInit comes last, after setUpCountdown
        // has prepared the element it is called on.
        act([&] {
            info::setUpStats(panel);
            info::setUpCountdown(panel);
            info::setUpAnimation(panel);
            panel["TimeRemainingText"].postInit();
        });
        return panel;
    }
};

TEST_F(InfoContentsTest, StatRowsAreStackedAndThenRefreshedInPlace)
{
    const Element panel = openPanel("mossback");
    const Element list = panel["StatsList"];
    // Each template named becomes a row, numbered from statEntry1 in the order of the arguments,
    // so the level is in the second.
    list.run("populateStatsArr", "template_stat_species", "template_stat_level");
    const Element level = list["statEntry2"];
    EXPECT_EQ(level["Value"].getString("text"), "5");

    world.monster("mossback").level = 6;
    // The second call finds two rows and is given three templates. It must end with 3 rows, not 5,
    // and the row fetched before the call must show the new level, which proves that it was
    // refreshed and not replaced.
    list.run("populateStatsArr", "template_stat_species", "template_stat_level", "template_stat_beds");
    EXPECT_EQ(list.children().size(), 3U);
    EXPECT_EQ(level["Value"].getString("text"), "6");
    // The first row starts at the top of the list, and each later one starts where the row above
    // it ends.
    EXPECT_EQ(list["statEntry1"].y(), list.y());
    EXPECT_EQ(list["statEntry3"].y(), level.rect().bottom());

    // Leaves a hole in the numbering. Hiding and showing have to go past the missing first row and
    // still reach the third.
    act([&] { list["statEntry1"].remove(); });
    info::hideStats(panel);
    EXPECT_FALSE(shown("statEntry3/Value"));
    info::showStats(panel);
    EXPECT_TRUE(shown("statEntry3/Value"));
}

TEST_F(InfoContentsTest, OnlyTheAteliersCastleCountsCritters)
{
    // The castle on island 24 has one row more than the one on island 7, and that row is for the
    // critters.
    for (const auto& [island, rows] : {std::pair{7, 4}, {24, 5}}) {
        world.currentIsland = island;
        const Element list = openPanel("bakery")["StatsList"];
        list.run("populateCastleStats");
        EXPECT_EQ(list.getInt("NumStats"), rows);
        EXPECT_EQ(list["statEntry1"].priority(), -1);
    }
}

TEST_F(InfoContentsTest, ABusyStructureGetsATimeRowAndAnIdleOneMoreRoom)
{
    // With time left, the panel gets an extra row and the cover keeps its 30 units of height.
    world.object("bakery").process = Process::Baking;
    world.object("bakery").secondsLeft = 90;
    openPanel("bakery").run("populateBakeryStats");
    EXPECT_EQ(at("leftStat").x(), at("InfoFrame").x());
    EXPECT_NEAR(at("BlackCover/Sprite").height(), 30, 1e-9);

    // The process is still Baking here, so it is the time left that makes the structure count as
    // idle. The cover then shrinks and the fade grows by 46 scaled units: with a vertical scale of
    // 2 the heights are 8 and 102.
    world.object("bakery").secondsLeft = 0;
    openPanel("bakery").run("populateBakeryStats");
    EXPECT_FALSE(find("leftStat"));
    EXPECT_NEAR(at("BlackCover/Sprite").height(), 4 * world.metrics.windowScaleY, 1e-9);
    EXPECT_NEAR(at("FadeSprite/Sprite").height(), 10 + 46 * world.metrics.windowScaleY, 1e-9);
}

TEST_F(InfoContentsTest, TheAnimationFitsTheObject)
{
    const auto species = [&](int id) -> MonsterType& { return world.monsterTypes[MonsterTypeId{id}]; };
    // Flags three species at once, each for a different branch of the choice of animation and
    // scale.
    species(5).vezodo = species(6).titansoul = species(10).boxMonster = true;
    world.addMonster("box", mossback, "MONSTER").box.state = BoxState::Active;
    world.addMonster("evolved", mossback, "MONSTER").evolved = true;
    world.addMonster("vezodo", MonsterTypeId{5}, "MONSTER").evolved = true;
    world.addMonster("titan", MonsterTypeId{6}, "MONSTER").soulLinkCount = 1;
    world.addMonster("epicBox", MonsterTypeId{10}, "MONSTER");
    world.addStructure("crucible", EntityKind::Crucible, "BLANK").crucibleAnimation = "Warm";
    world.addStructure("awakener", EntityKind::Awakener, "BLANK").awakenerClosedAnimation = "Closed";
    world.addStructure("torch", EntityKind::Torch, "BLANK");

    const double sx = world.metrics.menuScaleX;
    const double usual = 15 * world.metrics.hudScale;
    // There are two usual drops below the frame's middle. With both scales at 2, the common one is
    // 30 and the one for objects that play "Activate" is 200 - 60 = 140. Crucible, awakener and
    // torch have drops of their own.
    const double floor = 100 * world.metrics.hudScale - 30 * sx;
    // The same object comes on several islands because the island matters too. The active box
    // plays "Activate" at 0.7 on island 1 and at 0.5 on 10 and 12, but "Store" on 22. The vezodo
    // keeps its scale of 0.3 and changes only its animation and drop.
    const struct {
        std::string_view object;
        IslandId island;
        std::string_view animation;
        double scale, drop;
    } cases[] = {
        {"box", 1, "Activate", 0.7, floor},    {"box", 10, "Activate", 0.5, floor},
        {"box", 12, "Activate", 0.5, floor},   {"vezodo", 10, "Activate", 0.3, floor},
        {"titan", 1, "Activate", 0.25, floor}, {"box", 22, "Store", 0.7, usual},
        {"evolved", 12, "Store", 0.7, usual},  {"vezodo", 22, "Store", 0.3, usual},
        {"crucible", 1, "Warm", 0.3, 6 * sx},  {"awakener", 1, "Closed", 0.5, 10 * sx},
        {"torch", 1, "", 0.4, 16 * sx},        {"mossback", 1, "Store", 0.7, usual},
        {"epicBox", 1, "Store", 0.6, usual},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(std::string(expected.object) + " on " + std::to_string(expected.island));
        world.currentIsland = expected.island;
        const Element image = openPanel(expected.object)["Animation"];
        EXPECT_EQ(image["Sprite"].getString("animation"), expected.animation);
        // The offset is half the sprite's scaled size, with the drop added to y. At a scale of 0.7
        // and a menu scale of 1, that is 35 across and 42 plus the drop down.
        EXPECT_NEAR(image.offset().x, 50 * expected.scale * sx, 1e-6);
        EXPECT_NEAR(image.offset().y, 60 * expected.scale * sx + expected.drop, 1e-6);
        EXPECT_FALSE(image["Sprite"].isVisible());
    }

    // With nothing selected no animation is set at all, and the sprite stays hidden.
    const Element sprite = openPanel("")["Animation"]["Sprite"];
    EXPECT_FALSE(sprite.has("animationName"));
    EXPECT_FALSE(sprite.isVisible());
}

TEST_F(InfoContentsTest, ADipsterPlaysOnlyAnAnimationThatTheHostNames)
{
    world.monster("mossback").costume = CostumeId{7};
    // The panel is opened once for both halves, so the name of the animation has to be asked for
    // when PlayMe runs, not when the panel is set up.
    const Element image = openPanel("mossback")["Animation"];
    image.run("PlayMe");
    EXPECT_EQ(image["Sprite"].getString("animation"), "Store");

    world.dipsterAnimation = "Solo";
    // Makes sure that the costume request found below comes from the second run.
    clearTrace();
    image.run("PlayMe");
    EXPECT_EQ(image["Sprite"].getString("animation"), "Solo");
    EXPECT_TRUE(traced({"request applyCostume 7"}));
}

TEST_F(InfoContentsTest, TheCountdownRunsUntilTheTimeOrTheObjectIsGone)
{
    world.monster("mossback").mega.secondsLeft = 100;
    openPanel("mossback");
    EXPECT_EQ(at("TimeRemainingText/AvailableUntil").getString("text"), "BIGGIFIED_UNTIL");
    // The time is read from the world on the frame. It jumps from 100 to 40 here, and the text
    // must follow rather than count down from its first value.
    world.monster("mossback").mega.secondsLeft = 40;
    frame();
    EXPECT_EQ(at("TimeRemainingText/TimerText").getString("text"), host().text.timeLeft(40));
    // When the selected object is gone, both texts go on the next frame.
    world.selected.clear();
    frame();
    EXPECT_FALSE(shown("TimeRemainingText/AvailableUntil") || shown("TimeRemainingText/TimerText"));

    // The host is asked about a torch only as the panel opens.
    Structure& torch = world.addStructure("torch", EntityKind::Torch, "BLANK");
    torch.torchSecondsLeft = 50;
    // The torch has 50 seconds left, but the panel shows no time unless the host also says that it
    // may.
    openPanel("torch");
    EXPECT_FALSE(shown("TimeRemainingText/TimerText"));
    torch.showsTorchTime = true;
    openPanel("torch");
    torch.showsTorchTime = false;
    frame();
    EXPECT_TRUE(shown("TimeRemainingText/TimerText"));
    EXPECT_EQ(at("TimeRemainingText/AvailableUntil").getString("text"), "ACTIVE_UNTIL");
}

class LikesEntryTest : public ScreenTest {
protected:
    void SetUp() override
    {
        // The entry is made while the list opens, so the liked item must be in place before that.
        world.monsterTypes[mossback].likes = {item.id};
        world.selected = "mossback";
        openLayout(R"(<Element name="InfoLikes" template="template_likes_list"/>)");
    }

    // Gives the text of the notice, or an empty string if the tap opened none. The notice is
    // answered before returning, so that the next tap does not meet an open dialog.
    std::string tapForNotice()
    {
        tap("likeEntry0");
        if (!engine().dialogs.isOpen())
            return "";
        const std::string text = engine().dialogs.front().text;
        answer(true);
        return text;
    }

    // The order of these two matters, since item is found through species. Both refer into the
    // world's own containers, so the tests change the world through them and do not assign a new
    // one.
    MonsterType& species = world.monsterTypes[MonsterTypeId{1}];
    Entity& item = world.entities[species.entity];
};

TEST_F(LikesEntryTest, ATapOffersTheItemOrTellsWhyNot)
{
    // The steps build on each other, and later reasons win over earlier ones: an evolved form has
    // its own text, a box monster that is asleep comes before that, and a level not yet reached
    // comes before the sleeping box.
    EXPECT_EQ(tapForNotice(), "NOT_AVAILABLE_IN_MARKET");
    species.evolvedForm = true;
    EXPECT_EQ(tapForNotice(), "MYSTERY_MONSTER_WUB_EVOLVE_DESC");

    item.viewableInStarMarket = species.boxMonster = true;
    world.addMonster("asleep", species.id, "MONSTER").box.state = BoxState::Inactive;
    EXPECT_EQ(tapForNotice(), "NOTIFICATION_ALREADY_INACTIVE_BOX");
    item.unlockLevel = 13;
    EXPECT_EQ(tapForNotice(), "Unlocks at level 13.");

    // Level 12 is already reached, where 13 was not. With no box in the way the market opens,
    // although evolvedForm is still set, so that flag alone does not block an item that the market
    // has.
    item.unlockLevel = 12;
    species.boxMonster = false;
    EXPECT_EQ(tapForNotice(), "");
    EXPECT_TRUE(traced({"push ingame_buy", "request setPurchaseEntity 101"}));
}

TEST_F(LikesEntryTest, ADragIsNoTapAndNeverSwallowsTheNextOne)
{
    drag("likeEntry0", {12, 0});
    EXPECT_FALSE(engine().dialogs.isOpen());
    EXPECT_NE(tapForNotice(), "");

    // With the touch area beside the entry, the inset test fails.
    const Element area = at("likeEntry0/Touch");
    // Moves the touch area off the entry by its full width. The first release ends the drag, and
    // the second comes without a drag and fails because of its place.
    area.setFloat("xOffset", area.width());
    area.run("onTouchDrag", Touch{.position = {50, 0}});
    area.run("onTouchUp", Touch{});
    area.run("onTouchUp", Touch{});
    EXPECT_FALSE(engine().dialogs.isOpen());
    // A release that fails on both counts must still forget the drag. Otherwise the proper tap
    // after the area is moved back would be taken for the end of that drag.
    area.run("onTouchDrag", Touch{.position = {50, 0}});
    area.run("onTouchUp", Touch{});
    area.setFloat("xOffset", 0);
    EXPECT_NE(tapForNotice(), "");
}

} // namespace
