#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"
#include "menus/toolkit/ViewGroup.h"

namespace menus {

// The popup that the host opens after a synthesis has failed. Once the host has written "reattunedCritters" (a gene
// code, or "_" for none, for each critter that the failure re-attuned) and run "update", a flash reveals the helper's
// message and the critters counted by gene; a tap ends it with a second flash.
//
// The popup "popup_synthesis_failure". Parts: on the root the sprite "flash"; "Fade" with its "Touch" (a tap ends the
// reveal); "ContinueLabel" ("Text"); the backdrop "BGGradient" and "BGPattern" and the bars "BorderTop" and
// "BorderBottom" ("Sprite" each); "Critters", the holder of the counts; "FailureText2" ("Text"); the helper "Tutorial"
// (ZareHelper.h). The host writes "reattunedCritters" and runs "update" on the root, which runs "populateCritters".
// Template handlers that it runs: "setVisible", "setInvisible" and "updateAlpha" on the members of its info group.
// Templates it creates: "template_critter_synthesizing_entry", a count for each gene in "Critters" ("critterEntry"
// and the gene's place from 1, with "scale", "gene", "num" and "layer"), on which it runs the template handlers
// "showNum", "setInvisible" and "disable" once initialised. The helper's "setZareImage" and "setText" it runs too.
// Of the host: the critter genes; the programs of the backdrop; plays "audio/sfx/menu_click.wav".
class SynthesizingFailure : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;
    void queuePop() override { self().root().remove(); }

    void update();
    void populateCritters();

private:
    enum class Phase { Reveal, PostReveal };

    void endReveal();
    void flashAtFull();
    void flashGone();

    Element flash() const { return self()["flash"]; }

    Phase phase_ = Phase::Reveal;
    FadeTransition flash_;
    FadeTransition continueLabel_;
    ViewGroup info_;
    MenuElementPositionOffsetTransition::TickOptions borderSlide_{.ease = ease::backIn};
};

} // namespace menus
