/*
 * Drives the goals popup from its slide in to its removal, and answers the quest handlers that act
 * through it. onInit prepares the slide, the fade and the tabs, onPostInit fills the list through
 * selectTab and starts the motion, and onTick advances it until one of the slide's callbacks sets
 * motion_ back to Resting. Choosing a tab hands its filter to the list, which is then repopulated.
 * The help calls come down to lookups on the host: a select call closes the popup only once an
 * object is found, while the has calls and the store calls leave it open.
 */
#include "menus/events/Goals.h"

#include "menus/host/Audio.h"
#include "menus/host/Contexts.h"
#include "menus/host/Islands.h"
#include "menus/host/Monsters.h"
#include "menus/host/Popups.h"
#include "menus/host/Selection.h"
#include "menus/host/Store.h"

namespace menus {

namespace {

// Shared by the slide and the dimmer's fade, so that both run for the same time.
constexpr double motionSeconds = 0.333;
constexpr double dimmedAlpha = 0.5;
// Of "bg", what the frame takes from the height that shows rows.
constexpr double frameMargin = 58;

bool visibleQuest(const Host& host, const Quest& quest, QuestFilterMemo& memo)
{
    // The false is a placeholder, overwritten at once for a new id. A later question with the same
    // memo gets the first answer, even if the quest has changed since.
    const auto [remembered, isNew] = memo.answers.try_emplace(quest.id, false);
    if (isNew)
        remembered->second = host.quests.isVisible(quest);
    return remembered->second;
}

// The complete quests, and as many incomplete ones as the host allows main quests, in the order asked.
bool mainQuest(const Host& host, const Quest& quest, QuestFilterMemo& memo)
{
    // Remembering matters more here than in visibleQuest: asking twice about one quest must not
    // use up two places under the limit.
    const auto [remembered, isNew] = memo.answers.try_emplace(quest.id, false);
    if (!isNew)
        return remembered->second;
    bool admitted = host.quests.isVisible(quest);
    // Complete quests pass without being counted. With a limit of 2 and the visible quests A, B
    // (complete), C and D in that order, A and C take the two places, B passes freely and D is
    // refused, since 2 < 2 fails.
    if (admitted && !quest.complete) {
        admitted = memo.mainQuestsAdmitted < host.quests.maxMainQuests();
        memo.mainQuestsAdmitted += admitted;
    }
    return remembered->second = admitted;
}

} // namespace

// The deselected text is three quarters as bright.
struct Goals::Tab {
    std::string_view name;
    QuestFilter filterQuest;
    double selectedPriority;
    double deselectedPriority;
    Color selectedText;
};

// The names must match the layout's children exactly, as tabOf finds a tab's look by comparing
// them.
constexpr Goals::Tab tabs[]{
    {.name = "TabAll",
     .filterQuest = visibleQuest,
     .selectedPriority = -2,
     .deselectedPriority = 2,
     .selectedText = {0.31, 0.94, 0.26}},
    {.name = "TabMain",
     .filterQuest = mainQuest,
     .selectedPriority = -1,
     .deselectedPriority = 1,
     .selectedText = {1, 0.9, 0.09}},
};

constexpr Color selectedSprite{1, 1, 1};
constexpr Color deselectedSprite{0.9, 0.9, 0.9};
constexpr double deselectedTextShare = 0.75;

void Goals::describe(HandlerTable& handlers)
{
    handlers.add("updateClipping", &Goals::updateClipping);
    handlers.add("updateScrollbarVisibility", &Goals::updateScrollbarVisibility);
    handlers.add("selectTab", &Goals::selectTab);
    handlers.add("deselectTabs", &Goals::deselectTabs);
    handlers.add("hideTabs", &Goals::hideTabs);
    handlers.add("close", &Goals::close);
}

void Goals::onInit()
{
    const double width = metrics().screenWidth;
    // Read before anything moves the list, so that selectOne can put it back at this offset.
    listInitialX_ = self()["GoalEntries"].getInt("xOffset");
    motion_ = Motion::Resting;
    MenuElementPositionOffsetTransition::OnInit(self(), {.duration = motionSeconds, .startX = -width, .endX = 0});
    slide_.onDoneShow = [this](Element) { motion_ = Motion::Resting; };
    // The popup is removed only here, when the slide out has ended; queuePop merely starts that
    // slide.
    slide_.onDoneHide = [this](Element) {
        motion_ = Motion::Resting;
        self().remove();
    };

    const Element dimmer = self()["FadedBG"]["Sprite"];
    fader_.duration = motionSeconds;
    fader_.maxFade = dimmedAlpha;
    // The element is captured by value because the callback runs on later ticks, after this local
    // is gone.
    fader_.onUpdate = [dimmer](double alpha, auto&) { dimmer.setAlpha(alpha); };

    // Starts one screen width to the left, the same place as the slide's startX, so that the popup
    // is out of view before its first tick.
    self().setFloat("xOffset", -width);
    self().setFloat("yOffset", 0);
    startTab_ = self()["TabAll"];
    host().quests.setLastGoalTab("TabAll");
    hideTabs();
    deselectTabs();
    updateClipping();
}

void Goals::onPostInit()
{
    // Without its list the popup still slides in and closes; the missing script is told of here, once.
    if (auto* entries = self()["GoalEntries"].needScript<GoalEntries>()) {
        // Must come before selectTab, which reads the list's initial width in selectOne.
        entries->setupInitialWidth();
        selectTab(startTab_);
    }
    // Without a motion other than Resting, onTick returns early and neither the slide nor the fade
    // would advance.
    motion_ = Motion::Opening;
    MenuElementPositionOffsetTransition::Show(self());
    fader_.Show();
    host().audio.playSound("audio/sfx/quest_icon_open.wav");
    updateScrollbarVisibility();
}

void Goals::onTick(double seconds)
{
    if (motion_ == Motion::Resting)
        return;
    MenuElementPositionOffsetTransition::OnTick(self(), seconds, slide_);
    // The slide's last step may have run onDoneHide, which removes the popup. Nothing below may
    // touch the element after that.
    if (!self())
        return;
    fader_.Tick(seconds);
    // The band's sprites move with the popup, so the clip has to follow on each tick of the
    // motion.
    updateClipping();
}

// Starts the closing and returns; the popup lives on until onTick has played the slide out.
void Goals::queuePop()
{
    motion_ = Motion::Closing;
    // The popup closes whatever its layout lacks; the list was told of at its opening.
    if (auto* entries = self().find("GoalEntries").script<GoalEntries>())
        entries->stopPopulate();
    MenuElementPositionOffsetTransition::Hide(self());
    fader_.Hide();
}

Rect Goals::clipBand() const
{
    const Rect top = self()["TopFadeSprite"].rect();
    const Rect bottom = self()["BotFadeSprite"].rect();
    // The height runs from the top sprite's top to the bottom sprite's lower edge. With the top at
    // 100 and a bottom sprite at 500 that is 40 high, it is 540 - 100 = 440.
    return {top.x, top.y, top.width, bottom.bottom() - top.y};
}

void Goals::updateClipping() const
{
    const Rect band = clipBand();
    const double sx = metrics().deviceScaleX;
    const double sy = metrics().deviceScaleY;
    // The band is in menu units, while the layer's clip takes device units, hence the two scales.
    host().tree.setLayerClip("Clipping", {band.x * sx, band.y * sy + 1, band.width * sx, band.height * sy});
}

void Goals::updateScrollbarVisibility() const
{
    const auto* entries = self().find("GoalEntries").script<GoalEntries>();
    const int quests = entries ? entries->questCount() : 0;
    const Element first = entries ? entries->firstRow() : Element();
    // Takes the first row's height for all rows. With "bg" 600 high and a menu scale of 1, the
    // room is 542: five rows of 100 fit and hide the bar, six need 600 and show it. A list without
    // a script or a first row hides it too.
    const bool overflows =
        quests > 0 && first && quests * first.height() > self()["bg"].height() - frameMargin * metrics().menuScaleY;
    self()["ScrollBar"]["Sprite"].setVisible(overflows);
    self()["ScrollMarker"]["Marker"].setVisible(overflows);
}

const Goals::Tab* Goals::tabOf(Element tab)
{
    // An empty element matches nothing, and neither does a layout tab with another name; callers
    // get null for both.
    for (const Tab& each : tabs)
        if (tab && tab.name() == each.name)
            return &each;
    return nullptr;
}

void Goals::selectTab(Element tab)
{
    // On the first call currentTab_ is still empty, so there is nothing to dim.
    if (const Tab* current = tabOf(currentTab_))
        deselectOne(currentTab_, current);
    currentTab_ = tab;
    const Tab* selected = tabOf(tab);
    // A tab without a look becomes the current one, but the list keeps its filter and its rows.
    if (!selected)
        return;

    host().quests.setLastGoalTab(tab.name());
    selectOne(tab, *selected);
    GoalEntries& entries = list();
    entries.resetScrollPos();
    entries.repopulate();
    entries.resetScrollPos();
}

void Goals::selectOne(Element tab, const Tab& look)
{
    GoalEntries& entries = list();
    // The filter has to be in place before selectTab repopulates the list.
    entries.setFilter(look.filterQuest);
    canShowEmptyMessage_ = true;
    tab.setPriority(look.selectedPriority);
    tab["Sprite"].setColor(selectedSprite);
    tab["Text"].setColor(look.selectedText);
    entries.setRequestedWidth(entries.initialWidth());
    entries.self().setInt("xOffset", listInitialX_);
}

// Every tab's sprite dims; a tab without a look of its own keeps its priority and text colour.
void Goals::deselectOne(Element tab, const Tab* look) const
{
    tab["Sprite"].setColor(deselectedSprite);
    if (!look)
        return;
    const Color text = look->selectedText;
    tab.setPriority(look->deselectedPriority);
    // For "TabAll" the green of 0.94 becomes 0.705.
    tab["Text"].setColor(
        {text.red * deselectedTextShare, text.green * deselectedTextShare, text.blue * deselectedTextShare});
}

void Goals::deselectTabs()
{
    for (const Element tab : self().children())
        if (tab.name().starts_with("Tab"))
            deselectOne(tab, tabOf(tab));
}

// Like deselecting, hiding reaches every tab that layout data adds.
void Goals::hideTabs()
{
    for (const Element tab : self().children()) {
        if (!tab.name().starts_with("Tab"))
            continue;
        tab["Sprite"].setVisible(false);
        tab["Text"].setVisible(false);
        tab["Touch"].setEnabled(false);
    }
}

GoalEntries& Goals::list() const
{
    return self()["GoalEntries"].as<GoalEntries>();
}

// --- The quest-help interface ---

void Goals::close()
{
    host().quests.updateBadges();
    host().contexts.switchTo(host().contexts.returnContext());
    host().popups.closeTop();
}

// An id of 0 or less means that nothing was found: the popup stays open and false lets anyOf go on
// to the next candidate. Otherwise the popup closes before the object is selected.
bool Goals::closeAndSelect(std::int64_t islandObjectId)
{
    if (islandObjectId <= 0)
        return false;
    close();
    host().selection.selectObject(islandObjectId);
    return true;
}

// Tries the ids in order, up to the first for which the operation answers true.
template<class Id, class Operation>
static bool anyOf(std::span<const Id> ids, const Operation& operation)
{
    for (const Id id : ids)
        if (operation(id))
            return true;
    return false;
}

bool Goals::selectStructureInternal(StructureType type)
{
    return closeAndSelect(host().islands.firstStructureOfType(raw(type)));
}

void Goals::selectStructure(StructureType type)
{
    selectStructureInternal(type);
}

void Goals::selectStructure(std::span<const StructureType> types)
{
    // Stops at the first type that the island holds, so the popup is closed once at most and one
    // object is selected.
    anyOf(types, [this](StructureType type) { return selectStructureInternal(type); });
}

bool Goals::hasStructureInternal(StructureType type)
{
    // The same lookup as selectStructureInternal, without closing or selecting.
    return host().islands.firstStructureOfType(raw(type)) > 0;
}

bool Goals::hasStructure(StructureType type)
{
    return hasStructureInternal(type);
}

bool Goals::hasStructure(std::span<const StructureType> types)
{
    return anyOf(types, [this](StructureType type) { return hasStructureInternal(type); });
}

void Goals::selectObstacle()
{
    selectStructure(StructureType::Obstacle);
}

bool Goals::selectEntityByEntityInternal(EntityId entity)
{
    return closeAndSelect(host().islands.firstObjectOfEntity(entity));
}

bool Goals::selectStructureByEntityInternal(EntityId entity)
{
    return closeAndSelect(host().islands.firstStructureOfEntity(entity));
}

void Goals::selectStructureByEntity(EntityId entity)
{
    selectStructureByEntityInternal(entity);
}

void Goals::selectStructureByEntity(std::span<const EntityId> entities)
{
    anyOf(entities, [this](EntityId entity) { return selectStructureByEntityInternal(entity); });
}

bool Goals::hasStructureByEntityInternal(EntityId entity)
{
    return host().islands.firstStructureOfEntity(entity) > 0;
}

bool Goals::hasStructureByEntity(EntityId entity)
{
    return hasStructureByEntityInternal(entity);
}

bool Goals::hasStructureByEntity(std::span<const EntityId> entities)
{
    return anyOf(entities, [this](EntityId entity) { return hasStructureByEntityInternal(entity); });
}

bool Goals::hasEntityByEntityInternal(EntityId entity)
{
    return host().islands.firstObjectOfEntity(entity) > 0;
}

bool Goals::hasEntityByEntity(EntityId entity)
{
    return hasEntityByEntityInternal(entity);
}

bool Goals::hasEntityByEntity(std::span<const EntityId> entities)
{
    return anyOf(entities, [this](EntityId entity) { return hasEntityByEntityInternal(entity); });
}

void Goals::selectEntity(std::int64_t islandObjectId)
{
    closeAndSelect(islandObjectId);
}

bool Goals::isEntityAvailableOnCurrentIsland(EntityId entity)
{
    return host().store.isAvailableOnCurrentIsland(entity);
}

bool Goals::isEntityAvailableOnCurrentIsland(std::span<const EntityId> entities)
{
    return anyOf(entities, [this](EntityId entity) { return isEntityAvailableOnCurrentIsland(entity); });
}

void Goals::viewInMarket(EntityId entity, std::string_view filter)
{
    if (isEntityAvailableOnCurrentIsland(entity))
        host().store.showEntity(entity, filter);
}

void Goals::viewInMarket(std::span<const EntityId> entities, std::string_view filter)
{
    // Shows the first available entity only. If the first of three is unavailable and the other
    // two are available, the store is asked for the second.
    anyOf(entities, [&](EntityId entity) {
        if (!isEntityAvailableOnCurrentIsland(entity))
            return false;
        host().store.showEntity(entity, filter);
        return true;
    });
}

void Goals::viewMonsterInMarket(MonsterTypeId monster)
{
    // The span covers the by-value parameter, which outlives the call that reads it.
    viewMonsterInMarket(std::span(&monster, 1));
}

void Goals::viewMonsterInMarket(std::span<const MonsterTypeId> monsters)
{
    anyOf(monsters, [this](MonsterTypeId monster) {
        // An unknown monster id is passed over like an unavailable one, and the next is tried.
        const MonsterType* type = host().monsters.type(monster);
        if (!type || !isEntityAvailableOnCurrentIsland(type->entity))
            return false;
        host().store.showEntity(type->entity, "");
        return true;
    });
}

} // namespace menus
