#pragma once

#include "menus/host/Dialogs.h"
#include "menus/host/Quests.h"
#include "menus/script/ElementScript.h"
#include "menus/script/Task.h"

#include <map>
#include <set>

namespace menus {

class Goals;

// The quests that have a row in the goal list.
class QuestTracking {
public:
    // False when the id is there already.
    bool track(QuestId id) { return ids_.insert(id).second; }
    // False when the id is not there.
    bool untrack(QuestId id) { return ids_.erase(id) > 0; }
    bool isTracked(QuestId id) const { return ids_.contains(id); }
    int getCount() const { return static_cast<int>(ids_.size()); }
    const std::set<QuestId>& ids() const { return ids_; }

private:
    std::set<QuestId> ids_;
};

// What a tab's filter remembers during one build, so that a quest gets one answer throughout it.
struct QuestFilterMemo {
    std::map<QuestId, bool> answers;
    int mainQuestsAdmitted = 0; // incomplete ones
};

using QuestFilter = bool (*)(const Host&, const Quest&, QuestFilterMemo&);

// The goal list of the goals popup: one row ("template_goalentry", named by the quest's id) per quest that passes the
// tab's filter, in the quest order, scrolled vertically by its "Swiper". It builds its rows over several frames,
// yielding after each 12 ms of work, and adds and removes single rows as quests come and go.
class GoalEntries final : public ElementScript {
public:
    using ElementScript::ElementScript;

    // The goals screen shows this list of the host's.
    static constexpr int questList = 2;
    static constexpr std::int64_t sliceMilliseconds = 12;
    static constexpr std::string_view entityRewardConfirmation = "CONFIRM_ENTITY_REWARD_ISLAND";

    static void describe(HandlerTable&);

    void onInit() override;
    void onTick(double seconds) override;
    void onDestroy() override;

    void setupInitialWidth();
    void repopulate();
    // The first step runs at once and passes on its error; later ones run from the tick, and end the build quietly.
    void populate();
    void stopPopulate() { build_.stop(); }
    bool isBuilding() const { return build_.isRunning(); }
    void resetRelativePositions();
    void listenForEntityCollections();

    void refresh();
    void resetScrollPos();
    void correctScrollMarkerPos();
    void setScrollOffsetToMarker();

    // The quest order: complete, new, helpable, further along, by priority (-1 last), by id.
    static bool questCompare(const Quest& a, const Quest& b);
    // The host's quest list in that order, by the can-help answers of the last build.
    std::vector<QuestId> getSortedQuests() const;

    void setFilter(QuestFilter filter) { filter_ = filter; }
    void setRequestedWidth(double width) { requestedWidth_ = width; }
    double initialWidth() const { return initialWidth_; }
    int questCount() const { return questsInTab_.getCount(); }
    // The row named by "FirstGoal", if there is one.
    Element firstRow() const;
    bool isTracked(QuestId id) const { return questsInTab_.isTracked(id); }
    // The rows' "new" badges pulse with this: (state, value).
    std::pair<int, double> notificationValues() const { return {pulseState_, pulseValue_}; }

private:
    Task build();
    Element createRow(const Quest&, double y);
    bool passes(const Quest&, QuestFilterMemo&) const;
    void layOutDuringBuild();
    // The rows and then the popup's scroll bar, which measures them: after a build and after a row comes or goes.
    void layOutRows();
    void pulseBadges(double seconds);
    Goals* goals() const;

    void gotMsgAddQuest(const msg::MsgAddQuest&);
    void gotMsgRemoveQuest(const msg::MsgRemoveQuest&);
    void gotMsgRequestQuestRepopulation(const msg::MsgRequestQuestRepopulation&);
    void gotMsgConfirmationSubmission(const msg::MsgConfirmationSubmission&);

    Element popup_;
    QuestFilter filter_ = nullptr;
    double initialWidth_ = 0;
    double requestedWidth_ = 0;
    QuestTracking questsInTab_;
    ListBuild build_;
    int pulseState_ = 1; // 1 rising, 2 falling
    double pulseValue_ = 1;
};

} // namespace menus
