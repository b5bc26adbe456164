#pragma once

#include "menus/host/Keys.h"
#include "menus/script/ElementScript.h"

namespace menus {

// A button that shrinks and greys while it is pressed, bounces and clicks when it is released, and may then lock itself
// against taps for a second.
//
// All its state is in the element's variables. Writing "ButtonState" = Released and "TickTimer" = 0 starts the bounce,
// and the static functions serve a button whose element carries another script.
class Button : public ElementScript {
public:
    using ElementScript::ElementScript;

    struct Options {
        Key buttonMapping = Key::None; // subscribes "gotMsgKeyDown" and "gotMsgKeyUp", which the owner defines
        double buttonScale = 1;        // the resting size
        std::string_view sfx = "audio/sfx/menu_click.wav";
        bool lockEnabled = false;
        std::string_view componentName = "Sprite"; // the part that is animated
    };

    static void init(Element button, const Options&);
    static void press(Element button);
    static void release(Element button);
    static void tick(Element button, double seconds);

    static void describe(HandlerTable&);
    // Writes the defaults. Whoever wants other values writes the variables afterwards.
    void onInit() override { init(self(), {}); }
    void onTick(double seconds) override { tick(self(), seconds); }
    void onPress() { press(self()); }
    void onRelease() { release(self()); }
};

} // namespace menus
