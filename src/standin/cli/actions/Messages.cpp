// The messages that a host posts by itself, whenever its game or its server says so: a soul link made or undone
// elsewhere, a quest that joins the goals, an administrator's call to build the goal list afresh, and versus attempts
// that are full again. A screen meets them at any moment, asked for or not.

#include "menus/host/Battles.h"
#include "menus/host/Monsters.h"
#include "menus/host/Quests.h"
#include "standin/cli/HostActions.h"

#include <algorithm>

namespace standin {

namespace {

// The message alone: the game stays as it is, as when the host tells of a link that it has already counted.
void soulLinkAdded(StandIn& host, Words& words)
{
    UserMonsterId monster = UserMonsterId::None;
    if (!words.empty())
        monster = host.world.monster(words.text()).id;
    else if (!host.world.monsters.empty())
        monster = host.world.monsters.begin()->first;
    host.engine.bus.post(msg::MsgSoulLinkAdded{monster});
}

void soulLinkRemoved(StandIn& host, Words&)
{
    host.engine.bus.post(msg::MsgSoulLinkRemoved{});
}

// A quest joins the goals screen's list: one of the world's, or a new one. An id that the world lacks is posted as it
// stands, as a host may name a quest that is gone again. A host without that list keeps without it: the quest is its
// own, but no list shows it.
void questAdded(StandIn& host, Words& words)
{
    World& world = host.world;
    QuestId id = QuestId::None;
    if (!words.empty()) {
        id = QuestId{words.integer()};
    } else {
        std::int64_t largest = 0;
        for (const auto& [known, data] : world.quests)
            largest = std::max(largest, raw(known));
        id = QuestId{largest + 1};
        world.quests[id] = {.quest = {.id = id,
                                      .dataId = "Q_NEW",
                                      .name = "QUEST_NEW",
                                      .description = "A new goal",
                                      .isNew = true,
                                      .rewards = {.coins = 100}}};
    }
    std::vector<QuestId>* listed = findIn(world.questLists, 2);
    if (listed && world.quests.contains(id) && std::find(listed->begin(), listed->end(), id) == listed->end())
        listed->push_back(id);
    host.engine.bus.post(msg::MsgAddQuest{id});
}

void questRepopulation(StandIn& host, Words&)
{
    host.engine.bus.post(msg::MsgRequestQuestRepopulation{});
}

// The running versus campaign's by default. The player's attempts are full again, as the host counts them.
void attemptsRefreshed(StandIn& host, Words& words)
{
    World& world = host.world;
    const int campaign = words.empty() ? world.battles.versusCampaignId : words.integer();
    if (world.versusPlayer && campaign == world.battles.versusCampaignId)
        world.versusPlayer->attemptsLeft = world.totalVersusAttempts;
    host.engine.bus.post(msg::MsgBattleAttemptsRefreshed{campaign, world.totalVersusAttempts});
}

} // namespace

void addMessageActions(HostActions& actions)
{
    actions.insert(actions.end(), {
                                      {"soul-link-added",
                                       "[MONSTER]",
                                       "tell of a soul link added for a monster, the first one by default",
                                       soulLinkAdded,
                                       {""}},
                                      {"soul-link-removed", "", "tell of a soul link removed", soulLinkRemoved, {""}},
                                      {"quest-added",
                                       "[QUEST]",
                                       "put a quest on the goal list and tell of it, a new one by default",
                                       questAdded,
                                       {"", "101", "999"}},
                                      {"quest-repopulation",
                                       "",
                                       "ask the goal list to build itself afresh (for administrators)",
                                       questRepopulation,
                                       {""}},
                                      {"attempts-refreshed",
                                       "[CAMPAIGN]",
                                       "fill a versus campaign's attempts and tell of it, the running one by default",
                                       attemptsRefreshed,
                                       {"", "999"}},
                                  });
}

} // namespace standin
