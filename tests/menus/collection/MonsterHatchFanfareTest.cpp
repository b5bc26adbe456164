/*
 * Opens the hatch fanfare, as a rule for a monster first put on the island, and follows it from
 * the taps to the book or to an early exit. openFanfare starts the host, adds the muted monster
 * and keeps its id in hatchedId, from which unmuted builds the request expected on leaving. tapEgg
 * and crack drive and read the egg; species and islands that start by themselves need neither.
 * With an egg, the times count from the last tap: whitening to 1 s, flash to 1.67 s, reveal to
 * 3.67 s, so waits inside a test add up.
 */
#include "BookTest.h"
#include "standin/game/HostPopups.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

// The hatch fanfare over the collector's first island, whose book has a page for each rarity.
class MonsterHatchFanfareTest : public BookTest {
protected:
    // As the host opens it for a monster that has just hatched on the island, muted.
    void openFanfare(MonsterTypeId id, int costume = 0)
    {
        // The start comes first, since the monster is added to the world of the host that is then
        // running. The fanfare gets the monster's id as well as its species, so that it can unmute
        // it when it leaves.
        start();
        UserMonster& hatched = standIn().world.addMonster("hatched", id, "MONSTER");
        hatched.muted = true;
        hatchedId = hatched.id;
        act([&] { openHatchFanfare(engine(), id, CostumeId{costume}, hatchedId); });
        frame();
    }

    std::string unmuted() { return "request unmuteMonster " + std::to_string(raw(hatchedId)); }

    // None until openFanfare has run; a second call replaces it, so unmuted speaks of the latest
    // monster.
    UserMonsterId hatchedId = UserMonsterId::None;

    void tapEgg(int times)
    {
        for (int i = 0; i < times; ++i) {
            tap("EggImage");
            frame();
        }
    }

    // Holds no value as long as the layer keeps its own picture, which is how the dipster door's
    // test tells that nothing cracks.
    std::optional<std::string> crack()
    {
        return engine().components.remappedLayer(at("EggImage/Sprite").id(), "crack");
    }
};

TEST_F(MonsterHatchFanfareTest, SevenTapsCrackTheEggAndATapAfterTheRevealHandsTheMonsterToTheBook)
{
    openFanfare(rareMossback, 3);
    EXPECT_TRUE(shown("EggImage/Sprite"));
    EXPECT_FALSE(shown("BGPattern/Sprite"));

    tapEgg(1);
    EXPECT_EQ(crack(), "egg_crack_sheet.xml/egg_crack_02.png");
    tapEgg(5);
    EXPECT_EQ(crack(), "egg_crack_sheet.xml/egg_crack_07.png");
    EXPECT_EQ(trace("sound audio/sfx/menu_click_small.wav").size(), 6U);

    clearTrace();
    tapEgg(1);
    EXPECT_EQ(crack(), "egg_crack_sheet.xml/egg_crack_07.png"); // the seventh shows no frame of its own
    EXPECT_FALSE(at("EggImage/Touch").isEnabled());

    // The whitening ends at 1 s with the flash, which is full at 1.33 s.
    wait(1.2);
    // 1.2 s lies between the start of the flash and its peak, so the sound comes with the flash.
    // At 1.5 s, past the peak, the egg has given way to the backdrop and the monster.
    EXPECT_TRUE(traced({"sound audio/sfx/monster_level_up.wav"}));
    wait(0.3);
    EXPECT_FALSE(shown("EggImage/Sprite"));
    EXPECT_TRUE(shown("BGPattern/Sprite"));
    EXPECT_EQ(at("BGPattern/Sprite").getString("spriteName"), "gfx/menu/bg_symbols_rare");
    EXPECT_TRUE(shown("MonsterAnim/Sprite"));

    // Before the reveal has ended a tap does nothing.
    wait(1);
    tap("Fade");
    frame();
    EXPECT_THAT(trace("sound audio/sfx/menu_click.wav"), IsEmpty());

    wait(2);
    EXPECT_TRUE(shown("NewLabel/Sprite"));
    // The voice is the species' select sound, not the book's.
    EXPECT_TRUE(traced({"request playSelectSound " + std::to_string(raw(rareMossback)) + " 0",
                        "sound audio/sfx/happy_hearts.wav", "request markEggViewed"}));
    EXPECT_THAT(trace("request playBookSound"), IsEmpty());
    // The mute outlasts the reveal and is lifted only when the tap hands over to the book.
    EXPECT_TRUE(standIn().world.monsters[hatchedId].muted);
    tap("Fade");
    wait(0.5);
    EXPECT_TRUE(traced({"sound audio/sfx/menu_click.wav", "analytics book_o_monsters island=0",
                        "push book_o_monsters_paged", unmuted()}));
    EXPECT_FALSE(standIn().world.monsters[hatchedId].muted);
    EXPECT_EQ(context(), "BLANK");
    EXPECT_EQ(topPopupName(), "book_o_monsters_paged");
    const Element book = at("MonsterList").parent();
    EXPECT_EQ(book.getInt("SpotlightMonster"), raw(rareMossback));
    EXPECT_EQ(book.getInt("SpotlightCostume"), 3);
    EXPECT_EQ(book.getInt("FromWorld"), 1);
    EXPECT_FALSE(at("MonsterList/Touch").isEnabled());
    EXPECT_THAT(trace("remove monster_hatch_fanfare"), IsEmpty()); // until its flash has fallen
    // The book is pushed while the fanfare is still on the stack; 0.5 + 0.3 = 0.8 s after the tap
    // the fanfare has been removed, exactly once.
    wait(0.3);
    EXPECT_THAT(trace("remove monster_hatch_fanfare"), testing::SizeIs(1));
}

TEST_F(MonsterHatchFanfareTest, TheNameTakesTheRarityColourAndTheBackdropTheFirstMatchingRow)
{
    struct Case {
        const char* what;
        void (*change)(World&);
        std::string_view color;
        std::string_view pattern;
    };
    // Name colour and backdrop are chosen separately. Seasonal wins over epic for the colour, with
    // or without a backdrop of its own, while the pattern falls back to the rarity's when the host
    // offers none; celestial wins over rare for both.
    const Case cases[] = {
        {"common", [](World&) {}, "#FFFFFF", "gfx/menu/bg_symbols_common"},
        {"epic", [](World& w) { w.monsterTypes[pebblit].rarity = Rarity::Epic; }, "#FBC75F",
         "gfx/menu/bg_symbols_epic"},
        {"seasonal epic with a background of its own",
         [](World& w) {
             w.monsterTypes[pebblit].rarity = Rarity::Epic;
             w.monsterTypes[pebblit].seasonal = true;
             w.fanfareBackgrounds[pebblit] = "bg_symbols_spooky";
         },
         "#DB877D", "gfx/menu/bg_symbols_spooky"},
        {"seasonal epic on a host without fanfare backgrounds",
         [](World& w) {
             w.monsterTypes[pebblit].rarity = Rarity::Epic;
             w.monsterTypes[pebblit].seasonal = true;
             w.fanfareBackgrounds[pebblit] = "bg_symbols_spooky";
             w.offersFanfareBackgrounds = false;
         },
         "#DB877D", "gfx/menu/bg_symbols_epic"},
        {"seasonal with an empty background",
         [](World& w) {
             w.monsterTypes[pebblit].seasonal = true;
             w.fanfareBackgrounds[pebblit] = "";
         },
         "#DB877D", "gfx/menu/bg_symbols_common"},
        {"celestial rare",
         [](World& w) {
             w.monsterTypes[pebblit].rarity = Rarity::Rare;
             w.monsterTypes[pebblit].celestial = true;
         },
         "#87E3C1", "gfx/menu/bg_symbols_celestial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart(collectorWorld(), c.change);
        openFanfare(pebblit);
        EXPECT_THAT(at("PostNotificationMonsterName/Text").getString("text"), testing::HasSubstr(std::string(c.color)));
        EXPECT_EQ(at("BGPattern/Sprite").getString("spriteName"), c.pattern);
    }
}

TEST_F(MonsterHatchFanfareTest, ATitansoulStartsWithoutTapsUnderItsOwnHeader)
{
    World fresh = collectorWorld();
    MonsterType& soul = fresh.monsterTypes[pebblit];
    soul.titansoul = true;
    soul.adult = true; // its header wins over the ascension's
    // soul refers into fresh, so it must not be used once fresh has been moved.
    restart(std::move(fresh));
    openFanfare(pebblit);
    EXPECT_FALSE(shown("EggImage/Sprite"));
    EXPECT_FALSE(canTap("SkipButton"));
    EXPECT_EQ(at("PostNotificationTop/Text").getString("text"), "HATCH_FANFARE_RESULTS_HEADER_TITANSOUL");
    // No tap has been made, yet 1.5 s is past the flash's peak at 1.33 s.
    wait(1.5);
    EXPECT_TRUE(shown("BGPattern/Sprite"));
    EXPECT_EQ(at("BGPattern/Sprite").getString("spriteName"), "gfx/menu/bg_symbols_titansoul");
}

// A tapped egg rests again after half a second; the "new" badge takes a tap only once its pulse is over.
TEST_F(MonsterHatchFanfareTest, TheEggRestsAfterATapAndTheBadgeWaitsForItsPulse)
{
    openFanfare(rareMossback);
    // 0.4 s is short of the half second, and 0.4 + 0.15 = 0.55 s is past it.
    tapEgg(1);
    EXPECT_EQ(at("EggImage/Sprite").getString("animation"), "tap");
    wait(0.4);
    EXPECT_EQ(at("EggImage/Sprite").getString("animation"), "tap");
    wait(0.15);
    EXPECT_EQ(at("EggImage/Sprite").getString("animation"), "idle");

    // The first tap still counts after the egg has rested, so six more make seven.
    tapEgg(6);
    wait(3.8); // the reveal has ended, and the badge pulses for a second
    ASSERT_TRUE(shown("NewLabel/Sprite"));
    // The reveal's end has played the same sound, so the trace is cleared to hear the badge alone.
    // At 3.8 s the pulse has run for about 0.13 s, and after another second it is over.
    clearTrace();
    tap("NewLabel");
    EXPECT_THAT(trace("sound audio/sfx/happy_hearts.wav"), IsEmpty());
    wait(1);
    tap("NewLabel");
    EXPECT_TRUE(traced({"sound audio/sfx/happy_hearts.wav"}));
}

// A fanfare that the host opens without the island's monster has none to unmute.
TEST_F(MonsterHatchFanfareTest, WithoutAWorldMonsterNothingIsUnmuted)
{
    // openFanfare is bypassed because it would add a monster.
    start();
    act([&] { openHatchFanfare(engine(), rareMossback, CostumeId::None, UserMonsterId::None); });
    frame();
    tap("SkipButton");
    frame();
    EXPECT_TRUE(traced({"request markEggViewed"}));
    EXPECT_THAT(trace("request unmuteMonster"), IsEmpty());
}

TEST_F(MonsterHatchFanfareTest, SkipLeavesWithoutTheBookAndAMissingRecordStillCloses)
{
    openFanfare(rareMossback);
    const std::string before(context());
    tap("SkipButton");
    frame();
    EXPECT_TRUE(traced({"request markEggViewed", unmuted()}));
    EXPECT_THAT(trace("push book"), IsEmpty());
    EXPECT_EQ(context(), before);
    EXPECT_NE(topPopupName(), "monster_hatch_fanfare");

    // This starts afresh with a new muted monster, whose species lacks a record. The trace is
    // cleared after the fault so that the unmute found at the end comes from close.
    openFanfare(MonsterTypeId{999});
    expectFault("no monster record for 999");
    clearTrace();
    close();
    frame();
    EXPECT_NE(topPopupName(), "monster_hatch_fanfare");
    EXPECT_TRUE(traced({unmuted()}));
}

TEST_F(MonsterHatchFanfareTest, AnEpicVezodoOnTheGoldIslandStartsWithTheFlash)
{
    World fresh = collectorWorld();
    MonsterType& vezodo = fresh.monsterTypes[pebblit];
    vezodo.rarity = Rarity::Epic;
    vezodo.vezodo = true;
    fresh.island().kind = IslandKind::Gold;
    restart(std::move(fresh));
    openFanfare(pebblit);
    EXPECT_FALSE(shown("EggImage/Sprite"));
    EXPECT_EQ(at("PostNotificationTop/Text").getString("text"), "NOTIFICATION_POWERED_UP_MONSTER");
    // Heard right after the opening; with an egg it waits for the whitening's 1 s.
    EXPECT_TRUE(traced({"sound audio/sfx/monster_level_up.wav"}));
    // No whitening first: the flash is full after its own 0.33 s.
    wait(0.4);
    EXPECT_TRUE(shown("BGPattern/Sprite"));
    EXPECT_FALSE(shown("EggImage/Glow"));
}

TEST_F(MonsterHatchFanfareTest, OnTheMagicalNexusTheEggIsAnOrbAndADipstersDoorNeverCracks)
{
    World nexus = collectorWorld();
    nexus.island().kind = IslandKind::MagicalNexus;
    restart(std::move(nexus));
    openFanfare(rareMossback);
    tapEgg(1);
    // The orb's frames are numbered like the egg's, but their names have no .png ending.
    EXPECT_EQ(crack(), "orb_crack_sheet.xml/orb_crack_02");
    EXPECT_EQ(at("PreNotification/Text").getString("text"), "TRANSPOSE_FANFARE_TAP");
    EXPECT_EQ(at("PostNotificationTop/Text").getString("text"), "TRANSPOSE_FANFARE_RESULTS_HEADER");

    World doors = collectorWorld();
    doors.monsterTypes[pebblit].dipster = true;
    restart(std::move(doors));
    openFanfare(pebblit);
    EXPECT_EQ(at("EggImage/Sprite").getString("animationName"), "xml_bin/dipster_door.bin");
    EXPECT_EQ(at("PreNotification/Text").getString("text"), "DIPSTER_FANFARE_TAP");
    // The door keeps count without showing it: six taps remap nothing and leave the touch on, and
    // the seventh turns it off.
    tapEgg(6);
    EXPECT_EQ(crack(), std::nullopt);
    EXPECT_TRUE(at("EggImage/Touch").isEnabled());
    tapEgg(1);
    EXPECT_FALSE(at("EggImage/Touch").isEnabled());
}

TEST_F(MonsterHatchFanfareTest, BoxMonstersOffTheAmberIslandAndEveryEggOnSomeIslandsHatchWithoutTaps)
{
    struct Case {
        const char* what;
        void (*change)(World&);
        bool byItself;
        std::string_view animation;
    };
    // byItself settles three checks: whether the egg shows, whether the skip button takes a tap
    // and whether the backdrop is there after 1.5 s untouched. The two epic box cases on the gold
    // island differ in entity alone: 1527 gets the air dance, another the default one.
    const Case cases[] = {
        {"a box monster", [](World& w) { w.monsterTypes[pebblit].boxMonster = true; }, true, "Idle"},
        {"a box monster on the amber island",
         [](World& w) {
             w.monsterTypes[pebblit].boxMonster = true;
             w.island().kind = IslandKind::Amber;
         },
         false, "Idle"},
        {"an epic box monster on the gold island, which dances by its entity",
         [](World& w) {
             w.monsterTypes[pebblit].boxMonster = true;
             w.monsterTypes[pebblit].rarity = Rarity::Epic;
             w.monsterTypes[pebblit].entity = EntityId{1527};
             w.island().kind = IslandKind::Gold;
         },
         true, "01-F_EPIC_Dance_Air_01"},
        {"an epic box monster of another entity on the gold island",
         [](World& w) {
             w.monsterTypes[pebblit].boxMonster = true;
             w.monsterTypes[pebblit].rarity = Rarity::Epic;
             w.island().kind = IslandKind::Gold;
         },
         true, "01-F_EPIC_Dance_Default_01"},
        {"any monster on an underling island", [](World& w) { w.island().kind = IslandKind::Underling; }, true,
         "Store"},
        {"any monster on a celestial island", [](World& w) { w.island().kind = IslandKind::Celestial; }, true, "Store"},
        {"any monster elsewhere", [](World&) {}, false, "Store"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart(collectorWorld(), c.change);
        openFanfare(pebblit);
        EXPECT_EQ(shown("EggImage/Sprite"), !c.byItself);
        EXPECT_EQ(canTap("SkipButton"), !c.byItself);
        EXPECT_EQ(at("MonsterAnim/Sprite").getString("animation"), c.animation);
        // A fanfare that runs by itself is past the flash's peak at 1.33 s by now; the others
        // still wait for the first tap.
        wait(1.5);
        EXPECT_EQ(shown("BGPattern/Sprite"), c.byItself);
    }
}

TEST_F(MonsterHatchFanfareTest, WithoutTheWhiteningProgramTheEggAndTheMonsterDrawPlainAndTheRestRuns)
{
    // Fails the whitening program and no other: the backdrop's scrolling program still has to work
    // further down.
    world.failingShaders = {"shaders/frag_colorize.glsl"};
    openFanfare(rareMossback);
    EXPECT_TRUE(traced({"log Error linking shader!"}));
    EXPECT_EQ(programOf("EggImage/Sprite"), "");
    EXPECT_EQ(programOf("MonsterAnim/Sprite"), "");

    // The whitening still fades the egg in, and its end still brings the flash and the reveal.
    tapEgg(7);
    // Half way through the whitening, so the egg must be part way through its fade.
    wait(0.5);
    EXPECT_GT(at("EggImage").getFloat("alpha"), 0);
    EXPECT_LT(at("EggImage").getFloat("alpha"), 1);
    wait(1.2);
    EXPECT_TRUE(shown("MonsterAnim/Sprite"));
    EXPECT_EQ(programOf("BGPattern/Sprite"), "ShaderScrollingPattern");
    // The reveal still fades the monster and its texts in together.
    wait(1);
    // 2.7 s in total lies inside the reveal, which runs from 1.67 s to 3.67 s. The exact alpha is
    // left open; what counts is that the name's equals the monster's, where the evolve fanfare has
    // its texts at full opacity from the reveal's first step.
    const double revealed = at("MonsterAnim").getFloat("alpha");
    EXPECT_GT(revealed, 0);
    EXPECT_LT(revealed, 1);
    EXPECT_DOUBLE_EQ(at("PostNotificationMonsterName/Text").getFloat("alpha"), revealed);
    wait(1.1);
    EXPECT_EQ(at("MonsterAnim").getFloat("alpha"), 1);
    EXPECT_TRUE(shown("NewLabel/Sprite"));

    tap("Fade");
    wait(0.5);
    EXPECT_TRUE(traced({"push book_o_monsters_paged", unmuted()}));
    EXPECT_EQ(trace("log Error linking shader!").size(), 1U); // not tried again by the book
}
