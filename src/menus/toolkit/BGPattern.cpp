#include "menus/toolkit/BGPattern.h"

#include "menus/toolkit/shaders/Catalogue.h"

namespace menus {

namespace {

// A tile's share of one side of the element. A side without length counts as one tile, so that the program's value
// stays finite.
double tileShare(double side)
{
    return side > 0 ? patternTileSize / side : 1;
}

} // namespace

void BGPattern::onPostInit()
{
    host().log("on post init!");

    const Rect area = self().rect();
    const Element sprite = self()["Sprite"];
    sprite.setString("spriteName", "gfx/menu/pattern01");
    sprite.setScale(area.width / patternTileSize, area.height / patternTileSize);
    sprite.setColor(color::white);
    sprite.setString("layer", "FrontPopUps");
    sprite.setAlpha(1);
    sprite.setVisible(true);

    const ProgramRecipe recipe{"bg_pattern01",
                               "shaders/vertex_normal.glsl",
                               "shaders/frag_pattern.glsl",
                               {uniform::time, uniform::real("u_Speed", 0.5),
                                uniform::vector("u_TexParams", tileShare(area.width), tileShare(area.height), 5, 5)}};
    sprite.attachProgram(getOrCreateProgram(host(), recipe));
}

} // namespace menus
