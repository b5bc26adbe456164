/*
 * Serves the quest menus from the world's quest table and its numbered lists of quest ids. Reading
 * is done in two stages: markRead() gathers ids in the service, and commitRead() clears their new
 * flags in the world. Completing a quest waits for the next frame, then takes it out of the lists
 * and the table and tells the menus over the engine's messages.
 */
#include "menus/host/Quests.h"

#include "standin/game/Backend.h"
#include "standin/game/Services.h"

#include <algorithm>
#include <charconv>

namespace standin {

namespace {

class QuestService final : public Serves<Quests> {
public:
    using Serves::Serves;

    const std::vector<QuestId>* list(int number) const override { return findIn(world.questLists, number); }

    const Quest* find(QuestId id) const override
    {
        QuestData* data = findIn(world.quests, id);
        if (!data)
            return nullptr;
        // Lent afresh each time, since the world may have been copied.
        data->quest.handlers = data->handlers ? &*data->handlers : nullptr;
        // The pointer leads into the world's table, so it must not be kept past the frame in which
        // complete() erases the quest.
        return &data->quest;
    }

    bool isVisible(const Quest& quest) const override
    {
        const QuestData* data = findIn(world.quests, quest.id);
        // A quest shows from the very level it names: level 5 is visible to a player at 5, hidden
        // at 4. A quest that the world doesn't hold is hidden too.
        return data && data->level <= world.player.level;
    }

    int maxMainQuests() const override { return world.maxMainQuests; }

    std::int64_t property(QuestId id, std::string_view index, std::string_view name) const override
    {
        const QuestData* data = findIn(world.quests, id);
        if (!data)
            return 0;
        // Properties are stored under a joined key: index "2" and name "goal" look up "2:goal". A
        // missing one counts as zero.
        const std::int64_t* value = findIn(data->properties, std::string(index) + ":" + std::string(name));
        return value ? *value : 0;
    }

    QuestId idOfName(std::string_view rowName) const override
    {
        std::int64_t id = 0;
        // Reads the leading digits only, so "12_a" gives 12. A name that doesn't start with a
        // number leaves the id at 0.
        std::from_chars(rowName.data(), rowName.data() + rowName.size(), id);
        return QuestId{id};
    }

    bool holds(std::string_view questName) const override
    {
        return std::ranges::any_of(world.quests,
                                   [questName](const auto& held) { return held.second.quest.name == questName; });
    }

    bool adminViewMode() const override { return world.questAdminView; }

    void setLastGoalTab(std::string_view tab) override { request("setLastGoalTab", tab); }
    void updateBadges() override { request("updateQuestBadges"); }

    void markRead(QuestId id) override
    {
        request("markQuestRead", raw(id));
        // The new flag stays set until commitRead(). The same id may be gathered twice, as
        // clearing the flag again changes nothing.
        marked_.push_back(id);
    }

    void commitRead() override
    {
        request("commitReadQuests");
        // Each id is looked up afresh, because a quest may have been completed since it was
        // marked.
        for (const QuestId id : marked_)
            if (QuestData* data = findIn(world.quests, id))
                data->quest.isNew = false;
        marked_.clear();
    }

    void markAllRead() override
    {
        request("markAllQuestsRead");
        for (auto& [id, data] : world.quests)
            data.quest.isNew = false;
    }

    // The quest's reward is paid and it leaves the list, as the server's answer would say.
    void complete(QuestId id) override
    {
        request("completeQuest", raw(id));
        // The lists let go of the id before the quest is erased, so none of them names a missing
        // quest. The message goes last, and its listeners find the world already up to date.
        backend.nextFrame([this, id] {
            for (auto& [number, ids] : world.questLists)
                std::erase(ids, id);
            world.quests.erase(id);
            engine.post(msg::MsgRemoveQuest{id});
        });
    }

    std::span<const Quest> tribalQuests() const override { return world.tribalQuests; }
    double tribalSecondsLeft() const override { return world.tribalSecondsLeft; }

private:
    std::vector<QuestId> marked_;
};

} // namespace

Quests& serveQuests(Backend& backend)
{
    return backend.add<QuestService>();
}

} // namespace standin
