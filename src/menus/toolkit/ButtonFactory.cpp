#include "menus/toolkit/ButtonFactory.h"

#include "menus/host/Host.h"
#include "menus/host/Log.h"

#include <stdexcept>

namespace menus::ButtonFactory {

Element CreateButton(const Request& request)
{
    if (!request.root)
        throw std::invalid_argument("Need to set 'root'!");
    if (!request.relativeTo)
        throw std::invalid_argument("Need to set 'relativeTo'!");

    const Element button = request.root.create("template_spritesheetbutton", request.name);
    button.place({.relativeTo = request.relativeTo,
                  .offset = {request.xOffset, request.yOffset},
                  .priority = request.priority,
                  .anchors = anchor::center});
    button.init();
    button.postInit();

    button.setFloat("spriteScale", request.spriteScale);
    button["Text"].set({{"size", request.size}, {"text", request.text}});
    for (const Name sprite : {Name("BoundsSprite"), Name("UpSprite"), Name("DownSprite")})
        button[sprite].setFloat("size", request.spriteScale);

    button["Touch"].after("onTouchUp", [button, action = request.onTouchUp] {
        if (action)
            action();
        else
            button.host().log("Button Click!");
    });
    return button;
}

} // namespace menus::ButtonFactory
