#include "menus/toolkit/BasicFader.h"

namespace menus {

void BasicFader::describe(HandlerTable& handlers)
{
    handlers.add("Init", &BasicFader::Init);
    handlers.add("Show", &BasicFader::Show);
    handlers.add("Hide", &BasicFader::Hide);
    handlers.add("updateAlpha", &BasicFader::updateAlpha);
}

void BasicFader::Init()
{
    self()["Touch"].setEnabled(false);
    FadeTransition = {.duration = duration, .maxFade = maxFade, .ease = ease::linear};
    FadeTransition.onUpdate = [this](double alpha) { self().run("updateAlpha", alpha); };
    FadeTransition.onDoneShow = [this] { self().run("onDoneShow", self()); };
    FadeTransition.onDoneHide = [this] {
        self()["Touch"].setEnabled(false);
        self().run("onDoneHide", self());
    };
}

void BasicFader::Show()
{
    self()["Touch"].setEnabled(true);
    FadeTransition.Show();
}

} // namespace menus
