#pragma once

#include "menus/host/Callback.h"
#include "menus/host/Ids.h"
#include "menus/host/Message.h"
#include "menus/host/Service.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace menus {

struct Host;
struct Quest;
class QuestHelp;

enum class QuestId : std::int64_t { None = 0 };

// A code of the host's structure types.
enum class StructureType : int { Obstacle = 6, Awakener = 17 };

// What a quest gives once it is complete. 0 is none.
struct QuestRewards {
    std::int64_t coins = 0;
    std::int64_t diamonds = 0;
    std::int64_t xp = 0;
    std::int64_t food = 0;
    std::int64_t shards = 0;
    std::int64_t entity = 0; // the host's reward-entity value: an object to place on the island
    std::int64_t keys = 0;
    std::int64_t relics = 0;
};

// What a quest's help handlers see: the goals screen, the quest, and whatever every script sees.
struct QuestHelpContext {
    QuestHelp& goals;
    const Quest& quest;
    const Host& host;
};

// The part of the host's quest data that a quest may bring of its own. The handlers are the host's; the goal list
// writes the last can-help answer, so that its order never asks the handlers again.
struct QuestHandlers {
    // Answers quickly and changes nothing; no answer counts as no.
    Callback<std::optional<bool>(QuestHandlers&, const QuestHelpContext&)> canHelp;
    Callback<void(QuestHandlers&, const QuestHelpContext&)> getHelp;

    std::optional<bool> canHelpResult;
};

// One of the player's quests, as the host keeps it.
struct Quest {
    QuestId id = QuestId::None;
    std::string dataId; // the quest's row in the game data, for debug builds
    std::string name;
    std::string description; // may hold placeholders such as {0:num}
    std::string image;       // empty for none
    std::string sheet;       // without its folder and ending
    std::vector<std::string> tags;

    bool complete = false;
    bool isNew = false;
    double completion = 0; // from 0 to 1
    int priority = 0;      // -1 comes last
    int markersDone = 0;
    int markersTotal = 1;

    QuestRewards rewards;
    std::vector<std::string> geneImages; // of the genes of the monsters that the quest concerns

    // Lent by the host's quest data; null when the quest brings none.
    QuestHandlers* handlers = nullptr;

    bool hasTag(std::string_view tag) const
    {
        for (const std::string& own : tags)
            if (own == tag)
                return true;
        return false;
    }
};

// What a quest's help may ask of the goals screen. The goals popup implements it. "Close" closes the popup; "select"
// selects an island object as a tap on it would, after the close. A list form tries its ids in order.
class QuestHelp {
public:
    virtual void close() = 0;

    virtual bool selectStructureInternal(StructureType) = 0;
    virtual void selectStructure(StructureType) = 0;
    virtual void selectStructure(std::span<const StructureType>) = 0;
    virtual bool hasStructureInternal(StructureType) = 0;
    virtual bool hasStructure(StructureType) = 0;
    virtual bool hasStructure(std::span<const StructureType>) = 0;
    virtual void selectObstacle() = 0;

    virtual bool selectEntityByEntityInternal(EntityId) = 0;
    virtual bool selectStructureByEntityInternal(EntityId) = 0;
    virtual void selectStructureByEntity(EntityId) = 0;
    virtual void selectStructureByEntity(std::span<const EntityId>) = 0;
    virtual bool hasStructureByEntityInternal(EntityId) = 0;
    virtual bool hasStructureByEntity(EntityId) = 0;
    virtual bool hasStructureByEntity(std::span<const EntityId>) = 0;
    virtual bool hasEntityByEntityInternal(EntityId) = 0;
    virtual bool hasEntityByEntity(EntityId) = 0;
    virtual bool hasEntityByEntity(std::span<const EntityId>) = 0;
    // An id of 0 or less does nothing.
    virtual void selectEntity(std::int64_t islandObjectId) = 0;

    virtual bool isEntityAvailableOnCurrentIsland(EntityId) = 0;
    virtual bool isEntityAvailableOnCurrentIsland(std::span<const EntityId>) = 0;
    // Both leave the popup open.
    virtual void viewInMarket(EntityId, std::string_view filter) = 0;
    virtual void viewInMarket(std::span<const EntityId>, std::string_view filter) = 0;
    virtual void viewMonsterInMarket(MonsterTypeId) = 0;
    virtual void viewMonsterInMarket(std::span<const MonsterTypeId>) = 0;

protected:
    ~QuestHelp() = default;
};

// The player's goals and quests.
class Quests : public Service {
public:
    // The quests of a list of the host's, in its order; null when it has none. The goals screen shows list 2.
    virtual const std::vector<QuestId>* list(int number) const = 0;
    virtual const Quest* find(QuestId) const = 0;
    // Whether the quest shows at the player's current level.
    virtual bool isVisible(const Quest&) const = 0;
    virtual int maxMainQuests() const = 0;
    // A property of the quest's data: the index as its digits were written, and the property's name.
    virtual std::int64_t property(QuestId, std::string_view index, std::string_view name) const = 0;
    // The quest of a goal row's name.
    virtual QuestId idOfName(std::string_view rowName) const = 0;
    // Whether the player holds a quest of that name.
    virtual bool holds(std::string_view questName) const = 0;
    virtual bool adminViewMode() const = 0;

    virtual void setLastGoalTab(std::string_view tab) = 0;
    virtual void updateBadges() = 0;
    // Marked quests are read once the marks are committed.
    virtual void markRead(QuestId) = 0;
    virtual void commitRead() = 0;
    virtual void markAllRead() = 0;
    virtual void complete(QuestId) = 0;

    // The tribe's quests, in the host's order, and the time left of the tribal period.
    virtual std::span<const Quest> tribalQuests() const = 0;
    virtual double tribalSecondsLeft() const = 0;
};

namespace msg {

struct MsgAddQuest {
    static constexpr Name type = "game::msg::MsgAddQuest";
    QuestId questId = QuestId::None;
};

struct MsgRemoveQuest {
    static constexpr Name type = "game::msg::MsgRemoveQuest";
    QuestId questId = QuestId::None;
};

// For administrators: build the goal list afresh.
struct MsgRequestQuestRepopulation {
    static constexpr Name type = "game::msg::MsgRequestQuestRepopulation";
};

} // namespace msg

} // namespace menus
