#include "menus/toolkit/Button.h"
#include "standin/behaviours/Behaviours.h"

namespace standin {

namespace {

// The animation is the template's own, so that it stays when a screen gives the button another script.
void button(const Behaviour& behaviour)
{
    const Element self = behaviour.self;
    behaviour.on("onTick", [self](double seconds) { Button::tick(self, seconds); });
    behaviour.on("onPress", [self] { Button::press(self); });
    behaviour.on("onRelease", [self] { Button::release(self); });

    // A disabled button may have its touch switched on again, and stays dimmed all the same.
    const auto restoreTint = [self] {
        self.find(self.getString("ComponentName")).setColor(self.isEnabled() ? color::white : color::grey);
    };
    const Element touch = self["Touch"];
    behaviour.on(touch, "onTouchDown", [self] { self.run("onPress"); });
    behaviour.on(touch, "onTouchUp", [self, restoreTint] {
        // The layout's own binding has run already, and may have removed the popup.
        if (!self)
            return;
        self.run("onRelease");
        restoreTint();
    });
    behaviour.on(touch, "onTouchRelease", [self, restoreTint] {
        self.setInt("ButtonState", ButtonState::Released);
        self.setFloat("TickTimer", 0);
        restoreTint();
    });
}

} // namespace

void addButtonBehaviours(Behaviours& behaviours)
{
    behaviours["button"] = button;
}

} // namespace standin
