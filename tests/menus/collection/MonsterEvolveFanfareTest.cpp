/*
 * Drives the evolve fanfare and the evolve popup through taps and simulated time, then checks
 * element properties, the shader uniform and the trace of host requests, sounds and screen
 * changes. openFanfare opens the fanfare for a species and tapAmber takes it from the first crack
 * to the flash; openFlags opens the same screen with no species, and that run needs no taps. The
 * popup has no such helper, so its tests call start and openEvolvePopup themselves. Waits within a
 * test add up, so lengthening one shifts the later checks against the whitening, flash and reveal
 * times.
 */
#include "BookTest.h"
#include "standin/game/HostPopups.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

// The evolve fanfare and the popup that follows it, over the collector's first island, whose book has pages.
class MonsterEvolveFanfareTest : public BookTest {
protected:
    static constexpr MonsterTypeId mossback{2};

    // As the host opens it once the crucible has evolved the Mossback.
    void openFanfare(MonsterTypeId into = epicMossback, int costume = 0)
    {
        start();
        act([&] { openEvolveFanfare(engine(), into, CostumeId{costume}, "B", 0); });
        frame();
    }

    // Passing None for both species and costume selects the flags form of the screen. The
    // indicator comes back in the attachCrucibleFlags and playCrucibleFlagOpening requests.
    void openFlags(int indicator)
    {
        start();
        act([&] { openEvolveFanfare(engine(), MonsterTypeId::None, CostumeId::None, "AB", indicator); });
        frame();
    }

    void tapAmber(int times)
    {
        for (int i = 0; i < times; ++i) {
            tap("AmberImage");
            frame();
        }
    }

    // Yields no value when the layer has not been remapped, so a comparison with a file name then
    // fails like any other mismatch.
    std::optional<std::string> remapped(std::string_view layer)
    {
        return engine().components.remappedLayer(at("AmberImage/Sprite").id(), layer);
    }

    // 0 leaves a monster in its own colours and 1 is fully white. The uniform is looked up by
    // program, not by element, so the same call serves the old monster and the new one.
    double whitening() { return uniform("ShaderColorize", "u_Factor")[0]; }

    // What a text element shows: the translation of its key, or the text itself where it is marked so.
    std::string shownText(std::string_view path) { return engine().tree.shownText(*engine().tree.find(at(path).id())); }
};

TEST_F(MonsterEvolveFanfareTest, TheAmberCracksOverSevenTapsAndTheMonsterGoesToTheBookAsAnEvolution)
{
    openFanfare(epicMossback, 3);
    EXPECT_EQ(remapped("amber_rare.png"), "gfx/amber_epic");
    // The class is composed already, so it shows as it stands.
    EXPECT_EQ(at("PostNotificationClass/Text").getInt("noTranslate"), 1);
    EXPECT_FALSE(find("SkipButton"));

    // Tap n shows frame n + 1, so the first gives 02 and the sixth 07. The seventh ends the
    // cracking: it turns the touch off, and the timed sequence runs from there.
    tapAmber(1);
    EXPECT_EQ(remapped("crack"), "amber_crack_sheet.xml/amber_crack_02.png");
    tapAmber(5);
    EXPECT_EQ(remapped("crack"), "amber_crack_sheet.xml/amber_crack_07.png");
    tapAmber(1);
    EXPECT_FALSE(at("AmberImage/Touch").isEnabled());

    // The flash is full at 1.33 s and gone at 1.67 s; from then the texts stand at full opacity and the monster in
    // its own colours, where the hatch fanfare would fade them in.
    wait(1.5);
    EXPECT_EQ(at("BGPattern/Sprite").getString("spriteName"), "gfx/menu/bg_symbols_epic");
    // 1.75 s in total, just past the flash's end at 1.67 s.
    wait(0.25);
    EXPECT_TRUE(shown("PostNotificationTop/Text"));
    EXPECT_EQ(at("PostNotificationTop/Text").getFloat("alpha"), 1);
    EXPECT_EQ(whitening(), 0);
    EXPECT_EQ(at("MonsterAnim").getFloat("alpha"), 1);

    // The reveal still ends 2 s after the flash has gone; a tap continues from then, before the hint shows at 4 s.
    clearTrace();
    // 1.75 + 1.8 = 3.55 s falls short of the reveal's end at 3.67 s, and the next 0.3 s passes it
    // at 3.85 s. The trace was cleared at 1.75 s, so the requests found afterwards cannot come
    // from the cracking or the flash.
    wait(1.8);
    EXPECT_FALSE(shown("NewLabel/Sprite"));
    wait(0.3);
    EXPECT_TRUE(shown("NewLabel/Sprite"));
    EXPECT_TRUE(traced(
        {"request playSelectSound 10 0", "sound audio/sfx/happy_hearts.wav", "request markCrucibleMonsterViewed"}));
    EXPECT_THAT(trace("request markEggViewed"), IsEmpty());
    // About 7.55 s since the last tap and 3.9 s since the reveal's end: the hint is still
    // transparent, yet the tap below is taken.
    wait(3.7);
    EXPECT_EQ(at("ContinueLabel/Text").getFloat("alpha"), 0);
    tap("Fade");
    wait(0.5);
    EXPECT_TRUE(traced({"analytics book_o_monsters island=0", "push book_o_monsters_paged"}));
    const Element book = at("MonsterList").parent();
    EXPECT_EQ(book.getInt("SpotlightMonster"), raw(epicMossback));
    EXPECT_EQ(book.getInt("SpotlightCostume"), 3);
    EXPECT_EQ(book.getInt("isCrucibleEvolve"), 1);
    // No world monster was handed to this fanfare, so there is none to unmute; finishFlagFanfare
    // belongs to the endings that open no book.
    EXPECT_THAT(trace("request unmuteMonster"), IsEmpty());
    EXPECT_THAT(trace("request finishFlagFanfare"), IsEmpty());
}

TEST_F(MonsterEvolveFanfareTest, TheHeaderAndTheLookFollowTheSpecies)
{
    struct Case {
        const char* what;
        void (*change)(World&);
        std::string_view header;
        std::string_view pattern;
        std::string_view animation;
    };
    const Case cases[] = {
        {"a celestial youth", [](World& w) { w.monsterTypes[pebblit].celestial = true; },
         "EVOLVE_FANFARE_RESULTS_HEADER", "gfx/menu/bg_symbols_celestial", "Store"},
        {"a celestial adult",
         [](World& w) {
             w.monsterTypes[pebblit].celestial = true;
             w.monsterTypes[pebblit].adult = true;
         },
         "NOTIFICATION_ASCENDED_MONSTER", "gfx/menu/bg_symbols_celestial", "Store"},
        {"a celestial elder",
         [](World& w) {
             // Either mark is enough: adult is left as in the first case, where the celestial
             // still gets the plain header.
             w.monsterTypes[pebblit].celestial = true;
             w.monsterTypes[pebblit].elder = true;
         },
         "NOTIFICATION_ASCENDED_MONSTER", "gfx/menu/bg_symbols_celestial", "Store"},
        {"a titansoul, which has no row of its own", [](World& w) { w.monsterTypes[pebblit].titansoul = true; },
         "EVOLVE_FANFARE_RESULTS_HEADER", "gfx/menu/bg_symbols_common", "Store"},
        // The host's background goes by its offer alone, a name or none, where the hatch fanfare wants a name.
        {"a seasonal epic whose background has no name",
         [](World& w) {
             w.monsterTypes[pebblit].rarity = Rarity::Epic;
             w.monsterTypes[pebblit].seasonal = true;
             w.fanfareBackgrounds[pebblit] = "";
         },
         "EVOLVE_FANFARE_RESULTS_HEADER", "gfx/menu/", "Store"},
        {"a seasonal epic on a host without fanfare backgrounds",
         [](World& w) {
             w.monsterTypes[pebblit].rarity = Rarity::Epic;
             w.monsterTypes[pebblit].seasonal = true;
             w.offersFanfareBackgrounds = false;
         },
         "EVOLVE_FANFARE_RESULTS_HEADER", "gfx/menu/bg_symbols_epic", "Store"},
        {"an epic box monster on the gold island",
         [](World& w) {
             // Keep this case last: the scale checks after the loop read the screen it leaves
             // open. The hatch fanfare plays a dance for such a monster, while here it stays on
             // Idle.
             w.monsterTypes[pebblit].boxMonster = true;
             w.monsterTypes[pebblit].rarity = Rarity::Epic;
             w.monsterTypes[pebblit].height = 300;
             w.island().kind = IslandKind::Gold;
         },
         "EVOLVE_FANFARE_RESULTS_HEADER", "gfx/menu/bg_symbols_epic", "Idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart(collectorWorld(), c.change);
        openFanfare(pebblit);
        EXPECT_EQ(at("PostNotificationTop/Text").getString("text"), c.header);
        EXPECT_EQ(at("BGPattern/Sprite").getString("spriteName"), c.pattern);
        EXPECT_EQ(at("MonsterAnim/Sprite").getString("animation"), c.animation);
        // Never by itself, whatever the species and the island.
        EXPECT_TRUE(shown("AmberImage/Sprite"));
        EXPECT_TRUE(at("AmberImage/Touch").isEnabled());
    }
    // The box monster stands at most 150 menu units tall.
    const Metrics& m = world.metrics;
    // The height of 300 comes from the last case. With menuScaleX at 1 the cap is 150 * 1 / 300 =
    // 0.5, so a hudScale of 1 would give way to 0.5, while a hudScale of 0.4 would stand.
    EXPECT_NEAR(at("MonsterAnim/Sprite").scale().x, std::min(m.hudScale, 150 * m.menuScaleX / 300), 1e-9);
    EXPECT_EQ(at("MonsterAnim/Sprite").getFloat("yOffset"), 225);
}

TEST_F(MonsterEvolveFanfareTest, TheFlagsOpenByThemselvesUnfurlAtTheRevealsEndAndOpenNoBook)
{
    openFlags(2);
    EXPECT_FALSE(shown("AmberImage/Sprite"));
    EXPECT_FALSE(at("AmberImage/Touch").isEnabled());
    EXPECT_EQ(at("PostNotificationTop/Text").getString("text"), "FLAG_FANFARE_TITLE");
    EXPECT_EQ(at("PostNotificationElements/Text").getString("text"), "EVOLVE_FANFARE_FLAGS_UNLOCKED");
    EXPECT_EQ(at("PostNotificationClass/Text").getInt("multiline"), 1);
    // The property holds the key, and shownText looks up what the player reads; checking both
    // tells a wrong key from a missing translation.
    EXPECT_EQ(at("PostNotificationClass/Text").getString("text"), "FLAG_FANFARE_DESC");
    EXPECT_EQ(shownText("PostNotificationClass/Text"), "Your crucible flies new flags, which open further evolutions.");
    EXPECT_EQ(at("MonsterAnim/Sprite").getString("animationName"), "xml_bin/crucible.bin");
    EXPECT_EQ(at("MonsterAnim/Sprite").getString("animation"), "Unlocked_Flags");
    EXPECT_EQ(at("MonsterAnim").getFloat("offsetTransitionEndX"), 110 * world.metrics.hudScale);
    EXPECT_EQ(at("PostNotificationElements/Genes").getInt("useFlags"), 1);
    EXPECT_TRUE(traced({"request attachCrucibleFlags 2"}));

    // Whitening 1 s, flash 0.67 s, reveal 2 s.
    wait(3.8);
    // 3.8 s lies past the end at 1 + 0.67 + 2 = 3.67 s, where a monster's fanfare would show the
    // badge. With no new species there is neither badge nor select sound, and the unfurling takes
    // the place of happy_hearts.
    EXPECT_FALSE(shown("NewLabel/Sprite"));
    EXPECT_TRUE(traced({"request markCrucibleMonsterViewed", "sound audio/sfx/flag_unfurl.wav",
                        "request playCrucibleFlagOpening 1 2"}));
    EXPECT_THAT(trace("sound audio/sfx/happy_hearts.wav"), IsEmpty());
    EXPECT_THAT(trace("request playSelectSound"), IsEmpty());

    const std::string before(context());
    tap("Fade");
    wait(0.8);
    EXPECT_TRUE(traced({"request finishFlagFanfare", "remove monster_evolve_fanfare"}));
    EXPECT_THAT(trace("push book"), IsEmpty());
    EXPECT_THAT(trace("analytics"), IsEmpty());
    EXPECT_EQ(context(), before);
}

TEST_F(MonsterEvolveFanfareTest, WithoutTheHostsRecordTheFanfareStillRunsAndEndsAsTheFlagsDo)
{
    openFanfare(MonsterTypeId{999});
    expectFault("no monster record for 999");
    // Seven taps and the usual timing still apply although the record is missing. With no known
    // species to spotlight, the last tap finishes through finishFlagFanfare and no book is pushed.
    tapAmber(7);
    wait(3.8);
    tap("Fade");
    wait(0.8);
    EXPECT_TRUE(traced({"request finishFlagFanfare", "remove monster_evolve_fanfare"}));
    EXPECT_THAT(trace("push book"), IsEmpty());
}

TEST_F(MonsterEvolveFanfareTest, ThePopupWhitensTheOldMonsterAndGivesTheNewOneItsColoursBack)
{
    start();
    act([&] { openEvolvePopup(engine(), epicMossback, CostumeId{3}, mossback); });
    EXPECT_EQ(at("MonsterName/Text").getString("text"), "Epic Mossback");
    EXPECT_TRUE(at("OldMonsterAnim/Sprite").isVisible()); // at alpha 0
    EXPECT_FALSE(shown("MonsterAnim/Sprite"));
    EXPECT_EQ(at("OldMonsterAnim/Sprite").getString("animationName"), "xml_bin/monster_B.bin");
    EXPECT_EQ(programOf("OldMonsterAnim/Sprite"), "ShaderColorize");
    EXPECT_EQ(trace("request applyCostume 3").size(), 2U);

    // About half way to the swap, which has happened by 2.05 s. The whitening rises in step with
    // the old monster's alpha, so the figure is white by the time the new one replaces it.
    wait(1);
    EXPECT_NEAR(whitening(), at("OldMonsterAnim/Sprite").getFloat("alpha"), 1e-9);
    EXPECT_GT(whitening(), 0);
    EXPECT_LT(whitening(), 1);

    wait(1.05);
    EXPECT_FALSE(shown("OldMonsterAnim/Sprite"));
    EXPECT_TRUE(shown("MonsterAnim/Sprite"));
    EXPECT_EQ(programOf("MonsterAnim/Sprite"), "ShaderColorize");
    // The new monster starts opaque and nearly white, which hides the change of figure; its
    // whitening then falls to 0 by 4.1 s.
    EXPECT_EQ(at("MonsterAnim/Sprite").getFloat("alpha"), 1);
    EXPECT_GT(whitening(), 0.9);
    wait(2.05);
    EXPECT_EQ(whitening(), 0);
    EXPECT_EQ(at("MonsterAnim/Sprite").getFloat("alpha"), 1);
}

TEST_F(MonsterEvolveFanfareTest, ThePopupWithoutAnOldMonsterShowsOnlyTheNewOne)
{
    struct Case {
        const char* what;
        MonsterTypeId old;
    };
    // An unknown old species is treated like none: the new monster is there at once, without the
    // whitening program.
    for (const Case& c :
         {Case{"none", MonsterTypeId::None}, Case{"one that the host does not know", MonsterTypeId{999}}}) {
        SCOPED_TRACE(c.what);
        start();
        act([&] { openEvolvePopup(engine(), epicMossback, CostumeId::None, c.old); });
        EXPECT_FALSE(shown("OldMonsterAnim/Sprite"));
        EXPECT_TRUE(shown("MonsterAnim/Sprite"));
        EXPECT_EQ(programOf("MonsterAnim/Sprite"), "");
        wait(0.5);
        EXPECT_EQ(at("MonsterAnim/Sprite").getFloat("alpha"), 1);
    }

    start();
    // Here the new species is the unknown one. That is reported as a fault, but the popup must
    // still open and close.
    act([&] { openEvolvePopup(engine(), MonsterTypeId{999}, CostumeId::None, mossback); });
    expectFault("no monster record for 999");
    tap("CloseButton");
    frame();
    EXPECT_NE(topPopupName(), "monster_evolve_popup");
}

TEST_F(MonsterEvolveFanfareTest, WithoutTheWhiteningProgramBothScreensRunInTheirOwnColours)
{
    // Set before the start inside openFanfare, so that the program already fails when the screen
    // is built. The steps must not depend on it: the same seven taps and the same times apply.
    world.failingShaders = {"shaders/frag_colorize.glsl"};
    openFanfare(epicMossback);
    EXPECT_EQ(programOf("AmberImage/Sprite"), "");
    EXPECT_EQ(programOf("MonsterAnim/Sprite"), "");
    tapAmber(7);
    wait(2.2); // mid-reveal: the texts stand at full opacity from its first step
    EXPECT_TRUE(shown("MonsterAnim/Sprite"));
    EXPECT_EQ(at("PostNotificationMonsterName/Text").getFloat("alpha"), 1);
    EXPECT_FALSE(shown("NewLabel/Sprite"));
    wait(1.6); // the flash has gone at 1.67 s, and the reveal ends 2 s later
    EXPECT_TRUE(shown("MonsterAnim/Sprite"));
    EXPECT_TRUE(shown("NewLabel/Sprite"));
    tap("Fade");
    wait(0.5);
    EXPECT_TRUE(traced({"push book_o_monsters_paged"}));
    EXPECT_EQ(at("MonsterList").parent().getInt("isCrucibleEvolve"), 1);

    // The popup still fades the old monster in and swaps it for the new one, which stands fully opaque.
    start();
    act([&] { openEvolvePopup(engine(), epicMossback, CostumeId::None, mossback); });
    EXPECT_EQ(programOf("OldMonsterAnim/Sprite"), "");
    wait(1);
    EXPECT_GT(at("OldMonsterAnim/Sprite").getFloat("alpha"), 0);
    wait(1.05);
    EXPECT_FALSE(shown("OldMonsterAnim/Sprite"));
    EXPECT_TRUE(shown("MonsterAnim/Sprite"));
    EXPECT_EQ(programOf("MonsterAnim/Sprite"), "");
    wait(2.05);
    EXPECT_EQ(at("MonsterAnim/Sprite").getFloat("alpha"), 1);
}
