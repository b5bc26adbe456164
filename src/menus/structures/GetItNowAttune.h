#pragma once

#include "menus/script/ElementScript.h"
#include "menus/structures/GetItNowSlide.h"

namespace menus {

// The host's get-it-now popup about an attunement. The host writes "CritterGene" (empty for an unattuned critter) and
// "IslandGene", and runs "update".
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
