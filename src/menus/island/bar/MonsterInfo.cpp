// The info contexts of a selected object, selling it, and a box monster's egg inventory with its power-up button.
// The info panel returns to the return context by itself once it has slid out; the inventory chooses its way back.

#include "menus/host/Dialogs.h"
#include "menus/host/Islands.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Selection.h"
#include "menus/host/Structures.h"
#include "menus/island/bar/Topics.h"

#include <algorithm>
#include <optional>

namespace menus::bar {

namespace {

constexpr int feedingsPerLevel = 4;
// A double, so that dividing by it yields a fraction for the progress bar.
constexpr double fullHappiness = 100; // percent

// The structures that cannot be sold from their info panel. A battle trophy is the selection's own test.
constexpr EntityKind unsellableKinds[] = {
    EntityKind::Obstacle, EntityKind::Nursery,  EntityKind::Castle,    EntityKind::Hotel,       EntityKind::Warehouse,
    EntityKind::Fuzer,    EntityKind::Breeding, EntityKind::BattleGym, EntityKind::Torch,       EntityKind::Bakery,
    EntityKind::Crucible, EntityKind::Awakener, EntityKind::Attuner,   EntityKind::Synthesizer, EntityKind::Nucleus,
};

// --- Opening and closing the info contexts ---

void show_info(ContextBar& bar)
{
    bar.openWithReturn("MONSTER_INFO");
}

void show_underling_info(ContextBar& bar)
{
    bar.openWithReturn("UNDERLING_INFO");
}

void show_nexus_info(ContextBar& bar)
{
    bar.openWithReturn("NEXUS_INFO");
}

void friend_show_info(ContextBar& bar)
{
    bar.openWithReturn("FRIEND_MONSTER_INFO");
}

void show_box_info(ContextBar& bar)
{
    // Islands that keep underlings share one info context, whatever the state of the box.
    bar.openWithReturn(bar.island().keepsUnderlings() ? "UNDERLING_INFO" : "MONSTER_BOX_INFO");
}

void close_monster_info(ContextBar& bar)
{
    // Does not switch the context, unlike close_monster_box, because the info panel goes back on
    // its own.
    bar.closeTopPopup();
}

// --- The info contexts' bars ---

// Selling the player's last monster is refused, and the button says why.
void lockSellingOfLastMonster(ContextBar& bar)
{
    // Locked, not disabled, so that a press still reaches the handler with the explanation.
    if (bar.host().monsters.count() == 1)
        bar["btn_sell"].lock("show_sell_locked_message");
}

// A tutorial that takes the back button away takes selling with it.
void lockClosing(ContextBar& bar)
{
    // The two cases exclude each other: during such a tutorial the sell button is disabled and
    // gets no explaining lock.
    if (bar.host().player.tutorial().disablesBackButton) {
        bar["btn_close"].disable();
        bar["btn_sell"].disable();
    } else {
        lockSellingOfLastMonster(bar);
    }
}

// Fills both bars as fractions. A monster fed 3 times shows 3 / 4 = 0.75 of a level, and a
// happiness of 65 shows 0.65 with the label "65%".
void showFeedingAndHappiness(ContextBar& bar, const UserMonster& monster)
{
    Contexts& contexts = bar.contexts();
    contexts.setProgress("level", monster.timesFed / static_cast<double>(feedingsPerLevel));
    contexts.setProgress("happiness", monster.happiness / fullHappiness);
    contexts.setProgressLabel("happiness", std::to_string(monster.happiness) + '%');
}

// Uses the host's highest level, not the fixed level 20 that MonsterBars.cpp uses for its feed
// button, so the two buttons can disappear at different levels. A monster without a next feeding
// counts as being at the top as well.
bool isAtMostLevel(const ContextBar& bar, const UserMonster& monster)
{
    return monster.level >= bar.host().monsters.rules().maxLevel || monster.nextFeedingFood <= 0;
}

// The trophy is a property of the structure, the rest goes by the selection's kind. With no
// structure the kind alone decides.
bool isUnsellable(ContextBar& bar)
{
    const Structure* structure = bar.selection().structure();
    return (structure && structure->battleTrophy) || std::find(std::begin(unsellableKinds), std::end(unsellableKinds),
                                                               bar.selection().kind()) != std::end(unsellableKinds);
}

// The bar for a selection that is not a monster: no feeding and no monster details. The sell
// picture is set even if the button was just hidden, which changes nothing the player sees.
void showStructure(ContextBar& bar)
{
    bar["btn_feed"].hide();
    bar.contexts().setInfoVisible(false);
    if (isUnsellable(bar))
        bar["btn_sell"].hide();
    bar["btn_sell"].setImage(bar.sellImage(ContextBar::Selling::Structure));
}

// Starts from the general locks and then narrows them by the monster's own state. The steps
// overlap on the sell button, so their order matters.
void showMonster(ContextBar& bar, const UserMonster& monster)
{
    const Host& host = bar.host();
    bar.contexts().setInfoVisible(true);
    lockClosing(bar);

    if (isAtMostLevel(bar, monster) || host.player.tutorial().disablesFeedButton ||
        bar.island().is(IslandKind::MagicalNexus))
        bar["btn_feed"].hide();
    // A monster taking part in evolving or synthesizing can be neither sold nor fed. This comes
    // after lockClosing, so it also applies to a sell button that was locked there.
    if (monster.beingEvolved || monster.beingSynthesized) {
        bar["btn_sell"].disable();
        bar["btn_feed"].disable();
    }
    showFeedingAndHappiness(bar, monster);
    bar["btn_sell"].setImage(bar.sellImage(ContextBar::Selling::Monster));
}

// Each info context fits its bar once for each panel: a rebuild while the panel is up leaves the table's buttons.
void monster_info_oninit(ContextBar& bar)
{
    if (!bar.pushOnce("object_info"))
        return;

    // Without a monster the selection is taken to be a structure.
    if (const UserMonster* monster = bar.selection().monster())
        showMonster(bar, *monster);
    else
        showStructure(bar);
}

void nexus_monster_info_oninit(ContextBar& bar)
{
    if (!bar.pushOnce("object_info_nexus"))
        return;

    // A fixed picture: in the nexus the sell button does not ask bar.sellImage.
    bar["btn_sell"].setImage("button_sell_shard");
    bar.contexts().setInfoVisible(true);
    lockClosing(bar);
}

// Leaves out the tutorial test of lockClosing; here only the last-monster rule limits selling.
// Feeding is hidden at the top level and is otherwise left to the table.
void underling_info_oninit(ContextBar& bar)
{
    if (!bar.pushOnce("object_info_underling"))
        return;

    lockSellingOfLastMonster(bar);
    bar.contexts().setInfoVisible(true);
    if (const UserMonster* monster = bar.selection().monster()) {
        if (isAtMostLevel(bar, *monster))
            bar["btn_feed"].hide();
        showFeedingAndHappiness(bar, *monster);
    }
    bar["btn_sell"].setImage(bar.sellImage(ContextBar::Selling::Monster));
}

void monster_box_info_oninit(ContextBar& bar)
{
    // The same popup id as in monster_info_oninit, so these two contexts count as one panel for
    // pushOnce.
    if (!bar.pushOnce("object_info"))
        return;

    lockSellingOfLastMonster(bar);
    bar.contexts().setInfoVisible(true);
    // A box takes eggs, not food, so feeding is hidden without looking at the level.
    bar["btn_feed"].hide();
    bar["btn_sell"].setImage(bar.sellImage(ContextBar::Selling::Monster));
}

// --- Selling ---

void sell_object(ContextBar& bar)
{
    // Comes before the panel is closed: for a soul-linked monster the question appears and the
    // info panel stays up.
    if (asksToUnlink(bar, "CONFIRM_SOUL_UNLINK_SELL"))
        return;

    const UserMonster* monster = bar.selection().monster();
    const MonsterType* type = bar.selection().monsterType();
    // A titansoul with even one link cannot be sold; with a soulLinkCount of 0 it sells like any
    // other. The refusal also leaves the panel open.
    if (monster && type && type->titansoul && monster->soulLinkCount >= 1) {
        bar.host().dialogs.notify("NOTIFCATION_UNLINK_MONSTERS_TO_SELL");
    } else {
        // The panel slides out and goes back to the return context by itself.
        bar.closeTopPopup();
        bar.selection().sell();
    }
}

// The handler that lockSellingOfLastMonster puts behind the sell button.
void show_sell_locked_message(ContextBar& bar)
{
    bar.host().dialogs.notify("SELL_MONSTER_LOCKED_MESSAGE");
}

void show_sell_locked_tutorial_message(ContextBar& bar)
{
    bar.host().dialogs.notify("TUTORIAL_LOCKED_FEATURE");
}

// --- The egg inventory ---

struct BoxFacts {
    bool selected; // anything, a structure too
    // Null when nothing or a structure is selected, which is why selected is kept separately.
    const UserMonster* monster;
    const MonsterType* type;
    // A reference, so the facts should be built and used within one call, as close_monster_box
    // does.
    const Island& island;

    // These four answer false when the monster or type is missing, so the rows below can ask them
    // without null checks. Without a monster, isActive and isInactive are both false.
    bool isActive() const { return monster && monster->box.isActive(); }
    bool isInactive() const { return monster && monster->box.isInactive(); }
    bool isEvolvable() const { return type && type->evolvable; }
    bool isUnderling() const { return type && type->underling; }
};

// Fills the condition of rows that have none. close_monster_box calls both function pointers
// without testing them, so neither may be null.
bool always(const BoxFacts&)
{
    return true;
}

// A row applies when both the island test and the box test pass.
struct WayBack {
    bool (*island)(const Island&);
    bool (*holds)(const BoxFacts&);
    std::string_view context; // empty for the island's default one
};

// Goes by the island's id, where the other tests go by kind or by keepsUnderlings.
bool isGoldIsland(const Island& island)
{
    return island.id == goldIslandId;
}

bool keepsUnderlings(const Island& island)
{
    return island.keepsUnderlings();
}

bool isUnderlingIsland(const Island& island)
{
    return island.is(IslandKind::Underling);
}

bool isCelestialOrAmber(const Island& island)
{
    return island.is(IslandKind::Celestial, IslandKind::Amber);
}

// With always, this makes the last row accept everything, so closing the inventory ends in some
// context in every case.
bool anyIsland(const Island&)
{
    return true;
}

// The monster context that fits the island and the monster, first match.
constexpr WayBack waysBack[] = {
    {.island = isGoldIsland,
     .holds = [](const BoxFacts& box) { return box.isActive() && box.isEvolvable(); },
     .context = "GOLD_EVOLVING_MONSTER"},
    {.island = isGoldIsland, .holds = always, .context = "GOLD_BOX_MONSTER"},
    {.island = keepsUnderlings, .holds = [](const BoxFacts& box) { return !box.selected; }, .context = ""},
    {.island = keepsUnderlings,
     .holds = [](const BoxFacts& box) { return box.isInactive(); },
     .context = "UNDERLING_INACTIVE"},
    {.island = isUnderlingIsland,
     .holds = [](const BoxFacts& box) { return box.isEvolvable() && box.isUnderling(); },
     .context = "EVOLVING_UNDERLING_HAPPINESS"},
    {.island = isUnderlingIsland,
     .holds = [](const BoxFacts& box) { return box.isEvolvable(); },
     .context = "EVOLVING_UNDERLING"},
    {.island = isCelestialOrAmber,
     .holds = [](const BoxFacts& box) { return box.isEvolvable(); },
     .context = "EVOLVING_CELESTIAL"},
    {.island = keepsUnderlings,
     .holds = [](const BoxFacts& box) { return box.isUnderling(); },
     .context = "UNDERLING_ACTIVE_HAPPINESS"},
    {.island = keepsUnderlings, .holds = always, .context = "UNDERLING_ACTIVE"},
    {.island = anyIsland, .holds = always, .context = "BOX_MONSTER"},
};

BoxFacts boxFacts(ContextBar& bar)
{
    // entity() covers structures too, so a selected structure gives selected = true with a null
    // monster.
    return {.selected = bar.selection().entity() != nullptr,
            .monster = bar.selection().monster(),
            .type = bar.selection().monsterType(),
            .island = bar.island()};
}

void close_monster_box(ContextBar& bar)
{
    bar.closeTopPopup();
    const BoxFacts box = boxFacts(bar);
    // The first fitting row wins, so narrow rows stand before broad ones. On the underling island,
    // an active box whose type is evolvable and an underling goes to EVOLVING_UNDERLING_HAPPINESS;
    // evolvable alone gives EVOLVING_UNDERLING. On the gold island, an active box of a type that
    // cannot evolve falls to the second row, GOLD_BOX_MONSTER.
    for (const WayBack& way : waysBack) {
        if (way.island(box.island) && way.holds(box)) {
            // The empty context belongs to the row for an island with underlings where nothing is
            // selected any more, so there is no monster context to return to.
            if (way.context.empty())
                bar.switchToDefault();
            else
                bar.switchTo(way.context);
            return;
        }
    }
}

// Opened from a list, so it goes back there and does not consult waysBack.
void close_underling_inventory(ContextBar& bar)
{
    bar.closeTopPopup();
    bar.switchTo("UNDERLING_LIST");
}

void view_box_inventory(ContextBar& bar)
{
    // With nothing selected the press is ignored and the present context stays.
    if (bar.selection().entity())
        bar.switchTo("BOX_INVENTORY_MENU");
}

void view_gold_box_inventory(ContextBar& bar)
{
    bar.host().log("view gold box inventory");
    view_box_inventory(bar);
}

void powerup_box(ContextBar& bar)
{
    // If the box is not activated, the inventory stays open and the context unchanged. The popup
    // may only be closed after success.
    if (!bar.selection().activateBox())
        return;

    bar.closeTopPopup();
    bar.switchTo(isGoldIsland(bar.island()) ? "GOLD_MONSTER" : "MONSTER");
}

void powerup_gold_box(ContextBar& bar)
{
    bar.host().log("powerup gold box");
    if (!bar.selection().activateBox())
        return;

    bar.closeTopPopup();
    // Switches only on the gold island; elsewhere the popup closes and the context stays, whereas
    // powerup_box would go to MONSTER.
    if (isGoldIsland(bar.island()))
        bar.switchTo("GOLD_MONSTER");
}

void purchase_fill_box(ContextBar& bar)
{
    bar.selection().buyMissingEggs();
}

// Only asks, naming the price from the box. It is reached from the locked power-up button of both
// the evolving bar and the egg inventory.
void unlockCelestialPowerup(ContextBar& bar)
{
    const UserMonster* monster = bar.selection().monster();
    if (!monster)
        return;

    const std::string text =
        translate(bar, "CONF_UNLOCK_CELESTIAL_POWERUP", {{"XXX", monster->box.celestialPowerupCost}});
    bar.host().dialogs.confirm({.id = "UNLOCK_CELESTIAL_POWERUP", .text = text});
}

// --- The power-up button ---

constexpr ButtonLook buyMissingEggs{.label = "CONTEXTBAR_PURCHASE_BOX_FILL_LABEL", .handler = "purchase_fill_box"};
// This look and the following ones differ in picture and words but share the handler powerup_box,
// except unlockAwakening, which leads to a question about the price.
constexpr ButtonLook revive{.image = "button_revive", .label = "WAKE_UP_CELESTIAL", .handler = "powerup_box"};
constexpr ButtonLook incubate{
    .image = "button_to_nursery", .label = "CONTEXTBAR_INCUBATE_LABEL", .handler = "powerup_box"};
constexpr ButtonLook wakeUp{.image = "button_wakeup", .label = "WAKE_UP_UNDERLING", .handler = "powerup_box"};
constexpr ButtonLook powerUp{.image = "button_power_up", .label = "CONTEXTBAR_POWERUP_LABEL", .handler = "powerup_box"};
constexpr ButtonLook awaken{.image = "button_ascension", .label = "CONTEXTBAR_AWAKEN_LABEL", .handler = "powerup_box"};
// Shows the same picture as awaken; the label, the handler and the attached lock tell the two
// apart.
constexpr ButtonLook unlockAwakening{
    .image = "button_ascension", .label = "UNLOCK_UNDERLING_EVOLUTION", .handler = "unlockCelestialPowerup"};
constexpr ButtonLook evolve{.image = "button_evolve", .label = "EVOLVE_VEZORA", .handler = "powerup_box"};

// What happens to the button's lock indicator: left alone, hidden, attached and then hidden, or
// attached and left showing.
enum class LockTag { Kept, Hidden, AttachedHidden, AttachedShown };

// Each condition is either a value that must hold or open.
struct PowerupRow {
    std::optional<bool> belowMinimum;
    std::optional<bool> inactive;
    std::optional<bool> active;
    // A false here is a demand in its own right, not the same as leaving the field out.
    std::optional<bool> zap;
    std::optional<bool> evolvable;
    std::optional<bool> vezodo;
    std::optional<IslandKind> island; // any other kind is an earlier row's
    std::optional<bool> unlocked;     // the celestial awakening
    std::string_view image;           // for the buy look; empty keeps the button's
    const ButtonLook* look = nullptr; // none leaves the button as it is
    LockTag tag = LockTag::Kept;
};

// Read from the top, first match wins. The rows for too few eggs come first, so all later rows may
// count on enough eggs; next come inactive boxes, then evolving ones. With 3 of 5 eggs, an
// inactive zap monster gets the buy look with button_fill_wild. With 5 of 5, active, evolvable and
// on the gold island, it gets powerUp with the indicator hidden. The empty last row fits
// everything else and leaves the button alone.
constexpr PowerupRow powerupRows[] = {
    {.belowMinimum = true, .inactive = true, .zap = true, .image = "button_fill_wild", .look = &buyMissingEggs},
    {.belowMinimum = true, .inactive = true, .zap = false, .image = "button_buy_all", .look = &buyMissingEggs},
    {.belowMinimum = true,
     .active = true,
     .evolvable = true,
     .vezodo = false,
     .image = "button_fill_wild",
     .look = &buyMissingEggs},
    {.belowMinimum = true, .look = &buyMissingEggs},
    {.inactive = true, .zap = true, .island = IslandKind::Celestial, .look = &revive},
    {.inactive = true, .zap = true, .island = IslandKind::Amber, .look = &incubate},
    {.inactive = true, .zap = true, .look = &wakeUp},
    {.inactive = true, .look = &powerUp},
    {.evolvable = true,
     .island = IslandKind::Celestial,
     .unlocked = true,
     .look = &awaken,
     .tag = LockTag::AttachedHidden},
    {.evolvable = true, .island = IslandKind::Celestial, .look = &unlockAwakening, .tag = LockTag::AttachedShown},
    {.evolvable = true, .island = IslandKind::Gold, .look = &powerUp, .tag = LockTag::Hidden},
    {.evolvable = true, .look = &evolve, .tag = LockTag::Hidden},
    {},
};

// An open condition accepts both values; a set one must equal the fact.
bool matches(std::optional<bool> wanted, bool actual)
{
    return !wanted || *wanted == actual;
}

bool matches(const PowerupRow& row, const UserMonster& monster, const MonsterType& type, const Island& island)
{
    const MonsterBox& box = monster.box;
    // Eggs above the minimum are enough here: with a minimum of 5, a count of 4 is below, while 5
    // and 6 are not. The bars in MonsterBars.cpp compare for equality instead.
    return matches(row.belowMinimum, box.eggs < box.minimumEggs) && matches(row.inactive, box.isInactive()) &&
           matches(row.active, box.isActive()) && matches(row.zap, type.zap) &&
           matches(row.evolvable, type.evolvable) && matches(row.vezodo, type.vezodo) &&
           (!row.island || island.is(*row.island)) && matches(row.unlocked, box.celestialPowerupUnlocked);
}

void applyPowerupRow(ContextBar& bar, const PowerupRow& row)
{
    const BarButton powerup = bar["btn_powerup"];
    // Attached before the next step, so that hiding the indicator comes after the template is in
    // place.
    if (row.tag == LockTag::AttachedHidden || row.tag == LockTag::AttachedShown)
        powerup.setAttachedTemplate("template_lockedPowerupIndicator");
    if (row.tag == LockTag::AttachedHidden || row.tag == LockTag::Hidden)
        powerup.indicator().run("SetInvisible");
    // The tag is handled before this return, so a row without a look could still change the
    // indicator.
    if (!row.look)
        return;

    // The row's picture goes before the look's, which lets several rows share buyMissingEggs with
    // different pictures. That look has none of its own, so the fourth row, which also names none,
    // keeps the picture the button already has.
    const std::string_view image = !row.image.empty() ? row.image : row.look->image;
    if (!image.empty())
        powerup.setImage(image);
    powerup.setLabel(row.look->label);
    powerup.setHandler(row.look->handler);
}

void setPowerupButton(ContextBar& bar, const UserMonster& monster, const MonsterType& type)
{
    for (const PowerupRow& row : powerupRows) {
        if (matches(row, monster, type, bar.island())) {
            applyPowerupRow(bar, row);
            return;
        }
    }
}

// A celestial that is awake and may evolve can be woken early, until its box is full.
void setEarlyAwakening(ContextBar& bar, const UserMonster* monster, const MonsterType* type)
{
    const BarButton earlyAwaken = bar["early_waken"];
    // Each part is needed, and the null tests stand first because the later ones read the monster
    // and the type.
    const bool offered = monster && type && monster->box.isActive() && type->evolvable &&
                         bar.island().is(IslandKind::Celestial) && monster->box.evolutionUnlocked;
    // A full box removes the button only while early awakening is enabled. With it disabled the
    // locked button stays, full or not, which differs from evolving_underling_oninit, where a full
    // box always removes it.
    if (!offered || (monster->box.earlyAwakenEnabled && monster->box.isFull()))
        earlyAwaken.removeShifting();
    else if (!monster->box.earlyAwakenEnabled)
        earlyAwaken.lock("earlyAwakenDisabled");
}

void box_inventory_oninit(ContextBar& bar)
{
    const UserMonster* monster = bar.selection().monster();
    const MonsterType* type = bar.selection().monsterType();
    // setPowerupButton takes references, so it is skipped when either is missing and the table's
    // button stays.
    if (monster && type)
        setPowerupButton(bar, *monster, *type);
    // Called even with null pointers, because it must then take the early-awaken button away.
    setEarlyAwakening(bar, monster, type);
    // Pushed last and its result ignored, so each rebuild fits the buttons again, for instance
    // after eggs were bought. The info contexts instead return early while their panel is up.
    bar.pushOnce("box_inventory");
}

} // namespace

// The names are the ones used as strings in the looks, locks and contexts above, such as
// "purchase_fill_box" in buyMissingEggs. MonsterBars.cpp also refers to unlockCelestialPowerup by
// name, so renaming an entry means searching the other files as well.
void addMonsterInfo(HandlerTable& handlers)
{
    handlers.add("show_info", show_info);
    handlers.add("show_underling_info", show_underling_info);
    handlers.add("show_nexus_info", show_nexus_info);
    handlers.add("show_box_info", show_box_info);
    handlers.add("friend_show_info", friend_show_info);
    handlers.add("close_monster_info", close_monster_info);
    handlers.add("monster_info_oninit", monster_info_oninit);
    handlers.add("nexus_monster_info_oninit", nexus_monster_info_oninit);
    handlers.add("underling_info_oninit", underling_info_oninit);
    handlers.add("monster_box_info_oninit", monster_box_info_oninit);
    handlers.add("sell_object", sell_object);
    handlers.add("show_sell_locked_message", show_sell_locked_message);
    handlers.add("show_sell_locked_tutorial_message", show_sell_locked_tutorial_message);
    handlers.add("close_monster_box", close_monster_box);
    handlers.add("close_underling_inventory", close_underling_inventory);
    handlers.add("view_box_inventory", view_box_inventory);
    handlers.add("view_gold_box_inventory", view_gold_box_inventory);
    handlers.add("powerup_box", powerup_box);
    handlers.add("powerup_gold_box", powerup_gold_box);
    handlers.add("purchase_fill_box", purchase_fill_box);
    handlers.add("unlockCelestialPowerup", unlockCelestialPowerup);
    handlers.add("box_inventory_oninit", box_inventory_oninit);
}

} // namespace menus::bar
