/*
 * Drives the helper figure and its speech bubble through handlers that other menus run by name,
 * each passing its value on to the child parts.
 */
#include "menus/structures/ZareHelper.h"

namespace menus {

void ZareHelper::describe(HandlerTable& handlers)
{
    handlers.add("setZareImage", &ZareHelper::setZareImage);
    handlers.add("setText", &ZareHelper::setText);
    handlers.add("setVisible", &ZareHelper::setVisible);
    handlers.add("setInvisible", &ZareHelper::setInvisible);
    handlers.add("setVisibility", &ZareHelper::setVisibility);
}

void ZareHelper::setZareImage(std::string_view path) const
{
    self()["Zare"].setString("spriteName", path);
}

void ZareHelper::setText(std::string_view key) const
{
    self()["Text"].setText(key);
}

void ZareHelper::setVisibility(int visible) const
{
    // The four parts switch together, so no empty bubble is left behind; 0 hides them and any
    // other number shows them.
    for (const Name part : {Name("Zare"), Name("Bubble"), Name("Text"), Name("BubbleDots")})
        self()[part].setVisible(visible != 0);
}

} // namespace menus
