/*
 * Fades the loading overlay in once it is set up, stretches the bar's mask as the load proceeds,
 * and on request fades out to its own removal.
 */
#include "menus/map/MapLoad.h"

namespace menus {

namespace {

constexpr double fadeSeconds = 0.2;
constexpr double firstPhase = 0.25;

} // namespace

void MapLoad::describe(HandlerTable& handlers)
{
    handlers.add("FadeOut", &MapLoad::FadeOut);
    handlers.add("updateLoader", &MapLoad::updateLoader);
}

void MapLoad::onPostInit()
{
    fader_ = ElementFader::New(self(), {.autoTick = true, .duration = fadeSeconds});
    // A finished fade-in arrives here too, with `showing` true, and must leave the tree in place.
    fader_->onDone = [root = self().root()](ElementFader&, bool showing) {
        if (!showing)
            root.remove();
    };
    fader_->Show();
}

void MapLoad::FadeOut()
{
    self()["Touch"].setEnabled(false);
    if (fader_)
        fader_->Hide();
}

void MapLoad::updateLoader(double completion, int state) const
{
    const Element loader = self()["LoaderElement"]["Loader"];
    const double width = loader.getInt("width");
    switch (state) {
    case 0: loader.setFloat("maskW", 0); break;
    // With a width of 400 and a completion of 0.5, state 1 gives 50 and state 2 gives 250.
    case 1: loader.setFloat("maskW", width * completion * firstPhase); break;
    case 2: loader.setFloat("maskW", width * (firstPhase + (1 - firstPhase) * completion)); break;
    case 3: loader.setFloat("maskW", width); break;
    default: break;
    }
}

} // namespace menus
