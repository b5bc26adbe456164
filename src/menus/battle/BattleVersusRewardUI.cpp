/*
 * Fills the season reward popup from the record that the host has queued. onInit only sets up the
 * scrolling list; ListPopulate takes a record and lets its status decide the rest. The title and
 * the standing are written to siblings of the list under its parent panel, while the list itself
 * receives the summed reward, and that only for a final result.
 */
#include "menus/battle/BattleVersusRewardUI.h"

#include "menus/battle/BattleRewardListHelper.h"
#include "menus/host/BattleIsland.h"
#include "menus/host/Battles.h"
#include "menus/host/Text.h"
#include "menus/toolkit/Placeholders.h"
#include "menus/toolkit/ScrollingListHelper.h"

namespace menus {

namespace {

constexpr double rowSpacing = 8; // times the HUD scale

// What the season, the campaign and the champion rewards give together. A costume or a trophy is the last one's that
// has one; the unlocks are not carried over.
BattleReward sumOf(const SeasonReward& record)
{
    // The parts are added to the defaults of a new BattleReward, so the totals hold only while
    // those are zero.
    BattleReward sum;
    // The order matters for costume and trophy: if the season and the champion reward both have a
    // costume, the champion's stays.
    for (const BattleReward* part : {&record.seasonReward, &record.campaignReward, &record.championReward}) {
        sum.coins += part->coins;
        sum.diamonds += part->diamonds;
        sum.battleXp += part->battleXp;
        sum.medals += part->medals;
        sum.food += part->food;
        sum.starpower += part->starpower;
        sum.relics += part->relics;
        sum.keys += part->keys;
        if (part->costume > CostumeId::None)
            sum.costume = part->costume;
        if (part->trophy > EntityId::None)
            sum.trophy = part->trophy;
    }
    return sum;
}

} // namespace

void BattleVersusRewardUI::onInit()
{
    ScrollingListHelper::ListInit(
        self(),
        {.direction = SwipeDirection::Horizontal, .spacing = rowSpacing * metrics().hudScale, .alwaysBounce = false});
}

void BattleVersusRewardUI::ListPopulate()
{
    const Host& host = this->host();
    const std::optional<SeasonReward> record = host.battles.takeSeasonReward();
    // With nothing queued, the panel keeps the texts it has and the list is not filled.
    if (!record) {
        host.log("No season reward queued!");
        return;
    }

    const Element panel = self().parent();
    const Element title = panel["Title"];
    switch (record->status) {
    case SeasonRewardStatus::FinalResult: {
        title.setText(host.text.translate("BATTLE_VERSUS_REWARDS_TITLE_FINAL"));
        const Element champion = panel["ChampionInfo"];
        champion.component("Sprite").setVisible(false);
        champion.component("Text").setVisible(false);

        std::string standing;
        if (record->seasonCompleted) {
            standing = replacePlaceholders(host.text.translate("BATTLE_VERSUS_REWARDS_RANK"),
                                           {{"${RANK}", record->championRank}});
        } else {
            const Campaign* campaign = host.battleIsland.campaign(record->campaignId);
            const int seasonTiers = campaign ? campaign->seasonTiers : 0;
            // The number shown falls as the tier rises: with 10 season tiers, tier 4 is shown as
            // 10 - 4 + 1 = 7.
            standing = replacePlaceholders(host.text.translate("BATTLE_VERSUS_REWARDS_TIER"),
                                           {{"${TIER}", seasonTiers - record->tier + 1}});
        }
        panel["RewardsText"].setText(standing);
        BattleRewardListHelper::Populate(self(), sumOf(*record));
        return;
    }
    // This status changes the title only; no standing is written and no reward list is built.
    case SeasonRewardStatus::CompletedSeason: title.setText("BATTLE_VERSUS_REWARDS_TITLE_COMPLETED"); return;
    default:
        // The host's fallback title, as it stands.
        title.setText("MOSSQUILL WUZ HEER");
        return;
    }
}

} // namespace menus
