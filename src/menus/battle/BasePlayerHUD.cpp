#include "menus/battle/BasePlayerHUD.h"

namespace menus {

namespace {

constexpr double fadeSeconds = 0.5;

} // namespace

void BasePlayerHUD::describe(HandlerTable& handlers)
{
    handlers.add("fadeIn", &BasePlayerHUD::fadeIn);
    handlers.add("fadeOut", &BasePlayerHUD::fadeOut);
}

void BasePlayerHUD::onInit()
{
    fade_ = {.duration = fadeSeconds,
             .onUpdate = [this](double alpha, FadeTransition&) { textBackground().setAlpha(alpha); }};
}

Element BasePlayerHUD::textBackground() const
{
    return self()[self().getString("target")]["TextBG"];
}

// Until the first turn the background keeps the alpha of layout data, so each fade starts from what is drawn.
void BasePlayerHUD::fadeIn()
{
    fade_.alpha = textBackground().getFloat("alpha");
    fade_.Show();
}

void BasePlayerHUD::fadeOut()
{
    fade_.alpha = textBackground().getFloat("alpha");
    fade_.Hide();
}

} // namespace menus
