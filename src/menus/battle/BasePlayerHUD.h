#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"

namespace menus {

// A side's HUD in battle. The text background of its health bar, the child that "target" names, lights up while it is
// that side's turn: "fadeIn" and "fadeOut" move it from wherever it stands.
class BasePlayerHUD : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onInit() override;
    void onTick(double seconds) override { fade_.Tick(seconds); }

    void fadeIn();
    void fadeOut();

private:
    Element textBackground() const;

    FadeTransition fade_;
};

} // namespace menus
