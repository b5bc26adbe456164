/*
 * Shows one buff on a RewardsOverlay and removes the popup when that overlay has faded out. onInit
 * installs the overlay's callbacks, Show brings in the dimmer and hands over the buff, and a tap
 * starts the overlay's fade. Overlay and dimmer are looked up again at each use and may be
 * missing.
 */
#include "menus/events/BuffCollect.h"

#include "menus/events/OverlayTiles.h"
#include "menus/host/Audio.h"
#include "menus/host/Host.h"
#include "menus/host/Log.h"
#include "menus/store/RewardsOverlay.h"
#include "menus/toolkit/BasicFader.h"

namespace menus {

namespace {

constexpr std::string_view slideSound = "audio/sfx/menu_slide.wav";

} // namespace

void BuffCollect::describe(HandlerTable& handlers)
{
    handlers.add("Show", &BuffCollect::Show);
    handlers.add("Hide", &BuffCollect::Hide);
}

RewardsOverlay* BuffCollect::overlay() const
{
    return self().find("Rewards").script<RewardsOverlay>();
}

BasicFader* BuffCollect::dimmer() const
{
    return self().child("Fade").script<BasicFader>();
}

void BuffCollect::onInit()
{
    popup = self();
    self().setInt("BuffId", 0);
    if (const Element fade = self().child("Fade"))
        fade.needScript<BasicFader>();
    else
        host().log.error("No element \"Fade\" directly in the buff popup: it shows and closes undimmed");

    // Without the overlay's script no callback is installed, and the popup closes by way of its
    // dimmer in queuePop.
    RewardsOverlay* found = self()["Rewards"].needScript<RewardsOverlay>();
    if (!found)
        return;
    RewardsOverlay& adapted = *found;
    adapted.look = {.backdrop = "gfx/menu/gradient_bg_titansoul",
                    .pattern = "gfx/menu/bg_symbols_titansoul",
                    .additivePattern = true,
                    .patternMaxFade = 0.2,
                    .hasClaimNote = false};
    adapted.showSound.clear();
    adapted.onShowStart = [this](std::span<const Reward>) { overlay()->Cleanup(); };
    adapted.makeTiles = [this](std::span<const Reward> rewards) {
        overlay()->items.clear();
        addRewardTiles(*overlay(), rewards);
    };
    adapted.onTap = [this] {
        // Off from the first tap, so that a second one cannot ask for another hide during the
        // fade.
        self()["Rewards"]["Fade"]["Touch"].setEnabled(false);
        overlay()->Hide();
    };
    adapted.onFadedOut = [this] { popup.remove(); };
}

void BuffCollect::queuePop()
{
    if (RewardsOverlay* shown = overlay(); shown && shown->isShowing) {
        shown->Hide();
        return;
    }
    // Before a Show there is no overlay to end: the popup goes once its dimmer has faded, or at once without one.
    BasicFader* fader = dimmer();
    // Installed before Hide starts the fade, so that its end cannot be missed.
    if (fader)
        handle(fader->self(), "onDoneHide", [this] { popup.remove(); });
    Hide();
    if (!fader)
        popup.remove();
}

void BuffCollect::Show()
{
    if (BasicFader* fader = dimmer())
        fader->Show();
    host().audio.playSound(slideSound);
    // The id is read at this moment, so the host has to write it before it calls Show; until then
    // it is the 0 from onInit.
    const Reward buff{.type = LootType::Buff, .id = self().getInt("BuffId"), .amount = 1};
    if (RewardsOverlay* shownOn = overlay())
        shownOn->Show(std::span(&buff, 1));
}

void BuffCollect::Hide()
{
    if (BasicFader* fader = dimmer())
        fader->Hide();
    host().audio.playSound(slideSound);
}

} // namespace menus
