/*
 * Plays the reveal of a failed synthesis as two runs of one flash, told apart by a phase. Running
 * update builds the critter counts and starts the first flash; its peak covers the moment the info
 * appears, and its end moves the phase on. A tap then starts the second flash, which hides the
 * info at its peak and removes the popup at its end. The fades and slides advance only through
 * onTick.
 */
#include "menus/structures/SynthesizingFailure.h"

#include "menus/host/Audio.h"
#include "menus/host/Structures.h"
#include "menus/toolkit/Backdrop.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/shaders/Catalogue.h"

#include <algorithm>

namespace menus {

namespace {

namespace slide = MenuElementPositionOffsetTransition;

constexpr double flashSeconds = 0.33;
constexpr double continueDelay = 4;
constexpr double continueSeconds = 1;
constexpr double borderSeconds = 2;
constexpr double borderTravel = 128; // times the HUD scale
constexpr double critterScale = 0.45;
constexpr double critterOffsetY = 10; // times the HUD scale
constexpr char unattunedCode = '_';

} // namespace

void SynthesizingFailure::describe(HandlerTable& handlers)
{
    handlers.add("update", &SynthesizingFailure::update);
    handlers.add("populateCritters", &SynthesizingFailure::populateCritters);
}

void SynthesizingFailure::onInit()
{
    handle(self()["Fade"]["Touch"], "onTouchUp", &SynthesizingFailure::endReveal);

    const Element sprite = flash();
    // Both flashes share this transition, so its callbacks read the phase to choose what to do. It
    // takes 0.33 seconds each way.
    flash_ = {.duration = flashSeconds,
              .onUpdate = [sprite](double alpha, FadeTransition&) { sprite.setAlpha(alpha); },
              .onDoneShow = [this](FadeTransition&) { flashAtFull(); },
              .onDoneHide = [this](FadeTransition&) { flashGone(); }};
    loadShader(self(), Shader::Colorize).setFloat("u_Factor", 0);

    const Element label = self()["ContinueLabel"]["Text"];
    // The label starts to appear 4 seconds after the first flash's peak. A tap is accepted before
    // that, as endReveal looks only at the flash.
    continueLabel_ = {.duration = continueSeconds,
                      .delayOnShow = continueDelay,
                      .onUpdate = [label](double alpha, FadeTransition&) { label.setAlpha(alpha); }};
    continueLabel_.SetAlpha(0);

    const CelebrationBackdrop backdrop(self());
    backdrop.init();
    backdrop.setLook(Celebration::Common);

    // The bars start at opposite offsets: at a HUD scale of 2, the top one at -256 and the bottom
    // one at 256.
    const double travel = borderTravel * metrics().hudScale;
    slide::OnInit(self()["BorderTop"], {.duration = borderSeconds, .startY = -travel});
    slide::OnInit(self()["BorderBottom"], {.duration = borderSeconds, .startY = travel});

    for (const Element part :
         {self()["BGGradient"]["Sprite"], self()["BGPattern"]["Sprite"], self()["BorderTop"]["Sprite"],
          self()["BorderBottom"]["Sprite"], self()["FailureText2"]["Text"], self()["Tutorial"]})
        info_.add(part);
    info_.hide();
    self().setString("reattunedCritters", "");
}

void SynthesizingFailure::onPostInit()
{
    const Element helper = self()["Tutorial"];
    helper.run("setZareImage", "gfx/zare_helper/helper_zare_05");
    helper.run("setText", "SYNTHESIS_TUTORIAL_FAILURE");
}

void SynthesizingFailure::update()
{
    populateCritters();
    flash_.SetAlpha(0);
    // onTick advances the flash only while its sprite is visible, so without this the reveal would
    // never start.
    flash().setVisible(true);
    flash_.Show();
}

// One count for each gene, the unattuned first, then in the host's order of genes.
void SynthesizingFailure::populateCritters()
{
    const std::string critters = self().getString("reattunedCritters");
    const std::string codes = unattunedCode + std::string(host().structures.critterGenes());
    const Element holder = self()["Critters"];

    MenuHelpers::Row row;
    // The index counts codes, not entries made, so a gene with no critters leaves a gap in the
    // names: with codes _AB and critters BB_, the entries are numbered 1 (one critter) and 3 (two
    // critters).
    for (std::size_t index = 0; index < codes.size(); ++index) {
        const char code = codes[index];
        const auto count = std::ranges::count(critters, code);
        if (count == 0)
            continue;

        const Element entry = holder.create("template_critter_synthesizing_entry",
                                            {"critterEntry", static_cast<std::int64_t>(index + 1)});
        entry.setFloat("scale", critterScale);
        entry.setString("gene", code == unattunedCode ? "" : std::string(1, code));
        entry.setInt("num", count);
        entry.setString("layer", "FrontPopUps");
        entry.place({.relativeTo = holder,
                     .offset = {0, critterOffsetY * metrics().hudScale},
                     .anchors = anchor::left,
                     .targetAnchors = anchor::center});
        entry.init();
        entry.run("showNum");
        // The group was hidden in onInit, before this entry joined it, so the entry must be hidden
        // by itself until the flash peaks.
        entry.run("setInvisible");
        entry.run("disable");
        info_.add(entry);
        row.emplace_back(entry);
    }
    MenuHelpers::CenterHorizontally(row);
}

void SynthesizingFailure::endReveal()
{
    // Taps during a running flash are dropped, so neither flash can be restarted halfway.
    if (flash().isVisible())
        return;
    flash().setVisible(true);
    flash_.Show();
    host().audio.playSound("audio/sfx/menu_click.wav");
}

void SynthesizingFailure::flashAtFull()
{
    if (phase_ == Phase::Reveal) {
        info_.show();
        slide::Show(self()["BorderTop"]);
        slide::Show(self()["BorderBottom"]);
        continueLabel_.Show();
        MenuHelpers::DoCelebrateEffect(self(), {.playSound = false});
    } else {
        info_.hide();
        // The label's own fade may still be running and writing its alpha, so it is hidden by
        // visibility instead.
        self()["ContinueLabel"]["Text"].setVisible(false);
    }
    flash_.Hide();
}

void SynthesizingFailure::flashGone()
{
    if (phase_ == Phase::Reveal) {
        flash().setVisible(false);
        phase_ = Phase::PostReveal;
    } else {
        self().root().remove();
    }
}

void SynthesizingFailure::onTick(double seconds)
{
    slide::OnTick(self()["BorderTop"], seconds, borderSlide_);
    slide::OnTick(self()["BorderBottom"], seconds, borderSlide_);
    if (flash().isVisible())
        flash_.Tick(seconds);
    // The second flash's end removes the root inside the tick above, so the element is tested
    // again here.
    if (self())
        continueLabel_.Tick(seconds);
}

} // namespace menus
