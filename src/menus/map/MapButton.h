#pragma once

#include "menus/script/ElementScript.h"

namespace menus {

// A button of the world map with an icon ("Overlay") and a label ("Text") over the button template. The map gives it
// its look and, in buttonAction, what a tap does. The template's own handlers run first.
class MapButton : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onTick(double seconds) override;

    Callback<void()> buttonAction;

private:
    void enable() const;
    void disable() const;
    void setVisible() const;
    void setInvisible() const;
};

} // namespace menus
