/*
 * Gives context bar templates their touch and fill handling. Both functions only register
 * handlers; the work happens when those run, with the element's own variables as the shared state.
 */
#include "menus/script/Easing.h"
#include "standin/behaviours/Behaviours.h"
#include "standin/engine/Engine.h"

namespace standin {

namespace {

void barButton(const Behaviour& button)
{
    const Element self = button.self;
    Engine& engine = button.engine;

    // Removing the old child first lets a repeated run replace the template; an empty name leaves
    // none attached.
    const auto attachTemplate = [self] {
        self.child("attachedTemplate").remove();
        if (const std::string& name = self.getString("AttachedTemplate"); !name.empty())
            self.create(name, "attachedTemplate").launch();
    };
    button.on("onInit", attachTemplate);
    button.on("attachTemplate", attachTemplate);

    // Without "ReactToTouches" the state and tint stay as they are, yet a tap still runs the bar's
    // handler.
    const auto show = [self](ButtonState state) {
        if (!self.getBool("ReactToTouches"))
            return;
        self.setInt("ButtonState", state);
        self["UpSprite"].setColor(state == ButtonState::Pressed ? color::grey : color::white);
    };
    const Element touch = self["Touch"];
    button.on(touch, "onTouchDown", [show] { show(ButtonState::Pressed); });
    button.on(touch, "onTouchRelease", [show] { show(ButtonState::Idle); });
    button.on(touch, "onTouchUp", [show, self, &engine] {
        show(ButtonState::Idle);
        // A copy, so the name stays valid even if the handler changes or removes this button.
        const std::string handler = self.getString("FunctionName");
        engine.contexts.runBarHandler(handler);
    });
}

void progressBar(const Behaviour& bar)
{
    bar.on("setFill", [self = bar.self](double fill) {
        self.setVisible(true);
        self.setFloat("fill", fill);
        // Only the drawn width is clamped: a fill of 1.3 is stored as 1.3 but drawn at scale 1.
        self["Fill"].setScale(clampTo(fill, 0, 1), 1);
    });
}

} // namespace

void addContextBarBehaviours(Behaviours& behaviours)
{
    behaviours["barButton"] = barButton;
    behaviours["progressBar"] = progressBar;
}

} // namespace standin
