/*
 * Sets up a dimmed backdrop with a loading bar and switches or fades them in and out. The fader
 * exists only after post-initialisation, so calls before that take effect at once. From then on,
 * ticks advance the fade while the touch area is enabled, and the end of the fade runs the
 * caller's callback.
 */
#include "menus/toolkit/template_load_overlay.h"

#include "menus/script/Easing.h"

namespace menus {

namespace {

constexpr double blackoutAlpha = 0.5;
constexpr double whiteTextureSide = 4;
constexpr double barSize = 0.5; // times the HUD scale

} // namespace

void template_load_overlay::describe(HandlerTable& handlers)
{
    // The name leads to the variant that takes a Handler, which wraps it and goes on to the public
    // setVisible.
    handlers.add("setVisible", &template_load_overlay::setVisibleByName);
    handlers.add("setVisibleInternal", &template_load_overlay::setVisibleInternal);
    handlers.add("updateLoader", &template_load_overlay::updateLoader);
}

void template_load_overlay::onInit()
{
    const Element blackout = top()["blackout"];
    blackout.set({{"maxFade", blackoutAlpha},
                  {"spriteName", "__BUILTIN__WHITE_TEXTURE"},
                  {"alpha", blackoutAlpha},
                  {"layer", "Loading"}});
    blackout.setColor(color::black);
    // The scale stretches a texture of side 4 over the screen: a width of 1280 needs a factor of
    // 320.
    blackout.setScale(metrics().screenWidth / whiteTextureSide, metrics().screenHeight / whiteTextureSide);

    const double size = barSize * metrics().hudScale;
    bar()["LoaderBG"].set({{"spriteName", "gfx/loadbar_bg"}, {"layer", "Loading"}, {"size", size}});
    bar()["Loader"].set({{"spriteName", "gfx/loadbar"}, {"layer", "Loading"}, {"size", size}});
}

void template_load_overlay::onPostInit()
{
    // A second fader would pass over the parts that the first has made transparent.
    if (fader_)
        return;

    fader_ = ElementFader::New(self(), {.duration = FADE_TIME});
    // setVisible may have run before there was a fader, so the new one has to catch up with the
    // state.
    if (visible_)
        fader_->Show(ElementFader::Pace::Instant);
}

void template_load_overlay::onTick(double seconds)
{
    // Hiding disables the touch area only when the fade is done, so ticks continue through the
    // whole fade-out.
    if (fader_ && top()["Touch"].isEnabled())
        fader_->tick(seconds);
}

void template_load_overlay::setVisible(bool value, bool fade, const Callback<void(bool)>& fadeCallback)
{
    const auto pace = fade ? ElementFader::Pace::Timed : ElementFader::Pace::Instant;
    visible_ = value;
    if (!fader_) {
        setVisibleInternal(value);
        fadeCallback(value);
    } else if (value) {
        // The parts go on before the fade starts; with the touch area still disabled, onTick would
        // not advance it.
        setVisibleInternal(true);
        fader_->onDone = [fadeCallback] { fadeCallback(true); };
        fader_->Show(pace);
    } else {
        // The callback is captured by copy, because the caller's reference may be gone when the
        // fade ends.
        fader_->onDone = [this, fadeCallback] {
            fadeCallback(false);
            // The callback may have asked for the overlay again.
            if (!visible_)
                setVisibleInternal(false);
        };
        fader_->Hide(pace);
    }
}

void template_load_overlay::updateLoader(double completion)
{
    const Element loader = bar()["Loader"];
    // A width of 200 at 0.25 gives a mask of 50; a completion of 1.5 is clamped and gives 200.
    loader.setFloat("maskW", loader.getInt("width") * clampTo(completion, 0, 1));
}

void template_load_overlay::setVisibleByName(bool value, bool fade, const Handler& fadeCallback)
{
    setVisible(value, fade, [fadeCallback](bool shown) {
        const Argument arguments[]{shown};
        fadeCallback(arguments);
    });
}

void template_load_overlay::setVisibleInternal(bool value)
{
    top()["Touch"].setEnabled(value);
    top()["blackout"].setVisible(value);
    bar()["LoaderBG"].setVisible(value);
    bar()["Loader"].setVisible(value);
}

} // namespace menus
