#pragma once

#include "menus/script/Element.h"

// Builds a sprite-sheet button for a script that needs one at run time.
namespace menus::ButtonFactory {

struct Request {
    Name name = "Button";
    Element root;       // the parent; required
    Element relativeTo; // the button is centred on it; required
    double xOffset = 0;
    double yOffset = 0;
    double priority = 0;
    std::string_view text = "Button";
    double size = 0.5; // of the label
    double spriteScale = 0.7;
    Callback<void()> onTouchUp; // without one, a tap is logged
};

// Throws, and creates nothing, when a required element is absent.
Element CreateButton(const Request&);

} // namespace menus::ButtonFactory
