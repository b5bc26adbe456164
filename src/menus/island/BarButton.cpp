/*
 * Carries out the edits of a bar slot that need its element, which is looked up by id on each call
 * and not kept.
 */
#include "menus/island/BarButton.h"

#include "menus/host/Metrics.h"
#include "menus/script/Runtime.h"

namespace menus {

Contexts& BarButton::contexts() const
{
    return runtime_->host().contexts;
}

Element BarButton::element() const
{
    return {*runtime_, contexts().button(id_)};
}

void BarButton::lock() const
{
    disable();

    // Disabling switches the touch off, so this comes after it.
    const Element button = element();
    button.setInt("ReactToTouches", 0);
    button["Touch"].setEnabled(true);
}

void BarButton::lock(std::string_view explainingHandler) const
{
    // The handler is set first, so the slot already has its explanation when lock switches the
    // touch on again.
    setHandler(explainingHandler);
    lock();
}

void BarButton::showTag(bool shown) const
{
    const Element tag = indicator();
    if (shown) {
        tag.setFloat("setNewScale", runtime_->host().metrics.hudScale);
        tag.run("SetVisible");
    } else {
        tag.run("SetInvisible");
    }
}

} // namespace menus
