/*
 * Lets the player pick one monster from each of two lists and hands the pair over for breeding.
 * Each list fills itself with the candidates its rule admits, and choosing an entry in one
 * disables the entries of the same monster type in the other, except on one kind of island. The
 * lists publish their choice as "SelectedEntryID"; breed() copies both into the menu's own fields
 * and closes the popup, and requestBreeding() later works from those fields alone. The menu also
 * lets one list scroll at a time and sets the shared "Clipping" layer.
 */
#include "menus/structures/BreedingMenu.h"

#include "menus/gamedata/BreedingRules.h"
#include "menus/host/Components.h"
#include "menus/host/Contexts.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Islands.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Popups.h"
#include "menus/host/Structures.h"
#include "menus/host/Tree.h"
#include "menus/toolkit/MenuHelpers.h"

namespace menus {

namespace {

constexpr std::string_view entryTemplate = "template_breedingentry";
constexpr double firstEntryX = 16;
constexpr double firstEntryPriority = 4;
constexpr double entryGap = 14;
constexpr double clipBottomInset = 60;
// Entries of monsters below this level are not enabled again when a selection is released.
constexpr int lowestEnabledLevel = 4;

const UserMonster* monsterOf(const Host& host, Element entry)
{
    return host.monsters.find(entry.get<UserMonsterId>("MonsterID"));
}

void setScrolling(Element swiper, bool on)
{
    swiper.setInt("mode", on ? SwipeMode::Free : SwipeMode::Disabled);
}

} // namespace

// --- The menu ---

void BreedingMenu::describe(HandlerTable& handlers)
{
    handlers.add("TickTransition", &BreedingMenu::TickTransition);
    handlers.add("setLeftListActive", &BreedingMenu::setLeftListActive);
    handlers.add("setRightListActive", &BreedingMenu::setRightListActive);
    handlers.add("breed", &BreedingMenu::breed);
}

void BreedingMenu::onInit()
{
    // With both ids at None, requestBreeding does nothing unless breed() has accepted a pair
    // first.
    executeBreedLeft = UserMonsterId::None;
    executeBreedRight = UserMonsterId::None;
}

void BreedingMenu::onPostInit()
{
    if (host().player.level() < host().player.unlockLevels().torches) {
        self()["BottomTorchFrame"]["Sprite"].setVisible(false);
        self()["TorchAnim"]["Sprite"].setVisible(false);
        self()["TorchText"]["Text"].setVisible(false);
    }
    setLeftListActive();

    Structures& structures = host().structures;
    if (structures.offers().breedingPromotionDue) {
        host().dialogs.notify(structures.offers().breedingPromotionText);
        // Marked together with the notice, so that the promotion is announced once and not at each
        // opening.
        structures.markBreedingPromotionShown();
    }
}

void BreedingMenu::setActiveList(std::string_view active, std::string_view still) const
{
    setScrolling(self()[active]["Swiper"], true);
    setScrolling(self()[still]["Swiper"], false);
}

void BreedingMenu::breed()
{
    // The choice is copied before the popup closes, so requestBreeding does not depend on the
    // lists still being there.
    executeBreedLeft = self()["LeftMonsterList"].get<UserMonsterId>("SelectedEntryID");
    executeBreedRight = self()["RightMonsterList"].get<UserMonsterId>("SelectedEntryID");
    if (executeBreedLeft != UserMonsterId::None && executeBreedRight != UserMonsterId::None) {
        host().popups.closeTop();
        host().contexts.switchNow(host().contexts.defaultContext());
        return;
    }
    host().dialogs.notify("BREED_ERROR_SELECT_TWO_MONSTERS");
    // A single valid choice is dropped as well, so half a pair is never kept. The lists keep their
    // own selection, and the player need only add the other monster.
    executeBreedLeft = UserMonsterId::None;
    executeBreedRight = UserMonsterId::None;
}

void BreedingMenu::clipToLists() const
{
    const Rect frame = self()["LeftMonsterBg"].rect();
    const double title = self()["LeftTitleFrame"].height();
    // The top moves down by the title's height, while the height is the frame's less 60. A frame
    // at y 100 and 500 high with a title of 40 is clipped from 140 to 580.
    MenuHelpers::setLayerClip(
        host(), "Clipping",
        {.x = 0, .y = frame.y + title, .width = metrics().screenWidth, .height = frame.height - clipBottomInset});
}

void BreedingMenu::requestBreeding() const
{
    if (executeBreedLeft != UserMonsterId::None && executeBreedRight != UserMonsterId::None)
        host().structures.breed(executeBreedLeft, executeBreedRight);
}

void BreedingMenu::clipToScreen() const
{
    MenuHelpers::setLayerClip(host(), "Clipping",
                              {.x = 0, .y = 0, .width = metrics().screenWidth, .height = metrics().screenHeight});
}

// --- The lists ---

void MonsterList::describe(HandlerTable&) {}

void LeftMonsterList::describe(HandlerTable& handlers)
{
    handlers.add("selectNewEntry", &LeftMonsterList::selectNewEntry);
    handlers.add("entryTouched", &LeftMonsterList::entryTouched);
}

void RightMonsterList::describe(HandlerTable& handlers)
{
    handlers.add("selectNewEntry", &RightMonsterList::selectNewEntry);
    handlers.add("entryTouched", &RightMonsterList::entryTouched);
}

void MonsterList::start(std::string_view entryPrefix, Rule rule)
{
    // The selection is cleared before any entry exists, so the first pick has no old entry to
    // release.
    self().setString("SelectedEntry", "");
    self().setString("NewSelectedEntry", "");
    self().setInt("SelectedEntryID", 0);
    populateBreedingEntries(entryPrefix, self().name(), rule);
}

void MonsterList::populateBreedingEntries(std::string_view entryPrefix, std::string_view listString,
                                          Rule breedableRuleFn)
{
    int n = 0;
    Element previous;
    for (const UserMonsterId id : host().monsters.breedingCandidates()) {
        // Rejected candidates do not use up a number. If the second of three is refused, the
        // entries are numbered 0 and 1, and forEachOfType can walk them from 0 to NumBreedable -
        // 1.
        if (!breedableRuleFn(host(), id))
            continue;
        const Element entry = self().create(entryTemplate, {entryPrefix, n});
        entry.setString("List", listString);
        entry.setInt("MonsterID", id);
        entry.setInt("EntryNum", n);
        if (previous) {
            // Each entry hangs from the one before it, so the column forms a chain and only the
            // first entry is placed against the list itself.
            entry.setParent(previous);
            entry.place({.relativeTo = previous,
                         .offset = {0, entryGap},
                         .anchors = anchor::top,
                         .targetAnchors = anchor::bottom});
        } else {
            entry.place({.relativeTo = self(),
                         .offset = {firstEntryX, 0},
                         .priority = firstEntryPriority,
                         .anchors = anchor::top});
        }
        entry.init();
        entry.setPositionBroadcast();
        previous = entry;
        ++n;
    }
    NumBreedable = n;
}

template<class Action>
void MonsterList::forEachOfType(std::string_view otherEntryPrefix, MonsterTypeId type, Action action) const
{
    const Element parent = self().parent();
    // The prefix picks the list whose count bounds the walk, and it also names the entries, so the
    // two must belong together. A list that is absent counts as empty.
    const Element otherList = parent[otherEntryPrefix == leftPrefix ? "LeftMonsterList" : "RightMonsterList"];
    const int count = otherList ? otherList.as<MonsterList>().NumBreedable : 0;
    for (int number = 0; number < count; ++number) {
        const Element entry = parent.find({otherEntryPrefix, number});
        if (!entry)
            continue;
        const UserMonster* monster = monsterOf(host(), entry);
        if (monster && monster->type == type)
            action(entry, *monster);
    }
}

void MonsterList::super_selectNewEntry(std::string_view otherEntryPrefix)
{
    const std::string old = self().getString("SelectedEntry");
    const std::string fresh = self().getString("NewSelectedEntry");
    if (old == fresh)
        return;

    const Element parent = self().parent();
    if (!old.empty()) {
        const Element oldEntry = parent.find(old);
        if (oldEntry) {
            const Element bg = oldEntry["bg"];
            bg["GreySprite"].setVisible(true);
            bg["YellowSprite"].setVisible(false);
            if (const UserMonster* monster = monsterOf(host(), oldEntry)) {
                // Releasing the old type must come before disabling the new one. When both picks
                // share a type, its entries are enabled and then disabled again; the other way
                // round they would end up selectable.
                forEachOfType(otherEntryPrefix, monster->type, [](Element entry, const UserMonster& other) {
                    if (other.level >= lowestEnabledLevel)
                        entry.run("enableEntry");
                });
            }
        }
    }

    const Element newEntry = parent.find(fresh);
    self().setString("SelectedEntry", fresh);
    // If no element has the new name, the id falls back to 0, the value that start() sets.
    self().setInt("SelectedEntryID", newEntry ? newEntry.getInt64("MonsterID") : 0);
    // On this kind of island the other list keeps its entries of the same type enabled, so two
    // monsters of one type can be paired.
    if (host().islands.current().is(IslandKind::Ruzedarar) || !newEntry)
        return;
    if (const UserMonster* monster = monsterOf(host(), newEntry))
        forEachOfType(otherEntryPrefix, monster->type,
                      [](Element entry, const UserMonster&) { entry.run("disableEntry"); });
}

void LeftMonsterList::onInit()
{
    start(leftPrefix, &BreedingRules::BreedableOnLeft);
}

void LeftMonsterList::entryTouched() const
{
    // The root element must carry the BreedingMenu script, since touching an entry makes its list
    // the one that scrolls through it.
    self().root().as<BreedingMenu>().setLeftListActive();
}

void RightMonsterList::onInit()
{
    start(rightPrefix, &BreedingRules::BreedableOnRight);
}

void RightMonsterList::entryTouched() const
{
    self().root().as<BreedingMenu>().setRightListActive();
}

} // namespace menus
