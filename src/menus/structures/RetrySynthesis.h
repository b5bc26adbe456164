#pragma once

#include "menus/host/Structures.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/RisingPopup.h"

namespace menus {

// The popup "popup_retry_synthesis": it offers the last synthesis again, with the same monster and genes, or, while
// critters are lacking, the hint to attune some instead of the start button. Closed, it slides down and reopens the
// synthesizer's menu.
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
