#pragma once

#include "menus/script/ElementScript.h"

namespace menus {

// The shell of the moniker chooser: its panel "Bg" slides in over the dimmer "Fade" while the context bar is away.
// What it offers is layout data and the host's.
class MonikerSelectUI : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void queuePop() override;

    void Show();
    void Hide();
};

} // namespace menus
