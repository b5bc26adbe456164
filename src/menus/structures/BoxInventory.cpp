/*
 * Drives the inventory popup of the selected box monster: its egg cells, its evolution ladder and
 * the bar's power-up button. The egg list builds its cells in onInit from required and held slots
 * merged into allReqDefs, whose order ties a record to the cell of the same index. The message
 * about updated boxes then fetches only the held counts again, rewrites the cells and lets the
 * first matching row of powerupRows dress the button. The popup's onPostInit reads the list's
 * NumDistinctMonsters and the ladder's IsVisible, so both children must have run their onInit by
 * then.
 */
#include "menus/structures/BoxInventory.h"

#include "menus/host/BuildFlags.h"
#include "menus/host/Contexts.h"
#include "menus/host/Entities.h"
#include "menus/host/Islands.h"
#include "menus/host/Player.h"
#include "menus/host/Selection.h"
#include "menus/island/BarButton.h"
#include "menus/toolkit/MenuHelpers.h"

#include <algorithm>
#include <array>
#include <optional>

namespace menus {

namespace {

constexpr std::string_view inventoryContext = "BOX_INVENTORY_MENU";
constexpr std::string_view wideCellTemplate = "template_boxinventoryentry-underling";
constexpr std::string_view boxCellTemplate = "template_boxinventoryentry";
constexpr std::string_view eggCellTemplate = "template_underlinginventoryentry";
constexpr std::string_view stageTemplate = "template_box_inventory_evolution_progress_entry";
constexpr std::string_view qaTemplate = "template_qaPercentFillComplete";

// In window-scale units.
constexpr double cellWidth = 100;
// Reaches a wide cell only as its "actualWidth"; the grid still steps by cellWidth, so wide cells
// do not push their neighbours aside.
constexpr double wideCellWidth = 108;
constexpr double cellHeight = 85;
constexpr int cellRows = 2;
constexpr double ladderBgWidth = 400;
constexpr double ladderBgHeight = 280;
constexpr double ladderBgOffsetX = 30;

// In menu-scale units.
constexpr double clipMargin = 20; // at either side of the background
constexpr double clipHeight = 360;
constexpr double qaOffsetY = -4;

constexpr double firstStageY = 28; // times the HUD scale, below the ladder's top

struct Stage {
    EntityId entity;
    std::string_view icon;
};

// Listed from the bottom of the ladder's progress to its end, with rising ids. Populate compares
// raw ids to tell which stages are behind the selected one, so a stage whose id broke the rising
// order would be marked wrongly.
constexpr std::array<Stage, 5> stages{{
    {EntityId{1525}, "gene_plant"},
    {EntityId{1526}, "gene_cold"},
    {EntityId{1527}, "gene_air"},
    {EntityId{1528}, "gene_water"},
    {EntityId{1529}, "gene_earth"},
}};

// None stands for no selection, and buildEntries answers it with an empty list.
UserMonsterId selectedMonsterId(const Host& host)
{
    const UserMonster* monster = host.selection.monster();
    return monster ? monster->id : UserMonsterId::None;
}

EntityId selectedEntityId(const Host& host)
{
    const Entity* entity = host.selection.entity();
    return entity ? entity->id : EntityId::None;
}

// --- The power-up button ---

enum class Tag { Shown, Hidden, LockedHidden, LockedKept };

// Each condition is a value that must hold, or open.
struct PowerupRow {
    std::optional<bool> belowMinimum;
    std::optional<bool> inactive;
    std::optional<bool> zap;
    std::optional<bool> evolvable;
    std::optional<IslandKind> island;
    std::optional<bool> unlocked; // the celestial evolution power-up
    ButtonLook look;
    // Shown and Hidden run the indicator's "SetVisible" or "SetInvisible". The two locked values
    // first attach the locked template; LockedHidden then hides the indicator, while LockedKept
    // leaves it as attached.
    Tag tag = Tag::Hidden;
    bool dropsEarlyAwakening = false; // while the monster may be woken early
};

constexpr std::string_view fill = "purchase_fill_box";
constexpr std::string_view powerup = "powerup_box";

// The first row that holds wins, so narrower rows must stand before the wider ones they overlap. A
// zap box on the amber island with 30 of 30 eggs that is still inactive fails both fill rows and
// the celestial row, then takes the incubate row; were the plain inactive row earlier, it would
// get the general power-up label instead. Likewise, the second celestial evolution row is reached
// only while the power-up is locked, because the row before it takes the unlocked case.
constexpr PowerupRow powerupRows[] = {
    {.belowMinimum = true,
     .zap = true,
     .look = {"button_fill_wild", "CONTEXTBAR_PURCHASE_BOX_FILL_LABEL", fill},
     .tag = Tag::Shown},
    {.belowMinimum = true, .look = {"button_buy_all", "CONTEXTBAR_PURCHASE_BOX_FILL_LABEL", fill}, .tag = Tag::Shown},
    {.inactive = true,
     .zap = true,
     .island = IslandKind::Celestial,
     .look = {"button_revive", "WAKE_UP_CELESTIAL", powerup}},
    {.inactive = true,
     .zap = true,
     .island = IslandKind::Amber,
     .look = {"button_to_nursery", "CONTEXTBAR_INCUBATE_LABEL", powerup}},
    {.inactive = true, .zap = true, .look = {"button_wakeup", "WAKE_UP_UNDERLING", powerup}},
    {.inactive = true, .look = {"button_power_up", "CONTEXTBAR_POWERUP_LABEL", powerup}},
    {.evolvable = true,
     .island = IslandKind::Celestial,
     .unlocked = true,
     .look = {"button_ascension", "CONTEXTBAR_AWAKEN_LABEL", powerup},
     .tag = Tag::LockedHidden},
    {.evolvable = true,
     .island = IslandKind::Celestial,
     .look = {"button_ascension", "UNLOCK_UNDERLING_EVOLUTION", "unlockCelestialPowerup"},
     .tag = Tag::LockedKept,
     .dropsEarlyAwakening = true},
    {.evolvable = true, .island = IslandKind::Gold, .look = {"button_power_up", "CONTEXTBAR_POWERUP_LABEL", powerup}},
    {.evolvable = true, .look = {"button_evolve", "EVOLVE_VEZORA", powerup}},
};

bool holds(std::optional<bool> wanted, bool actual)
{
    // An open condition accepts both values, whereas a stored false would demand false.
    return !wanted || *wanted == actual;
}

bool holds(const PowerupRow& row, const UserMonster& monster, const MonsterType& type, const Island& island)
{
    const MonsterBox& box = monster.box;
    return holds(row.belowMinimum, box.eggs < box.minimumEggs) && holds(row.inactive, box.isInactive()) &&
           holds(row.zap, type.zap) && holds(row.evolvable, type.evolvable) &&
           (!row.island || island.is(*row.island)) && holds(row.unlocked, box.celestialPowerupUnlocked);
}

} // namespace

// --- The popup ---

void BoxInventory::describe(HandlerTable& handlers)
{
    handlers.add("updateClipping", &BoxInventory::updateClipping);
}

void BoxInventory::onInit()
{
    // The handler is installed on the background element, not on the popup, so that running
    // "updateClipping" there, as onPostInit does, comes back to this object.
    handle(self()["EggListBg"], "updateClipping", [this] { updateClipping(); });
}

void BoxInventory::onPostInit()
{
    subscribe("gotMsgShowUpdatedBoxedMonsters", &BoxInventory::gotMsgShowUpdatedBoxedMonsters);
    subscribe("gotMsgPlayerUpdated", &BoxInventory::gotMsgPlayerUpdated);

    // An empty list also fits, but it does not count here: the scroll parts are hidden only when
    // at least one cell exists and the grid needs no scrolling.
    if (self()["EggList"].getInt("NumDistinctMonsters") >= 1 && contentFits()) {
        self()["ScrollBar"]["Sprite"].setVisible(false);
        self()["ScrollMarker"]["Marker"].setVisible(false);
    }

    const Element background = self()["EggListBg"];
    // A ladder without its script builds nothing, and so is not shown.
    const auto* ladder = self()["EvolutionProgress"].needScript<BoxInventoryEvolutionProgress>();
    if (ladder && ladder->IsVisible) {
        // The clip is computed from the background's rectangle, so the new size and offset must be
        // in place before "updateClipping" runs.
        background["Sprite"].setSize({ladderBgWidth * metrics().windowScaleX, ladderBgHeight * metrics().windowScaleY});
        background.setFloat("xOffset", ladderBgOffsetX * metrics().windowScaleX);
        background.run("updateClipping");
    }

    const MonsterType* type = host().selection.monsterType();
    if (host().build.qa && host().islands.current().is(IslandKind::Celestial) && type && type->evolvable)
        addQaTemplate();
}

void BoxInventory::queuePop()
{
    self().root().remove();
}

// The list's grid against the clipped area.
bool BoxInventory::contentFits() const
{
    // Uses the same margins and height as updateClipping, so the two must change together. With a
    // menu scale of 1 and a background 400 wide, the list fits up to 400 - 2 * 20 = 360 wide and
    // 360 high.
    const Element list = self()["EggList"];
    const double visibleWidth = self()["EggListBg"].width() - 2 * clipMargin * metrics().menuScaleX;
    return list.width() <= visibleWidth && list.height() <= clipHeight * metrics().menuScaleY;
}

void BoxInventory::addQaTemplate() const
{
    const Element background = self()["EggListBg"];
    const Element qa = background.create(qaTemplate, "qaComplete");
    qa.place({.relativeTo = background,
              .offset = {0, qaOffsetY * metrics().menuScaleY},
              .anchors = anchor::center,
              .targetAnchors = anchor::bottom});
    qa.launch();
}

void BoxInventory::updateClipping() const
{
    // Only the position and width follow the background; the height is the fixed clipHeight. At
    // scale 1 a background at x 50 and 400 wide gives a clip from x 70, 360 wide.
    const Rect background = self()["EggListBg"].rect();
    const double margin = clipMargin * metrics().menuScaleX;
    MenuHelpers::setLayerClip(host(), "Clipping",
                              {.x = background.x + margin,
                               .y = background.y,
                               .width = background.width - 2 * margin,
                               .height = clipHeight * metrics().menuScaleY});
}

void BoxInventory::gotMsgShowUpdatedBoxedMonsters(const msg::MsgShowUpdatedBoxedMonsters&)
{
    // Without the list's script there are no cells to refresh and no power-up rule to apply, but the eggs text still
    // follows the box.
    BoxInventoryEggList* list = self()["EggList"].needScript<BoxInventoryEggList>();
    if (list) {
        // The records must take the new held counts before the cells are rewritten from them.
        list->updateAllIds(selectedMonsterId(host()));
        list->refreshEntries();
    }

    const Element eggs = self()["EggsRequired"]["Text"];
    const UserMonster* monster = host().selection.monster();
    // The text is left alone while it is hidden or no monster is selected. Otherwise it reads like
    // "12/30", eggs held against the box's minimum.
    if (eggs.isVisible() && monster)
        eggs.setText(std::to_string(monster->box.eggs) + "/" + std::to_string(monster->box.minimumEggs));
    if (list)
        list->updateContextBar();
}

void BoxInventory::gotMsgPlayerUpdated(const msg::MsgPlayerUpdated&)
{
    self()["WildcardCounter"]["Text"].setText(std::to_string(host().player.balance(Currency::EggWildcards)));
}

// --- The egg lists ---

void BoxInventoryEggList::describe(HandlerTable& handlers)
{
    handlers.add("updateContextBar", &BoxInventoryEggList::updateContextBar);
}

void BoxInventoryEggList::onInit()
{
    const MonsterType* type = host().selection.monsterType();
    // Without a selected type the box layout is chosen, which has no visible effect if there is no
    // monster either, since buildEntries then creates no cells.
    const bool eggLayout = type && (type->zap || type->seasonal);
    self().setInt("isUnderling", eggLayout ? 1 : 0);
    buildEntries(selectedMonsterId(host()), eggLayout ? eggCellTemplate : boxCellTemplate, eggLayout);
}

void ZapInventoryEggList::onInit()
{
    // Takes the monster from the parent's variable instead of the selection, and passes the egg
    // layout outright. The overridden inventory() steers both fetches to the underling's eggs.
    buildEntries(self().parent().get<UserMonsterId>("monsterUid"), eggCellTemplate, true);
}

void BoxInventoryEggList::populateEggsRequired(UserMonsterId id)
{
    eggIdsRequired = host().monsters.eggsRequired(id, inventory());
}

void BoxInventoryEggList::populateEggsPossessed(UserMonsterId id)
{
    eggIdsPossessed = host().monsters.eggsHeld(id, inventory());
}

// A slot that the held counts lack holds nothing.
int BoxInventoryEggList::heldInSlot(std::size_t slot) const
{
    return slot < eggIdsPossessed.size() ? eggIdsPossessed[slot] : 0;
}

int BoxInventoryEggList::buildAllIds(UserMonsterId id)
{
    // Both vectors are indexed by slot, so they must come from the same monster and the same
    // inventory() for slot n of one to match slot n of the other.
    populateEggsRequired(id);
    populateEggsPossessed(id);

    const Monsters& monsters = host().monsters;
    allReqDefs.clear();
    for (const EggDefinition& egg : eggIdsRequired) {
        // sameEgg decides what counts as one kind, and the first slot of a kind gives the record
        // its definition and its place in the list.
        const bool known = std::ranges::any_of(
            allReqDefs, [&](const DistinctEgg& record) { return monsters.sameEgg(record.def, egg); });
        if (!known)
            allReqDefs.push_back({.def = egg});
    }
    for (DistinctEgg& record : allReqDefs) {
        for (std::size_t slot = 0; slot < eggIdsRequired.size(); ++slot) {
            if (monsters.sameEgg(record.def, eggIdsRequired[slot])) {
                // Each matching slot adds one to the requirement and its held count to the total.
                // Slots A, B, A holding 1, 0, 1 become A with 2 required and 2 possessed, and B
                // with 1 required and 0 possessed.
                ++record.required;
                record.possessed += heldInSlot(slot);
            }
        }
    }
    return static_cast<int>(allReqDefs.size());
}

void BoxInventoryEggList::updateAllIds(UserMonsterId id)
{
    // The requirements are not fetched again, so the new counts are matched against the slots
    // stored when the records were built. A different monster needs buildAllIds instead.
    populateEggsPossessed(id);
    sumPossessed();
}

void BoxInventoryEggList::sumPossessed()
{
    const Monsters& monsters = host().monsters;
    for (DistinctEgg& record : allReqDefs) {
        // Totals restart from zero; without this, every refresh would add the held eggs on top of
        // the earlier sum.
        record.possessed = 0;
        for (std::size_t slot = 0; slot < eggIdsRequired.size(); ++slot) {
            if (monsters.sameEgg(record.def, eggIdsRequired[slot]))
                record.possessed += heldInSlot(slot);
        }
    }
}

void BoxInventoryEggList::buildEntries(UserMonsterId id, std::string_view templateName, bool eggLayout)
{
    // The counters are cleared before the early return, so an absent monster leaves a count of 0,
    // which refreshEntries takes as no cells to update.
    numDistinctEggs = 0;
    NumPossessed = 0;
    self().setInt("NumDistinctMonsters", 0);
    if (id == UserMonsterId::None)
        return;

    const int count = buildAllIds(id);
    const int width = static_cast<int>(cellWidth * metrics().windowScaleX);
    const int wideWidth = static_cast<int>(wideCellWidth * metrics().windowScaleX);
    const int height = static_cast<int>(cellHeight * metrics().windowScaleY);
    // Rounds up, so an odd count leaves the gap at the end of the second row. Five eggs give (5 +
    // 1) / 2 = 3 columns: indexes 0 to 2 fill the first row, and 3 and 4 start the second. For a
    // count of 0 the result is 0, but the loop that divides by it never runs.
    const int columns = (count + cellRows - 1) / cellRows;

    for (int index = 0; index < count; ++index) {
        const DistinctEgg& egg = allReqDefs[index];
        const int column = index % columns;
        const int row = index / columns;
        const bool wide = !eggLayout && egg.def.zapSized;
        const Element cell = self().create(wide ? wideCellTemplate : templateName, {cellPrefix, index});
        // The variables are written before init, so that whatever runs in the cell from then on
        // finds its egg and counts.
        cell.set({{"flexEggDef", raw(egg.def.type)},
                  {"possessed", egg.possessed},
                  {"required", egg.required},
                  {"actualWidth", wide ? wideWidth : width},
                  {"actualHeight", height}});
        cell.place({.relativeTo = self(),
                    .offset = {static_cast<double>(column * width), static_cast<double>(row * height)},
                    .priority = -1,
                    .anchors = anchor::center,
                    .targetAnchors = anchor::topLeft});
        cell.init();
        cell.setPositionBroadcast();
        cell.run(egg.possessed < egg.required ? "deselect" : "select");
    }

    // Covers only the rows in use: one egg gives one row, two or more give two. The popup's
    // contentFits relies on this size to decide about the scroll bar.
    self().setSize({static_cast<double>(columns * width), static_cast<double>(std::min(count, cellRows) * height)});
    numDistinctEggs = count;
    self().setInt("NumDistinctMonsters", count);
    countPossessed();
}

void BoxInventoryEggList::refreshEntries()
{
    const int count = self().getInt("NumDistinctMonsters");
    // Bounded by the published count as well as by the records, since both the cell's name and the
    // record come from the same index. A cell that has gone is skipped without shifting the
    // others.
    for (int index = 0; index < count && index < std::ssize(allReqDefs); ++index) {
        const Element cell = self().find({cellPrefix, index});
        if (!cell)
            continue;
        const DistinctEgg& egg = allReqDefs[index];
        cell.setInt("possessed", egg.possessed);
        cell.setInt("required", egg.required);
        if (const Element held = cell.find("PossessedNum"))
            held["Text"].setText(std::to_string(egg.possessed));
        if (const Element required = cell.find("RequiredNum"))
            required["Text"].setText(std::to_string(egg.required));
        cell.run(egg.possessed < egg.required ? "deselect" : "select");
    }
    countPossessed();
}

void BoxInventoryEggList::countPossessed()
{
    // Counts kinds, not eggs: a record with 3 possessed of 2 required adds one, just like an exact
    // match.
    NumPossessed = static_cast<int>(
        std::ranges::count_if(allReqDefs, [](const DistinctEgg& egg) { return egg.possessed >= egg.required; }));
}

void BoxInventoryEggList::updateContextBar() const
{
    const UserMonster* monster = host().selection.monster();
    const MonsterType* type = host().selection.monsterType();
    // The context check keeps the list from changing a button that belongs to another context's
    // bar.
    if (!monster || !type || host().contexts.current() != inventoryContext)
        return;

    const auto row = std::ranges::find_if(powerupRows, [&](const PowerupRow& candidate) {
        return holds(candidate, *monster, *type, host().islands.current());
    });
    // No row holds for a box that is filled, not inactive and not evolvable; its button then keeps
    // the look it already has.
    if (row == std::end(powerupRows))
        return;

    const BarButton button(self().runtime(), "btn_powerup");
    button.setImage(row->look.image);
    button.setLabel(row->look.label);
    button.setHandler(row->look.handler);
    // The template is attached before the indicator is looked up, so that the show or hide below
    // acts on the new one.
    if (row->tag == Tag::LockedHidden || row->tag == Tag::LockedKept)
        button.setAttachedTemplate("template_lockedPowerupIndicator");
    if (const Element tag = button.indicator()) {
        if (row->tag == Tag::Shown)
            tag.run("SetVisible");
        else if (row->tag != Tag::LockedKept)
            tag.run("SetInvisible");
    }

    // Once gone, its slot stays empty: the context table puts it after every button that could move in.
    constexpr std::string_view earlyAwaken = "early_waken";
    // The lookup guards against a second removal, because this runs again at each update while the
    // evolution stays locked.
    if (row->dropsEarlyAwakening && monster->box.earlyAwakenEnabled &&
        host().contexts.button(earlyAwaken) != NodeId::None)
        host().contexts.removeButton(earlyAwaken);
}

// --- The ladder ---

void BoxInventoryEvolutionProgress::describe(HandlerTable& handlers)
{
    handlers.add("Populate", &BoxInventoryEvolutionProgress::Populate);
    handlers.add("Hide", &BoxInventoryEvolutionProgress::Hide);
}

void BoxInventoryEvolutionProgress::onInit()
{
    entityId = selectedEntityId(host());
    // Settled once, from the entity selected when the ladder is initialised. With nothing selected
    // the id is None, which matches no stage, so the ladder hides.
    IsVisible = std::ranges::any_of(stages, [this](const Stage& stage) { return stage.entity == entityId; });
    if (IsVisible)
        Populate();
    else
        Hide();
}

void BoxInventoryEvolutionProgress::Hide() const
{
    self()["Sprite"].setVisible(false);
    self()["Touch"].setInt("active", 0);
}

void BoxInventoryEvolutionProgress::Populate() const
{
    const UserMonster* monster = host().selection.monster();
    const bool active = monster && monster->box.isActive();
    const MonsterType* record = host().monsters.typeOfEntity(entityId);
    // An entity without a type record has no next stage, so no rung above it is marked current.
    const EntityId next = record ? record->evolvesInto : EntityId::None;

    double top = firstStageY * metrics().hudScale;
    for (std::size_t index = 0; index < stages.size(); ++index) {
        const Stage& stage = stages[index];
        const Element cell = self().create(stageTemplate, {"entry", static_cast<int>(index)});
        cell.place({.relativeTo = self(), .offset = {0, top}, .anchors = anchor::top});
        // A stage whose template lacks its script still takes its place on the ladder, without its icon or look.
        auto* entry = cell.needScript<BoxInventoryEvolutionProgressEntry>();
        // The icon has to be stored before the launch, because the entry's onInit copies it into
        // the sprite.
        if (entry)
            entry->icon = stage.icon;
        cell.launch();
        // The height is read after the launch and summed, so each stage starts where the one
        // before it ended, whatever its size.
        top += cell.height();
        if (!entry)
            continue;

        // While the box is not active, the first stage is current and the rest are disabled,
        // whichever stage is selected. An active box at 1527 that evolves into 1528 shows 1525 to
        // 1527 completed, 1528 current and 1529 disabled.
        if (!active)
            index == 0 ? entry->setCurrent() : entry->setDisabled();
        else if (raw(stage.entity) <= raw(entityId))
            entry->setCompleted();
        else if (stage.entity == next)
            entry->setCurrent();
        else
            entry->setDisabled();
    }
}

void BoxInventoryEvolutionProgressEntry::describe(HandlerTable& handlers)
{
    handlers.add("setCompleted", &BoxInventoryEvolutionProgressEntry::setCompleted);
    handlers.add("setCurrent", &BoxInventoryEvolutionProgressEntry::setCurrent);
    handlers.add("setDisabled", &BoxInventoryEvolutionProgressEntry::setDisabled);
}

void BoxInventoryEvolutionProgressEntry::onInit()
{
    self()["Sprite"].setString("spriteName", icon);
}

void BoxInventoryEvolutionProgressEntry::setCompleted()
{
    isCompleted = true;
    isDisabled = false;
    self()["Checkmark"]["Sprite"].setVisible(true);
    self()["Sprite"].setColor(color::white);
    self()["ToolTip"]["Text"].setText("TOOLTIP_GOLD_EPIC_VEZODO_POWERUP01");
}

void BoxInventoryEvolutionProgressEntry::setCurrent()
{
    // Changes the tooltip alone; flags, checkmark and colour stay as the template or an earlier
    // call left them.
    self()["ToolTip"]["Text"].setText("TOOLTIP_GOLD_EPIC_VEZODO_POWERUP02");
}

void BoxInventoryEvolutionProgressEntry::setDisabled()
{
    isCompleted = false;
    isDisabled = true;
    self()["Checkmark"]["Sprite"].setVisible(false);
    self()["Sprite"].setColor(color::grey);
    self()["ToolTip"]["Text"].setText("TOOLTIP_GOLD_EPIC_VEZODO_POWERUP03");
}

} // namespace menus
