/*
 * Dresses one buff icon and drives its tooltip, which shows while the icon is touched and whose
 * text is rewritten on every tick to keep the time left current. Without an entry, the layout's
 * picture and text stay.
 */
#include "menus/gamedata/Buff.h"

#include "menus/gamedata/BuffWidget.h"

namespace menus {

void Buff::onInit()
{
    handle(self()["Sprite"], "onInit", &Buff::dressSprite);

    const Element touch = self()["Touch"];
    const auto hideTooltip = [this] { self()["Tooltip"].run("Hide"); };
    handle(touch, "onTouchDown", [this] { self()["Tooltip"].run("Show"); });
    handle(touch, "onTouchUp", hideTooltip);
    handle(touch, "onTouchRelease", hideTooltip);
}

void Buff::onTick(double)
{
    if (entry)
        self()["Tooltip"]["Text"].setText(entry->description(host()));
}

void Buff::dressSprite()
{
    const Element sprite = self()["Sprite"];
    if (entry)
        sprite.set({{"spriteName", entry->sprite}, {"sheetName", "xml_resources/buffs_sheet.xml"}, {"size", size}});

    // The parent may lack the row's script, hence the fallback layer.
    const BuffWidget* row = self().parent().script<BuffWidget>();
    sprite.setString("layer", row ? row->layer : "MidPopUps");
}

} // namespace menus
