/*
 * Runs the synthesizer popup: the player picks a mode of three, four or five genes, fills its
 * slots with critters or through a monster, and starts the synthesis. The "gene" strings on the
 * slot elements are the working state; slotGenes() reads them back, and once a critter or monster
 * is chosen the combined instability is computed anew and handed to the gauge. SetNumGenes()
 * rebuilds the slots and drops the monster, so it comes before such a choice. StartSynthesizing()
 * checks and stores the order, and afterSlideOut() hands it to the host.
 */
#include "menus/structures/Synthesizing.h"

#include "menus/host/Audio.h"
#include "menus/host/Components.h"
#include "menus/host/Contexts.h"
#include "menus/host/Currency.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Popups.h"
#include "menus/host/Structures.h"
#include "menus/host/Text.h"
#include "menus/script/Runtime.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Placeholders.h"
#include "menus/toolkit/shaders/Catalogue.h"

#include <algorithm>

namespace menus {

namespace {

constexpr int critterGenes = 3;       // the mode without a monster
constexpr int mostGenes = 5;          // the mode with a cooldown
constexpr double panelRestingY = -6;  // times the HUD scale
constexpr double choiceOffsetY = 10;  // times the HUD scale
constexpr double choiceSpacing = 5;   // times the HUD scale
constexpr double portraitSize = 0.75; // times the HUD scale
// The gauge's own program sits on this layer too, under a constant of the same value in
// SynthesizerGauge.cpp; if they differ, the cooldown's grey no longer replaces the gradient.
constexpr std::string_view gradientLayer = "synth gauge gradient later";
constexpr Color cooldownGrey{0.5, 0.5, 0.5};

struct Mode {
    int genes;
    std::string_view button;
};

constexpr Mode modes[] = {
    {3, "MonsterTripleGeneFilter"},
    {4, "MonsterQuadGeneFilter"},
    {5, "MonsterFiveGeneFilter"},
};

// An empty gene counts as not contained. The check is needed because find() reports an empty
// string as found at position 0.
bool contains(std::string_view genes, std::string_view gene)
{
    return !gene.empty() && genes.find(gene) != std::string_view::npos;
}

// The slots and the choices stand in a row on their holder's centre.
Placement inRow(Element holder, Point offset, double priority)
{
    return {.relativeTo = holder,
            .offset = offset,
            .priority = priority,
            .anchors = anchor::left,
            .targetAnchors = anchor::center};
}

} // namespace

void Synthesizing::describe(HandlerTable& handlers)
{
    handlers.add("onMonsterFilterSelected", &Synthesizing::onMonsterFilterSelected);
    handlers.add("MonsterSlotSelected", &Synthesizing::MonsterSlotSelected);
    handlers.add("MonsterSelected", &Synthesizing::MonsterSelected);
    handlers.add("CritterSlotSelected", &Synthesizing::CritterSlotSelected);
    handlers.add("CritterSelected", &Synthesizing::CritterSelected);
    handlers.add("StartSynthesizing", &Synthesizing::StartSynthesizing);
    handlers.add("ShowRetry", &Synthesizing::ShowRetry);
    handlers.add("getGenesForSynthesis", &Synthesizing::getGenesForSynthesis);
}

// --- Opening and closing ---

void Synthesizing::onInit()
{
    rising_.init(self(), {.restingY = panelRestingY * metrics().hudScale, .ease = ease::quadIn, .afterRemoval = [this] {
                              afterSlideOut();
                          }});
    rising_.rise();
}

void Synthesizing::onPostInit()
{
    gauge_.attach(self());
    // The gauge and the counters have to be ready before SetNumGenes(), which updates the gauge
    // and removes as many old slots as numGenes_ says; at 0 it removes none.
    gauge_.reset();
    critterChoices_ = 0;
    numGenes_ = 0;
    setSelectedMonster(UserMonsterId::None);
    startSynth_ = false;
    SetNumGenes(critterGenes); // even where the gate would refuse it
    hideCritterPicker();
    self()["MonsterSelectPopup"].run("hide");
    gauge_.open();
    showRetry_ = false;
    fiveGeneCooldownActive_ = false;
    gauge_.setProgram();

    const Element monsterSlot = self()["MonsterSelect"];
    monsterGreyables_ = {monsterSlot["Sprite"], monsterSlot["SpriteBg"], self()["GaugeAnimation"]["Sprite"],
                         self()["GaugeArm"]["Sprite"], self()["CritterSlotHolder"]["Frame"]};
}

void Synthesizing::onTick(double seconds)
{
    rising_.tick(seconds);
    // The tick may have finished the slide and removed the popup, and what follows needs its
    // elements.
    if (!self())
        return;

    gauge_.stepTween(seconds);
    // Ends the cooldown while the popup is open. It stands between the gauge's two halves because
    // it resets the gauge's animation, from which followAnimation() then reads the arm's rotation.
    if (fiveGeneCooldownActive_ && host().structures.fiveGeneCooldown() <= 0)
        setFiveGeneCooldown(false);
    gauge_.followAnimation();
}

void Synthesizing::queuePop()
{
    rising_.descend();
}

void Synthesizing::ShowRetry()
{
    showRetry_ = true;
    host().contexts.switchTo("BLANK");
    queuePop();
}

void Synthesizing::afterSlideOut()
{
    // Runs after the popup's removal, so it works on the copies that StartSynthesizing() made and
    // not on the slots.
    if (startSynth_)
        host().structures.startSynthesis(genesToSynthesize_, monsterToSynthesize_);
    if (showRetry_)
        host().contexts.switchTo("RETRY_SYNTHESIS");
}

// --- Modes ---

void Synthesizing::onMonsterFilterSelected(Element, std::string_view buttonName)
{
    // Choosing the present mode again would empty the slots and drop the monster.
    if (buttonName == modeButton_)
        return;
    const auto mode = std::ranges::find(modes, buttonName, &Mode::button);
    if (mode == std::end(modes))
        return;

    // The steadiest combination of the mode takes the first genes of the host's list.
    const std::vector<AttunerGene> genes = host().structures.attunerGenes();
    // The mode opens unless the product of these genes exceeds the limit. With instabilities 1.5,
    // 2 and 2, three genes give 6: a limit of 5 brings the upgrade notice, a limit of 6 lets the
    // mode through. A list shorter than the mode multiplies what there is.
    double lowest = 1;
    for (int index = 0; index < mode->genes && index < std::ssize(genes); ++index)
        lowest *= genes[index].instability;
    if (host().structures.maxInstability() < lowest)
        host().dialogs.notify("NOTIFICATION_SYNTHESIZER_UPGRADE_REQUIRED");
    else
        SetNumGenes(mode->genes);
}

void Synthesizing::SetNumGenes(int genes)
{
    const Element holder = self()["CritterSlots"];
    // numGenes_ still holds the old mode's count here, which names the slots to remove; it may
    // change only afterwards.
    for (int index = 0; index < numGenes_; ++index)
        holder.child({"critterSlotEntry", index}).remove();
    if (numGenes_ > critterGenes)
        holder.child("plus").remove();

    numGenes_ = genes;
    self()["Cost"]["Text"].setText(std::to_string(host().structures.synthesisCost(genes)));
    setSelectedMonster(UserMonsterId::None);
    buildSlots(genes);

    const Element monsterSlot = self()["MonsterSelect"];
    const bool monsterMode = genes > critterGenes;
    monsterSlot["Sprite"].setVisible(monsterMode);
    monsterSlot["SpriteBg"].setVisible(monsterMode);
    monsterSlot.setInt("disabled", !monsterMode);
    monsterSlot["MonsterImage"].setVisible(false);

    instability_ = combinedInstability();
    updateGauge();

    for (const Mode& mode : modes)
        self()[mode.button].run("deselect");
    for (const Mode& mode : modes) {
        if (mode.genes == genes) {
            self()[mode.button].run("select");
            modeButton_ = mode.button;
        }
    }

    // Comes after buildSlots(), since the greying reaches the new slots through slotGreyables_.
    // Leaving the five-gene mode during a cooldown takes the second branch and restores the
    // colours.
    if (genes == mostGenes && host().structures.fiveGeneCooldown() > 0)
        setFiveGeneCooldown(true);
    else if (fiveGeneCooldownActive_)
        setFiveGeneCooldown(false);
}

void Synthesizing::buildSlots(int genes)
{
    const Element holder = self()["CritterSlots"];
    const bool monsterMode = genes > critterGenes;
    slotGreyables_.clear();

    MenuHelpers::Row row;
    for (int index = 0; index < genes; ++index) {
        // The plus stands before the last slot, the one for the gene the monster lacks: with four
        // genes the row is slot 0, 1, 2, plus, 3.
        if (monsterMode && index == genes - 1) {
            const Element plus = holder.create("template_plus", "plus");
            plus.setString("Layer", "MidPopUps");
            plus.place(inRow(holder, {}, -1));
            plus.init();
            slotGreyables_.push_back(plus["Sprite"]);
            row.emplace_back(plus);
        }

        const Element slot = holder.create("template_critter_slot_entry", {"critterSlotEntry", index});
        slot.setString("gene", "");
        slot.setString("count", "");
        slot.place(inRow(holder, {}, -1));
        slot.init();
        // Until a monster is chosen there is nothing to complete, so the slots take no taps;
        // fillSlotsFromMonster() opens them again where needed.
        if (monsterMode) {
            slot.run("disableTouch");
            slot.run("disableSelection");
        }
        slotGreyables_.push_back(slot["Bg"]);
        row.emplace_back(slot);
    }
    MenuHelpers::CenterHorizontally(row);
}

void Synthesizing::setFiveGeneCooldown(bool on)
{
    fiveGeneCooldownActive_ = on;
    const Element time = self()["FiveGeneCooldownTime"]["Text"];
    const Element caption = self()["FiveGeneCooldownText"]["Text"];
    time.setText(host().text.timeLeft(host().structures.fiveGeneCooldown()));

    self()["Description"]["Text"].setVisible(!on);
    caption.setVisible(on);
    time.setVisible(on);
    if (on)
        MenuHelpers::CenterHorizontally({caption, time});
    // Only a monster mode has a monster slot to give back.
    self()["MonsterSelect"].setInt("disabled", on || numGenes_ <= critterGenes);
    self()["Tutorial"].run(on ? "setInvisible" : "setVisible");

    greyGraphics(on);

    if (on) {
        // greyGraphics() desaturates the gauge's sprite, but the gradient layer has a program of
        // its own, which needs a grey one in its place. gauge_.setProgram() later puts the gauge's
        // back, at 0 percent.
        const Element gauge = self()["GaugeAnimation"]["Sprite"];
        const Program grey = loadShader(self(), Shader::Colorize);
        host().components.setLayerProgram(gauge.id(), gradientLayer, grey);
        host().components.resetAnimation(gauge.id());
        grey.setFloat("u_Factor", 1);
        grey.setVector3("u_TargetColor", cooldownGrey.red, cooldownGrey.green, cooldownGrey.blue);
    } else {
        gauge_.setProgram();
    }
}

void Synthesizing::greyGraphics(bool grey) const
{
    const Program program = grey ? loadShader(self(), Shader::Desaturate) : Program();
    for (const std::vector<Element>* graphics : {&monsterGreyables_, &slotGreyables_}) {
        for (const Element graphic : *graphics)
            graphic.attachProgram(program);
    }
}

// --- The monster ---

void Synthesizing::MonsterSlotSelected()
{
    const Element picker = self()["MonsterSelectPopup"];
    picker.setInt("Refresh", 1);
    picker.run("show");
    // The monster brings the genes of all slots but one: in the four-gene mode the picker gets 3.
    picker.setInt("NumGenes", numGenes_ - 1);
    picker.run("populate");
}

void Synthesizing::setSelectedMonster(UserMonsterId id)
{
    selectedMonsterId_ = id;
    self().setInt("selectedMonsterId", raw(id)); // for the bar's test synthesis
}

void Synthesizing::MonsterSelected(UserMonsterId id)
{
    setSelectedMonster(id);
    const Element monsterSlot = self()["MonsterSelect"];
    const Element portrait = monsterSlot["MonsterImage"];
    if (id != UserMonsterId::None) {
        const MonsterType* type = host().monsters.typeOf(id);
        portrait.setString("spriteName", "gfx/breeding/" + (type ? type->portraitImage : std::string()));
        portrait.setFloat("size", portraitSize * metrics().hudScale);
    }
    portrait.setVisible(id != UserMonsterId::None);
    monsterSlot["Sprite"].setVisible(id == UserMonsterId::None);

    // Empties each slot first, since fillSlotsFromMonster() leaves the gene of an open slot alone;
    // in the four-gene mode a critter picked for the previous monster would otherwise stay in the
    // last slot.
    for (int index = 0; index < numGenes_; ++index) {
        slot(index).setString("gene", "");
        slot(index).run("update");
    }
    fillSlotsFromMonster();

    instability_ = combinedInstability();
    updateGauge();
}

// In the four-gene mode a monster with genes ABC fills slots 1 to 3, and slot 4 opens for a
// critter of the player's choice. In the five-gene mode genes ABCD fill slots 1 to 4, and slot 5
// gets its gene here, without a choice.
void Synthesizing::fillSlotsFromMonster()
{
    const Structures& synthesizer = host().structures;
    const std::string genes = monsterGenes();
    const int required = synthesizer.crittersRequired(numGenes_);

    for (int position = 1; position <= numGenes_; ++position) {
        const Element entry = slot(position - 1);
        if (position == mostGenes) {
            // The first species that the genes can make decides the extra gene.
            std::string extra;
            // Of the species' genes, the one the monster lacks is taken: ABCD and a species ABCDE
            // give E. If there is no species, the extra gene stays empty, so allSlotsFilled() is
            // false and StartSynthesizing() refuses.
            if (const std::vector<MonsterTypeId> species = synthesizer.creatableMonsters(genes, mostGenes);
                !species.empty()) {
                const MonsterType* first = host().monsters.type(species.front());
                for (const char code : first ? first->genes : std::string()) {
                    if (!contains(genes, {&code, 1}))
                        extra = std::string(1, code);
                }
            }
            setSlot(entry, extra, required);
        } else if (position <= std::ssize(genes)) {
            // The monster brings one critter of each of its genes.
            setSlot(entry, genes.substr(position - 1, 1), required - 1);
        } else {
            entry.run("enableSelection");
            entry.run("enableTouch");
        }
    }
}

// A slot that the monster fills takes taps only to explain a shortage.
void Synthesizing::setSlot(Element entry, std::string_view gene, int required) const
{
    const int held = host().structures.critters(gene);
    entry.setString("gene", gene);
    entry.setInt("num", held);
    entry.setInt("required", required);
    entry.run(held >= required ? "disableTouch" : "enableTouch");
    entry.run("update");
}

// --- Critters ---

void Synthesizing::CritterSlotSelected(Element entry)
{
    if (entry.getBool("selectionDisabled")) {
        const std::string gene = entry.getString("gene");
        pushPopup(self().runtime(), "popup_not_enough_critters");
        // The push may not leave the notice on top; without the check the gene would be written to
        // some other popup.
        if (host().popups.topName() == "popup_not_enough_critters")
            topPopup(self().runtime()).setString("gene", gene);
        return;
    }

    pickedSlot_ = entry;
    pickedGene_ = entry.getString("gene");
    // The slot is empty while the picker is open, so that isUsable() and CritterSelected() count
    // the other slots alone. Its old gene is kept in pickedGene_, and a choice of nothing puts it
    // back.
    entry.setString("gene", "");
    showCritterPicker();
}

void Synthesizing::CritterSelected(std::string_view gene)
{
    if (gene.empty()) {
        pickedSlot_.setString("gene", pickedGene_);
        return;
    }

    const Structures& synthesizer = host().structures;
    const AttunerGene* record = synthesizer.attunerGene(gene);
    // If the other slots multiply to 6 and the new gene brings 2, the candidate is 12, and a limit
    // of 10 refuses it. The picker then stays open for another choice.
    const double candidate = combinedInstability() * (record ? record->instability : 1);
    if (candidate > synthesizer.maxInstability()) {
        host().dialogs.notify("NOTIFICATION_CRITTER_MAKES_UNSTABLE_COMBO");
        return;
    }

    pickedSlot_.setString("gene", gene);
    pickedSlot_.setInt("num", synthesizer.critters(gene));
    pickedSlot_.setInt("required", synthesizer.crittersRequired(numGenes_));
    pickedSlot_.run("update");
    hideCritterPicker();
    host().audio.playSound("audio/sfx/structure_synthesizer_addcritter.wav");
    instability_ = combinedInstability();
    updateGauge();
}

void Synthesizing::showCritterPicker()
{
    const Element dimmer = self()["PopupFadedBG"];
    dimmer["Sprite"].setVisible(true);
    dimmer["Touch"].setEnabled(true);
    const Element picker = self()["CritterTypePopup"];
    picker["Text"].setVisible(true);
    picker["Frame"].setVisible(true);
    picker["NoCritterText"].setVisible(false);

    // The last opening's choices are still there, as hideCritterPicker() hides and disables them
    // without removing them. critterChoices_ says how many, so it may be reset only after this
    // loop.
    for (int index = 0; index < critterChoices_; ++index)
        picker.child({"critterEntry", index}).remove();
    critterChoices_ = 0;

    const double hud = metrics().hudScale;
    MenuHelpers::Row row;
    for (const char code : host().structures.critterGenes()) {
        const std::string_view gene(&code, 1);
        if (!isUsable(gene))
            continue;
        if (!row.empty())
            row.push_back(MenuHelpers::CreateSpacer(choiceSpacing * hud, 0));
        const Element choice = picker.create("template_critter_synthesizing_entry", {"critterEntry", critterChoices_});
        choice.setString("gene", gene);
        choice.setString("layer", "MidFrontPopUps");
        choice.place(inRow(picker, {0, choiceOffsetY * hud}, -1));
        choice.init();
        row.emplace_back(choice);
        ++critterChoices_;
    }
    MenuHelpers::CenterHorizontally(row);

    if (critterChoices_ == 0) {
        picker["Text"].setVisible(false);
        picker["NoCritterText"].setVisible(true);
    }
}

void Synthesizing::hideCritterPicker()
{
    const Element dimmer = self()["PopupFadedBG"];
    dimmer["Sprite"].setVisible(false);
    dimmer["Touch"].setEnabled(false);
    const Element picker = self()["CritterTypePopup"];
    for (const Name part : {Name("Text"), Name("Frame"), Name("NoCritterText")})
        picker[part].setVisible(false);
    for (int index = 0; index < critterChoices_; ++index) {
        const Element choice = picker.child({"critterEntry", index});
        choice.run("setInvisible");
        choice.run("disable");
    }
}

// Whether the picked slot may take a critter of the gene; the slot is empty meanwhile.
bool Synthesizing::isUsable(std::string_view gene) const
{
    const Structures& synthesizer = host().structures;
    if (synthesizer.critters(gene) == 0)
        return false;
    const std::string genes = slotGenes();
    if (contains(genes, gene))
        return false;

    bool allGenes = false;
    if (selectedMonsterId_ != UserMonsterId::None) {
        const std::string own = monsterGenes();
        if (contains(own, gene))
            return true;
        // The monster leaves room for one foreign gene; if another slot already holds one, a
        // second is refused.
        for (const char code : genes) {
            if (!contains(own, {&code, 1}))
                return false;
        }
        allGenes = true;
    }
    // With a monster ABC and the gene D the host is asked about ABCD. Without a monster a
    // half-filled row is asked about as well, such as AB in the three-gene mode.
    return synthesizer.canCreateMonster(genes + std::string(gene), numGenes_, allGenes);
}

// --- Starting ---

void Synthesizing::StartSynthesizing()
{
    const Structures& synthesizer = host().structures;
    // The checks run from slots to currency to critters, and the first that fails ends the attempt
    // with its own message and leaves the popup open.
    if (!allSlotsFilled()) {
        if (numGenes_ > critterGenes) {
            host().dialogs.notify("NOTIFICATION_SYNTHESIZER_SELECT_MONSTER_AND_CRITTERS");
        } else {
            host().dialogs.notify(replacePlaceholders(host().text.translate("NOTIFICATION_SYNTHESIZER_SELECT_CRITTERS"),
                                                      {{"${NUM}", numGenes_}}));
        }
        return;
    }
    if (host().player.balance(Currency::Ethereal) < synthesizer.synthesisCost(numGenes_)) {
        host().dialogs.confirm({.id = "GET_ETH", .text = "NOTIFICATION_NOT_ENOUGH_ETH"});
        return;
    }

    const std::string own = monsterGenes();
    for (int index = 0; index < numGenes_; ++index) {
        const std::string gene = slot(index).getString("gene");
        // The monster stands for one critter of each of its genes, as in fillSlotsFromMonster():
        // where 3 are required, its own genes need 2 and the extra one 3. Slots can be checked one
        // by one because isUsable() keeps a gene from being offered twice.
        const int required = synthesizer.crittersRequired(numGenes_) - (contains(own, gene) ? 1 : 0);
        if (synthesizer.critters(gene) < required) {
            host().dialogs.notify("NOTIFICATION_SYNTHESIZER_NOT_ENOUGH_CRITTERS");
            return;
        }
    }

    // The order is copied before closing, because the slots are gone by the time afterSlideOut()
    // starts the synthesis. Without startSynth_, closing starts nothing.
    startSynth_ = true;
    genesToSynthesize_ = getGenesForSynthesis();
    monsterToSynthesize_ = selectedMonsterId_;
    host().popups.closeTop();
}

std::string Synthesizing::getGenesForSynthesis() const
{
    // Without a monster the slots' genes go as they are, such as ABC. With one, only the gene it
    // lacks goes, such as E for a monster ABCD, as the monster itself is passed beside it. An
    // unfilled extra slot gives an empty string.
    if (selectedMonsterId_ == UserMonsterId::None)
        return slotGenes();

    const std::string own = monsterGenes();
    std::string extra;
    for (int index = 0; index < numGenes_; ++index) {
        const std::string& gene = slot(index).getString("gene");
        if (!gene.empty() && !contains(own, gene))
            extra = gene;
    }
    return extra;
}

// --- What the slots hold ---

Element Synthesizing::slot(int index) const
{
    return self()["CritterSlots"].child({"critterSlotEntry", index});
}

std::string Synthesizing::slotGenes() const
{
    std::string genes;
    // Empty slots add nothing, so the result can be shorter than the mode, and a letter's position
    // need not be its slot's.
    for (int index = 0; index < numGenes_; ++index)
        genes += slot(index).getString("gene");
    return genes;
}

bool Synthesizing::allSlotsFilled() const
{
    for (int index = 0; index < numGenes_; ++index) {
        if (slot(index).getString("gene").empty())
            return false;
    }
    return true;
}

double Synthesizing::combinedInstability() const
{
    const std::string genes = slotGenes();
    // No genes means no instability; the product alone would start at 1. A gene without a record
    // is passed over and leaves the product as it was.
    if (genes.empty())
        return 0;
    double product = 1;
    for (const char code : genes) {
        if (const AttunerGene* record = host().structures.attunerGene({&code, 1}))
            product *= record->instability;
    }
    return product;
}

std::string Synthesizing::monsterGenes() const
{
    const MonsterType* type = host().monsters.typeOf(selectedMonsterId_);
    return type ? type->genes : std::string();
}

void Synthesizing::updateGauge()
{
    gauge_.update(numGenes_, allSlotsFilled(), instability_);
}

} // namespace menus
