#pragma once

#include "menus/host/Calendar.h"
#include "menus/script/ElementScript.h"

namespace menus {

// The badge on the awakener's calendar button: shown while the island's calendar, the player's own, has a reward due
// or catch-up days left.
class DCLAlert final : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override { Refresh(); }
    void Refresh();
    void gotMsgUpdatePlayerDailyCumulativeLogin(const msg::MsgUpdatePlayerDailyCumulativeLogin&) { Refresh(); }
};

// Sells one early collect for diamonds: the price rises by one with every catch-up day used.
//
// The popup "daily_cumulative_login_catchup". Parts: the dimmer "Fade" and the panel "BG", holding "CloseButton"
// (layout data binds it to "onClose"), "Contents" ("Text") and "CatchUp" with "BuyButton" (its "Touch", whose
// "onTouchUp" it installs) and "BuyPrice" ("Text"). The panel is moved by its offsets; the dimmer is a BasicFader.
// Of the host: the player's calendar, the catch-up cost and days, the awakener and its island's name, server time;
// asks `Calendar::collect` with the price; hides the buttons of the calendar popup `dcl_popup`. Plays
// "audio/sfx/menu_slide.wav".
class DCLCatchup final : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void queuePop() override { Hide(); }

    void Show();
    void Hide();
    void onClose() { Hide(); }
    std::int64_t price() const;

    Element popup;
};

} // namespace menus
