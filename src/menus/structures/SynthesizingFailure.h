#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"
#include "menus/toolkit/ViewGroup.h"

namespace menus {

// The popup that the host opens after a synthesis has failed. Once the host has written "reattunedCritters" (a gene
// code, or "_" for none, for each critter that the failure re-attuned) and run "update", a flash reveals the helper's
// message and the critters counted by gene; a tap ends it with a second flash.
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
