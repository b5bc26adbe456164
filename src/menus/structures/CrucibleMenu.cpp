/*
 * Drives the crucible popup, where a monster and a heat level together decide prices, guarantees
 * and whether an evolution can start. The choices live in element variables, the heat on the root
 * and the selection on the list, and the scripts read them from there rather than pass them to
 * each other. A new selection goes through the list's selectNewEntry, which fits the heat to the
 * monster's range and then has the menu refresh its displays. The evolve button ends in
 * startEvolve, which either opens a confirmation or hands the request to the host directly. Values
 * have to be stored before a refresh runs, because the displays read them at that moment.
 */
#include "menus/structures/CrucibleMenu.h"

#include "menus/host/BuildFlags.h"
#include "menus/host/Costumes.h"
#include "menus/host/Monsters.h"
#include "menus/host/Popups.h"
#include "menus/host/Text.h"
#include "menus/toolkit/Placeholders.h"
#include "menus/toolkit/Swiper.h"

#include <algorithm>

namespace menus {

namespace {

constexpr std::string_view entryTemplate = "template_crucibleentry";
// The dialog's ID, not its text: startEvolve opens the confirmation under it and
// gotMsgConfirmationSubmission compares the answer with it, so both must use this constant.
constexpr std::string_view evolveConfirmation = "EVOLVE_CONFIRMATION";
constexpr double firstEntryX = 26.25; // times the menu's horizontal scale
constexpr double firstEntryPriority = 4;
// Has to stay above firstEntryPriority, or the blockers would no longer cover the entries scrolled
// beneath them.
constexpr double touchBlockerPriority = 6;
// How far each blocker reaches over the frame that it borders.
constexpr double titleOverlap = 5;
constexpr double frameOverlap = 10;
constexpr Color flagOff{0.25, 0.25, 0.25};

std::string decimal(std::int64_t number)
{
    return std::to_string(number);
}

} // namespace

// --- The menu ---

void CrucibleMenu::describe(HandlerTable& handlers)
{
    handlers.add("updateTemperature", &CrucibleMenu::updateTemperature);
    handlers.add("updatePrice", &CrucibleMenu::updatePrice);
    handlers.add("updateSuccess", &CrucibleMenu::updateSuccess);
    handlers.add("startEvolve", &CrucibleMenu::startEvolve);
}

void CrucibleMenu::onInit()
{
    // The update methods work through these handles, so they must be filled before onPostInit runs
    // the first full refresh.
    list_ = self()["LeftMonsterList"];
    thermometer_ = self()["Thermometer"];
    incrHeat_ = self()["IncrHeat"];
    decrHeat_ = self()["DecrHeat"];
    // A crucible heat of 0 opens the menu at level 1, a heat of 3 opens it at 3.
    setHeatLevel(std::max(host().structures.crucible().heat, 1));
    subscribe("gotMsgConfirmationSubmission", &CrucibleMenu::gotMsgConfirmationSubmission);
}

void CrucibleMenu::updateTemperature() const
{
    // The thermometer and the buttons get no arguments; they read the heat from the root and the
    // range from the selection.
    thermometer_.run("updateMask");
    incrHeat_.run("update");
    decrHeat_.run("update");
    updatePrice();
    updateSuccess();
}

UserMonsterId CrucibleMenu::selectedMonster() const
{
    return list_.get<UserMonsterId>("SelectedEntryID");
}

CrucibleHeatRange CrucibleMenu::selectedHeatRange() const
{
    const UserMonsterId selected = selectedMonster();
    return selected == UserMonsterId::None ? CrucibleHeatRange{} : host().structures.crucibleHeatRange(selected);
}

void CrucibleMenu::updatePrice() const
{
    const Structures& structures = host().structures;
    const int heat = heatLevel();
    const Element price = self()["Price"];

    // The regular price stays in view during a sale.
    const std::int64_t regular = structures.heatRelicCost(heat, false);
    price["RelicCostText"].setText(decimal(regular));
    // Both conditions count: a heat that costs nothing shows no sale price even while a sale runs.
    if (regular != 0 && structures.crucible().heatOnSale) {
        price["RelicSalePrice"]["Text"].setText(decimal(structures.heatRelicCost(heat, true)));
        price.run("setRelicSaleVisible");
    } else {
        // Needed on every pass without a sale price, since the one for an earlier heat may still
        // be in view.
        price.run("setRelicSaleInvisible");
    }

    const UserMonsterId selected = selectedMonster();
    // The key cost depends on the monster as well as the heat, so without a selection the host is
    // not asked and "0" is shown.
    price["KeyCostText"].setText(selected == UserMonsterId::None ? "0"
                                                                 : decimal(structures.crucibleKeyCost(selected, heat)));
}

// Disabled entries are marked too.
void CrucibleMenu::updateSuccess() const
{
    const int heat = heatLevel();
    const int count = list_.getInt("NumEntries");
    for (int number = 0; number < count; ++number) {
        const Element entry = list_.find({CrucibleMonsterList::entryPrefix, number});
        if (!entry)
            continue;
        // Each entry is judged by its own monster, whichever one is selected, so a change of heat
        // can alter marks all down the list.
        const bool sure = host().structures.crucibleGuarantees(entry.get<UserMonsterId>("MonsterID"), heat);
        // The negative handler matters as much as the other: it takes the mark away again when the
        // heat falls too low.
        entry.run(sure ? "enableGuaranteed" : "disableGuaranteed");
    }
}

void CrucibleMenu::startEvolve()
{
    const UserMonsterId selected = selectedMonster();
    if (selected == UserMonsterId::None)
        return;

    const std::vector<CostumeId> ofMonster = host().costumes.ofMonster(selected);
    // The monster's costume list can hold ones not bought for it, so they are filtered here. With
    // three costumes of which two are bought, the dialog's text gets 2.
    const auto costumes = std::ranges::count_if(
        ofMonster, [&](CostumeId costume) { return host().costumes.isBought(costume, selected); });
    if (costumes >= 1) {
        const std::string text = replacePlaceholders(host().text.translate("EVOLVE_CONFIRMATION_WITH_COSTUMES"),
                                                     {{"${NUM_COSTUMES}", costumes}});
        host().dialogs.confirm({.id = evolveConfirmation, .text = text});
        // Nothing is requested yet; the evolution now waits for the answer in
        // gotMsgConfirmationSubmission.
        return;
    }
    requestEvolution();
}

void CrucibleMenu::gotMsgConfirmationSubmission(const msg::MsgConfirmationSubmission& answer)
{
    // The ID check lets answers to other dialogs pass without effect, and a declined confirmation
    // changes nothing.
    if (answer.messageID == evolveConfirmation && answer.choice)
        requestEvolution();
}

// A refusal leaves the popup as it is; what the player is told is the host's.
void CrucibleMenu::requestEvolution() const
{
    // Read again here because the confirmation's answer comes after the question; the monster and
    // heat sent to the host are those set at this moment.
    const UserMonsterId selected = selectedMonster();
    if (selected == UserMonsterId::None)
        return;
    if (host().structures.startCrucibleEvolution(selected, heatLevel()))
        host().popups.closeTop();
}

// --- The list ---

void CrucibleMonsterList::describe(HandlerTable& handlers)
{
    handlers.add("selectNewEntry", &CrucibleMonsterList::selectNewEntry);
}

void CrucibleMonsterList::onInit()
{
    self().set({{"SelectedEntry", ""}, {"SelectedEntryID", 0}, {"NewSelectedEntry", ""}, {"NewSelectedEntryID", 0}});

    const std::vector<UserMonsterId> monsters = host().structures.crucibleMonsters();
    Element previous;
    int number = 0;
    for (const UserMonsterId id : monsters) {
        // The indexes run from 0 without holes, which lets the other loops find entries by number
        // up to "NumEntries".
        const Element entry = self().create(entryTemplate, {entryPrefix, number});
        entry.setString("List", self().name());
        entry.setInt("MonsterID", id);
        entry.setInt("EntryNum", number);
        const UserMonster* monster = host().monsters.find(id);
        // A monster that the host can't find still gets its entry, with no type for the gene row;
        // onPostInit then disables it.
        entry["Genes"].setInt("MonsterId", monster ? monster->type : MonsterTypeId::None);
        if (previous) {
            entry.place({.relativeTo = previous,
                         .offset = {0, entryGap},
                         .anchors = anchor::top,
                         .targetAnchors = anchor::bottom});
        } else {
            entry.place({.relativeTo = self(),
                         .offset = {firstEntryX * metrics().menuScaleX, 0},
                         .priority = firstEntryPriority,
                         .anchors = anchor::topLeft});
        }
        entry.launch();
        if (number == 0)
            entry["Touch"].run("select");
        previous = entry;
        ++number;
    }

    // Must be stored before the selection is applied: selectNewEntry leads through
    // updateTemperature to updateSuccess, which loops up to this count.
    self().setInt("NumEntries", number);
    selectNewEntry();
}

void CrucibleMonsterList::onPostInit()
{
    const Structures& structures = host().structures;
    const int count = self().getInt("NumEntries");
    for (int number = 0; number < count; ++number) {
        const Element entry = self().child({entryPrefix, number});
        const UserMonster* monster = host().monsters.find(entry.get<UserMonsterId>("MonsterID"));
        // The minimum itself is enough: if it were 15, a monster of level 14 would be disabled and
        // one of level 15 would not. The type must be able to evolve as well.
        if (!monster || monster->level < structures.crucible().minimumEvolveLevel ||
            !structures.crucibleCanEvolve(monster->type))
            entry.run("disableEntry");
    }
    // The selection made in onInit set the button before any entry was disabled here, so its state
    // has to be worked out again.
    updateEvolveButton();
}

void CrucibleMonsterList::updateEvolveButton() const
{
    // An empty Element tests as false, so a missing selection turns the button off just as a
    // disabled entry does. A disabled entry can still be the selected one.
    const Element selected =
        self().getInt("SelectedEntryID") != 0 ? self().child(self().getString("SelectedEntry")) : Element();
    const bool evolvable = selected && selected.getInt("disabled") == 0;
    crucible()["EvolveButton"].run(evolvable ? "enable" : "disable");
}

void CrucibleMonsterList::selectNewEntry()
{
    const std::string fresh = self().getString("NewSelectedEntry");
    const std::string old = self().getString("SelectedEntry");
    // Choosing the selected entry again ends here, which leaves the heat that the player has set
    // untouched.
    if (fresh == old)
        return;

    // An empty old name means that there is no earlier entry to turn back to grey.
    if (const Element oldEntry = old.empty() ? Element() : self().child(old)) {
        oldEntry["bg"]["GreySprite"].setVisible(true);
        oldEntry["bg"]["YellowSprite"].setVisible(false);
    }

    const Element entry = self().child(fresh);
    self().setString("SelectedEntry", fresh);
    // A name without a matching entry stores 0, which updateEvolveButton takes as no selection.
    self().setInt("SelectedEntryID", entry ? entry.getInt64("MonsterID") : 0);
    updateEvolveButton();

    // At or above the monster's hottest, the heat drops to its coolest. The heat is the menu's own, so without the
    // menu's script the selection stops here.
    CrucibleMenu* menu = crucible().needScript<CrucibleMenu>();
    if (!menu)
        return;
    // For a range of 3 to 7, heat 7 or 9 drops to 3, heat 5 stays, and heat 1 is raised to 3 by
    // the second check.
    const CrucibleHeatRange range = menu->selectedHeatRange();
    if (range.maximum <= menu->heatLevel())
        menu->setHeatLevel(range.minimum);
    if (menu->heatLevel() < range.minimum)
        menu->setHeatLevel(range.minimum);
    // Comes last so that the displays see the new selection together with the adjusted heat.
    menu->updateTemperature();
}

// --- Scrolling ---

void CrucibleMonsterListSwiper::onPostInit()
{
    const Swiper swiper(self());
    swiper.configure(SwipeDirection::Vertical, SwipeMode::Free, Swiper::defaultSteps);
    swiper.listenToTouches(list());

    const int count = list().getInt("NumEntries");
    const Element first = list().child({CrucibleMonsterList::entryPrefix, 0});
    // Takes the first entry's height for all. Ten entries of height 60 with the gap of 14 give 10
    // * 74 + 14 = 754; in a list 500 high, 254 of that is left to scroll.
    const double column = count * (first.height() + CrucibleMonsterList::entryGap) + CrucibleMonsterList::entryGap;
    // A column shorter than the list would give a negative size, so it is held at 0; an empty list
    // gets 0 too.
    swiper.setScrollSize(count > 0 ? std::max(0.0, column - list().height()) : 0.0);

    list().root().setPositionBroadcast();
    placeTouchBlockers();
}

// Beyond the frame's window, scrolled entries lie under blockers that take their touches. Offsets grow downwards.
void CrucibleMonsterListSwiper::placeTouchBlockers() const
{
    const Element crucible = list().root();
    const Element title = crucible["LeftTitleFrame"];
    // Hangs by its bottom edge and so reaches upwards. A title at y 20 with height 60 puts that
    // edge at 20 + 60 - 5 = 75.
    crucible["TouchBlockerTop"].place({.relativeTo = crucible,
                                       .offset = {0, title.y() + title.height() - titleOverlap},
                                       .priority = touchBlockerPriority,
                                       .anchors = anchor::bottomLeft,
                                       .targetAnchors = anchor::topLeft});
    const Element frame = crucible["LeftMonsterBg"];
    // Hangs by its top edge and reaches downwards. A frame at y 40 with height 500 puts that edge
    // at 40 + 500 - 10 = 530.
    crucible["TouchBlockerBot"].place({.relativeTo = crucible,
                                       .offset = {0, frame.y() + frame.height() - frameOverlap},
                                       .priority = touchBlockerPriority,
                                       .anchors = anchor::topLeft,
                                       .targetAnchors = anchor::topLeft});
}

void CrucibleMonsterListSwiper::onTick(double)
{
    const Element first = list().child({CrucibleMonsterList::entryPrefix, 0});
    if (!first)
        return;
    // Replaces just the vertical offset; the horizontal one keeps the scaled indent from the
    // list's onInit.
    first.setOffset({first.offset().x, Swiper(self()).scrollOffset()});
}

// --- The heat ---

void Thermometer::describe(HandlerTable& handlers)
{
    handlers.add("updateMask", &Thermometer::updateMask);
}

// Heat 0 shows "thermometer_01", heat 9 "thermometer_010".
void Thermometer::updateMask() const
{
    const int heat = self().root().getInt("heatLevel");
    // The upper bound is included, so with heatLevels at 5 the six heats 0 to 5 are accepted.
    // Outside the range the former frame stays.
    if (heat < 0 || heat > host().structures.crucible().heatLevels)
        return;
    self()["Sprite"].setString("animation", "thermometer_0" + std::to_string(heat + 1));
}

void HeatButton::describe(HandlerTable& handlers)
{
    handlers.add("enable", &HeatButton::enable);
    handlers.add("disable", &HeatButton::disable);
}

// The overlay takes the size that the press animation gives the face.
void HeatButton::onTick(double seconds)
{
    // The template's tick goes first so that the size read below is the one it has just set.
    self().runTemplate("onTick", seconds);
    const double size = self()["UpSprite"].getFloat("size");
    const Element overlay = self()["Overlay"];
    // Writes on a difference alone, so a button at rest sets nothing on its overlay.
    if (overlay.getFloat("size") != size)
        overlay.setFloat("size", size);
}

void HeatButton::enable() const
{
    self().runTemplate("enable");
    self()["Overlay"].setColor(color::white);
}

void HeatButton::disable() const
{
    self().runTemplate("disable");
    self()["Overlay"].setColor(color::grey);
}

void IncrHeat::describe(HandlerTable& handlers)
{
    // Static describe methods do not chain by themselves; without this call "enable" and
    // "disable", which update runs, would not be registered from HeatButton.
    HeatButton::describe(handlers);
    handlers.add("update", &IncrHeat::update);
}

void IncrHeat::update() const
{
    // With a maximum of 7 the button works at heat 6 and is off at 7. With nothing selected the
    // maximum is 0, which keeps it off.
    self().run(crucible().selectedHeatRange().maximum <= crucible().heatLevel() ? "disable" : "enable");
}

void DecrHeat::describe(HandlerTable& handlers)
{
    HeatButton::describe(handlers);
    handlers.add("update", &DecrHeat::update);
}

void DecrHeat::update() const
{
    // The higher of the two limits holds: with the crucible at 2 and the monster's minimum at 4,
    // the button works at heat 5 and is off at 4.
    const int floor = std::max(host().structures.crucible().heat, crucible().selectedHeatRange().minimum);
    self().run(crucible().heatLevel() <= floor ? "disable" : "enable");
}

// --- The evolve button ---

void EvolveButton::describe(HandlerTable& handlers)
{
    handlers.add("setVisible", &EvolveButton::setVisible);
    handlers.add("setInvisible", &EvolveButton::setInvisible);
    handlers.add("enable", &EvolveButton::enable);
    handlers.add("disable", &EvolveButton::disable);
}

void EvolveButton::setVisible() const
{
    self().runTemplate("setVisible");
    self()["Label"].setVisible(true);
}

void EvolveButton::setInvisible() const
{
    self().runTemplate("setInvisible");
    self()["Label"].setVisible(false);
}

void EvolveButton::enable() const
{
    self().runTemplate("enable");
    // Undoes the grey that disable leaves on the label, which is tinted separately from the
    // template's own handling.
    self()["Label"].setColor(color::white);
}

void EvolveButton::disable() const
{
    self().runTemplate("disable");
    self()["Label"].setColor(color::grey);
}

void CEvolveButtonTouch::describe(HandlerTable& handlers)
{
    handlers.add("startEvolve", &CEvolveButtonTouch::startEvolve);
}

// --- The flag indicators ---

void CrucibleFlagInd::onInit()
{
    self().run("initTemplateVar");
    const Element touch = self()["Touch"];
    // The handler runs after onInit has returned, so it holds touch by value; a reference to the
    // local would dangle.
    handle(touch, "onInit", [touch] {
        if (!touch.host().build.qa)
            touch.setEnabled(false);
    });
    handle(touch, "onTouchUp", [this] { tapped(); });
    handle(self()["Sprite"], "checkActive", [this] { checkActive(); });
    // In QA builds the indicator therefore starts as off, and the first tap turns it on.
    self().setInt("QABuildActive", 0);
}

// An inactive flag is greyed; an active one keeps its colour.
void CrucibleFlagInd::checkActive() const
{
    // QA builds go by the indicator's own toggle, other builds by the host's state for the flag
    // numbered "flagInd".
    const bool active = host().build.qa ? self().getInt("QABuildActive") != 0
                                        : host().structures.crucibleFlagActive(self().getInt("flagInd"));
    if (!active)
        self()["Sprite"].setColor(flagOff);
}

void CrucibleFlagInd::tapped() const
{
    if (!host().build.qa)
        return;
    const int on = self().getInt("QABuildActive") != 0 ? 0 : 1;
    self().setInt("QABuildActive", on);
    self()["Sprite"].setColor(on == 1 ? color::white : flagOff);

    const Element list = crucible()["LeftMonsterList"];
    const int count = list.getInt("NumEntries");
    for (int number = 0; number < count; ++number) {
        const Element entry = list.find({CrucibleMonsterList::entryPrefix, number});
        const Element genes = entry.find("Genes");
        const auto type = genes.get<MonsterTypeId>("MonsterId");
        const MonsterType* species = host().monsters.type(type);
        // A type unknown to the host counts as having no genes, so that entry's icons are left as
        // they are.
        const int geneCount = species ? static_cast<int>(species->genes.size()) : 0;
        for (int gene = 0; gene < geneCount; ++gene) {
            const Element icon = genes.find({"entry", gene});
            if (!icon)
                continue;
            icon.setInt("QABuildActive", on);
            const bool flagged = host().structures.crucibleGeneFlagged(type, gene) && entry.getInt("disabled") != 1;
            icon["Sprite"].setColor(flagged ? color::white : flagOff);
        }
    }
}

} // namespace menus
