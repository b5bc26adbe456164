#pragma once

#include "menus/host/Rewards.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"

#include <span>

namespace menus {

// The celebration that reveals rewards: a full-width band of gradient and scrolling symbols, two bars that slide in
// from opposite sides, a claim note and, after two seconds, a continue label; from then on a tap on the dimmer ends it.
//
// Its owner adapts it from its own onInit, before the overlay's: the look, the tiles that it makes itself (`items`,
// which fade with it and go at its Cleanup), the note, and what a tap and the end of the fade-out do.
//
// Parts: "RewardsBG" with the sprites "Sprite" (the gradient) and "Pattern" (the scrolling symbols); "RewardsTopBar"
// and "RewardsBottomBar" ("Sprite" each), which slide in; "ClaimInfo" and "ContinueLabel" ("Text" each); and the
// dimmer "Fade" (a BasicFader, answering "Show" and "Hide", with a "Touch" whose "onTouchUp" it installs). It runs
// "updateAlpha" on the members of its fade that answer it. Of the host: the programs of the backdrop, which it resets
// to their defaults as it goes.
class RewardsOverlay : public ElementScript {
public:
    using ElementScript::ElementScript;

    static constexpr double transitionSeconds = 0.5;
    static constexpr double sequenceSeconds = 2;

    struct Look {
        std::string backdrop = "gfx/menu/gradient_bg_general";
        std::string pattern = "gfx/menu/bg_symbols_m";
        bool additivePattern = false;
        double patternMaxFade = 0.8;
        bool hasClaimNote = true;
    };

    static void describe(HandlerTable&);

    void onInit() override;
    void onTick(double seconds) override;
    void onDestroy() override;

    void Show(std::span<const Reward> rewards);
    void Hide();
    // The two steps of Hide, for an owner that acts between them: the band, the bars and the dimmer go first.
    void HideBand();
    void HideContinueLabel();
    void Cleanup();

    Look look;
    // Each may be left empty.
    Callback<void(std::span<const Reward>)> onShowStart;     // after the sequence is reset
    Callback<void(std::span<const Reward>)> makeTiles;       // before the dimmer and the bars show
    Callback<std::string(bool claimable)> claimText;         // "BUNDLE_CLAIM_POPUP_DESC" for claimable rewards
    std::string showSound = "audio/sfx/level_up_player.wav"; // empty for none
    Callback<void()> onTap;                                  // once the sequence is done
    Callback<void()> onFadedOut;

    bool isShowing = false;
    bool isDoneSequence = false;
    double sequenceTimeRemaining = 0;
    std::vector<Element> items;

private:
    struct Faded {
        Element element;
        double maxFade = 1;
    };

    void updateAlpha(double alpha);
    void fadedOut();
    Element topBar() const { return self()["RewardsTopBar"]; }
    Element bottomBar() const { return self()["RewardsBottomBar"]; }

    std::vector<Faded> Faders;
    FadeTransition fade_;
    FadeTransition continueFade_;
};

} // namespace menus
