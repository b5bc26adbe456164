#include "menus/toolkit/CommonListElement.h"

#include "menus/toolkit/shaders/Catalogue.h"

#include <cmath>

namespace menus {

namespace {

constexpr double shortestDrag = 10;
constexpr double untouchableAlpha = 0.1;

// In shares of the backing's size.
constexpr Size touchSize{1.25, 1.5};
constexpr double touchYOffset = -0.25;

} // namespace

void CommonListElement::describe(HandlerTable& handlers)
{
    handlers.add("registerGraphics", &CommonListElement::registerGraphics);
    handlers.add("registerTouch", &CommonListElement::registerTouch);
    handlers.add("isEnabled", &CommonListElement::isEnabled);
    handlers.add("setEnabled", &CommonListElement::setEnabled);
    handlers.add("isSelected", &CommonListElement::isSelected);
    handlers.add("setSelected", &CommonListElement::setSelected);
    handlers.add("isVisible", &CommonListElement::isVisible);
    handlers.add("setVisible", &CommonListElement::setVisible);
    handlers.add("getClipping", &CommonListElement::giveClipping);
    handlers.add("setClipping", &CommonListElement::setClipping);
    handlers.add("getAlpha", &CommonListElement::getAlpha);
    handlers.add("setAlpha", &CommonListElement::setAlpha);
    handlers.add("updateGraphicColor", &CommonListElement::updateGraphicColor);
    handlers.add("updateGraphicVisibility", &CommonListElement::updateGraphicVisibility);
}

void CommonListElement::onInit()
{
    const Element touch = self()["Touch"];
    handle(touch, "onPostInit", &CommonListElement::fitTouch);
    handle(touch, "onTouchDown", &CommonListElement::beginTouch);
    handle(touch, "onTouchDrag", &CommonListElement::measureDrag);
    handle(touch, "onTouchUp", &CommonListElement::endTouch);
}

void CommonListElement::registerGraphics(Element graphicComponent, SelectVisibility rule)
{
    if (graphicComponent)
        graphics_.push_back({graphicComponent, rule});
    else
        host().log("attempting to register nil graphics");
    updateGraphicColor();
    updateGraphicVisibility();
}

void CommonListElement::registerTouch(Element touchComponent)
{
    if (touchComponent)
        touches_.push_back(touchComponent);
    else
        host().log("attempting to register nil touch");
}

void CommonListElement::setEnabled(bool enabled)
{
    enabled_ = enabled;
    updateGraphicColor();
}

void CommonListElement::setSelected(bool selected)
{
    selected_ = selected;
    updateGraphicVisibility();
}

void CommonListElement::giveClipping(const Handler& receiver) const
{
    const Argument results[]{clip_.x, clip_.y, clip_.width, clip_.height};
    receiver(results);
}

void CommonListElement::setClipping(double x, double y, double width, double height)
{
    clip_ = {x, y, width, height};
    for (const Graphic& graphic : graphics_)
        graphic.component.setClip(clip_);
    for (const Element touch : touches_)
        touch.setClip(clip_);
}

void CommonListElement::setAlpha(double alpha)
{
    alpha_ = alpha;
    for (const Graphic& graphic : graphics_)
        graphic.component.setAlpha(alpha);
    for (const Element touch : touches_)
        touch.setEnabled(alpha > untouchableAlpha);
}

void CommonListElement::updateGraphicColor()
{
    ShaderProgram* program = nullptr;
    if (!enabled_)
        program = loadShader(self(), Shader::Desaturate);
    for (const Graphic& graphic : graphics_)
        graphic.component.attachProgram(program);
}

void CommonListElement::updateGraphicVisibility()
{
    for (const Graphic& graphic : graphics_) {
        if (graphic.rule == SelectVisibility::WhileSelected)
            graphic.component.setVisible(selected_);
        else if (graphic.rule == SelectVisibility::WhileUnselected)
            graphic.component.setVisible(!selected_);
    }
}

void CommonListElement::fitTouch()
{
    const Rect backing = self()["bg"].rect();
    const Element touch = self()["Touch"];
    touch.setSize({backing.width * touchSize.width, backing.height * touchSize.height});
    touch.setInt("yOffset", backing.height * touchYOffset);
}

void CommonListElement::beginTouch(const Touch& touch)
{
    dragged_ = 0;
    touchY_ = touch.position.y;
}

void CommonListElement::measureDrag(const Touch& touch)
{
    dragged_ += std::abs(touch.position.y - touchY_);
    touchY_ = touch.position.y;
}

void CommonListElement::endTouch()
{
    if (dragged_ < shortestDrag)
        self().run("onSelected", self());
    dragged_ = 0;
    touchY_ = 0;
}

} // namespace menus
