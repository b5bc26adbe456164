#pragma once

#include "menus/script/ElementScript.h"

namespace menus {

// The shell of the moniker chooser: its panel "Bg" slides in over the dimmer "Fade" while the context bar is away.
// What it offers is layout data and the host's.
//
// The popup "popup_select_moniker". Parts: the panel "Bg", answering "Show" and "Hide" (a sliding panel), and the
// dimmer "Fade", answering the template handlers "show" and "hide". Of the host: hides the context bar as it opens and
// shows it again on the close request; plays "audio/sfx/menu_slide.wav".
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
