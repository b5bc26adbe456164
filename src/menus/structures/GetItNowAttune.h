#pragma once

#include "menus/script/ElementScript.h"
#include "menus/structures/GetItNowSlide.h"

namespace menus {

// The host's get-it-now popup about an attunement. The host writes "CritterGene" (empty for an unattuned critter) and
// "IslandGene", and runs "update".
//
// The popup "popup_get_it_now_attune". Its layout contract is the get-it-now slide's (GetItNowSlide.h) and this:
// "Time", whose "update" 1 refreshes the time display; "Parent", with the children "Critter" ("Sprite") and "Island"
// ("Sprite", "Gene"). Of the host: the critter pictures, the attuner's genes, island and gene icons; plays
// "audio/sfx/structure_attunement_activate.wav".
class GetItNowAttune : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable& handlers) { handlers.add("update", &GetItNowAttune::update); }

    void onInit() override;
    void onTick(double seconds) override { slide_.Tick(seconds); }
    void queuePop() override { slide_.Close(); }

    void update() const;

private:
    SlideIn slide_ = getItNowSlide(self());
};

} // namespace menus
