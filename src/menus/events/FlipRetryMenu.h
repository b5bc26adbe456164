#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/SlideIn.h"

namespace menus {

// The small popup that answers a confirmation that the host asks during the memory game. The host sets its
// "messageID" and its "Notification" text; its yes button makes the choice "true", and either button closes it. Once it
// has slid out it answers the host.
//
// The popup "flip_retry_popup". Parts: the panel "bg", which slides by its "xOffset"; the dimmer "FadedBG" ("Sprite");
// "Notification" ("Text"). Variables: "messageID" and "choice" on the root; layout data's yes button writes "true"
// into "choice" and asks to close, its no button only asks to close. Of the host: once it has slid out,
// `Dialogs::answerConfirmation` with "messageID", the choice and the notification's text id.
class FlipRetryMenu final : public ElementScript {
public:
    using ElementScript::ElementScript;

    void onInit() override;
    void onTick(double seconds) override { slide_.Tick(seconds); }
    void queuePop() override { slide_.Close(); }

private:
    void answer() const;

    SlideIn slide_{.popup = self(), .afterRemoval = [this] { answer(); }};
};

} // namespace menus
