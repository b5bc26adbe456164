#pragma once

#include "menus/host/BattleResults.h"
#include "menus/host/Dialogs.h"
#include "menus/script/ElementScript.h"

namespace menus {

// What the two result popups share. Their panel "Bg" slides in with "show" and out with "hide"; once it is in, the
// outcome's sound plays, and once it is out the popup removes itself, so a close request lets the panel leave first. A
// battle error replaces the result with a notification, whose dismissal leads back to the island world.
//
// Layout contract of both: the panel "Bg", a panel that answers "Show" and "Hide" and whose "onDoneShow" and
// "onDoneHide" it sets, holding the text "TitleText" and the elements "Victory" (with the text "CampaignText") and
// "Defeat", on which it runs the template handler "show". Of the host: texts, notifications and their dismissal
// ("game::msg::MsgBattleError", "game::msg::MsgNotificationDismissed", to which it subscribes), the switch to the
// island world. Plays "audio/sfx/menu_slide.wav", and "audio/sfx/battlemode_win.wav" or
// "audio/sfx/battlemode_lose.wav".
class BattleResultsPopup : public ElementScript {
public:
    struct Form {
        bool slideSound = false; // "show" and "hide" play it, also without a panel
    };

    BattleResultsPopup(Element self, const Form& form) : ElementScript(self), form_(form) {}

    static void describe(HandlerTable&);
    void onInit() override;
    void queuePop() override { self().run("hide"); }

    void show();
    void hide();
    void gotMsgBattleError(const msg::MsgBattleError&);
    void gotMsgNotificationDismissed(const msg::MsgNotificationDismissed&);

private:
    Element panel() const;

    Form form_;
};

} // namespace menus
