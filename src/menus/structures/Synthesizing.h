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
