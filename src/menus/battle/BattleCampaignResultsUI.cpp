/*
 * Takes the outcome from the host and decides when the popup may open. SetResult handles a defeat
 * on the spot, while for a victory it only prepares the title and subscribes, leaving the final
 * "show" to gotMsgBattleRewards. That handler writes the progress text, builds a centred row of
 * the rewards that aren't zero and then opens the popup. "gotResponse" on the root goes from 0 to
 * 1 when the rewards have been laid out.
 */
#include "menus/battle/BattleCampaignResultsUI.h"

#include "menus/host/BattleIsland.h"
#include "menus/host/Battles.h"
#include "menus/host/Player.h"
#include "menus/host/Text.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Placeholders.h"

#include <optional>

namespace menus {

namespace {

constexpr double rewardRowY = 36; // times the menu's vertical scale

// A kind of reward in the row, in the row's order. Without a currency it has an icon of its own.
struct RewardKind {
    // A pointer to member, so that one loop can read a different field of the message for each
    // kind.
    std::int64_t msg::MsgBattleRewards::*amount;
    std::optional<Currency> currency;
    std::string_view kind; // the currency's, or the icon's
};

constexpr RewardKind rewardKinds[] = {
    {&msg::MsgBattleRewards::xp, Currency::BattleXp, "battle_xp"},
    {&msg::MsgBattleRewards::medals, Currency::Medals, "medals"},
    {&msg::MsgBattleRewards::coins, Currency::Coins, "coins"},
    {&msg::MsgBattleRewards::diamonds, Currency::Diamonds, "diamond"},
    {&msg::MsgBattleRewards::costume, std::nullopt, "costume"},
    {&msg::MsgBattleRewards::trophies, std::nullopt, "trophy"},
};

} // namespace

void BattleCampaignResultsUI::describe(HandlerTable& handlers)
{
    BattleResultsPopup::describe(handlers);
    handlers.add("SetResult", &BattleCampaignResultsUI::SetResult);
}

void BattleCampaignResultsUI::SetResult(int, int result)
{
    host().log("Setting Result:", result);
    self().set({{"win", result}, {"gotResponse", 0}});
    const Element title = self()["Bg"]["TitleText"];
    // Just 1 counts as a victory; 0, 2 or -1 would take the defeat path below.
    if (result == 1) {
        title.setText("BATTLE_VICTORY");
        self()["Victory"].run("show");
        subscribe("gotMsgBattleRewards", &BattleCampaignResultsUI::gotMsgBattleRewards);
        subscribe("gotMsgBattleError", &BattleResultsPopup::gotMsgBattleError);
        return;
    }
    title.setText("BATTLE_DEFEAT");
    self()["Defeat"].run("show");
    self().run("show");
}

void BattleCampaignResultsUI::gotMsgBattleRewards(const msg::MsgBattleRewards& message)
{
    const Host& host = this->host();
    const Element victory = self()["Victory"];
    std::string progress;
    // Campaign 0 leaves the text empty. Otherwise a progress of 3 in a campaign of 10 battles
    // gives "3/10", and a campaign that isn't found gives "3/0".
    if (message.campaign != 0) {
        const Campaign* campaign = host.battleIsland.campaign(message.campaign);
        const std::string completed = std::to_string(host.battles.progress(message.campaign)) + "/" +
                                      std::to_string(campaign ? campaign->battles.size() : 0);
        progress = replacePlaceholders(host.text.translate("BATTLE_CAMPAIGN_BATTLES_COMPLETED"),
                                       {{"${COMPLETED}", completed}});
    }
    victory["CampaignText"].setText(progress);

    MenuHelpers::Row row;
    for (const RewardKind& kind : rewardKinds) {
        const std::int64_t amount = message.*kind.amount;
        if (amount == 0)
            continue;
        // The number is the row's size so far, so skipped kinds leave no gap: with 50 xp, no
        // medals and 200 coins the entries are numbered 0 and 1.
        const Element entry = victory.create("template_battle_reward", {"rewardEntry", static_cast<int>(row.size())});
        if (kind.currency)
            entry.set({{"Icon", host.player.currencyLook(*kind.currency).icon}, {"CurrencyType", kind.kind}});
        else
            entry.set({{"Icon", kind.kind}, {"CurrencyType", ""}});
        entry.setInt("Amount", amount);
        entry.place({.relativeTo = victory,
                     .offset = {0, rewardRowY * metrics().menuScaleY},
                     .priority = -1,
                     .anchors = anchor::left,
                     .targetAnchors = anchor::center});
        entry.launch();
        row.emplace_back(entry);
    }
    // The entries were all placed at the same point, so they are spread out here, once their
    // number is known.
    MenuHelpers::CenterHorizontally(row);
    self().setInt("gotResponse", 1);
    self().run("show");
}

} // namespace menus
