/*
 * Reveals a bought bundle's contents and closes itself once the player is done. Setup fills the
 * strip and then starts the overlay and this popup's own fade together; Hide starts both on their
 * way out. The end of this popup's fade, not the overlay's, removes the popup.
 */
#include "menus/store/StoreBundleRewardsPopupUI.h"

#include "menus/gamedata/RewardListUI.h"
#include "menus/host/Audio.h"
#include "menus/store/RewardsOverlay.h"

namespace menus {

namespace {

constexpr std::string_view slideSound = "audio/sfx/menu_slide.wav";

} // namespace

void StoreBundleRewardsPopupUI::describe(HandlerTable& handlers)
{
    handlers.add("Hide", &StoreBundleRewardsPopupUI::Hide);
}

void StoreBundleRewardsPopupUI::onInit()
{
    root = self();
    const Element title = self()["Title"]["Text"];
    const Element strip = self()["Contents"];
    // This assignment replaces the whole transition, so the callbacks must be set after it or they
    // would be lost. Its length is the overlay's constant, half a second.
    FadeTransition = {.duration = RewardsOverlay::transitionSeconds};
    // The member hides its type's name inside the class, hence the qualified parameter type. The
    // strip's script is looked up at each update, and a strip without one is skipped.
    FadeTransition.onUpdate = [title, strip](double alpha, menus::FadeTransition&) {
        title.setAlpha(alpha);
        if (auto* list = strip.script<RewardListUI>())
            list->alpha = alpha;
    };
    FadeTransition.onDoneHide = [this](menus::FadeTransition&) { root.remove(); };
    FadeTransition.SetAlpha(0);

    // The overlay's tiles live on the strip; a tap, once allowed, closes the whole popup.
    if (auto* overlay = self()["Rewards"].script<RewardsOverlay>())
        overlay->onTap = [this] { Hide(); };
}

void StoreBundleRewardsPopupUI::onDestroy()
{
    host().log.write("goodbye world");
}

void StoreBundleRewardsPopupUI::queuePop()
{
    host().log.write("Queue Pop");
    Hide();
}

void StoreBundleRewardsPopupUI::Setup(std::span<const Reward> contents)
{
    // The popup shows and closes whichever of the strip and the overlay its layout lacks.
    if (auto* list = self()["Contents"].needScript<RewardListUI>())
        list->populate(contents, {.variation = RewardVariation::Monster});
    Show(contents);
}

void StoreBundleRewardsPopupUI::Show(std::span<const Reward> contents)
{
    if (auto* overlay = self()["Rewards"].needScript<RewardsOverlay>())
        overlay->Show(contents);
    FadeTransition.Show();
    host().audio.playSound(slideSound);
}

void StoreBundleRewardsPopupUI::Hide()
{
    host().audio.playSound(slideSound);
    if (auto* overlay = self().find("Rewards").script<RewardsOverlay>())
        overlay->Hide();
    FadeTransition.Hide();
}

} // namespace menus
