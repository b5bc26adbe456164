#pragma once

#include "menus/events/GoalEntries.h"
#include "menus/host/Quests.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"

namespace menus {

// The goals popup: the player's quests in one clipped, scrolling list ("GoalEntries") over a dimmed background. The
// whole popup slides in from the left. It is also what a quest's help handlers reach as `goals`: they close it and
// select an island object, ask what the island holds, or open the store.
//
// Its tabs ("TabAll", "TabMain", and any child whose name begins with "Tab") are hidden from the start and nothing
// shows them, so the list always shows every visible quest; selectTab still switches filters.
//
// The popup "goals". Parts: the list "GoalEntries", which must carry the script GoalEntries (GoalEntries.h: its
// offsets, "FirstGoal" and "Swiper"; it runs its rows' "updateWidth"); the dimmer "FadedBG" ("Sprite"); "TopFadeSprite"
// and "BotFadeSprite", which bound the band in which rows show and the "Clipping" layer's clip; "bg"; "ScrollBar"
// ("Sprite") and "ScrollMarker" ("Marker"); "Description" ("Text"), the empty list's message; and the tabs "TabAll" and
// "TabMain" ("Sprite", "Text", "Touch").
// The marker's drag is the layout's: the marker holds its bookend in "originalYOffset" (0 when unwritten) and, as it is
// dragged, writes the offset to scroll to into its "scrollOffset" and runs "setScrollOffsetToMarker" on the list's
// "Swiper" (in the stand-in, the `scrollMarker` behaviour does both); the list moves the marker by its "yOffset".
// Templates that its list creates: "template_goalentry" rows named by the quest's id (GoalEntry.h), with their
// "template_rewardentry" rewards, "template_elementicon" gene icons and, for an administrator,
// "template_admin_goalcontrols".
// Of the host: the quests and their lists, visibility and help records (`Quests`), the player, the islands, the store
// and the selection for the help handlers, the metrics and the "Clipping" clip; its list subscribes to
// "game::msg::MsgAddQuest", "game::msg::MsgRemoveQuest", "game::msg::MsgRequestQuestRepopulation" and
// "game::msg::MsgConfirmationSubmission".
class Goals final : public ElementScript, public QuestHelp {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;
    void queuePop() override;

    // The band in which rows show, in menu units: from the top of "TopFadeSprite" to the bottom of "BotFadeSprite".
    Rect clipBand() const;
    void updateClipping() const;
    void updateScrollbarVisibility() const;
    void selectTab(Element tab);
    void deselectTabs();
    void hideTabs();
    bool canShowEmptyMessage() const { return canShowEmptyMessage_; }

    // A tab's look, and the quests that it shows.
    struct Tab;

    // The quest-help interface.
    void close() override;
    bool selectStructureInternal(StructureType) override;
    void selectStructure(StructureType) override;
    void selectStructure(std::span<const StructureType>) override;
    bool hasStructureInternal(StructureType) override;
    bool hasStructure(StructureType) override;
    bool hasStructure(std::span<const StructureType>) override;
    void selectObstacle() override;
    bool selectEntityByEntityInternal(EntityId) override;
    bool selectStructureByEntityInternal(EntityId) override;
    void selectStructureByEntity(EntityId) override;
    void selectStructureByEntity(std::span<const EntityId>) override;
    bool hasStructureByEntityInternal(EntityId) override;
    bool hasStructureByEntity(EntityId) override;
    bool hasStructureByEntity(std::span<const EntityId>) override;
    bool hasEntityByEntityInternal(EntityId) override;
    bool hasEntityByEntity(EntityId) override;
    bool hasEntityByEntity(std::span<const EntityId>) override;
    void selectEntity(std::int64_t islandObjectId) override;
    bool isEntityAvailableOnCurrentIsland(EntityId) override;
    bool isEntityAvailableOnCurrentIsland(std::span<const EntityId>) override;
    void viewInMarket(EntityId, std::string_view filter) override;
    void viewInMarket(std::span<const EntityId>, std::string_view filter) override;
    void viewMonsterInMarket(MonsterTypeId) override;
    void viewMonsterInMarket(std::span<const MonsterTypeId>) override;

private:
    enum class Motion { Resting, Opening, Closing };

    static const Tab* tabOf(Element);
    void selectOne(Element tab, const Tab&);
    void deselectOne(Element tab, const Tab*) const;

    // Closes, then selects; nothing for an id of 0.
    bool closeAndSelect(std::int64_t islandObjectId);

    GoalEntries& list() const;

    int listInitialX_ = 0;
    Motion motion_ = Motion::Resting;
    FadeTransition fader_;
    MenuElementPositionOffsetTransition::TickOptions slide_;
    bool canShowEmptyMessage_ = true;
    Element startTab_;
    Element currentTab_;
};

} // namespace menus
