// Reward tiles, the daily login calendar's day, and the island's awakening.

#include "menus/gamedata/DCLReward.h"
#include "menus/gamedata/IslandAwakening.h"
#include "menus/gamedata/RewardListUI.h"
#include "standin/cli/HostActions.h"

namespace standin {

namespace {

// The words that readReward accepts for a loot type, matched exactly and in lower case.
constexpr std::pair<std::string_view, LootType> lootNames[] = {
    {"coins", LootType::Coins},         {"shards", LootType::Shards},   {"diamonds", LootType::Diamonds},
    {"food", LootType::Food},           {"relics", LootType::Relics},   {"keys", LootType::Keys},
    {"starpower", LootType::Starpower}, {"monster", LootType::Monster}, {"structure", LootType::Structure},
    {"costume", LootType::Costume},     {"buff", LootType::Buff},       {"wildcards", LootType::EggWildcards}};

Reward readReward(Words& words)
{
    const std::string name = words.text();
    for (const auto& [known, type] : lootNames) {
        // Initializers in braces are evaluated from left to right, so the id is taken before the
        // amount: "coins 0 500" gives id 0 and amount 500. Both must be there, whatever the type.
        if (known == name)
            return {.type = type, .id = words.integer(), .amount = words.integer()};
    }
    throw Failure("there is no loot type " + inQuotes(name));
}

Element openPreview(StandIn& host)
{
    return host.layer.element(host.engine.popups.push("reward_preview"));
}

void reward(StandIn& host, Words& words)
{
    // Read before the popup is pushed, so a malformed reward throws without opening a preview.
    const Reward given = readReward(words);
    const Element element = openPreview(host).create(DCLReward::templateName, "Reward");
    // What a layout lacks, the host leaves undone.
    DCLReward* tile = element.script<DCLReward>();
    // The tile gets its reward before the element is launched; its alpha and its particle follow
    // after the launch. Without the script, the element is still placed and launched.
    if (tile)
        tile->Init(given, 0);
    element.place({.anchors = anchor::center});
    element.launch();
    if (tile) {
        tile->updateAlpha(1);
        tile->ShowRewardParticle();
    }
}

void rewardStrip(StandIn& host, Words& words)
{
    std::vector<Reward> rewards;
    // Words are used up three at a time, so twelve of them make four rewards, and a count that is
    // no multiple of three ends in a Failure. With no words at all the strip is populated with an
    // empty list.
    while (!words.empty())
        rewards.push_back(readReward(words));
    if (auto* strip = openPreview(host).find("Strip").script<RewardListUI>())
        strip->populate(rewards, {.variation = RewardVariation::Monster});
}

// The cutscene to play is a template argument, so each instance is a plain function with the
// signature that the action list takes, and the two cutscenes share one body.
template<void (IslandAwakeningCutscenes::*Play)(IslandId, ThemeId)>
void cutscene(StandIn& host, Words&)
{
    // The pointer is held in a local, which keeps the module alive through the call. The cast is
    // to a reference, so a module of another type throws std::bad_cast.
    const std::shared_ptr<Module> module = host.layer.loadModule(IslandAwakening::globalName);
    (dynamic_cast<IslandAwakeningCutscenes&>(*module).*Play)(host.world.currentIsland, host.world.island().activeTheme);
}

// The server puts the player on a day of their daily login calendar, from 1, and makes it due.
void calendarDay(StandIn& host, Words& words)
{
    DailyLoginState& login = host.world.dailyLogin;
    const auto calendar = host.world.calendars.find(login.calendarId);
    const int day = words.integer();
    // The test for a missing calendar must come first, as the last one reads through the iterator.
    // The last valid day equals the calendar's reward count.
    if (calendar == host.world.calendars.end() || day < 1 || day > calendar->second.rewardCount())
        throw Failure("the player's calendar has no day " + std::to_string(day));
    // Days count from 1 and the index from 0, so day 3 is stored as 2.
    login.rewardIndex = day - 1;
    // One millisecond before the world's start, so the time to collect has already passed when the
    // world begins.
    login.nextCollectMilliseconds = host.world.startMilliseconds - 1;
}

} // namespace

void addRewardActions(HostActions& actions)
{
    actions.push_back({"reward",
                       "TYPE ID AMOUNT",
                       "show a reward tile and fly its icon",
                       reward,
                       {"coins 0 500", "monster 102 1", "buff 23 1", "costume 999 2"}});
    actions.push_back({"reward-strip",
                       "[TYPE ID AMOUNT]...",
                       "show a strip of reward tiles",
                       rewardStrip,
                       {"keys 0 1 monster 104 1 structure 5001 1 wildcards 0 3"}});
    actions.push_back(
        {"awaken", "", "play the island's awakening", cutscene<&IslandAwakeningCutscenes::PlayShowCutscene>, {""}});
    actions.push_back({"calendar-day", "DAY", "put the player on a due day of their login calendar", calendarDay});
    actions.push_back(
        {"sleep", "", "play the island's falling asleep", cutscene<&IslandAwakeningCutscenes::PlayHideCutscene>, {""}});
}

} // namespace standin
