/*
 * Drives the HUD of the island screen through its handlers and taps and checks which parts are
 * shown, enabled, coloured or moved as a result. Most tests edit the shared world, run a handler
 * on the "Functions" element and then read properties back from the elements by path. Tests that
 * loop over cases give each case a fresh activitiesWorld() before the screen is started again, so
 * no row inherits what the last one changed. Where a part slides or counts down, the test lets
 * time pass with wait() or frame() before it looks, and taps that must do nothing are checked
 * through the trace.
 */
#include "menus/island/PromoButton.h"
#include "support/ScreenTest.h"

namespace {

class HudTest : public ScreenTest {
protected:
    // Runs before the test body, so a test that edits only a field or two starts from the
    // activities world. A test that needs a second clean state has to assign it again itself.
    HudTest() { world = activitiesWorld(); }

    // Calls a handler of the "Functions" element by its name. The modes of the HUD, such as
    // hideHUD and enableSpinGame, are entered and left this way.
    void run(std::string_view handler)
    {
        act([&] { at("Functions").run(handler); });
    }
    // This is a flag of the element, apart from its visibility. The check for shown parts below
    // asks for both, so a part that is flagged but invisible still fails.
    bool onIsland(std::string_view part) { return at(part).getBool("onIsland"); }
    // Read anew on each call, so the value follows a world that was replaced in mid-test.
    double hud() { return world.metrics.hudScale; }
    // The drawer opens towards negative x, so the end of its transition is minus its width. An end
    // of -120 gives a width of 120.
    double drawerWidth() { return -at("FlexCounters").getFloat("offsetTransitionEndX"); }
};

TEST_F(HudTest, EachKindOfIslandHasItsParts)
{
    // A part in neither list is not checked for that row. The battle island comes twice because
    // the rank button depends on canFightFriends as well as on the kind: it is shown in the first
    // of the two rows and hidden in the second.
    const struct {
        IslandKind kind;
        bool canFightFriends;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    } cases[] = {
        {IslandKind::Ordinary,
         true,
         {"XpBar", "TitleBG", "GoalsButton", "FoodCounter"},
         {"MedalCounter", "BattleXpBar", "RankButton", "IslandTitleBG", "BattleButton"}},
        {IslandKind::Composer, true, {"IslandTitleBG", "IslandLabel", "XpBar"}, {"MedalCounter", "RankButton"}},
        {IslandKind::Battle,
         true,
         {"BattleXpBar", "MedalCounter", "RankButton"},
         {"XpBar", "TitleBG", "TitleLabel", "GoalsButton", "FoodCounter", "BattleButton"}},
        {IslandKind::Battle, false, {"BattleXpBar"}, {"RankButton"}},
        {IslandKind::Ethereal, true, {"XpBar", "TitleBG", "GoalsButton"}, {"MedalCounter", "RankButton"}},
    };
    for (const auto& row : cases) {
        world = activitiesWorld();
        world.island().kind = row.kind;
        world.battles.canFightFriends = row.canFightFriends;
        start();
        // Hiding first makes showHUD do the work that is checked. It has to bring back the parts
        // that belong to this kind of island and leave the others hidden, such as XpBar on a
        // battle island.
        run("hideHUD");
        run("showHUD");
        for (const std::string& part : row.shown)
            EXPECT_TRUE(onIsland(part) && at(part).isVisible()) << part << ' ' << raw(row.kind);
        for (const std::string& part : row.hidden)
            EXPECT_FALSE(at(part).isVisible()) << part << ' ' << raw(row.kind);
        EXPECT_EQ(at("CoinCounter").getString("currency"), row.kind == IslandKind::Ethereal ? "ethereal" : "coins");
    }
}

TEST_F(HudTest, TheComposerAndBattleIslandsMoveTheirPartsAndDropTheDrawer)
{
    world.island().kind = IslandKind::Composer;
    // The title hangs lower by exactly the height of the coin counter's backing.
    EXPECT_DOUBLE_EQ(at("IslandTitleBG").offset().y, at("CoinCounter/BackingSprite").height());
    EXPECT_EQ(at("FlexCounters").getInt("invisibleOnIsland"), 1);
    EXPECT_FALSE(shown("FlexCounters/Handle"));

    world = activitiesWorld();
    world.island().kind = IslandKind::Battle;
    start();
    const Element diamonds = at("DiamondCounter");
    // The property is an integer, so the expected value goes through the same kind of conversion.
    // With a scale of 2 and a backing 50 wide, it is -4 * 2 - 50 = -58.
    EXPECT_EQ(diamonds.getInt("xOffset"), toInteger(-4 * hud() - diamonds["BackingSprite"].width()));
    // Showing the HUD must not bring the drawer's handle back on a battle island.
    run("showHUD");
    EXPECT_FALSE(shown("FlexCounters/Handle"));
}

TEST_F(HudTest, TheBattleButtonOfTheActivityCenterFollowsTheHost)
{
    // With the hint alone the button is present but grey. It takes showsBattleButton as well to
    // turn it white, which the second half checks.
    world.battles.hintsBattleFeature = true;
    EXPECT_EQ(at("ActivityCenter/Panel/BattleButton").getInt("isVisible"), 1);
    EXPECT_EQ(at("ActivityCenter/Panel/BattleButton/UpSprite").color(), color::grey);

    world = activitiesWorld();
    // Assigning the whole struct also puts the fields that are not named here back to their
    // defaults.
    world.battles = {.showsBattleButton = true, .hintsBattleFeature = true};
    start();
    EXPECT_EQ(at("ActivityCenter/Panel/BattleButton/UpSprite").color(), color::white);
    // The spin game hides the button although both flags in the world still hold.
    run("enableSpinGame");
    EXPECT_EQ(at("ActivityCenter/Panel/BattleButton").getInt("isVisible"), 0);
}

TEST_F(HudTest, EachModeHidesItsOwnParts)
{
    using Parts = std::vector<std::string>;
    // A parent can stay visible while its child is hidden. In the spin game TitleBG is kept and
    // TitleBG/Sprite is not, which is why both paths appear in that row.
    const struct {
        const char* handler;
        Parts hidden;
        Parts kept;
    } cases[] = {
        {"hideHUD",
         {"XpBar", "CoinCounter", "DiamondCounter", "FoodCounter", "GoalsButton", "ActivityButton", "TitleBG",
          "TitleLabel", "DailyCurrencyPackButton", "XpBarBacking/Sprite", "PromoButton/Overlay", "FlexCounters/Handle"},
         {"ViewButton"}},
        {"enablePaintMode", {"CoinCounter", "ActivityButton", "PromoButton/Label"}, {"ViewButton"}},
        {"enableSpinGame",
         {"XpBar", "ActivityButton", "GoalsButton", "DailyCurrencyPackButton", "ViewButton", "TitleBG/Sprite",
          "TitleLabel/Text", "XpBarBacking/Sprite", "PromoButton/Overlay", "FlexCounters/Handle"},
         {"CoinCounter", "DiamondCounter", "FoodCounter", "TitleBG"}},
    };
    for (const auto& row : cases) {
        restart(activitiesWorld());
        // Opens the activity center, so that the check of IsOpen at the end of the row proves that
        // the mode closed it.
        tap("ActivityButton");
        run(row.handler);
        wait(0.3);
        for (const std::string& part : row.hidden)
            EXPECT_FALSE(shown(part)) << row.handler << ' ' << part;
        for (const std::string& part : row.kept)
            EXPECT_TRUE(at(part).isVisible()) << row.handler << ' ' << part;
        EXPECT_FALSE(at("ActivityCenter").getBool("IsOpen")) << row.handler;
    }

    // There is no restart after the loop, so the screen is still in the state of the last row,
    // enableSpinGame. Leaving the paint mode has to bring these parts back from there too.
    // Reordering the rows would change what is tested here.
    run("disablePaintMode");
    for (const char* part : {"XpBar", "CoinCounter", "ActivityButton", "XpBarBacking/Sprite", "PromoButton/Overlay"})
        EXPECT_TRUE(shown(part)) << part;
}

TEST_F(HudTest, LockedButtonsTakeNoTaps)
{
    // Locking disables the touch areas and greys the plus sign. The second half starts from this
    // locked state, so it shows that enableButtons undoes it.
    run("disableButtons");
    for (const char* touch :
         {"CoinCounter/Touch", "DiamondCounter/Touch", "FoodCounter/Touch", "XpBar/Touch", "KeyCounter/TouchIcon"})
        EXPECT_FALSE(at(touch).isEnabled()) << touch;
    EXPECT_EQ(at("RelicCounter/Plus").color(), color::grey);

    run("enableButtons");
    for (const char* touch :
         {"CoinCounter/Touch", "DiamondCounter/Touch", "FoodCounter/Touch", "XpBar/Touch", "KeyCounter/TouchIcon"})
        EXPECT_TRUE(at(touch).isEnabled()) << touch;
}

TEST_F(HudTest, TheDrawerHoldsTheCountersWhoseGatesHold)
{
    // The rows sit on both sides of each gate. The key counter is there at level 9 when gifting
    // unlocks at 5, but not when it unlocks at 10. The star counter comes with level 10 or with a
    // second island, so level 9 with one island lacks it. The relic counter is there at 9 and gone
    // at 7.
    const struct {
        int level;
        int islands;
        int keyGifting;
        std::vector<std::string> counters;
    } cases[] = {
        {9, 1, 5, {"KeyCounter", "RelicCounter"}},
        {9, 2, 10, {"RelicCounter", "StarCounter"}},
        {10, 1, 5, {"KeyCounter", "RelicCounter", "StarCounter"}},
        {7, 1, 8, {}},
    };
    for (const auto& row : cases) {
        world = activitiesWorld();
        world.player.level = row.level;
        // Island 2 is the second island. A row with one island therefore takes it away rather than
        // leaving it as activitiesWorld() has it.
        world.islands[2].owned = row.islands > 1;
        world.unlockLevels.keyGifting = row.keyGifting;
        world.metrics.deviceMarginX = 6;
        start();

        const Element drawer = at("FlexCounters");
        // The drawer is as wide as its margin, the device margin of 6 and the counters that are
        // shown. With a scale of 1 and two counters 50 and 60 wide, that is 4 + 6 + 110 = 120.
        double width = 4 * hud() + 6;
        std::vector<std::string> shownCounters;
        // The names are gathered in this fixed order, and the vectors are compared element by
        // element, so the rows above must list their counters in the same order.
        for (const char* name : {"KeyCounter", "RelicCounter", "StarCounter"}) {
            if (!at(name)["Icon"].isVisible())
                continue;
            shownCounters.push_back(name);
            width += at(name).width();
        }
        EXPECT_EQ(shownCounters, row.counters) << row.level;
        EXPECT_EQ(drawer.getInt("visibleCounters"), static_cast<int>(row.counters.size()));
        EXPECT_EQ(shown("FlexCounters/Handle"), !row.counters.empty());
        EXPECT_DOUBLE_EQ(drawerWidth(), width) << row.level;
        // Below the handle only when there is a handle.
        EXPECT_DOUBLE_EQ(at("PromoButton").offset().y, (80 + (row.counters.empty() ? 0 : 32)) * hud());
    }
}

TEST_F(HudTest, TheHandleSlidesTheDrawerOutAndBack)
{
    // The element is kept over the whole test, and its offset is read again after each slide.
    const Element drawer = at("FlexCounters");
    const Rect food = at("FoodCounter").rect();
    EXPECT_DOUBLE_EQ(drawer.offset().y, food.y + food.height + 2 * hud());

    tap("FlexCounters/Handle");
    EXPECT_TRUE(traced({"sound audio/sfx/starpower_button_click.wav"}));
    // While the drawer moves, the handle takes no taps, so a second tap cannot turn it round
    // halfway.
    EXPECT_FALSE(canTap("FlexCounters/Handle"));
    wait(0.4);
    EXPECT_DOUBLE_EQ(drawer.offset().x, -drawerWidth());
    // The arrow tells which way the next tap goes: the right one is opaque while the drawer is
    // open, the left one once it is closed.
    EXPECT_DOUBLE_EQ(at("FlexCounters/Handle/RightArrow").getFloat("alpha"), 1);
    EXPECT_TRUE(canTap("StarCounter/TouchIcon"));

    tap("FlexCounters/Handle");
    wait(0.4);
    EXPECT_DOUBLE_EQ(drawer.offset().x, 0);
    EXPECT_DOUBLE_EQ(at("FlexCounters/Handle/LeftArrow").getFloat("alpha"), 1);
    EXPECT_TRUE(canTap("FlexCounters/Handle"));
}

TEST_F(HudTest, TheSpinGameHoldsTheDrawerOpenUntilItHasCollapsed)
{
    // Level 9 without the second island keeps the star counter out of the drawer, so the game has
    // to show counters whose gates do not hold.
    world.player.level = 9;
    world.islands[2].owned = false;
    run("enableSpinGame");
    wait(0.4);
    // The drawer holds the relic counter alone, yet shows all three, and none takes taps.
    EXPECT_DOUBLE_EQ(at("FlexCounters").offset().x, -(4 * hud() + at("RelicCounter").width()));
    for (const char* name : {"KeyCounter", "RelicCounter", "StarCounter"}) {
        EXPECT_TRUE(at(name)["Icon"].isVisible()) << name;
        EXPECT_FALSE(at(name)["TouchIcon"].isEnabled()) << name;
    }
    EXPECT_FALSE(shown("FlexCounters/Handle"));
    EXPECT_FALSE(at("CoinCounter/Touch").isEnabled());
    EXPECT_EQ(at("FoodCounter/Plus").color(), color::grey);
    // The spin game switches this off and disableSpinGame switches it on again at once, without
    // waiting for the drawer.
    EXPECT_EQ(at("ViewButton").getInt("auto"), 0);

    // Leaving the game has two stages. The coin counter takes taps again straight away, while the
    // drawer's own counters are checked only after the slide, when it has collapsed.
    run("disableSpinGame");
    EXPECT_EQ(at("ViewButton").getInt("auto"), 1);
    EXPECT_TRUE(at("CoinCounter/Touch").isEnabled());
    // A tap on the handle while the drawer collapses must not leave it open.
    frame();
    tap("FlexCounters/Handle");
    // The handle was not tapped earlier in this test, so the missing sound proves that the tap was
    // ignored.
    EXPECT_FALSE(traced({"sound audio/sfx/starpower_button_click.wav"}));
    wait(0.4);
    EXPECT_DOUBLE_EQ(at("FlexCounters").offset().x, 0);
    EXPECT_TRUE(at("RelicCounter/TouchIcon").isEnabled());
    // The key counter was lent to the drawer for the game. Its gate does not hold here, so it goes
    // again after the collapse.
    EXPECT_FALSE(at("KeyCounter/Icon").isVisible());
    EXPECT_EQ(at("RelicCounter/Plus").color(), color::white);
    EXPECT_TRUE(canTap("FlexCounters/Handle"));
}

TEST_F(HudTest, ThePromotionCountsDownAndHidesWhenItIsOver)
{
    // The label is written only when the time left differs from what the button last read.
    const Element label = at("PromoButton/Label");
    frame(0);
    EXPECT_EQ(label.getString("text"), "");
    frame();
    EXPECT_EQ(label.getString("text"), host().text.timeLeft(world.hudPromotions[3].secondsLeft));
    // Text put in by hand would be lost if the button wrote its label on every tick. The tick of
    // length zero leaves the time as it was, so the text must survive.
    act([&] { label.setText("unchanged"); });
    frame(0);
    EXPECT_EQ(label.getString("text"), "unchanged");

    // A promotion that is used up, gone or over hides the button on the next tick.
    const std::vector<std::function<void(World&)>> endings = {
        [](World& w) { w.hudPromotions[3].activations = 1; },
        [](World& w) { w.hudPromotions.clear(); },
        [](World& w) { w.hudPromotions[3].secondsLeft = 0.01; },
    };
    for (const auto& end : endings) {
        restart(activitiesWorld());
        // The promotion ends after the screen has been built with it, so the button is already up
        // and has to notice the change on its own tick. In the last case the frame itself uses up
        // the 0.01 seconds.
        end(world);
        frame();
        EXPECT_FALSE(at("PromoButton/Overlay").isVisible());
        EXPECT_FALSE(canTap("PromoButton"));
    }

    // Without a cap, any number of activations leaves it up.
    world = activitiesWorld();
    // A cap of 0 means no cap, so 5 activations do not count as used up.
    world.hudPromotions[3].maxActivations = 0;
    world.hudPromotions[3].activations = 5;
    start();
    frame();
    EXPECT_TRUE(canTap("PromoButton"));

    // Hidden by the HUD, it comes back while the promotion lives.
    restart(activitiesWorld());
    run("hideHUD");
    EXPECT_FALSE(shown("PromoButton/Overlay"));
    run("showHUD");
    EXPECT_TRUE(canTap("PromoButton"));
    // This time the promotion ends while the HUD is about to be hidden. Showing the HUD has to
    // look at the promotion again rather than put back what was visible before.
    world.hudPromotions[3].activations = 1;
    run("hideHUD");
    run("showHUD");
    EXPECT_FALSE(canTap("PromoButton"));
}

TEST_F(HudTest, ATapOpensThePromotionsPlacementOrItsPopup)
{
    // The popup bears the name of the placement, because that is the name the button opens when
    // the placement is not available.
    addLayouts(R"(<Popup name="starter_pack" template="plain_popup"/>)");
    tap("PromoButton");
    EXPECT_TRUE(traced({"request showPlacement starter_pack 0 1"}));

    world.unavailablePlacements.insert("starter_pack");
    tap("PromoButton");
    EXPECT_TRUE(traced({"analytics promo_show level=12 island_id=1 origin=promo_no_placement placement=starter_pack"}));
    EXPECT_EQ(topPopupName(), "starter_pack");
    // Over a popup a tap does nothing.
    clearTrace();
    // Shows the button by hand and then runs the touch handler directly, so that the tap reaches
    // the handler even with a popup on top. What is tested is the handler's own refusal.
    act([&] { at("PromoButton").as<PromoButton>().Show(); });
    act([&] { at("PromoButton/Touch").run("onTouchUp"); });
    EXPECT_THAT(trace("analytics"), IsEmpty());
    close();

    // Nor while the island screen stands in another context than its default one.
    select("mossback");
    // The earlier taps left analytics and placement lines in the trace, which would make the empty
    // checks below fail.
    clearTrace();
    tap("PromoButton");
    EXPECT_THAT(trace("analytics"), IsEmpty());
    EXPECT_THAT(trace("request showPlacement"), IsEmpty());
    EXPECT_EQ(topPopupName(), "MenuReduxElement_Root");
    // Back to the default context, or the next tap would be refused before the empty placement is
    // looked at.
    enter("DEFAULT");

    world.hudPromotions[3].placement = "";
    tap("PromoButton");
    EXPECT_TRUE(traced({"log empty placement!"}));
}

TEST_F(HudTest, WithoutThePlacementCheckEveryPlacementIsThere)
{
    // A host that cannot tell which placements exist is taken to have them all, so the entry in
    // unavailablePlacements has no effect and no popup replaces the request.
    world.offersPlacementCheck = false;
    world.unavailablePlacements.insert("starter_pack");
    tap("PromoButton");
    EXPECT_TRUE(traced({"request showPlacement starter_pack 0 1"}));
}

} // namespace
