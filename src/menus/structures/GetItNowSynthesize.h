#pragma once

#include "menus/script/ElementScript.h"
#include "menus/structures/GetItNowSlide.h"

namespace menus {

// The host's get-it-now popup about a synthesis. The host writes "Genes", the synthesis's gene string, and runs
// "update".
//
// The popup "popup_get_it_now_synthesize". Its layout contract is the get-it-now slide's (GetItNowSlide.h) and this:
// "Parent" answers the template handler "populate", which draws the gene set of "Genes"; "Time", whose "update" 1
// refreshes the time display. Plays "audio/sfx/structure_synthesizer_activate.wav".
class GetItNowSynthesize : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable& handlers) { handlers.add("update", &GetItNowSynthesize::update); }

    void onInit() override;
    void onTick(double seconds) override { slide_.Tick(seconds); }
    void queuePop() override { slide_.Close(); }

    void update() const;

private:
    SlideIn slide_ = getItNowSlide(self());
};

} // namespace menus
