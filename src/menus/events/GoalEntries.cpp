/*
 * Builds the popup's column of quest rows, stacks it in the quest order and drives its scrolling,
 * scroll marker and badge pulse. A coroutine creates the rows, onTick resumes it, and each pause
 * lays out the rows made so far. Messages that add or remove one quest go through the same layout.
 * The set of tracked ids ties this together: it guards against a second row for a quest, gives the
 * length of the scrolled content and decides whether the empty message may show. The requested
 * width has to be set before a build, because the rows take their width from it.
 */
#include "menus/events/GoalEntries.h"

#include "menus/events/GoalEntry.h"
#include "menus/events/GoalHelp.h"
#include "menus/events/Goals.h"
#include "menus/host/BuildFlags.h"
#include "menus/host/Clock.h"
#include "menus/script/Runtime.h"
#include "menus/toolkit/Swiper.h"

#include <algorithm>

namespace menus {

namespace {

constexpr double rowX = -5;
constexpr double rowPriority = -1;
// Of "bg", what the frame takes from the height that the rows scroll in.
constexpr double scrollFrameMargin = 83;
constexpr double defaultMouseScrollSpeed = 10;
constexpr double pulseLow = 1;
constexpr double pulseHigh = 1.25;
constexpr double longestPulseStep = 0.5;

constexpr Anchors rowAnchors = anchor::top;

// Creation and every lookup of a row go through this name, so a row is found again by its quest id
// alone.
std::string rowName(QuestId id)
{
    return std::to_string(raw(id));
}

} // namespace

void GoalEntries::describe(HandlerTable& handlers)
{
    handlers.add("setupInitialWidth", &GoalEntries::setupInitialWidth);
    handlers.add("repopulate", &GoalEntries::repopulate);
    handlers.add("populate", &GoalEntries::populate);
    handlers.add("stopPopulate", &GoalEntries::stopPopulate);
    handlers.add("resetRelativePositions", &GoalEntries::resetRelativePositions);
    handlers.add("listenForEntityCollections", &GoalEntries::listenForEntityCollections);
}

// Sets popup_ before the Swiper's handlers are registered, since refresh and the marker code read
// through it.
void GoalEntries::onInit()
{
    popup_ = self().parent();
    self().runtime().load<GoalHelp>()->goals = popup_;
    // refresh puts yOffset back to this saved value each time, so it has to be stored before the
    // first refresh.
    self().setInt("origYOffset", self().getInt("yOffset"));
    self().setString("FirstGoal", "");
    self().setString("LastGoal", "");
    self().setString("clickedQuestName", "");
    self().setInt("listeningForEntityCollections", 0);

    subscribe("gotMsgAddQuest", &GoalEntries::gotMsgAddQuest);
    subscribe("gotMsgRemoveQuest", &GoalEntries::gotMsgRemoveQuest);
    if (host().build.admin)
        subscribe("gotMsgRequestQuestRepopulation", &GoalEntries::gotMsgRequestQuestRepopulation);

    const Element swiper = self()["Swiper"];
    handle(swiper, "onPostInit", [this] { refresh(); });
    handle(swiper, "onTick", [this] { correctScrollMarkerPos(); });
    handle(swiper, "refresh", [this] { refresh(); });
    handle(swiper, "resetScrollPos", [this] { resetScrollPos(); });
    handle(swiper, "correctScrollMarkerPos", [this] { correctScrollMarkerPos(); });
    handle(swiper, "setScrollOffsetToMarker", [this] { setScrollOffsetToMarker(); });
}

void GoalEntries::onTick(double seconds)
{
    build_.resume(host());
    pulseBadges(seconds);
}

// Stops a build that may still be waiting, so that it is not resumed for a list that is going
// away.
void GoalEntries::onDestroy()
{
    host().quests.commitRead();
    build_.stop();
}

void GoalEntries::setupInitialWidth()
{
    initialWidth_ = popup_["TopFadeSprite"].width() - 20 * metrics().windowScaleY;
    requestedWidth_ = initialWidth_;
}

// Removes the tracked rows and starts a new build. The tracked ids are still the old ones after
// the loop; the first step of build, which runs inside populate, empties them. Without a quest
// list it returns before touching the rows.
void GoalEntries::repopulate()
{
    const std::vector<QuestId>* quests = host().quests.list(questList);
    if (!quests)
        return;

    for (const QuestId id : questsInTab_.ids())
        if (const Element row = self().child(rowName(id)))
            row.remove();
    for (const QuestId id : *quests)
        if (const Quest* quest = host().quests.find(id); quest && quest->isNew && quest->hasTag("WEEKLY_GROUP"))
            host().quests.markRead(id);
    host().quests.updateBadges();
    populate();
    refresh();
}

void GoalEntries::populate()
{
    build_.start(host(), build());
}

// With no filter set, each quest passes.
bool GoalEntries::passes(const Quest& quest, QuestFilterMemo& memo) const
{
    return !filter_ || filter_(host(), quest, memo);
}

// Runs in slices, so the host's quests may change at every wait. It therefore keeps ids rather
// than quest pointers across a wait and looks each quest up again when its turn comes.
Task GoalEntries::build()
{
    const std::vector<QuestId>* quests = host().quests.list(questList);
    if (!quests)
        co_return;

    // The can-help answers are stored for the whole list first, because the sort that follows
    // compares by them.
    const Element helping = self().runtime().load<GoalHelp>()->goals;
    for (const QuestId id : *quests)
        if (const Quest* quest = host().quests.find(id); quest && quest->handlers)
            quest->handlers->canHelpResult = GoalHelp::canHelp(*quest, helping);

    const std::vector<QuestId> order = getSortedQuests();
    // The memo lives as long as the coroutine, so the answers given before a wait still hold after
    // it.
    QuestFilterMemo memo;
    questsInTab_ = {};
    self().setSize({requestedWidth_, 0});
    self().setString("FirstGoal", "");
    self().setString("LastGoal", "");
    std::int64_t sliceStart = host().clock.wallMilliseconds();

    double y = 0;
    for (const QuestId id : order) {
        const Quest* quest = host().quests.find(id);
        // The filter comes before track, so a rejected quest is never counted. track also fails
        // for a quest that gotMsgAddQuest gave a row during a wait, which keeps the build from
        // creating a second one.
        if (!quest || !passes(*quest, memo) || !questsInTab_.track(id))
            continue;
        y += createRow(*quest, y).height();

        // The time is checked after a row is made, so each slice makes progress even when one row
        // takes longer than the limit. A slice begun at 1000 ms waits after the first row that
        // ends at 1012 ms or later.
        if (host().clock.wallMilliseconds() - sliceStart >= sliceMilliseconds) {
            layOutDuringBuild();
            co_await Task::Wait();
            // Measured anew after the wait; otherwise the time between ticks would count as work
            // and each later slice would make just one row.
            sliceStart = host().clock.wallMilliseconds();
        }
    }

    layOutRows();
    refresh();
    self().setPositionBroadcast(true);
}

// The rows are laid out first: the bar measures the first of them, which the layout names.
void GoalEntries::layOutRows()
{
    resetRelativePositions();
    if (Goals* popup = goals())
        popup->updateScrollbarVisibility();
}

void GoalEntries::layOutDuringBuild()
{
    Goals* popup = goals();
    if (popup)
        popup->updateClipping();
    resetRelativePositions();
    if (popup)
        popup->updateScrollbarVisibility();
    refresh();
}

// The order of steps matters: the quest id is set before init, because the row's onInit looks its
// quest up by it, and updateWidth runs last, because it measures the parts that init has filled.
Element GoalEntries::createRow(const Quest& quest, double y)
{
    const Element row = self().create("template_goalentry", rowName(quest.id));
    if (GoalEntry* entry = row.script<GoalEntry>())
        entry->quest = quest.id;
    row.setString("GoalName", quest.name);
    row.place({.offset = {rowX, y}, .priority = rowPriority, .anchors = rowAnchors});
    row.setSize({requestedWidth_, row.height()});
    row.init();
    row.postInit();
    row.run("updateWidth", requestedWidth_);
    return row;
}

// Each key decides only where the two differ, and the id settles the rest, so different quests
// never compare as equal. A can-help answer that has not been worked out counts as no.
bool GoalEntries::questCompare(const Quest& a, const Quest& b)
{
    if (a.complete != b.complete)
        return a.complete;
    if (a.isNew != b.isNew)
        return a.isNew;
    const bool aHelps = a.handlers && a.handlers->canHelpResult.value_or(false);
    const bool bHelps = b.handlers && b.handlers->canHelpResult.value_or(false);
    if (aHelps != bHelps)
        return aHelps;
    if (a.completion != b.completion)
        return a.completion > b.completion;
    if (a.priority != b.priority) {
        // Priorities 5 and -1 put the 5 first, whichever side it is on. Two of -1 never get here,
        // as they are equal.
        if (a.priority == -1 || b.priority == -1)
            return b.priority == -1;
        return a.priority < b.priority;
    }
    return raw(a.id) < raw(b.id);
}

std::vector<QuestId> GoalEntries::getSortedQuests() const
{
    const std::vector<QuestId>* quests = host().quests.list(questList);
    if (!quests)
        return {};

    std::vector<const Quest*> sorted;
    sorted.reserve(quests->size());
    for (const QuestId id : *quests)
        if (const Quest* quest = host().quests.find(id))
            sorted.push_back(quest);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Quest* a, const Quest* b) { return questCompare(*a, *b); });

    std::vector<QuestId> ids;
    ids.reserve(sorted.size());
    for (const Quest* quest : sorted)
        ids.push_back(quest->id);
    return ids;
}

// Walks the host's whole list in order and skips quests without a row, so gaps close up: rows 60
// high end at offsets 0, 60 and 120. With no rows, both names become empty and firstRow finds
// nothing.
void GoalEntries::resetRelativePositions()
{
    std::string first;
    std::string last;
    double y = 0;
    for (const QuestId id : getSortedQuests()) {
        const std::string name = rowName(id);
        const Element row = self().child(name);
        if (!row)
            continue;
        row.place({.offset = {rowX, y}, .priority = rowPriority, .anchors = rowAnchors});
        y += row.height();
        if (first.empty())
            first = name;
        last = name;
    }
    self().setString("FirstGoal", first);
    self().setString("LastGoal", last);

    Goals* popup = goals();
    popup_["Description"]["Text"].setVisible(questsInTab_.getCount() == 0 && popup && popup->canShowEmptyMessage());
    refresh();
    self().setPositionBroadcast(true);
}

// Each row with an entity reward may call this; the flag keeps the list from subscribing more than
// once, so one answer is handled once.
void GoalEntries::listenForEntityCollections()
{
    if (self().getInt("listeningForEntityCollections") != 0)
        return;
    subscribe("gotMsgConfirmationSubmission", &GoalEntries::gotMsgConfirmationSubmission);
    self().setInt("listeningForEntityCollections", 1);
}

// --- Scrolling ---

Element GoalEntries::firstRow() const
{
    const std::string& name = self().getString("FirstGoal");
    return name.empty() ? Element() : self().child(name);
}

void GoalEntries::refresh()
{
    const Swiper swiper(self()["Swiper"]);
    self().setInt("yOffset", self().getInt("origYOffset"));
    swiper.configure(SwipeDirection::Vertical, SwipeMode::Free, Swiper::defaultSteps);
    swiper.listenToTouches(self());

    // The content height takes all rows to be as tall as the first. Ten rows of 60 in a visible
    // height of 300 give a scroll size of 600 - 300 = 300 and a mouse speed of 60 / 600 * 100 / 2
    // = 5.
    if (const Element first = firstRow()) {
        const double rowHeight = first.height();
        const double visible = popup_["bg"].height() - scrollFrameMargin * metrics().menuScaleY;
        const double content = questsInTab_.getCount() * rowHeight;
        swiper.setScrollSize(content > visible ? content - visible : 0);
        const bool scrolls = visible > 0 && content > 0 && content - visible > 0;
        self()["Swiper"].setFloat("mouseScrollSpeed",
                                  scrolls ? rowHeight / content * 100 / 2 : defaultMouseScrollSpeed);
    }
    self().setFloat("scrollSize", swiper.scrollSize());
}

// Moves the list to the swiper's offset and the marker with it. It returns early when the list is
// there already, so the marker is left alone too.
void GoalEntries::correctScrollMarkerPos()
{
    const Swiper swiper(self()["Swiper"]);
    const double offset = swiper.scrollOffset();
    if (self().offset().y == offset)
        return;
    self().setOffset({static_cast<double>(self().getInt("xOffset")), offset});

    const Element marker = popup_["ScrollMarker"];
    const double bookend = marker.getFloat("originalYOffset");
    const double travel = popup_["ScrollBar"].height() - 2 * bookend - marker.height();
    const double range = swiper.scrollSize();
    // Offsets run negative as the list scrolls down: -150 in a range of 300 with a travel of 200
    // puts the marker 100 along. The inner max keeps the clamp's upper bound from falling below
    // its lower one, and a range of 0 skips the division.
    const double along = range != 0 ? std::clamp(-(offset / range) * travel, 0.0, std::max(0.0, travel)) : 0;
    marker.setFloat("yOffset", bookend + along);
}

void GoalEntries::resetScrollPos()
{
    Swiper(self()["Swiper"]).setScrollOffset(0);
    correctScrollMarkerPos();
}

void GoalEntries::setScrollOffsetToMarker()
{
    Swiper(self()["Swiper"]).setScrollOffset(popup_["ScrollMarker"].getFloat("scrollOffset"));
}

// --- Badges and messages ---

void GoalEntries::pulseBadges(double seconds)
{
    // A long tick is dropped, since adding it whole would throw the value far outside its range.
    if (seconds > longestPulseStep)
        return;
    // The direction turns on the tick after a limit is reached, so the value can pass it by one
    // step: 1.24 plus 0.02 gives 1.26, and the next tick falls again.
    if (pulseValue_ <= pulseLow)
        pulseState_ = 1;
    else if (pulseValue_ >= pulseHigh)
        pulseState_ = 2;
    pulseValue_ += pulseState_ == 1 ? seconds : -seconds;
}

Goals* GoalEntries::goals() const
{
    return popup_.script<Goals>();
}

// Filters the list from its start with a fresh memo, not just the new quest, because a filter's
// answer may depend on the quests it has admitted before.
void GoalEntries::gotMsgAddQuest(const msg::MsgAddQuest& message)
{
    const Quest* added = host().quests.find(message.questId);
    const std::vector<QuestId>* quests = host().quests.list(questList);
    if (!added || !quests)
        return;

    QuestFilterMemo memo;
    bool marked = false;
    for (const QuestId id : *quests) {
        const Quest* quest = host().quests.find(id);
        if (!quest || !passes(*quest, memo) || id != added->id)
            continue;
        marked = true;
        // Needed before layOutRows, whose sort reads this answer to place the new row.
        if (quest->handlers)
            quest->handlers->canHelpResult = GoalHelp::canHelp(*quest, self().runtime().load<GoalHelp>()->goals);
    }
    if (!marked || !questsInTab_.track(added->id))
        return;
    // The offset of 0 is provisional; layOutRows stacks the row in its place straight after.
    createRow(*added, 0);
    layOutRows();
}

void GoalEntries::gotMsgRemoveQuest(const msg::MsgRemoveQuest& message)
{
    if (!questsInTab_.isTracked(message.questId))
        return;
    if (const Element row = self().child(rowName(message.questId))) {
        row.remove();
        questsInTab_.untrack(message.questId);
        layOutRows();
    }
}

void GoalEntries::gotMsgRequestQuestRepopulation(const msg::MsgRequestQuestRepopulation&)
{
    repopulate();
    host().quests.markAllRead();
}

void GoalEntries::gotMsgConfirmationSubmission(const msg::MsgConfirmationSubmission& message)
{
    const std::string& clicked = self().getString("clickedQuestName");
    // Other dialogs answer through the same message, so the id is compared first. The clicked name
    // is the one that the row's collect stored before it asked.
    if (message.messageID != entityRewardConfirmation || !message.choice || clicked.empty())
        return;
    host().quests.complete(host().quests.idOfName(clicked));
}

} // namespace menus
