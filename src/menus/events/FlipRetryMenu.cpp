#include "menus/events/FlipRetryMenu.h"

#include "menus/host/Audio.h"
#include "menus/host/Dialogs.h"

namespace menus {

void FlipRetryMenu::onInit()
{
    slide_.Open();
    host().audio.playSound("audio/sfx/menu_slide.wav");
}

// A text with a space is a built one, not a key.
void FlipRetryMenu::answer() const
{
    const std::string text = self()["Notification"]["Text"].getString("text");
    const std::string textId = text.find(' ') == std::string::npos ? text : "";
    host().dialogs.answerConfirmation(self().getString("messageID"), slide_.isAccepted(), textId);
}

} // namespace menus
