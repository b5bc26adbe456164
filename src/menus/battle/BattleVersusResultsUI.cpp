/*
 * Shows the outcome of a versus battle and, after a won season battle, plays the gain of stars and
 * tier. The message handler picks the champion or the season view, fills in the texts and runs
 * "show". A won season result only writes counters and a timer on the popup's root; onTick then
 * works them off step by step, with addStar for a star and riseTier for the new tier. onInit has
 * to zero those counters before the first tick, or a step could run without a result.
 */
#include "menus/battle/BattleVersusResultsUI.h"

#include "menus/battle/BattleVersusHelper.h"
#include "menus/host/BattleIsland.h"
#include "menus/host/Text.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Placeholders.h"

#include <algorithm>
#include <string>

namespace menus {

namespace {

constexpr double firstStarDelay = 0.35; // seconds after the result
constexpr double stepDelay = 1.7;       // seconds between the steps that follow

// The number of stars that fill the tier, 0 for a tier that the campaign lacks.
int starsOf(const Campaign* campaign, int tier)
{
    if (!campaign || tier < 0 || tier >= static_cast<int>(campaign->tiers.size()))
        return 0;
    return campaign->tiers[tier].stars;
}

} // namespace

void BattleVersusResultsUI::onInit()
{
    BattleResultsPopup::onInit();
    // Nothing moves before a won season result.
    self().set({{"addStar", 0}, {"addStar_timer", 0.0}, {"addTier", 0}, {"showStreak", 0}});
    subscribe("gotMsgBattleVersusResult", &BattleVersusResultsUI::gotMsgBattleVersusResult);
    subscribe("gotMsgBattleError", &BattleResultsPopup::gotMsgBattleError);
}

void BattleVersusResultsUI::gotMsgBattleVersusResult(const msg::MsgBattleVersusResult& message)
{
    host().log("Got MsgBattleVersusResult");
    // Any value of win other than 1 is shown as a defeat.
    const bool won = message.win == 1;
    self().setInt("win", won);
    self()["Bg"]["TitleText"].setText(won ? "BATTLE_VICTORY" : "BATTLE_DEFEAT");
    if (!won)
        self()["Defeat"].run("show");
    // addStar makes this text visible again, together with the second star of a streak.
    self()["Streak"].component("Text").setVisible(false);

    // A player without a tier stands in the entry tier.
    msg::MsgBattleVersusResult result = message;
    // The message is const, so a copy is changed. With both values raised to 0, a move from tier
    // -1 to tier 0 compares as unchanged and is not played as a rise.
    result.lastTier = std::max(0, result.lastTier);
    result.newTier = std::max(0, result.newTier);
    // A champion whose tier has changed takes the season view despite the rank, so that the rise
    // is shown.
    if (result.lastTier == result.newTier && result.championsRank > 0)
        showChampionResult(result, won);
    else
        showSeasonResult(result, won);
    self().run("show");
}

void BattleVersusResultsUI::showChampionResult(const msg::MsgBattleVersusResult& result, bool won)
{
    const Element text = self()["Bg"]["ResultText"];
    text.setInt("yOffset", 0);
    badge().run("hide");
    if (won) {
        text.setText(replacePlaceholders(host().text.translate("BATTLE_VERSUS_NEW_CHAMPION_RANK"),
                                         {{"${RANK}", result.championsRank}}));
        showRewards(result);
    } else {
        text.setText("BATTLE_TRY_AGAIN");
        self()["Rewards"].run("hide");
    }
}

void BattleVersusResultsUI::showSeasonResult(const msg::MsgBattleVersusResult& result, bool won)
{
    const Host& host = this->host();
    const Campaign* campaign = host.battleIsland.campaign(result.campaign);
    const int seasonTiers = campaign ? campaign->seasonTiers : 0;
    const auto tierName = [&](int tier) {
        return replacePlaceholders(host.text.translate("BATTLE_VERSUS_SEASON_TIER"),
                                   {{"${TIER}", BattleVersusHelper::displayedTier(seasonTiers, tier)}});
    };
    const Element badge = this->badge();

    if (!won) {
        self()["Bg"]["ResultText"].setText("BATTLE_TRY_AGAIN");
        self()["Rewards"].run("hide");
        // A loss writes the final standing straight to the badge. "addStar" and "addTier" stay at
        // 0, so onTick has nothing to play.
        badge.set({{"tierName", tierName(result.newTier)},
                   {"currentStars", result.newStars},
                   {"totalStars", starsOf(campaign, result.newTier)}});
        redrawBadge();
        return;
    }

    // The badge starts from the standing before the battle; the steps in onTick carry it to the
    // new one.
    badge.setString("tierName", tierName(result.lastTier));
    self()["Bg"]["ResultText"].setText(host.text.translate("BATTLE_VERSUS_GAIN_STAR"));
    // A streak above 1 queues two stars. The first comes after firstStarDelay, the second
    // stepDelay later.
    self().set({{"addStar", result.newStreak > 1 ? 2 : 1}, {"addStar_timer", firstStarDelay}});
    badge.set({{"currentStars", result.lastStars}, {"totalStars", starsOf(campaign, result.lastTier)}});
    if (result.newTier > result.lastTier) {
        const int shown = BattleVersusHelper::displayedTier(seasonTiers, result.newTier);
        // This is the number as displayed, not the tier's index, because riseTier puts it into the
        // text.
        self().setInt("newTier", shown);
        // No star total is stored for displayed tier 1; riseTier uses 0 there without reading it.
        if (shown > 1)
            self().set({{"newStars", result.newStars}, {"newTotalStars", starsOf(campaign, result.newTier)}});
        self().setInt("addTier", 1);
    }
    redrawBadge();
    showRewards(result);
}

void BattleVersusResultsUI::showRewards(const msg::MsgBattleVersusResult& result)
{
    const Element rewards = self()["Rewards"];
    rewards["Medals"]["Value"].component("Text").setText(std::to_string(result.rewardMedals));
    rewards["XP"]["Value"].component("Text").setText(std::to_string(result.rewardXp));
}

void BattleVersusResultsUI::redrawBadge() const
{
    const Element badge = this->badge();
    // Writing the badge's properties does not redraw it; these handlers do, so callers write first
    // and redraw last.
    badge.run("populate");
    badge.run("update");
    badge.run("center");
}

void BattleVersusResultsUI::onTick(double seconds)
{
    const Element popup = self();
    // The tick that uses up the timer still returns, and the step follows on the next one. From
    // 0.35 with ticks of 0.1, the fourth tick reaches -0.05 and the fifth adds the star.
    if (const double timer = popup.getFloat("addStar_timer"); timer > 0) {
        popup.setFloat("addStar_timer", timer - seconds);
        return;
    }
    const Element badge = this->badge();
    // A full badge takes no star, so the rise goes first and a star left over lands on the new
    // tier. From 2 of 3 stars with two queued, the first fills the badge, the tier rises, and the
    // second becomes the new tier's first star.
    if (popup.getInt("addStar") > 0 && badge.getInt("currentStars") != badge.getInt("totalStars"))
        addStar();
    else if (popup.getInt("addTier") > 0)
        riseTier();
}

void BattleVersusResultsUI::addStar()
{
    const Element popup = self();
    const Element badge = this->badge();
    popup.setFloat("addStar_timer", stepDelay);
    popup.setInt("addStar", popup.getInt("addStar") - 1);
    // The star elements count from 0, so the current number of stars is the index of the next one:
    // with 2 stars, "star" 2 blinks as the third.
    const int stars = badge.getInt("currentStars");
    // The stars are the badge's own: a badge that built none has said so, and a won star then only counts.
    badge.find(Name{"star", stars}).run("blink");
    badge.setInt("currentStars", stars + 1);
    // The flag is still 0 at the first star and is set at the end of this method, so the streak
    // effect comes with the second star.
    if (popup.getInt("showStreak") == 1) {
        const Element streak = popup["Streak"];
        streak.component("Text").setVisible(true);
        MenuHelpers::DoUnlockEffect(streak);
    }
    popup.setInt("showStreak", 1);
}

// The name after a rise is a fixed text, not the key of the season's tiers.
void BattleVersusResultsUI::riseTier()
{
    const Element popup = self();
    const Element badge = this->badge();
    MenuHelpers::DoCelebrateEffect(popup);
    const int shown = popup.getInt("newTier");
    badge.set({{"tierName", replacePlaceholders("Tier ${TIER}", {{"${TIER}", shown}})},
               {"currentStars", 0},
               {"totalStars", shown == 1 ? 0 : popup.getInt("newTotalStars")}});
    redrawBadge();
    popup["Bg"]["ResultText"].setText(host().text.translate("BATTLE_VERSUS_GAIN_TIER"));
    // Without this reset the tier would rise again on later ticks. The timer is not restarted, so
    // a star still queued follows on the next tick.
    popup.setInt("addTier", 0);
}

} // namespace menus
