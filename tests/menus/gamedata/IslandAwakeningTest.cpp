/*
 * Checks the module that plays the awakening and sleep cutscenes of islands and gives a host the
 * settings for their eyes. Settings are looked up by island and theme together, and a pair without
 * an entry has neither settings nor cutscene. The playing tests start a cutscene, let time pass
 * and read the trace of camera, eye, sound and border calls. They check just before and just after
 * the expected end, so a change in any step's duration can make them fail.
 */
#include "menus/gamedata/IslandAwakening.h"
#include "support/ScreenTest.h"

namespace {

class IslandAwakeningTest : public ScreenTest {
protected:
    IslandAwakeningTest()
    {
        world.metrics = screenOf(930, 600);
        // A cutscene ends by moving the camera back to where it was, so these values return in the
        // traces as "camera moveTo 10 20 1.5 0.5".
        world.camera = {{10, 20}, 1.5};
    }

    std::shared_ptr<IslandAwakeningCutscenes> module()
    {
        // The module is looked up on each call and not kept by the fixture, so a test holds no
        // reference that would keep it alive.
        return std::dynamic_pointer_cast<IslandAwakeningCutscenes>(layer().loadModule("IslandAwakeningCutscenes"));
    }

    // Puts a bare HUD in the place of the screen's own.
    void replaceHud()
    {
        act([&] {
            layer().element(host().contexts.hud()).remove();
            at("MenuReduxElement_Root").create("bare_hud", "HUD").launch();
        });
    }
};

TEST_F(IslandAwakeningTest, OnlyExactPairsHaveEyes)
{
    EXPECT_EQ(layer().loadModule("IslandAwakening"), layer().loadModule("IslandAwakeningCutscenes"));
    // Both halves of the pair must match: island 1 has eyes with theme 6 but not with theme 7.
    for (const auto& [island, theme] : {std::pair{1, -1}, {1, 6}, {4, 9}, {18, 19}, {118, -1}})
        EXPECT_TRUE(module()->HasCutscene(island, theme)) << island;

    for (const auto& pair : {std::pair{1, 7}, {6, -1}, {18, 5}, {101, -1}}) {
        IslandEyeSettings settings;
        EXPECT_FALSE(module()->GetIslandSettings(pair.first, pair.second, settings));
        // A failed lookup leaves the caller's settings as they were.
        EXPECT_THAT(settings.EyeStateAnims, IsEmpty());
        act([&] { module()->PlayShowCutscene(pair.first, pair.second); });
    }
    // A cutscene that started late would still show in the trace within this second.
    wait(1);
    EXPECT_THAT(trace("cutscene"), IsEmpty());
}

TEST_F(IslandAwakeningTest, TheTwoVersionsClipTheirPupilsDifferently)
{
    IslandEyeSettings boxed;
    ASSERT_TRUE(module()->GetIslandSettings(2, 7, boxed));
    // Version 0 cuts the pupil with a rectangle; version 1 names a mask layer and leaves the
    // rectangle unset.
    EXPECT_EQ(boxed.version, 0);
    EXPECT_EQ(boxed.Eyes.at(0).offset, (Point{306, 232}));
    EXPECT_EQ(boxed.Eyes.at(1).clipping, (Rect{-280, -260, 280, 280}));
    EXPECT_EQ(boxed.Eyes.at(1).insertLayerOffset, -0.001);
    EXPECT_THAT(boxed.EyeStateAnims, ElementsAre("closed", "closing", "opening", "opened", "opened_blinking"));

    IslandEyeSettings masked;
    ASSERT_TRUE(module()->GetIslandSettings(118, -1, masked));
    EXPECT_EQ(masked.version, 1);
    EXPECT_EQ(masked.Eyes.at(0).sprite, "pupil_left");
    EXPECT_EQ(masked.Eyes.at(1).clipLayerName, "mask_right");
    EXPECT_FALSE(masked.Eyes.at(1).clipping);
}

// Each eye record reaches the host whole, after whatever the host's lists already held.
TEST_F(IslandAwakeningTest, TheHostGetsEveryFieldOfBothEyes)
{
    // One eye is already in the list, so the module's two must land at indices 1 and 2 and bring
    // the size to three.
    IslandEyeSettings settings{.Eyes = {EyeSettings{.targetLayer = "the host's own"}}};
    ASSERT_TRUE(module()->GetIslandSettings(4, 9, settings));
    EXPECT_EQ(settings.EyeAnim, "xml_bin/island04_easter_awaken.bin");
    EXPECT_EQ(settings.EyeAnimAttachLayer, "eye_node");
    ASSERT_EQ(settings.Eyes.size(), 3u);
    EXPECT_EQ(settings.Eyes[0].targetLayer, "the host's own");

    const struct {
        const char* layer;
        Point offset;
        Rect clipping;
    } eyes[] = {{"Eye LEFT", {390, 210}, {-240, -260, 260, 260}}, {"Eye RIGHT", {200, 210}, {-280, -260, 250, 260}}};
    for (std::size_t index = 0; index < 2; ++index) {
        SCOPED_TRACE(eyes[index].layer);
        const EyeSettings& eye = settings.Eyes[index + 1];
        EXPECT_EQ(eye.targetLayer, eyes[index].layer);
        EXPECT_EQ(eye.insertLayer, eyes[index].layer);
        EXPECT_EQ(eye.clipLayerName, "");
        EXPECT_EQ(eye.insertLayerOffset, -0.001);
        EXPECT_EQ(eye.offset, eyes[index].offset);
        EXPECT_EQ(eye.clipping, eyes[index].clipping);
        EXPECT_EQ(eye.sheet, "xml_resources/island04_sheet03_easter.xml");
        EXPECT_EQ(eye.sprite, "pupil.png");
        EXPECT_EQ(eye.maxRadius, 80);
        EXPECT_EQ(eye.speed, 0.05);
    }
}

TEST_F(IslandAwakeningTest, AwakeningOutlivesTheContextTheModuleCacheAndTheHud)
{
    // The button starts with 7, a value the cutscene does not write, so both the 0 during play and
    // the 1 at the end are seen as changes.
    addLayouts(
        R"(<Template name="bare_hud"><Element name="ViewButton" auto="7"><on name="hide"><set hidden="1"/></on></Element></Template>)");
    const UserStructureId awakener = world.addStructure("eye", EntityKind::Awakener, "DEFAULT").id;
    replaceHud();
    enter("BLANK");
    act([&] { module()->PlayShowCutscene(1, noTheme); });
    // The running cutscene must keep itself alive from here on, as neither the cache nor the test
    // holds the module.
    at("HUD").runtime().emptyModuleCache();

    wait(0.2);
    EXPECT_EQ(context(), "DEFAULT");
    EXPECT_EQ(at("ViewButton").getInt("auto"), 0);
    EXPECT_TRUE(at("ViewButton").getBool("hidden"));

    // The HUD is exchanged in mid-play, and the new button starts at 7 again. The cutscene must
    // find this one at its end, not the button it hid at the start.
    replaceHud();
    // With the first 0.2 seconds this makes 10.5, when the cutscene is still running; by 10.8 it
    // has ended.
    wait(10.3);
    EXPECT_THAT(trace("cutscene end"), IsEmpty());
    wait(0.3);
    EXPECT_EQ(at("ViewButton").getInt("auto"), 1);
    EXPECT_TRUE(traced({"cutscene start", "eyes locked", "cutscene showBorders 150 2",
                        "camera moveToStructure " + std::to_string(raw(awakener)) + " 0.7 2",
                        "camera moveTo 1395 1484 0.5 2", "eyes opening", "sound audio/sfx/world_01_colossal_awaken.wav",
                        "camera shake 16 0.2 2", "eyes blinking", "eyes unlocked", "camera moveTo 10 20 1.5 0.5",
                        "cutscene hideBorders 0.33", "cutscene end"}));
}

TEST_F(IslandAwakeningTest, SleepNeedsNoAwakenerOrHudAndLeavesTheEyesLocked)
{
    // No awakener is placed in this world, so the camera moves to the selection instead of a
    // structure, and the selection is cleared by the end.
    select("mossback");
    act([&] {
        layer().element(host().contexts.hud()).remove();
        module()->PlayHideCutscene(1, 6);
    });
    // The end falls between 11.6 and 11.9 seconds.
    wait(11.6);
    EXPECT_THAT(trace("cutscene end"), IsEmpty());
    wait(0.3);
    EXPECT_EQ(world.selected, "");
    // The match is exact, so an "eyes unlocked" after the closing would fail it; the awakening
    // does unlock them.
    EXPECT_THAT(trace("eyes"), ElementsAre("eyes locked", "eyes opened", "eyes closing", "eyes closed"));
    EXPECT_TRUE(traced({"camera moveToSelection 0.7 2", "sound audio/sfx/world_01_colossal_sleep.wav",
                        "camera shake 8 0.2 2", "eyes closed", "camera moveTo 10 20 1.5 0.5", "cutscene end"}));
}

} // namespace
