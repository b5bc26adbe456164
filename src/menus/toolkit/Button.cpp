#include "menus/toolkit/Button.h"

#include "menus/host/Audio.h"
#include "menus/script/Easing.h"

namespace menus {

namespace {

// Of the size.
constexpr double shrink = 0.03;
constexpr double overshoot = 0.05;

// Runs a second.
constexpr double shrinkRate = 15;
constexpr double bounceRate = 20;

// Seconds since the release.
constexpr double bounceTurnsAt = 0.1;
constexpr double bounceEndsAt = 0.15;
constexpr double lockEndsAfter = 1;

// A button whose initialisation has not written its variables, such as one that lacks its script, animates the
// default part about the default size.
Element animatedPart(Element button)
{
    if (!button.has("ComponentName"))
        return button[Button::Options{}.componentName];
    return button[button.getString("ComponentName")];
}

double restingSize(Element button)
{
    return button.has("ButtonScale") ? button.getFloat("ButtonScale") : Button::Options{}.buttonScale;
}

void enter(Element button, ButtonState state)
{
    button.setInt("ButtonState", state);
    button.setFloat("TickTimer", 0);
}

void setLocked(Element button, bool locked)
{
    button.setInt("isCurrentlyLocked", locked);
    button["Touch"].setEnabled(!locked);
}

void animate(Element button, ButtonState state, double time)
{
    const double rest = restingSize(button);
    double size = rest;
    bool ended = false;
    if (state == ButtonState::Pressed) {
        size = interpolateSmoothly(rest, rest - shrink, shrinkRate * time);
        ended = shrinkRate * time >= 1;
    } else if (time < bounceTurnsAt) {
        size = interpolateSmoothly(rest - shrink, rest + overshoot, bounceRate * time);
    } else if (time < bounceEndsAt) {
        size = interpolateSmoothly(rest + overshoot, rest, bounceRate * (time - bounceTurnsAt));
    } else {
        ended = true;
    }

    animatedPart(button).setFloat("size", size);
    if (ended)
        button.setInt("ButtonState", ButtonState::Idle);
}

} // namespace

void Button::describe(HandlerTable& handlers)
{
    handlers.add("onPress", &Button::onPress);
    handlers.add("onRelease", &Button::onRelease);
}

void Button::init(Element button, const Options& options)
{
    button.setInt("ButtonMapping", options.buttonMapping);
    button.setFloat("ButtonScale", options.buttonScale);
    button.setString("SFX", options.sfx);
    button.setInt("LockEnabled", options.lockEnabled);
    button.setString("ComponentName", options.componentName);
    button.setInt("isCurrentlyLocked", 0);
    button.setInt("locked", 0);
    enter(button, ButtonState::Idle);

    if (options.buttonMapping != Key::None) {
        button.setInt("buttonDown", 0);
        button.subscribe(msg::MsgKeyDown::type, "gotMsgKeyDown");
        button.subscribe(msg::MsgKeyUp::type, "gotMsgKeyUp");
    }
}

void Button::press(Element button)
{
    animatedPart(button).setColor(color::grey);
    enter(button, ButtonState::Pressed);
}

void Button::release(Element button)
{
    animatedPart(button).setColor(color::white);
    if (const std::string& sound = button.getString("SFX"); !sound.empty())
        button.host().audio.playSound(sound);
    enter(button, ButtonState::Released);
    if (button.getInt("LockEnabled") == 1)
        setLocked(button, true);
}

void Button::tick(Element button, double seconds)
{
    const auto state = button.get<ButtonState>("ButtonState");
    const bool locked = button.getInt("isCurrentlyLocked") == 1;
    if (state == ButtonState::Idle && !locked)
        return;

    const double time = button.getFloat("TickTimer") + seconds;
    button.setFloat("TickTimer", time);
    if (state != ButtonState::Idle)
        animate(button, state, time);
    if (locked && time > lockEndsAfter)
        setLocked(button, false);
}

} // namespace menus
