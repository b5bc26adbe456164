#include "BattleTest.h"

#include "menus/battle/BattleVersusHelper.h"

namespace {

// A season of two tiers (0 the entry tier) and two champion tiers above them. Completing it gives a crown and coins.
class VersusTiersTest : public BattleTest {
protected:
    VersusTiersTest()
    {
        Campaign season{.nameKey = "SEASON", .id = 9, .versus = true, .seasonTiers = 2};
        season.tiers = {
            {.stars = 3, .reward = BattleReward{.coins = 100}, .maxTeamSize = 3, .maxBeds = 6},
            {.stars = 4,
             .reward = BattleReward{.diamonds = 5, .medals = 10, .battleXp = 20},
             .maxTeamSize = 3,
             .maxBeds = 6},
            {.isChampion = true, .champions = 50, .reward = BattleReward{.keys = 2}, .maxTeamSize = 3, .maxBeds = 6},
            {.isChampion = true, .champions = 5, .reward = BattleReward{.relics = 1}, .maxTeamSize = 3, .maxBeds = 6},
        };
        season.reward = BattleReward{.costume = CostumeId{301}, .coins = 1000};
        world.campaigns.push_back(season);
        world.battles.versusCampaignId = 9;
        world.versusData = {9};
        world.versusPlayer = VersusPlayer{.tier = 0, .attemptsLeft = 1, .stars = 2};
    }

    Element openAttempts(int topLabel = 0)
    {
        openLayout("<Element name='Attempts' template='template_battle_attempts' CampaignId='9' TopLabel='" +
                   std::to_string(topLabel) + "'/>");
        return at("Attempts");
    }

    // The tier list of the versus pane, opened.
    Element openTierList()
    {
        openLayout("<Element name='List' template='template_swipe_list' script='BattleVersusProgressUI' "
                   "width='200' height='300'/>");
        act([&] {
            at("List").run("onInit");
            at("List").run("populate");
        });
        return at("List");
    }
};

TEST_F(VersusTiersTest, AttemptIconsAreLitForTheAttemptsLeftAndCentredWithTheLabel)
{
    const Element row = openAttempts();
    EXPECT_EQ(row.getInt("totalAttempts"), 3);
    EXPECT_EQ(row.component("LabelText").getString("text"), "BATTLE_VERSUS_ATTEMPTS_AVAILABLE");
    EXPECT_FALSE(row.component("TimerText").isVisible());
    EXPECT_EQ(at("Attempts/entry0").getInt("lit"), 1);
    EXPECT_EQ(at("Attempts/entry1").getInt("lit"), 0);
    EXPECT_EQ(at("Attempts/entry2").getInt("lit"), 0);
    EXPECT_FALSE(find("Attempts/entry3"));
    // The label, a gap and the icons in one row about the middle.
    const double label = row.component("LabelText").getFloat("xOffset");
    EXPECT_LT(label, at("Attempts/entry0").getFloat("xOffset"));
    EXPECT_LT(at("Attempts/entry0").getFloat("xOffset"), at("Attempts/entry2").getFloat("xOffset"));
    EXPECT_DOUBLE_EQ(at("Attempts/entry0").getFloat("yOffset"), 6 * host().metrics.menuScaleX);
}

TEST_F(VersusTiersTest, WithoutAttemptsTheTimerRunsAndOneRefillIsAskedForAtZero)
{
    world.versusPlayer->attemptsLeft = 0;
    world.versusPlayer->secondsUntilRefill = 1.5;
    const Element row = openAttempts(1);
    EXPECT_EQ(row.component("LabelText").getString("text"), "BATTLE_VERSUS_ATTEMPTS_MORE_AVAILABLE_IN");
    EXPECT_FALSE(shown("Attempts/entry0"));
    frame();
    EXPECT_TRUE(row.component("TimerText").isVisible());
    EXPECT_EQ(row.component("TimerText").getString("text"),
              host().text.timeLeft(world.versusPlayer->secondsUntilRefill));
    EXPECT_THAT(trace("request refillAttempts"), IsEmpty());

    // The answer comes a frame after the request; only one request is made meanwhile.
    act([&] { world.versusPlayer->secondsUntilRefill = 0; });
    clearTrace();
    frame();
    EXPECT_EQ(row.getInt("isRefreshing"), 1);
    wait(0.2);
    EXPECT_EQ(trace("request refillAttempts").size(), 1u);
    EXPECT_EQ(row.getInt("isRefreshing"), 0);
    EXPECT_EQ(row.getInt("currentAttempts"), 3);
    EXPECT_TRUE(shown("Attempts/entry0"));
    EXPECT_EQ(at("Attempts/entry2").getInt("lit"), 1);
}

// A label that stands apart leaves the timer to be centred alone, frame by frame, as its text grows.
TEST_F(VersusTiersTest, ATimerBesideATopLabelStaysCentredAsItsTextGrows)
{
    world.versusPlayer->attemptsLeft = 0;
    world.versusPlayer->secondsUntilRefill = 5;
    const Element row = openAttempts(1);
    const Element timer = row.component("TimerText");
    frame();
    EXPECT_NEAR(timer.rect().center().x, row.rect().center().x, 1);
    const double narrow = timer.rect().width;
    act([&] { world.versusPlayer->secondsUntilRefill = 4 * 3600 + 5 * 60 + 9; });
    frame();
    ASSERT_GT(timer.rect().width, narrow);
    EXPECT_NEAR(timer.rect().center().x, row.rect().center().x, 1);
}

TEST_F(VersusTiersTest, AttemptsOfAnotherCampaignOrWithoutARecordChangeNothing)
{
    const Element row = openAttempts();
    post(msg::MsgBattleAttemptsRefreshed{.campaignId = 8, .attempts = 0});
    EXPECT_EQ(row.getInt("currentAttempts"), 1);

    world.versusData.clear();
    restart(world);
    const Element bare = openAttempts();
    EXPECT_FALSE(bare.component("LabelText").isVisible());
    EXPECT_FALSE(bare.component("TimerText").isVisible());
    EXPECT_FALSE(find("Attempts/entry0"));
}

TEST_F(VersusTiersTest, SeasonTiersAreNumberedFromTheTop)
{
    start();
    const auto rows = BattleVersusHelper::GetSeasonTiers(host(), 9);
    ASSERT_EQ(rows.size(), 3u);
    const std::pair<std::string, int> expected[] = {{"Tier 1", 2}, {"Tier 2", 1}, {"Tier 3", 0}};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].name, expected[k].first);
        EXPECT_EQ(rows[k].tier, expected[k].second);
    }
    EXPECT_EQ(BattleVersusHelper::GetUserDisplayableTier(rows, 0), 3);
    EXPECT_EQ(BattleVersusHelper::GetUserDisplayableTier(rows, 1), 2);
    EXPECT_EQ(BattleVersusHelper::GetUserDisplayableTier(rows, 2), -1); // the first champion tier
    EXPECT_EQ(BattleVersusHelper::GetUserDisplayableTier(rows, 3), -1);
}

TEST_F(VersusTiersTest, SeasonListHighlightsUpToThePlayersTierWithItsStars)
{
    world.versusPlayer->tier = 1;
    openTierList();
    struct Row {
        const char* name;
        int tier;
        bool selected;
        int stars;
        int total;
    };
    const Row rows[] = {{"Tier 1", 2, false, 0, 0}, {"Tier 2", 1, true, 2, 4}, {"Tier 3", 0, true, 3, 3}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string row = "List/entry" + std::to_string(i);
        EXPECT_EQ(at(row).getInt("TierId"), rows[i].tier);
        EXPECT_EQ(at(row + "/Tier").getString("tierName"), rows[i].name);
        EXPECT_EQ(at(row + "/SelectedBG").isVisible(), rows[i].selected);
        EXPECT_EQ(at(row + "/Tier").getInt("currentStars"), rows[i].stars);
        EXPECT_EQ(at(row + "/Tier").getInt("totalStars"), rows[i].total);
    }
    EXPECT_FALSE(find("List/entry3"));

    // The top row shows what completing the season gives: the crown, named, and the coins.
    EXPECT_EQ(at("List/entry0/Description").getString("text"), "COSTUME_PEAKS_CROWN");
    EXPECT_EQ(at("List/entry0/Rewards/reward0").getString("Icon"), "button_costume");
    EXPECT_EQ(at("List/entry0/Rewards/reward0").getString("IconSheet"), "xml_resources/buttons01.xml");
    EXPECT_EQ(at("List/entry0/Rewards/reward1").getString("CurrencyType"), "coins");
    EXPECT_EQ(at("List/entry0/Rewards/reward1").getInt("Amount"), 1000);
    EXPECT_FALSE(at("List/entry1/Description").isVisible());

    // Three kinds stand two and one, the odd one centred alone on the second line.
    const std::string grid = "List/entry1/Rewards/reward";
    EXPECT_EQ(at(grid + "0").getString("Icon"), "diamond");
    EXPECT_EQ(at(grid + "1").getString("Icon"), "medal");
    EXPECT_EQ(at(grid + "2").getString("Icon"), "battle_xp");
    EXPECT_DOUBLE_EQ(at(grid + "0").getFloat("yOffset"), 0);
    EXPECT_DOUBLE_EQ(at(grid + "2").getFloat("yOffset"), 20 * host().metrics.menuScaleX);
    EXPECT_NEAR(at(grid + "2").rect().center().x, at("List/entry1/Rewards").rect().center().x, 1);
}

TEST_F(VersusTiersTest, PlayerWithoutATierHasNoHighlightAndNoStars)
{
    world.versusPlayer->tier = -1;
    openTierList();
    for (int i = 0; i < 3; ++i) {
        const std::string row = "List/entry" + std::to_string(i);
        EXPECT_FALSE(at(row + "/SelectedBG").isVisible());
        EXPECT_EQ(at(row + "/Tier").getInt("currentStars"), 0);
    }
}

TEST_F(VersusTiersTest, CompletedSeasonListsTheChampionTiersFromTheBest)
{
    world.versusPlayer->seasonCompleted = true;
    openTierList();
    EXPECT_EQ(at("List/entry0").getInt("TierId"), 3);
    EXPECT_EQ(at("List/entry0/Tier").getString("tierName"), "Champions 1");
    EXPECT_EQ(at("List/entry0/Description").getString("text"), "Top Champions: 5");
    EXPECT_EQ(at("List/entry0/Rewards/reward0").getString("Icon"), "relic");
    EXPECT_EQ(at("List/entry1").getInt("TierId"), 2);
    EXPECT_EQ(at("List/entry1/Description").getString("text"), "Top Champions: 50");
    EXPECT_EQ(at("List/entry1/Rewards/reward0").getString("Icon"), "keys");
    EXPECT_EQ(at("List/entry1/Tier").getInt("totalStars"), 0);
    EXPECT_FALSE(at("List/entry1/SelectedBG").isVisible());
    EXPECT_FALSE(find("List/entry2"));
}

// The reward grid stands below the row's text by a real, scaled distance, which a whole number would cut.
TEST_F(VersusTiersTest, TheRewardsStandAtTheirScaledDistanceInEveryKindOfRow)
{
    world.metrics.menuScaleY = 1.33;
    struct Case {
        bool completed;
        int row;
        double units;
    };
    // The champion list; the top season row with the season's costume; a plain season row.
    const Case cases[] = {{true, 0, 26}, {false, 0, 40}, {false, 1, 20}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.units);
        world.versusPlayer->seasonCompleted = each.completed;
        start();
        openTierList();
        EXPECT_DOUBLE_EQ(at("List/entry" + std::to_string(each.row) + "/Rewards").getFloat("yOffset"),
                         each.units * 1.33);
    }
}

// A costume is there only with an id above 0: the top season row then names none and shows no costume item.
TEST_F(VersusTiersTest, ACostumeIdBelowOneIsNoCostume)
{
    world.campaigns.back().reward->costume = CostumeId{-1};
    world.costumes[CostumeId{-1}] = Costume{.id = CostumeId{-1}, .nameKey = "COSTUME_NONE"};
    openTierList();
    EXPECT_FALSE(at("List/entry0/Description").isVisible());
    EXPECT_EQ(at("List/entry0/Rewards/reward0").getString("Icon"), "coin");
    EXPECT_FALSE(find("List/entry0/Rewards/reward1"));
}

TEST_F(VersusTiersTest, TierWithoutARewardLeavesItsGridEmpty)
{
    world.campaigns.back().tiers[0].reward.reset();
    openTierList();
    EXPECT_FALSE(find("List/entry2/Rewards/reward0"));
    EXPECT_THAT(trace("log No Reward Data!"), testing::SizeIs(1));
}

// What a host gives at the ends of its types: no season tiers, or fewer than none, and a player without a tier or
// without a record. The list still has its top row, unlit; a row that carries no tier index is unlit too.
TEST_F(VersusTiersTest, SeasonCountsBelowZeroAndPlayersWithoutATierLeaveTheRowsUnlit)
{
    struct Case {
        int seasonTiers;
        std::optional<VersusPlayer> player;
    };
    const Case cases[] = {{-1, std::nullopt}, {-4, VersusPlayer{.tier = -1}}, {0, VersusPlayer{.tier = -3}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.seasonTiers);
        World fresh = world;
        fresh.campaigns.back().seasonTiers = each.seasonTiers;
        fresh.versusPlayer = each.player;
        restart(std::move(fresh));
        openTierList();
        EXPECT_EQ(at("List/entry0").getInt("TierId"), 0);
        EXPECT_EQ(at("List/entry0/Tier").getString("tierName"), "Tier 1");
        EXPECT_FALSE(find("List/entry1"));
        EXPECT_FALSE(at("List/entry0/SelectedBG").isVisible());
        EXPECT_EQ(at("List/entry0/Tier").getInt("currentStars"), 0);

        openLayout("<Element name='Row' template='template_battle_versus_progressinfo_entry' CampaignId='9' "
                   "TierId='-1'/>");
        EXPECT_FALSE(at("Row/SelectedBG").isVisible());
        EXPECT_EQ(at("Row/Tier").getInt("currentStars"), 0);
        EXPECT_EQ(at("Row/Tier").getInt("totalStars"), 0);
    }
}

// The panel opens whole, however few tiers the host counts: shown, touchable and filled.
TEST_F(VersusTiersTest, TheProgressPanelOpensWholeOnANegativeSeasonCount)
{
    world.campaigns.back().seasonTiers = -5;
    openLayout("<Element name='InfoPane' template='template_battle_versus_infopane'/>");
    const Element panel = at("InfoPane/ProgressInfoPanel");
    clearTrace();
    act([&] { panel.run("show"); });
    EXPECT_EQ(panel.getInt("IsShowing"), 1);
    EXPECT_TRUE(at("InfoPane/ProgressInfoPanel/PIP_LIST").component("Touch").isEnabled());
    EXPECT_TRUE(find("InfoPane/ProgressInfoPanel/PIP_LIST/entry0"));
}

} // namespace
