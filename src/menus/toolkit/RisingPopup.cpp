/*
 * Raises a popup's panel from below the screen and later lowers it and removes the popup. init
 * comes first, since it sets the elements and the slide that the other methods use.
 */
#include "menus/toolkit/RisingPopup.h"

#include "menus/host/Audio.h"
#include "menus/host/Host.h"
#include "menus/host/Metrics.h"

namespace menus {

namespace {

namespace slide = MenuElementPositionOffsetTransition;

constexpr double slideSeconds = 0.66;

} // namespace

void RisingPopup::init(Element popup, const Options& options)
{
    popup_ = popup;
    panel_ = popup[options.panel];
    dimmer_ = popup[options.dimmer];
    hideDimmer_ = options.hideDimmer;

    slide_.ease = options.ease;
    slide_.onDoneHide = [popup, before = options.beforeRemoval, after = options.afterRemoval] {
        // The first callback still finds the popup in place; the second runs after its removal.
        before();
        popup.root().remove();
        after();
    };

    const double belowScreen = 2 * popup.host().metrics.screenHeight;
    slide::OnInit(panel_, {.duration = slideSeconds, .startY = belowScreen, .endY = options.restingY});
    // OnInit only stores the slide, so without this line the panel would stay on screen until
    // rise.
    panel_.setOffset({0, belowScreen});
}

void RisingPopup::rise() const
{
    slide::Show(panel_);
    playSlideSound();
}

void RisingPopup::descend() const
{
    // Without its panel nothing would slide to the end, so the popup goes at once.
    if (!panel_) {
        dimmer_.run(hideDimmer_);
        playSlideSound();
        // The handler ignores its argument, so the empty panel does no harm.
        slide_.onDoneHide(panel_);
        return;
    }
    slide::Hide(panel_);
    dimmer_.run(hideDimmer_);
    playSlideSound();
}

void RisingPopup::playSlideSound() const
{
    if (popup_)
        popup_.host().audio.playSound("audio/sfx/menu_slide.wav");
}

} // namespace menus
