// The host's refusals and waits that a world stages, each taken down its road by the screen that meets it: the screen
// goes on, with touches free, no fault and nothing lost.

#include "menus/battle/BattleTest.h"
#include "menus/store/StoreTest.h"
#include "menus/toolkit/BGHole.h"
#include "menus/toolkit/SelectScreenSizeUI.h"
#include "standin/game/HostPopups.h"

#include <limits>

namespace {

using StagedFailuresTest = ScreenTest;

// Nothing holds the player up: no dialog is open and touches are on.
bool touchesFree(Engine& engine)
{
    return engine.components.takesTouches() && !engine.dialogs.isOpen();
}

TEST_F(StagedFailuresTest, AFailedCollectLeavesThePlayerAsTheyWereAndClosesTheCalendar)
{
    constexpr std::string_view popup = "daily_cumulative_login";
    world = activitiesWorld();
    world.collectsFail = true;
    const DailyLoginState before = world.dailyLogin;
    const std::int64_t diamonds = world.balances[Currency::Diamonds];
    open(popup);
    frame();
    tap(std::string(popup) + "/MainPanel/CollectButton");
    frame();
    EXPECT_TRUE(traced({"request collectDailyLogin 0", "notify PROBLEM_CLAIMING_REWARD"}));
    EXPECT_FALSE(find(popup));
    answer(true);
    EXPECT_EQ(world.dailyLogin.rewardIndex, before.rewardIndex);
    EXPECT_EQ(world.dailyLogin.calendarId, before.calendarId);
    EXPECT_EQ(world.balances[Currency::Diamonds], diamonds);
    EXPECT_TRUE(touchesFree(engine()));
}

TEST_F(StagedFailuresTest, ARefusedBoxMonsterLeavesItsInventoryAndTheBarAsTheyAre)
{
    for (const bool refuses : {true, false}) {
        world = boxEggsWorld();
        world.refusesBoxActivation = refuses;
        UserMonster& box = world.monster("thornbill");
        box.box.eggs = box.box.minimumEggs;
        start();
        select("thornbill");
        tap("btn_inventory");
        ASSERT_EQ(topPopupName(), "box_inventory");
        const std::string inventoryContext(context());
        tap("btn_powerup");
        frame();
        EXPECT_TRUE(traced({"request activateBox thornbill"}));
        if (refuses) {
            EXPECT_EQ(topPopupName(), "box_inventory");
            EXPECT_EQ(context(), inventoryContext);
            EXPECT_EQ(world.monster("thornbill").box.state, BoxState::Inactive);
            EXPECT_EQ(world.monster("thornbill").box.eggs, box.box.minimumEggs);
        } else {
            EXPECT_NE(topPopupName(), "box_inventory");
            EXPECT_EQ(context(), "MONSTER");
        }
        EXPECT_TRUE(touchesFree(engine()));
    }
}

TEST_F(StagedFailuresTest, OneProgramThatFailsToLinkLeavesTheOthersDrawing)
{
    world.failingShaders = {"shaders/frag_hole.glsl"};
    openLayout(R"(<Element name="Hole" template="template_bg_hole"/>)");
    auto& hole = at("Hole").as<BGHole>();
    hole.Setup();
    hole.Show(true);
    act([&] {
        for (int i = 0; i < 17; ++i)
            hole.Tick(0.03);
    });
    EXPECT_EQ(trace("log Error linking shader!").size(), 1u);
    EXPECT_FALSE(findShader(host(), Shader::Hole));
    EXPECT_TRUE(findShader(host(), Shader::ScrollingPatternWithHole));
    EXPECT_EQ(programOf("Hole/BGGradient/Sprite"), "");
    EXPECT_EQ(programOf("Hole/BGPattern/Sprite"), "ShaderScrollingPatternWithHole");
    EXPECT_TRUE(shown("Hole/BGGradient/Sprite"));
}

TEST_F(StagedFailuresTest, ARefusedWindowSizeIsListedDisabledAndNeverSet)
{
    struct Case {
        const char* name;
        std::vector<WindowSize> refusedAtClose;
        std::vector<std::string> requests;
    };
    // 1280 x 800 is refused from the start; 1366 x 768 is chosen, and may be refused before the picker closes.
    const Case cases[] = {{"still allowed", {{1280, 800}}, {"request setWindowSize 1366 768"}},
                          {"refused meanwhile", {{1280, 800}, {1366, 768}}, {}}};
    for (const Case& each : cases) {
        world.displaySize = {1600, 900};
        world.refusedWindowSizes = {{1280, 800}};
        start();
        open("popup_select_screen_size");
        wait(0.5);
        clearTrace();
        tap("entry1");
        EXPECT_EQ(at("popup_select_screen_size").getInt("NewWindowWidth"), 0) << each.name;
        tap("entry3");
        act([&] { world.refusedWindowSizes = each.refusedAtClose; });
        close();
        close();
        EXPECT_EQ(trace("request"), each.requests) << each.name;
        EXPECT_TRUE(touchesFree(engine())) << each.name;
    }
}

TEST_F(StagedFailuresTest, ACharacterThatTheHostRefusesIsDroppedWithoutASound)
{
    world.refusedInput = "#€";
    act([&] { openTextEntry(engine(), "ID", "", 5); });
    clearTrace();
    engine().input.type("a#b€c");
    EXPECT_EQ(at("TextEntry/Text").getString("text"), "abc");
    EXPECT_THAT(trace("sound"), IsEmpty());
    EXPECT_THAT(trace("notify"), IsEmpty());
    engine().input.pressKey(Key::Enter, Modifier::None);
    frame(1);
    EXPECT_TRUE(traced({"answer ID yes abc"}));
    EXPECT_TRUE(touchesFree(engine()));
}

TEST_F(BattleTest, TheLoadingScreenWaitsForTheBattleHoweverLongItTakes)
{
    constexpr double never = std::numeric_limits<double>::infinity();
    struct Case {
        double loading;
        double waited; // after the loading screen has asked for the battle
        bool filled;
    };
    for (const Case& each : {Case{0, 0.2, true}, Case{2, 1.5, false}, Case{2, 2.5, true}, Case{never, 8, false}}) {
        world.battleLoadingSeconds = each.loading;
        start();
        act([&] { host().battles.startCampaignBattle(2, 0); });
        frame();
        const Element screen = at("battle_loading");
        wait(0.6);
        ASSERT_EQ(trace("request showBattle").size(), 1u);
        wait(each.waited);
        EXPECT_EQ(screen.getInt("IsWaiting"), each.filled ? 0 : 1) << each.loading << " " << each.waited;
        EXPECT_EQ(world.battleReady, each.filled);
        EXPECT_EQ(topPopupName(), "battle_loading");
        EXPECT_TRUE(touchesFree(engine()));
    }
}

TEST_F(BattleTest, AnUnansweredRefillKeepsTheTimerAtZeroAndAsksOnce)
{
    Campaign season{.nameKey = "SEASON", .id = 9, .seasonTiers = 1};
    season.tiers = {{.stars = 3, .reward = BattleReward{.coins = 100}, .maxTeamSize = 3, .maxBeds = 6}};
    world.campaigns.push_back(season);
    world.battles.versusCampaignId = 9;
    world.versusData = {9};
    world.versusPlayer = VersusPlayer{.tier = 0, .attemptsLeft = 0, .stars = 2, .secondsUntilRefill = 0.2};
    world.refillsUnanswered = true;
    openLayout("<Element name='Attempts' template='template_battle_attempts' CampaignId='9'/>");
    const Element row = at("Attempts");
    wait(3);
    EXPECT_EQ(trace("request refillAttempts").size(), 1u);
    EXPECT_EQ(world.versusPlayer->attemptsLeft, 0);
    EXPECT_TRUE(row.component("TimerText").isVisible());
    EXPECT_EQ(row.component("TimerText").getString("text"), host().text.timeLeft(0));
    EXPECT_TRUE(touchesFree(engine()));
}

using StagedStoreTest = StoreTest;

TEST_F(StagedStoreTest, ARefusedActivationOfAnOwnedThemeKeepsThePlayerInTheStore)
{
    for (const bool refuses : {true, false}) {
        world = homeWorld();
        world.islands[2].owned = true;
        world.themes.at(2).owned = true;
        world.refusesPurchases = refuses;
        start();
        openStore(StoreCategory::Islands);
        tap("storeItem1");
        tap("InfoPane/Tab2");
        answer(true);
        clearTrace();
        tap("InfoPane/IslandThemeBuyButton");
        EXPECT_TRUE(traced({"request buySelectedStoreItem storeItem1"}));
        EXPECT_EQ(trace("request showIslandWorld").size(), refuses ? 0u : 1u);
        EXPECT_EQ(world.screen, Screen::Store);
        EXPECT_TRUE(touchesFree(engine()));
    }
}

} // namespace
