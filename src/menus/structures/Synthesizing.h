#pragma once

#include "menus/script/ElementScript.h"
#include "menus/structures/SynthesizerGauge.h"
#include "menus/toolkit/RisingPopup.h"

namespace menus {

// The popup "synthesizing", the synthesizer's menu. In the three-gene mode the player fills three critter slots from
// the critter stock; in the four- and five-gene modes they first pick one of their monsters with one gene fewer, whose
// genes fill every slot but the last. The popup shows the cost, the instability gauge and the helper, and the
// five-gene cooldown. It closes by sliding down, removes itself, and only then asks for the synthesis, or switches to
// the retry bar.
//
// Parts: the panel "bg", which slides; the dimmer "Fade" ("Hide"); "Cost" ("Text"); "CritterSlots", the holder of the
// slots; "CritterSlotHolder" ("Frame"); the monster slot "MonsterSelect" ("Sprite", "SpriteBg", "MonsterImage", and
// its "disabled"); the mode buttons "MonsterTripleGeneFilter", "MonsterQuadGeneFilter" and "MonsterFiveGeneFilter"
// (template handlers "select" and "deselect"); "Description", "FiveGeneCooldownText" and "FiveGeneCooldownTime"
// ("Text" each); the helper "Tutorial" and the gauge "GaugeAnimation" and "GaugeArm" ("Sprite" each;
// SynthesizerGauge.h); the critter picker's dimmer "PopupFadedBG" ("Sprite", "Touch") and the picker
// "CritterTypePopup" ("Text", "Frame", "NoCritterText"); and the monster picker "MonsterSelectPopup"
// (SynthesizingMonsterSelectUI.h), whose "NumGenes" and "Refresh" it writes and whose "show", "hide" and "populate" it
// runs. The root keeps the chosen monster in "selectedMonsterId", which the bar reads.
// Layout data binds `onMonsterFilterSelected` (the button and its name) to the mode buttons, `MonsterSlotSelected` to
// the monster slot, `CritterSlotSelected` (the slot) to a slot's tap, `CritterSelected` (a gene, or "" on dismissal)
// to a critter choice and the picker's dimmer, and `StartSynthesizing` to the start button.
// Templates it creates: "template_critter_slot_entry", the slots "critterSlotEntry" and an index in "CritterSlots",
// with "gene", "count", "num" and "required", answering "update", "enableTouch", "disableTouch", "enableSelection" and
// "disableSelection" (which writes "selectionDisabled"), with a sprite "Bg"; "template_plus", the plus sign "plus";
// "template_critter_synthesizing_entry", the choices "critterEntry" and an index in "CritterTypePopup", with "gene",
// answering "setInvisible" and "disable".
// Of the host: the synthesizer's instability, costs, critters and cooldown (`Structures`), the attuner's genes, the
// monster records, the ethereal balance, time texts, notifications and the confirmation "GET_ETH", the gauge's
// animation layers (`Components`); plays "audio/sfx/structure_synthesizer_addcritter.wav" and
// "audio/sfx/structure_synthesizer_meterfull.wav"; as it goes it asks `Structures::startSynthesis`, or switches to
// "RETRY_SYNTHESIS".
class Synthesizing : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;
    void queuePop() override;

    void onMonsterFilterSelected(Element button, std::string_view buttonName);
    void MonsterSlotSelected();
    void MonsterSelected(UserMonsterId);
    void CritterSlotSelected(Element slot);
    void CritterSelected(std::string_view gene);
    void StartSynthesizing();
    void ShowRetry();
    // The genes that the critters add to the chosen monster's, or all of them when there is none.
    std::string getGenesForSynthesis() const;

    int numGenes() const { return numGenes_; }
    UserMonsterId selectedMonsterId() const { return selectedMonsterId_; }
    bool isCooldownActive() const { return fiveGeneCooldownActive_; }
    double instability() const { return instability_; }
    const SynthesizerGauge& gauge() const { return gauge_; }

private:
    void SetNumGenes(int genes);
    void buildSlots(int genes);
    void setSelectedMonster(UserMonsterId);
    void fillSlotsFromMonster();
    void setFiveGeneCooldown(bool on);
    void greyGraphics(bool grey) const;

    void showCritterPicker();
    void hideCritterPicker();
    bool isUsable(std::string_view gene) const;

    Element slot(int index) const;
    std::string slotGenes() const;
    double combinedInstability() const;
    bool allSlotsFilled() const;
    std::string monsterGenes() const;
    void setSlot(Element slot, std::string_view gene, int required) const;
    void updateGauge();
    void afterSlideOut();

    RisingPopup rising_;
    SynthesizerGauge gauge_;

    int numGenes_ = 0;
    std::string modeButton_;
    UserMonsterId selectedMonsterId_ = UserMonsterId::None;
    bool startSynth_ = false;
    bool showRetry_ = false;
    bool fiveGeneCooldownActive_ = false;
    double instability_ = 0;

    Element pickedSlot_;
    std::string pickedGene_;
    int critterChoices_ = 0;

    std::vector<Element> monsterGreyables_;
    std::vector<Element> slotGreyables_;

    // Taken when the start checks pass, so that nothing can change them during the slide.
    std::string genesToSynthesize_;
    UserMonsterId monsterToSynthesize_ = UserMonsterId::None;
};

} // namespace menus
