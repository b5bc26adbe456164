/*
 * Turns the genes in the synthesizer's slots into a risk of failure from 0 to 1 and shows it
 * through the fill, the needle, the hot animation and the helper's bubble. update() computes the
 * risk and starts a tween; stepTween() then moves the needle's angle, and followAnimation() adds
 * the animation's own rotation for drawing. attach() has to come first, as the other methods work
 * on the elements it stores. open() records the face's position, from which placeArm() measures
 * later movement.
 */
#include "menus/structures/SynthesizerGauge.h"

#include "menus/host/Audio.h"
#include "menus/host/Components.h"
#include "menus/host/Host.h"
#include "menus/host/Metrics.h"
#include "menus/host/Structures.h"
#include "menus/script/Easing.h"
#include "menus/toolkit/shaders/Catalogue.h"

#include <algorithm>
#include <cmath>

namespace menus {

namespace {

constexpr std::string_view faceLayer = "synth gauge face";
constexpr std::string_view gradientLayer = "synth gauge gradient later";
constexpr std::string_view armNode = "arm node";

constexpr double fullSwing = 180;      // degrees
constexpr double quickestSwing = 0.25; // seconds, for no change
constexpr double slowestSwing = 0.5;   // for a full swing
constexpr double lowestAngle = -10;    // the overshoot may show beyond the scale
constexpr double highestAngle = 190;
constexpr double pivotInset = 16; // times the HUD scale: from the arm's centre to the pivot
constexpr double armLift = 5;     // times the HUD scale
constexpr double mediumRisk = 0.6;

struct BubbleRow {
    // Inclusive lower bound. The rows run from high to low and end at 0, so a risk within 0 to 1
    // finds a row: 0.75 passes over 0.9 and stops at 0.6.
    double fromRisk;
    std::string_view text;
    std::string_view face;
};

// The first row whose risk is reached, once every slot holds a gene.
constexpr BubbleRow bubbleRows[] = {
    {SynthesizerGauge::hotRisk, "SYNTHESIS_TUTORIAL_LOW_STABILITY", "gfx/zare_helper/helper_zare_04"},
    {mediumRisk, "SYNTHESIS_TUTORIAL_MEDIUM_STABILITY", "gfx/zare_helper/helper_zare_03"},
    {0, "SYNTHESIS_TUTORIAL_HIGH_STABILITY", "gfx/zare_helper/helper_zare_02"},
};
// Chosen by the empty slots and not by the risk: riskOf() gives 0 for them too, which the rows
// would show as high stability.
constexpr BubbleRow emptySlotsBubble{0, "SYNTHESIS_TUTORIAL_DEFAULT", "gfx/zare_helper/helper_zare_01"};

} // namespace

void SynthesizerGauge::attach(Element popup)
{
    animation_ = popup["GaugeAnimation"]["Sprite"];
    arm_ = popup["GaugeArm"];
    helper_ = popup["Tutorial"];
}

void SynthesizerGauge::reset()
{
    armAngle_ = 0;
    value_ = 0;
    tween_.reset();
}

void SynthesizerGauge::open()
{
    initialFace_ = facePosition();
    placeArm(0);
}

void SynthesizerGauge::setProgram() const
{
    const Host& host = animation_.host();
    const Program program = loadShader(animation_, Shader::Synthesizer);
    host.components.setLayerProgram(animation_.id(), gradientLayer, program);
    host.components.resetAnimation(animation_.id());
    program.setFloat("u_percent", 0);
}

double SynthesizerGauge::riskOf(int genes, bool allSlotsFilled, double instability) const
{
    if (!allSlotsFilled)
        return 0;
    const Structures& synthesizer = animation_.host().structures;
    // A synthesizer that bears no instability at all holds every combination at full risk.
    if (!(synthesizer.maxInstability() > 0))
        return 1;
    // With a base of 0.5, a chance variable of 1 and half the bearable instability, the chance is
    // 0.5 * (1 - 0.5) = 0.25 and the risk 0.75. With a positive base, a share above the variable
    // makes the chance negative, which the clamp turns into full risk.
    const double base = synthesizer.synthesisBasePercent(genes);
    const double share = instability / synthesizer.maxInstability();
    const double chance = base * (synthesizer.synthesisChanceVariable() - share);
    return std::clamp(1 - chance, 0.0, 1.0);
}

void SynthesizerGauge::update(int genes, bool allSlotsFilled, double instability)
{
    const double risk = riskOf(genes, allSlotsFilled, instability);
    findShader(animation_.host(), Shader::Synthesizer).setFloat("u_percent", risk);
    // Compares the new risk with value_, so it has to run before value_ is overwritten below.
    setHotState(risk);

    const double target = risk * fullSwing;
    const double swing = std::abs(target - armAngle_) / fullSwing;
    // Starts from the needle's present angle, so an update during a swing causes no jump. From 0
    // to 90 degrees is half a swing: 0.5 * 0.25 + 0.25 = 0.375 seconds. The callback holds this
    // gauge's address, so the gauge must stay in place while the tween lives.
    tween_.emplace(Tweener{.initialValue = armAngle_,
                           .targetValue = target,
                           .duration = swing * (slowestSwing - quickestSwing) + quickestSwing,
                           .ease = ease::backIn,
                           .onUpdate = [this](double angle) {
                               armAngle_ = std::clamp(angle, lowestAngle, highestAngle);
                               placeArm(armAngle_);
                           }});
    tween_->activate();
    value_ = risk;
    setBubble(allSlotsFilled, risk);
}

void SynthesizerGauge::setHotState(double risk) const
{
    // Just a crossing of the threshold starts an animation: 0.95 to 0.5 the outro, 0.5 to 0.95 the
    // intro with its sound, 0.92 to 0.95 neither.
    if (value_ >= hotRisk && risk < hotRisk) {
        animation_.setString("animation", "gauge_hot_outro");
    } else if (value_ < hotRisk && risk >= hotRisk) {
        animation_.setString("animation", "gauge_hot_intro");
        animation_.host().audio.playSound("audio/sfx/structure_synthesizer_meterfull.wav");
    }
}

void SynthesizerGauge::setBubble(bool allSlotsFilled, double risk) const
{
    const BubbleRow* row = &emptySlotsBubble;
    if (allSlotsFilled)
        row = &*std::ranges::find_if(bubbleRows, [risk](const BubbleRow& each) { return risk >= each.fromRisk; });
    helper_.run("setText", row->text);
    helper_.run("setZareImage", row->face);
}

void SynthesizerGauge::stepTween(double seconds)
{
    if (tween_ && tween_->isActive())
        tween_->Tick(seconds);
}

void SynthesizerGauge::followAnimation() const
{
    // The wobble is added for drawing alone; armAngle_ keeps the tween's value, from which the
    // next swing starts.
    placeArm(armAngle_ + animation_.host().components.nodeRotation(animation_.id(), armNode));
}

Point SynthesizerGauge::facePosition() const
{
    const Point face = animation_.host().components.layerPosition(animation_.id(), faceLayer);
    const Point scale = animation_.scale();
    return {face.x * scale.x, face.y * scale.y};
}

void SynthesizerGauge::placeArm(double degrees) const
{
    const double hud = arm_.host().metrics.hudScale;
    // 0 degrees becomes -90, which moves the arm by -reach in x; 90 moves it by -reach in y, and
    // 180 by +reach in x.
    const double angle = radians(degrees - 90);
    const double armHeight = arm_.height();
    const double reach = armHeight / 2 - pivotInset * hud;
    Point face = facePosition();
    face.y += animation_.parent().getFloat("yOffset");

    arm_.setOffset({reach * std::sin(angle) + face.x - initialFace_.x,
                    -reach * std::cos(angle) + face.y - initialFace_.y - armLift * hud + armHeight / 2});
    arm_["Sprite"].setFloat("rotation", angle);
}

} // namespace menus
