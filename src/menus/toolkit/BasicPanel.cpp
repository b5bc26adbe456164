#include "menus/toolkit/BasicPanel.h"

#include <utility>

namespace menus {

void BasicPanel::describe(HandlerTable& handlers)
{
    handlers.add("Init", &BasicPanel::Init);
    handlers.add("Show", &BasicPanel::Show);
    handlers.add("Hide", &BasicPanel::Hide);
}

void BasicPanel::Init()
{
    if (std::exchange(hasTransition_, true))
        return;

    OffsetTransition = {
        .startX = startX, .startY = startY, .endX = endX, .endY = endY, .duration = duration, .ease = ease::quadIn};
    OffsetTransition.onUpdate = [this](double x, double y) { self().setOffset({x, y}); };
    OffsetTransition.onDoneShow = [this] { self().run("onDoneShow", self()); };
    OffsetTransition.onDoneHide = [this] { self().run("onDoneHide", self()); };
}

} // namespace menus
