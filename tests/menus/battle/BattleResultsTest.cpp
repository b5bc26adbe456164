/*
 * Checks the popups that tell how a battle or a battle season ended, and the helper that lists a
 * season's rewards. A test opens a popup and gives it its result in one of three ways: a direct
 * call for the campaign, a posted message for versus, a record queued in the world for the season.
 * It then lets time pass with wait or frame and reads back what the elements show and what the
 * trace recorded, such as sounds and requests. Tests that go through several cases call
 * restart(world) between them, so that each case opens its popup anew.
 */
#include "BattleTest.h"

#include "menus/battle/BattleCampaignResultsUI.h"
#include "menus/battle/BattleRewardListHelper.h"
#include "menus/host/Entities.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/toolkit/ScrollingListHelper.h"

namespace {

// The battle island's sample world. Its versus season (campaign 5) has two season tiers, of 3 and 4 stars, below two
// champion tiers; completing it gives the crown costume and 1000 coins. Campaign 2 has three battles, one of them won.
class BattleResultsTest : public BattleTest {
protected:
    // The trace's entries begin with their kind, so the word "sound" is part of the text to
    // compare, also where trace("sound") has picked out the entries of that kind.
    static constexpr std::string_view winSound = "sound audio/sfx/battlemode_win.wav";
    static constexpr std::string_view loseSound = "sound audio/sfx/battlemode_lose.wav";

    // A result of 1 is a victory and 0 a defeat. The popup has to be open first, since SetResult
    // is called on its script.
    Element openCampaignResult(int result)
    {
        const Element popup = open("battle_campaign_results_popup");
        act([&] { popup.as<BattleCampaignResultsUI>().SetResult(2, result); });
        return popup;
    }

    // The versus result popup, told the result in the same callback, as the host does.
    Element openVersusResult(msg::MsgBattleVersusResult result)
    {
        // The message is taken by value and its campaign is overwritten, so callers leave that
        // field out and the results are always read against the sample season with its tiers of 3
        // and 4 stars.
        result.campaign = 5;
        const Element popup = open("battle_versus_results_popup");
        post(result);
        return popup;
    }

    // Looked up by path on each call and not kept, so the same helpers serve the popup that is
    // opened after a restart.
    Element badge() { return at("battle_versus_results_popup/Bg/Tier"); }
    int stars() { return badge().getInt("currentStars"); }
    bool streakShown() { return at("battle_versus_results_popup/Bg/Streak").component("Text").isVisible(); }

    // The season reward popup, on a record that the host has queued.
    Element openSeasonReward(SeasonReward record)
    {
        // Queued before the popup opens: no message follows to tell it the result, so it has to
        // find the record by itself.
        world.seasonRewards.push_back(std::move(record));
        return open("battle_versus_reward_popup");
    }

    std::vector<std::string> listed(std::string_view variable)
    {
        std::vector<std::string> values;
        // The rows are numbered from 0 without gaps, so the first number that is not found ends
        // the loop. A list without rows gives an empty vector.
        for (int i = 0; const Element entry = find("Panel/Rewards/entry" + std::to_string(i)); ++i)
            values.push_back(entry.getString(variable));
        return values;
    }
};

// A victory is held back until its rewards arrive: a whole second passes without a sound and with
// gotResponse at 0. The message then fills in the progress text and the entries and sets
// gotResponse to 1, and the sound follows within the next second.
TEST_F(BattleResultsTest, CampaignVictoryWaitsForTheRewardsAndShowsThemInOneRow)
{
    const Element popup = openCampaignResult(1);
    EXPECT_TRUE(traced({"log Setting Result: 1"}));
    EXPECT_EQ(at("Bg").component("TitleText").getString("text"), "BATTLE_VICTORY");
    EXPECT_TRUE(at("Victory").isVisible());
    wait(1);
    EXPECT_THAT(trace("sound"), IsEmpty());
    EXPECT_EQ(popup.getInt("gotResponse"), 0);

    post(msg::MsgBattleRewards{.campaign = 2, .xp = 5, .coins = 100, .costume = 1, .trophies = 2});
    EXPECT_EQ(at("Victory").component("CampaignText").getString("text"), "Battles won: 1/3");
    EXPECT_EQ(popup.getInt("gotResponse"), 1);
    // The Icon and CurrencyType of each entry, from left to right. The costume and the trophy are
    // no currencies, so their type is empty. Four rewards are set in the message, hence four
    // entries and no rewardEntry4.
    const std::pair<std::string, std::string> expected[] = {
        {host().player.currencyLook(Currency::BattleXp).icon, "battle_xp"},
        {host().player.currencyLook(Currency::Coins).icon, "coins"},
        {"costume", ""},
        {"trophy", ""}};
    // Starts far to the left of any real position, so that the first entry passes. The strict
    // comparison then also catches two entries laid on top of each other.
    double lastX = -1e9;
    for (int i = 0; i < 4; ++i) {
        const Element entry = at("Victory/rewardEntry" + std::to_string(i));
        EXPECT_EQ(entry.getString("Icon"), expected[i].first);
        EXPECT_EQ(entry.getString("CurrencyType"), expected[i].second);
        EXPECT_GT(entry.x(), lastX);
        lastX = entry.x();
    }
    EXPECT_EQ(at("Victory/rewardEntry1").getInt("Amount"), 100);
    EXPECT_FALSE(find("Victory/rewardEntry4"));
    // The row is centred on the panel.
    const Rect first = at("Victory/rewardEntry0").rect();
    const Rect last = at("Victory/rewardEntry3").rect();
    EXPECT_NEAR((first.x + last.right()) / 2, at("Victory").rect().center().x, 1);

    wait(1);
    EXPECT_EQ(trace("sound"), std::vector<std::string>{std::string(winSound)});
}

TEST_F(BattleResultsTest, CampaignVictoryOfNoCampaignHasNoProgressAndDefeatShowsAtOnce)
{
    openCampaignResult(1);
    // The popup was told campaign 2 by SetResult, yet the progress text is empty: it follows the
    // campaign in the message, where 0 stands for none. The medals are the only reward, so they
    // take the first place in the row.
    post(msg::MsgBattleRewards{.campaign = 0, .medals = 3});
    EXPECT_EQ(at("Victory").component("CampaignText").getString("text"), "");
    EXPECT_EQ(at("Victory/rewardEntry0").getString("CurrencyType"), "medals");

    restart(world);
    openCampaignResult(0);
    EXPECT_EQ(at("Bg").component("TitleText").getString("text"), "BATTLE_DEFEAT");
    EXPECT_TRUE(at("Defeat").isVisible());
    EXPECT_FALSE(at("Victory").isVisible());
    // A defeat listens for neither rewards nor errors.
    post(msg::MsgBattleRewards{.campaign = 2, .coins = 10});
    post(msg::MsgBattleError{.error = 4});
    EXPECT_FALSE(find("Victory/rewardEntry0"));
    EXPECT_THAT(trace("notify"), IsEmpty());
    wait(1);
    EXPECT_EQ(trace("sound"), std::vector<std::string>{std::string(loseSound)});
}

TEST_F(BattleResultsTest, ACloseRequestLetsThePanelLeaveBeforeThePopupGoes)
{
    // The popup's handle turns false once the popup is gone, which is how the checks below tell
    // the two stages apart. Right after close() it still holds and the second slide has been
    // played; the popup is removed within the following second. The first slide and the defeat's
    // sound come from the second before the close.
    const Element popup = openVersusResult({.win = 0, .newStars = 1});
    wait(1);
    close();
    EXPECT_TRUE(popup);
    EXPECT_TRUE(traced(
        {"sound audio/sfx/menu_slide.wav", "sound audio/sfx/battlemode_lose.wav", "sound audio/sfx/menu_slide.wav"}));
    wait(1);
    EXPECT_FALSE(popup);
}

TEST_F(BattleResultsTest, ABattleErrorLeadsBackToTheIslandWorldOnceDismissed)
{
    // The versus popup is opened without a result here, so it must be able to take an error that
    // comes in place of one. In both popups the error's number ends up in the dialog's text, and
    // the request for the island world is made only after the dialog is answered.
    for (const bool versus : {false, true}) {
        restart(world);
        if (versus)
            open("battle_versus_results_popup");
        else
            openCampaignResult(1);
        post(msg::MsgBattleError{.error = 42});
        ASSERT_TRUE(engine().dialogs.isOpen());
        EXPECT_EQ(engine().dialogs.front().text, "The battle could not be settled.\nerr:(42)");
        EXPECT_THAT(trace("request showIslandWorld"), IsEmpty());
        answer(true);
        EXPECT_EQ(trace("request showIslandWorld").size(), 1u) << versus;
    }
}

TEST_F(BattleResultsTest, VersusWinInATierAddsItsStarsOneAfterTheOther)
{
    // Streak 1: one star after 0.35 s, without the streak text.
    openVersusResult({.win = 1,
                      .lastTier = 1,
                      .newTier = 1,
                      .lastStars = 1,
                      .newStars = 2,
                      .newStreak = 1,
                      .rewardMedals = 15,
                      .rewardXp = 30});
    // Tiers are indexed from the bottom but named from the top. With this season index 0 is "Tier
    // 3", index 1 is "Tier 2" and index 2 is "Tier 1", so the name's number is 3 minus the index.
    EXPECT_EQ(badge().getString("tierName"), "Tier 2");
    EXPECT_EQ(badge().getInt("totalStars"), 4);
    EXPECT_EQ(at("Bg").component("ResultText").getString("text"), "You won a star!");
    EXPECT_EQ(at("Rewards/Medals/Value").component("Text").getString("text"), "15");
    EXPECT_EQ(at("Rewards/XP/Value").component("Text").getString("text"), "30");
    EXPECT_FALSE(streakShown());
    // The two waits lie on either side of the star's 0.35 s: at 0.3 s the badge still has the old
    // star, at 0.4 s it has both. The 3 s after that go well past the time at which a streak's
    // star would come.
    wait(0.3);
    EXPECT_EQ(stars(), 1);
    wait(0.1);
    EXPECT_EQ(stars(), 2);
    EXPECT_DOUBLE_EQ(at("Tier/star1").component("Sprite").getFloat("alpha"), 1);
    wait(3);
    EXPECT_EQ(stars(), 2);
    EXPECT_FALSE(streakShown());

    // A streak: the second star 1.7 s after the first, with the streak text and its effect.
    restart(world);
    openVersusResult({.win = 1, .lastTier = 1, .newTier = 1, .lastStars = 1, .newStars = 3, .newStreak = 3});
    // The stars are due at 0.35 s and at 0.35 + 1.7 = 2.05 s. The checks fall at 0.4 s, 1.9 s and
    // 2.2 s, so they see the first star, the pause and the second star. The trace is cleared after
    // the first star, so the particles checked at the end belong to the second.
    wait(0.4);
    EXPECT_EQ(stars(), 2);
    clearTrace();
    wait(1.5);
    EXPECT_EQ(stars(), 2);
    EXPECT_FALSE(streakShown());
    wait(0.3);
    EXPECT_EQ(stars(), 3);
    EXPECT_TRUE(streakShown());
    EXPECT_TRUE(traced({"particles particles/particle_diamond_get.psi"}));
}

TEST_F(BattleResultsTest, VersusWinThatFillsTheTierRisesAndTheStreakStarLandsInTheNewTier)
{
    // The badge starts at 2 of 3 stars in the entry tier. The win's star makes it 3 of 3 and the
    // badge then rises to index 1 with 0 of 4, where the streak's star makes it 1, the newStars of
    // the message.
    openVersusResult({.win = 1, .lastTier = 0, .newTier = 1, .lastStars = 2, .newStars = 1, .newStreak = 2});
    EXPECT_EQ(badge().getString("tierName"), "Tier 3");
    wait(0.4);
    EXPECT_EQ(stars(), 3);
    clearTrace();
    wait(1.5);
    EXPECT_EQ(badge().getString("tierName"), "Tier 3");
    // The rise, 1.7 s after the star.
    for (int frames = 0; frames < 18 && badge().getString("tierName") == "Tier 3"; ++frames)
        frame();
    // The loop above goes frame by frame and stops on the very frame of the rise. A longer wait
    // could run past it, and the moment with the new tier at 0 stars, before the streak's star
    // lands, would not be seen. Its limit of 18 frames ends the loop if the rise does not come,
    // and these checks then fail.
    EXPECT_TRUE(traced({"sound audio/sfx/level_up_player.wav"}));
    EXPECT_EQ(badge().getString("tierName"), "Tier 2");
    EXPECT_EQ(badge().getInt("totalStars"), 4);
    EXPECT_EQ(stars(), 0);
    EXPECT_EQ(at("Bg").component("ResultText").getString("text"), "You reached a new tier!");
    // The streak's star lands in the new tier on the next frame.
    frame();
    EXPECT_EQ(stars(), 1);
    EXPECT_TRUE(streakShown());

    // Rising to the top tier, which has no stars, drops the streak's star.
    restart(world);
    // The star is the last of the four in index 1, so the badge rises to index 2. The wait of 3 s
    // covers both the star at 0.35 s and the rise 1.7 s later.
    openVersusResult({.win = 1, .lastTier = 1, .newTier = 2, .lastStars = 3, .newStreak = 2});
    wait(3);
    EXPECT_EQ(badge().getString("tierName"), "Tier 1");
    EXPECT_EQ(badge().getInt("totalStars"), 0);
    EXPECT_EQ(stars(), 0);
    EXPECT_FALSE(streakShown());
}

TEST_F(BattleResultsTest, VersusLossShowsTheNewStandingAtOnceWithoutRewards)
{
    // The loss drops a tier, from index 1 without stars to index 0 with 2 of 3. All of it is
    // checked before any time passes. The wait of 4 s at the end is longer than a win's whole
    // sequence and shows that nothing moves afterwards.
    openVersusResult({.win = 0, .lastTier = 1, .newTier = 0, .lastStars = 0, .newStars = 2});
    EXPECT_EQ(at("Bg").component("TitleText").getString("text"), "BATTLE_DEFEAT");
    EXPECT_EQ(at("Bg").component("ResultText").getString("text"), "BATTLE_TRY_AGAIN");
    EXPECT_TRUE(at("Defeat").isVisible());
    EXPECT_FALSE(at("Rewards").isVisible());
    EXPECT_EQ(badge().getString("tierName"), "Tier 3");
    EXPECT_EQ(badge().getInt("totalStars"), 3);
    EXPECT_EQ(stars(), 2);
    EXPECT_DOUBLE_EQ(at("Tier/star1").component("Sprite").getFloat("alpha"), 1);
    wait(4);
    EXPECT_EQ(stars(), 2);
    EXPECT_EQ(badge().getString("tierName"), "Tier 3");
}

TEST_F(BattleResultsTest, ChampionResultsShowTheRankInPlaceOfTheBadge)
{
    struct Case {
        int win;
        int lastTier;
        int newTier;
        std::string text;
        bool rewards;
    };
    // In the last case -1 counts as 0 and so equals the new tier. Compared as it stands it would
    // look like a rise, and the text would not be the rank.
    const Case cases[] = {
        {1, 3, 3, "Champion rank #7", true},
        {0, 3, 3, "BATTLE_TRY_AGAIN", false},
        // A tier below 0 counts as the entry tier before the two are compared.
        {1, -1, 0, "Champion rank #7", true},
    };
    for (const Case& c : cases) {
        restart(world);
        // The medals are set in every case, also for the loss, so it is the result and not a lack
        // of rewards that hides the panel there.
        openVersusResult(
            {.win = c.win, .lastTier = c.lastTier, .newTier = c.newTier, .championsRank = 7, .rewardMedals = 40});
        EXPECT_FALSE(badge().isVisible()) << c.text;
        EXPECT_EQ(at("Bg").component("ResultText").getString("text"), c.text);
        EXPECT_EQ(at("Bg").component("ResultText").getInt("yOffset"), 0);
        EXPECT_EQ(at("Rewards").isVisible(), c.rewards);
        if (c.rewards) {
            EXPECT_EQ(at("Rewards/Medals/Value").component("Text").getString("text"), "40");
        }
    }

    // Without a champion rank a tier below 0 is the entry tier.
    restart(world);
    openVersusResult({.win = 1, .lastTier = -1, .newTier = -1, .lastStars = 0});
    EXPECT_TRUE(badge().isVisible());
    EXPECT_EQ(badge().getString("tierName"), "Tier 3");
    EXPECT_EQ(badge().getInt("totalStars"), 3);
}

// Without its panel the versus result popup only plays the slide when it shows and hides, and a close request removes
// it at once: nothing else would.
TEST_F(BattleResultsTest, AVersusResultWithoutItsPanelOnlySlides)
{
    addLayouts("<Popup name='bare_versus_results' script='BattleVersusResultsUI'/>");
    const Element popup = open("bare_versus_results");
    // Drops what opening the popup has traced, so that the two slides below are exactly the one of
    // "show" and the one of the close. No time passes between close() and the last check, which is
    // what proves the immediate removal.
    clearTrace();
    act([&] { popup.run("show"); });
    close();
    EXPECT_THAT(trace("sound"), ElementsAre("sound audio/sfx/menu_slide.wav", "sound audio/sfx/menu_slide.wav"));
    EXPECT_FALSE(find("bare_versus_results"));
}

TEST_F(BattleResultsTest, SeasonRewardSumsTheThreeRewardsIntoTheListsOrder)
{
    SeasonReward record{.status = SeasonRewardStatus::FinalResult,
                        .campaignId = 5,
                        .seasonCompleted = true,
                        .championRank = 7,
                        .tier = 2};
    // The coins add up to 10 + 1000 + 1 = 1011. There is one row for a costume although two
    // rewards carry one, and it shows 302, the champion's, not 301. The two unlocks get no row in
    // this popup.
    record.seasonReward = {.costume = CostumeId{301}, .coins = 10, .battleXp = 5, .unlocksVersus = true};
    record.campaignReward = {.coins = 1000, .trophy = EntityId{77}, .unlocksLimitedQuests = true};
    record.championReward = {.costume = CostumeId{302}, .diamonds = 3, .coins = 1, .keys = 2};
    openSeasonReward(record);
    EXPECT_TRUE(traced({"request takeSeasonReward"}));
    EXPECT_EQ(at("Panel").component("Title").getString("text"), "Season results");
    EXPECT_FALSE(at("ChampionInfo").component("Sprite").isVisible());
    EXPECT_FALSE(at("ChampionInfo").component("Text").isVisible());
    EXPECT_EQ(at("Panel").component("RewardsText").getString("text"), "Final rank: #7");
    EXPECT_THAT(listed("ItemTitle"), ElementsAre("UNLOCKED_COSTUME", "NEW_TROPHY", "3", "2", "5", "1011"));
    EXPECT_THAT(listed("ItemTitle2"), ElementsAre(testing::_, "CHECK_MARKET", "DIAMONDS", "KEYS", "XP", "COINS"));
    EXPECT_EQ(at("Panel/Rewards/entry0").getInt("CostumeId"), 302);
    EXPECT_EQ(at("Panel/Rewards/entry2").getInt("CostumeId"), 0);
    // The list keeps what its layout gives it: its rows are not clipped by the script.
    EXPECT_FALSE(engine().tree.find(at("Panel/Rewards").id())->clip);

    // Not completed: the final tier, numbered from the top.
    restart(world);
    // Index 0 is the lowest of the tiers, so it reads as 3, the same numbering as on the versus
    // badge.
    openSeasonReward({.status = SeasonRewardStatus::FinalResult, .campaignId = 5, .tier = 0});
    EXPECT_EQ(at("Panel").component("RewardsText").getString("text"), "Final tier: 3");
    EXPECT_THAT(listed("ItemTitle"), IsEmpty());
}

TEST_F(BattleResultsTest, SeasonRewardOfAnotherStatusShowsOnlyItsTitle)
{
    const std::pair<SeasonRewardStatus, std::string> cases[] = {
        {SeasonRewardStatus::CompletedSeason, "BATTLE_VERSUS_REWARDS_TITLE_COMPLETED"},
        {SeasonRewardStatus::Other, "MOSSQUILL WUZ HEER"},
    };
    for (const auto& [status, title] : cases) {
        restart(world);
        // The 10 coins are there on purpose: the list stays empty because of the status, not
        // because there is nothing to show.
        openSeasonReward({.status = status, .campaignId = 5, .seasonReward = {.coins = 10}});
        EXPECT_EQ(at("Panel").component("Title").getString("text"), title);
        EXPECT_THAT(listed("ItemTitle"), IsEmpty());
        EXPECT_TRUE(at("ChampionInfo").component("Text").isVisible());
    }
}

TEST_F(BattleResultsTest, RewardListHasARowForEachPartOfTheReward)
{
    // The trophy's row takes its animation file and name from this entity, as the checks for
    // "trophy.bin" and "Idle" show.
    world.entities[EntityId{77}] = {.id = EntityId{77}, .animationFile = "trophy.bin", .animationName = "Idle"};
    openLayout("<Element name='List' template='template_swipe_list' width='400' height='110'/>");
    const Element list = at("List");
    // The amounts run from 1 to 8 in the order of the rows, not of the fields, so a row in the
    // wrong place shows up as a break in the count. The costume and the trophy come before them
    // and the two unlocks after.
    const BattleReward reward{.costume = CostumeId{301},
                              .diamonds = 1,
                              .coins = 8,
                              .medals = 6,
                              .battleXp = 7,
                              .food = 5,
                              .starpower = 4,
                              .relics = 2,
                              .keys = 3,
                              .trophy = EntityId{77},
                              .unlocksLimitedQuests = true,
                              .unlocksVersus = true};
    act([&] { BattleRewardListHelper::Populate(list, reward); });
    const auto rows = [&](std::string_view variable) {
        std::vector<std::string> values;
        for (int i = 0; const Element entry = find("List/entry" + std::to_string(i)); ++i)
            values.push_back(entry.getString(variable));
        return values;
    };
    EXPECT_THAT(rows("ItemTitle"), ElementsAre("UNLOCKED_COSTUME", "NEW_TROPHY", "1", "2", "3", "4", "5", "6", "7", "8",
                                               "Unlocked", "Unlocked"));
    EXPECT_THAT(rows("ItemTitle2"),
                ElementsAre("COSTUME_PEAKS_CROWN", "CHECK_MARKET", "DIAMONDS", "RELICS", "KEYS", "STARPOWER",
                            "CODE_REWARD_FOOD", "MEDALS", "XP", "COINS", "Limited quests", "Versus mode"));
    EXPECT_THAT(rows("AnimationName"),
                ElementsAre(testing::_, "Idle", "diamond pile", "relic pile", "key pile", "starpower pile", "food pile",
                            "metal pile", "xp pile", "coin pile", "limited quests", "vs mode"));
    EXPECT_THAT(rows("BgAnimationFile"), ElementsAre("glow.bin", "glow.bin", "", "", "", "", "", "", "", "", "", ""));
    EXPECT_EQ(at("List/entry1").getString("AnimationFile"), "trophy.bin");
    EXPECT_EQ(at("List/entry0").getInt("CostumeId"), 301);
    // The costume's row shows its monster.
    const MonsterType* type = host().monsters.type(MonsterTypeId{3});
    // An assertion and not an expectation, because the next line dereferences the pointer.
    ASSERT_TRUE(type);
    EXPECT_EQ(at("List/entry0").getString("AnimationFile"), host().entities.find(type->entity)->animationFile);
    // Currencies take the store's colour; the others none.
    const Color relic = host().player.currencyLook(Currency::Relics).textColor;
    // Entry 3 is the relics' row, after the costume, the trophy and the diamonds. Entry 10 is the
    // row for the limited quests, whose tint stays at 1. One colour channel is enough to tell the
    // two apart.
    EXPECT_DOUBLE_EQ(at("List/entry3").getFloat("TintG"), relic.green);
    EXPECT_DOUBLE_EQ(at("List/entry10").getFloat("TintG"), 1);

    act([&] {
        // The rows from before have to go first, or the check could not tell that an empty reward
        // adds none. It leaves the list empty, so the next call needs no clearing.
        ScrollingListHelper::ListClear(list);
        BattleRewardListHelper::Populate(list, BattleReward{});
    });
    EXPECT_FALSE(find("List/entry0"));

    // A costume or a trophy is there only with an id above 0.
    act([&] {
        BattleRewardListHelper::Populate(list, {.costume = CostumeId{-1}, .coins = 8, .trophy = EntityId{-77}});
    });
    EXPECT_THAT(rows("ItemTitle"), ElementsAre("8"));
}

} // namespace
