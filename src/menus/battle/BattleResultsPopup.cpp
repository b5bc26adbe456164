/*
 * Drives the result popup through its panel: show and hide only start slides, while the handlers
 * set in onInit act when a slide ends.
 */
#include "menus/battle/BattleResultsPopup.h"

#include "menus/host/Audio.h"
#include "menus/host/Screens.h"
#include "menus/host/Text.h"

#include <string>

namespace menus {

namespace {

constexpr std::string_view winSound = "audio/sfx/battlemode_win.wav";
constexpr std::string_view loseSound = "audio/sfx/battlemode_lose.wav";
constexpr std::string_view slideSound = "audio/sfx/menu_slide.wav";

} // namespace

// queuePop runs "hide" by name, so this entry must keep that name.
void BattleResultsPopup::describe(HandlerTable& handlers)
{
    handlers.add("show", &BattleResultsPopup::show);
    handlers.add("hide", &BattleResultsPopup::hide);
}

// The versus popup may go without its panel.
Element BattleResultsPopup::panel() const
{
    // slideSound also marks the form whose panel may be missing, so find is used there and the
    // callers test the result.
    return form_.slideSound ? self().find("Bg") : self()["Bg"];
}

void BattleResultsPopup::onInit()
{
    const Element bg = panel();
    if (!bg)
        return;
    // "win" is read when the slide ends, not here; a value other than 1 plays the losing sound.
    handle(bg, "onDoneShow", [this] { host().audio.playSound(self().getInt("win") == 1 ? winSound : loseSound); });
    handle(bg, "onDoneHide", [this] { self().root().remove(); });
}

void BattleResultsPopup::show()
{
    if (form_.slideSound)
        host().audio.playSound(slideSound);
    if (const Element bg = panel())
        bg.run("Show");
}

void BattleResultsPopup::hide()
{
    if (form_.slideSound)
        host().audio.playSound(slideSound);
    // The panel's slide removes the popup; a panel that cannot slide leaves the popup to go at once.
    if (const Element bg = panel(); bg.hasHandler("Hide"))
        bg.run("Hide");
    else
        self().root().remove();
}

void BattleResultsPopup::gotMsgBattleError(const msg::MsgBattleError& message)
{
    // Subscribing only now keeps dismissals of earlier notifications from leading to the island
    // world.
    subscribe("gotMsgNotificationDismissed", &BattleResultsPopup::gotMsgNotificationDismissed);
    host().dialogs.notify(host().text.translate("MSG_BATTLE_ERROR") + "\nerr:(" + std::to_string(message.error) + ")");
}

void BattleResultsPopup::gotMsgNotificationDismissed(const msg::MsgNotificationDismissed&)
{
    host().screens.showIslandWorld({});
}

} // namespace menus
