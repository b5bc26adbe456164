#pragma once

#include "menus/host/Structures.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/RisingPopup.h"

namespace menus {

// The popup "popup_retry_synthesis": it offers the last synthesis again, with the same monster and genes, or, while
// critters are lacking, the hint to attune some instead of the start button. Closed, it slides down and reopens the
// synthesizer's menu.
//
// Parts: the panel "bg", which slides; the dimmer "Fade" ("hide"); "SynthesizeButton" with its "Label", the start
// button; "Cost" ("BackingSprite", "CurrencySprite", "Text"); the attune hint "Attune" ("Text", "Overlay");
// "MonsterText" and "NoMonsterText" ("Text" each); "Monster", the holder of the monster's entry; and
// "MonsterGeneHolder" and "NoMonsterGeneHolder", the holders of the critter row. Layout data binds
// `StartSynthesizing` to the start button.
// Templates it creates: "template_monster_synthesizing_entry" ("monsterEntry", with "MonsterID", "List" "SMP_LIST",
// "Layer" "MidPopUps" and "selected" 0 before its initialisation, and "touchDisabled" 1 after it);
// "template_critter_slot_entry" for each gene ("critter" and a number, with "gene", "num", "required" and "Layer"),
// on which it runs the template handlers "disableTouch" and "update" once initialised; and "template_plus" ("plus"
// and a number, with "Layer") between them.
// Of the host: the last synthesis (`Structures::lastSynthesis`), the monster records, the critters held, the cost and
// the ethereal balance, the confirmation "GET_ETH"; asks `Structures::startSynthesis`, and as it goes switches to
// "SYNTHESIZING_MENU".
class RetrySynthesis : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable& handlers)
    {
        handlers.add("StartSynthesizing", &RetrySynthesis::StartSynthesizing);
    }

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override { rising_.tick(seconds); }
    void queuePop() override { rising_.descend(); }

    void StartSynthesizing();

private:
    void showContents() const;
    void buildMonster() const;
    void buildCritters() const;

    RisingPopup rising_;
    LastSynthesis last_;
    std::string monsterGenes_;
    int numGenes_ = 0;
    bool monsterCombination_ = false;
};

} // namespace menus
