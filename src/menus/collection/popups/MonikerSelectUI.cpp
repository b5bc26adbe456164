/*
 * Shows the panel and the dimmer once the popup has initialised and hides them on the close
 * request. Show and Hide are handlers as well, but run that way they leave the context bar alone:
 * only onPostInit hides it and only queuePop brings it back.
 */
#include "menus/collection/popups/MonikerSelectUI.h"

#include "menus/host/Audio.h"
#include "menus/host/Contexts.h"

namespace menus {

namespace {

constexpr std::string_view slideSound = "audio/sfx/menu_slide.wav";

} // namespace

void MonikerSelectUI::describe(HandlerTable& handlers)
{
    handlers.add("Show", &MonikerSelectUI::Show);
    handlers.add("Hide", &MonikerSelectUI::Hide);
}

void MonikerSelectUI::onInit()
{
    host().audio.playSound(slideSound);
}

void MonikerSelectUI::onPostInit()
{
    host().contexts.setBarVisible(false);
    Show();
}

void MonikerSelectUI::queuePop()
{
    Hide();
    host().contexts.setBarVisible(true);
}

void MonikerSelectUI::Show()
{
    self()["Bg"].run("Show");
    self()["Fade"].run("show");
    host().audio.playSound(slideSound);
}

void MonikerSelectUI::Hide()
{
    self()["Bg"].run("Hide");
    self()["Fade"].run("hide");
    host().audio.playSound(slideSound);
}

} // namespace menus
