/*
 * Shows a band of rewards, waits until its sequence is over, then accepts a tap, and fades the
 * band out when told to hide. onInit builds the band and its transitions, Show starts them and the
 * countdown, and onTick moves them. After Hide the items stay until the fade ends; fadedOut then
 * removes them and tells the owner. The owner's hooks for tiles, taps and text are optional.
 */
#include "menus/store/RewardsOverlay.h"

#include "menus/host/Audio.h"
#include "menus/host/Metrics.h"
#include "menus/host/Text.h"
#include "menus/toolkit/BasicFader.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"
#include "menus/toolkit/shaders/Catalogue.h"

#include <algorithm>

namespace menus {

namespace Slide = MenuElementPositionOffsetTransition;

namespace {

constexpr double bandUnits = 220; // the band's height, times the HUD scale
constexpr double gradientWidth = 1024;
constexpr double gradientHeight = 4;
constexpr double patternRepeats = 8; // across the band's height
constexpr double continueDelaySeconds = 1;
constexpr double continueSeconds = 1;

bool mustBeClaimed(const Reward& reward)
{
    return reward.type == LootType::Monster || reward.type == LootType::Structure || reward.type == LootType::Costume;
}

} // namespace

void RewardsOverlay::describe(HandlerTable& handlers)
{
    handlers.add("Hide", &RewardsOverlay::Hide);
    handlers.add("Cleanup", &RewardsOverlay::Cleanup);
}

void RewardsOverlay::onInit()
{
    const Host& host = this->host();
    isShowing = false;
    isDoneSequence = false;
    sequenceTimeRemaining = 0;

    const double width = metrics().screenWidth;
    const double height = bandUnits * metrics().hudScale;
    const Element background = self()["RewardsBG"];
    const Element backdrop = background["Sprite"];
    backdrop.setString("spriteName", look.backdrop);
    // At a HUD scale of 1 the band is 220 high, so the gradient of height 4 is stretched 55 times.
    backdrop.setScale(width / gradientWidth, height / gradientHeight);
    backdrop.set({{"layer", "Tutorial"}, {"repeating", 1}});

    const Element pattern = background["Pattern"];
    pattern.setString("spriteName", look.pattern);
    pattern.setScale(width / patternTileSize, height / patternTileSize);
    pattern.set({{"layer", "Tutorial"}, {"repeating", 1}});
    if (look.additivePattern)
        pattern.setInt("additive", 1);
    const Program program = findShader(host, Shader::ScrollingPattern);
    // The repeats across follow the band's shape: a band of 880 by 220 gets 8 * 880 / 220 = 32
    // across and 8 down, which keeps the pattern's proportions.
    program.setVector4("u_TexParams", 1, 1, patternRepeats * width / height, patternRepeats);
    pattern.attachProgram(program);

    Faders = {{backdrop}, {pattern, look.patternMaxFade}};
    if (look.hasClaimNote)
        Faders.push_back({self()["ClaimInfo"]["Text"]});

    // The continue label has a fade of its own and stays out of Faders, so the band's alpha does
    // not touch it.
    const Element label = self()["ContinueLabel"]["Text"];
    continueFade_ = {.duration = continueSeconds, .delayOnShow = continueDelaySeconds};
    continueFade_.onUpdate = [label](double alpha, FadeTransition&) { label.setAlpha(alpha); };
    continueFade_.SetAlpha(0);

    topBar().setFloat("xOffset", width);
    Slide::OnInit(topBar(), {.duration = transitionSeconds, .startX = width});
    Slide::OnInit(bottomBar(), {.duration = transitionSeconds, .startX = -width});
    Faders.push_back({topBar()["Sprite"]});
    Faders.push_back({bottomBar()["Sprite"]});

    fade_ = {.duration = transitionSeconds};
    fade_.onUpdate = [this](double alpha, FadeTransition&) { updateAlpha(alpha); };
    fade_.onDoneHide = [this](FadeTransition&) { fadedOut(); };
    fade_.SetAlpha(0);

    handle(self()["Fade"]["Touch"], "onTouchUp", [this] {
        if (isDoneSequence && onTap)
            onTap();
    });
}

void RewardsOverlay::updateAlpha(double alpha)
{
    // A maximum, not a share: the pattern never rises above its own.
    for (const Faded& faded : Faders) {
        // With a maximum of 0.5, an alpha of 0.3 stays 0.3 and one of 0.8 becomes 0.5.
        const double value = std::min(alpha, faded.maxFade);
        faded.element.setAlpha(value);
        faded.element.run("updateAlpha", value);
    }
    for (const Element& item : items) {
        item.setAlpha(alpha);
        item.run("updateAlpha", alpha);
    }
}

void RewardsOverlay::fadedOut()
{
    for (const Faded& faded : Faders)
        faded.element.setVisible(false);
    // The items go before the callback, so the owner finds the list empty.
    Cleanup();
    if (onFadedOut)
        onFadedOut();
}

void RewardsOverlay::onTick(double seconds)
{
    // A long frame is cut to the same step for the slides, the fades and the countdown, so they
    // stay in time with one another.
    const double step = std::min(seconds, maxStepSeconds);
    const Slide::TickOptions slide{.ease = ease::quadIn};
    Slide::OnTick(topBar(), step, slide);
    Slide::OnTick(bottomBar(), step, slide);
    fade_.Tick(step);
    // Runs out once after a Show, as isDoneSequence then stops it. A Hide before the end clears
    // isShowing, so the label is not brought in and a tap still does nothing.
    if (isShowing && !isDoneSequence) {
        sequenceTimeRemaining -= step;
        if (sequenceTimeRemaining <= 0) {
            isDoneSequence = true;
            self()["Fade"]["Touch"].setEnabled(true);
            continueFade_.Show();
        }
    }
    continueFade_.Tick(step);
}

void RewardsOverlay::onDestroy()
{
    if (findShader(host(), Shader::ScrollingPattern))
        resetScrollingPattern(host());
}

void RewardsOverlay::Show(std::span<const Reward> rewards)
{
    isDoneSequence = false;
    sequenceTimeRemaining = sequenceSeconds;
    if (onShowStart)
        onShowStart(rewards);
    fade_.Show();
    isShowing = true;
    if (makeTiles)
        makeTiles(rewards);

    if (auto* dimmer = self()["Fade"].script<BasicFader>())
        dimmer->Show();
    Slide::Show(topBar());
    Slide::Show(bottomBar());
    // fadedOut made these invisible, so a repeated show needs them turned on again.
    for (const Faded& faded : Faders)
        faded.element.setVisible(true);

    if (look.hasClaimNote) {
        // Must follow the loop above, which makes the note visible with the other faders. Rewards
        // without a monster, structure or costume hide it again and leave its text alone.
        const Element note = self()["ClaimInfo"]["Text"];
        const bool claimable = std::any_of(rewards.begin(), rewards.end(), mustBeClaimed);
        // claimText, when set, is asked even if nothing has to be claimed; an empty answer hides
        // the note.
        const std::string text = claimText ? claimText(claimable) : claimable ? "BUNDLE_CLAIM_POPUP_DESC" : "";
        note.setVisible(claimable && !text.empty());
        if (claimable)
            note.setText(text);
    }
    if (!showSound.empty())
        host().audio.playSound(showSound);
}

void RewardsOverlay::Hide()
{
    HideBand();
    HideContinueLabel();
}

void RewardsOverlay::HideBand()
{
    // Stops the countdown, while the items stay in place until the fade below has ended.
    isShowing = false;
    if (auto* dimmer = self()["Fade"].script<BasicFader>())
        dimmer->Hide();
    Slide::Hide(topBar());
    Slide::Hide(bottomBar());
    fade_.Hide();
}

// Out over its second, at once: its delay is the show's alone, so that every show brings it in late again.
void RewardsOverlay::HideContinueLabel()
{
    continueFade_.Hide();
}

// Also bound by name, so it can run before the fade ends; a second call finds no items and does
// nothing.
void RewardsOverlay::Cleanup()
{
    for (const Element& item : items)
        item.remove();
    items.clear();
}

} // namespace menus
