/*
 * Builds a row of icons from the active buffs and passes visibility, tint, alpha and clipping on
 * to them. Each icon gets its entry, size and place before it is launched, and the row is then
 * sized to fit. The wish to be hidden is kept in the widget, so it outlasts a rebuild of the
 * icons.
 */
#include "menus/gamedata/BuffWidget.h"

#include "menus/gamedata/Buff.h"
#include "menus/toolkit/MenuHelpers.h"

namespace menus {

using MenuHelpers::ForEachEntry;

void BuffWidget::describe(HandlerTable& handlers)
{
    handlers.add("populate", &BuffWidget::populate);
    handlers.add("repopulate", &BuffWidget::repopulate);
    handlers.add("Show", &BuffWidget::Show);
    handlers.add("Hide", &BuffWidget::Hide);
    handlers.add("setVisible", &BuffWidget::setVisible);
    handlers.add("setInvisible", &BuffWidget::setInvisible);
    handlers.add("update", &BuffWidget::update);
    handlers.add("enable", &BuffWidget::enable);
    handlers.add("disable", &BuffWidget::disable);
    handlers.add("updateClipping", &BuffWidget::updateClipping);
}

void BuffWidget::onInit()
{
    buffs.clear();
    layer = std::string(iconLayer);
    populated_ = false;
    visible_ = true;
}

void BuffWidget::onPostInit()
{
    // populate() is also a handler and may have run already; a second run would add every icon
    // again.
    if (!populated_)
        populate();
}

void BuffWidget::populate()
{
    host().log("Populate Buffs");
    buffs = activeBuffs(host());

    Size row;
    int index = 0;
    for (const BuffEntry* entry : buffs) {
        // Each icon starts one spacing after the end of the row so far. Icons 20 wide with a
        // spacing of 4 stand at 0, 24 and 48, and the row ends up 68 wide.
        const double x = index == 0 ? 0 : row.width + spacing_;
        const Element icon = self().create("template_buff", {"entry", index++});
        // An icon without its script keeps its place in the row, and shows what its layout draws.
        if (Buff* buff = icon.needScript<Buff>()) {
            buff->entry = entry;
            buff->size = iconSize_;
        }
        icon.place({.offset = {x, 0}, .anchors = anchor::left});
        icon.launch();
        row = {x + icon.width(), icon.height()};
    }
    self().setSize(row);
    // The write makes the host place the row again, at its new size.
    self().setInt("xOffset", self().getInt("xOffset"));

    populated_ = true;
    // New icons know nothing of an earlier Hide(), nor of the owner's alpha and clip, so these are
    // applied to them here.
    if (!visible_)
        Hide();
    if (self().has("alpha"))
        update();
    if (self().has("clipX"))
        updateClipping();
}

void BuffWidget::repopulate()
{
    // The old icons must go first, because populate() only adds.
    ForEachEntry(self(), [](Element icon) { icon.remove(); });
    populate();
}

void BuffWidget::Show()
{
    host().log("== Show Buff Widget");
    showIcons(true);
}

void BuffWidget::Hide()
{
    host().log("== Hide Buff Widget");
    showIcons(false);
}

void BuffWidget::setVisible()
{
    host().log("== Set Buffs Visible");
    Show();
}

void BuffWidget::setInvisible()
{
    host().log("== Set Buffs Invisible");
    Hide();
}

void BuffWidget::update()
{
    const double alpha = self().has("alpha") ? self().getFloat("alpha") : 1;
    ForEachEntry(self(), [&](Element icon) { icon["Sprite"].setAlpha(alpha); });
}

void BuffWidget::updateClipping()
{
    ForEachEntry(self(), [this](Element icon) { MenuHelpers::SetClipFrom(icon["Sprite"], self()); });
}

void BuffWidget::showIcons(bool visible)
{
    visible_ = visible;
    ForEachEntry(self(), [&](Element icon) {
        icon["Sprite"].setVisible(visible);
        // Without this a hidden icon could still be pressed and show its tooltip.
        icon["Touch"].setEnabled(visible);
    });
}

void BuffWidget::tint(Color color)
{
    ForEachEntry(self(), [&](Element icon) { icon["Sprite"].setColor(color); });
}

} // namespace menus
