/*
 * Flattens a battle reward into display rows and hands them to a scrolling list. Populate first
 * has rowsOf build all rows in a fixed order, costume, trophy, currencies, unlocks, and then
 * creates one entry per row by index. Two constant tables drive the currency and unlock rows, so a
 * reward part of either sort is added there rather than in the loops.
 */
#include "menus/battle/BattleRewardListHelper.h"

#include "menus/host/Costumes.h"
#include "menus/host/Entities.h"
#include "menus/host/Host.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Text.h"
#include "menus/toolkit/ScrollingListHelper.h"

#include <string>
#include <vector>

namespace menus::BattleRewardListHelper {

namespace {

constexpr std::string_view pilesFile = "battle_buttons_anim.bin";
constexpr std::string_view glowFile = "glow.bin";
constexpr std::string_view glowName = "glow";

// One list entry's values. The background names are views, so they may only point at text that
// outlives the row, such as the constants above; the other texts are owned copies. The defaults
// suit a row without costume, glow or tint.
struct Row {
    std::string title;
    std::string subtitle;
    std::string animationFile;
    std::string animationName;
    CostumeId costume = CostumeId::None;
    std::string_view bgAnimationFile;
    std::string_view bgAnimationName;
    Color tint = color::white;
};

// A currency's row: its amount over its name, on a pile of it in the store's colour.
struct CurrencyRow {
    std::int64_t BattleReward::*amount;
    std::string_view subtitle;
    std::string_view pile;
    Currency currency;
};

// Table order is the order of the rows. The member pointer in each line tells rowsOf which amount
// to read.
constexpr CurrencyRow currencyRows[] = {
    {&BattleReward::diamonds, "DIAMONDS", "diamond pile", Currency::Diamonds},
    {&BattleReward::relics, "RELICS", "relic pile", Currency::Relics},
    {&BattleReward::keys, "KEYS", "key pile", Currency::Keys},
    {&BattleReward::starpower, "STARPOWER", "starpower pile", Currency::Starpower},
    {&BattleReward::food, "CODE_REWARD_FOOD", "food pile", Currency::Food},
    {&BattleReward::medals, "MEDALS", "metal pile", Currency::Medals},
    {&BattleReward::battleXp, "XP", "xp pile", Currency::BattleXp},
    {&BattleReward::coins, "COINS", "coin pile", Currency::Coins},
};

// An unlock's row, with texts already translated.
struct UnlockRow {
    bool BattleReward::*flag;
    std::string_view subtitle;
    std::string_view animation;
};

constexpr UnlockRow unlockRows[] = {
    {&BattleReward::unlocksLimitedQuests, "LIMITED_QUESTS", "limited quests"},
    {&BattleReward::unlocksVersus, "VERSUS_MODE", "vs mode"},
};

std::vector<Row> rowsOf(const Host& host, const BattleReward& reward)
{
    std::vector<Row> rows;
    if (reward.costume > CostumeId::None) {
        // The picture is reached through three lookups, costume to monster type to entity. If one
        // finds nothing the later ones are skipped, and the row still appears, with its animation,
        // and for an unknown costume its subtitle, left empty.
        const Costume* costume = host.costumes.find(reward.costume);
        const MonsterType* type = costume ? host.monsters.type(costume->monsterType) : nullptr;
        const Entity* entity = type ? host.entities.find(type->entity) : nullptr;
        rows.push_back({.title = "UNLOCKED_COSTUME",
                        .subtitle = costume ? costume->nameKey : std::string(),
                        .animationFile = entity ? entity->animationFile : std::string(),
                        .animationName = entity ? entity->animationName : std::string(),
                        .costume = reward.costume,
                        .bgAnimationFile = glowFile,
                        .bgAnimationName = glowName});
    }
    if (reward.trophy > EntityId::None) {
        // A trophy unknown to the host still gets its row, without an animation.
        const Entity* trophy = host.entities.find(reward.trophy);
        rows.push_back({.title = "NEW_TROPHY",
                        .subtitle = "CHECK_MARKET",
                        .animationFile = trophy ? trophy->animationFile : std::string(),
                        .animationName = trophy ? trophy->animationName : std::string(),
                        .bgAnimationFile = glowFile,
                        .bgAnimationName = glowName});
    }
    for (const CurrencyRow& row : currencyRows) {
        const std::int64_t amount = reward.*row.amount;
        // With 5 diamonds, 0 keys and 20 coins only two currency rows come out, titled "5" and
        // "20", in table order.
        if (amount <= 0)
            continue;
        rows.push_back({.title = std::to_string(amount),
                        .subtitle = std::string(row.subtitle),
                        .animationFile = std::string(pilesFile),
                        .animationName = std::string(row.pile),
                        .tint = host.player.currencyLook(row.currency).textColor});
    }
    for (const UnlockRow& row : unlockRows) {
        if (!(reward.*row.flag))
            continue;
        // These texts are translated here, while the costume and trophy rows carry their keys into
        // the entry.
        rows.push_back({.title = host.text.translate("REWARD_UNLOCKED"),
                        .subtitle = host.text.translate(row.subtitle),
                        .animationFile = std::string(pilesFile),
                        .animationName = std::string(row.animation)});
    }
    return rows;
}

} // namespace

void Populate(Element list, const BattleReward& reward)
{
    const std::vector<Row> rows = rowsOf(list.host(), reward);
    // The callback holds rows by reference, so it must run before Populate returns. The row count
    // passed here bounds the index.
    ScrollingListHelper::ListPopulate(list, static_cast<int>(rows.size()), [&](int index, const std::string& name) {
        const Row& row = rows[static_cast<std::size_t>(index)];
        const Element entry = list.create("template_battle_campaign_reward_entry", name);
        // Every row writes the full set, so an entry without costume or glow gets None and empty
        // names explicitly.
        entry.set({{"ItemTitle", row.title},
                   {"ItemTitle2", row.subtitle},
                   {"AnimationFile", row.animationFile},
                   {"AnimationName", row.animationName},
                   {"CostumeId", static_cast<std::int64_t>(row.costume)},
                   {"BgAnimationFile", row.bgAnimationFile},
                   {"BgAnimationName", row.bgAnimationName},
                   {"TintR", row.tint.red},
                   {"TintG", row.tint.green},
                   {"TintB", row.tint.blue}});
        return entry;
    });
}

} // namespace menus::BattleRewardListHelper
