#pragma once

#include "menus/script/Element.h"
#include "menus/toolkit/Tweener.h"

#include <optional>

namespace menus {

// The synthesizer popup's instability gauge: a gradient fill, a needle that swings from 0 degrees for no risk to 180
// for certain failure, a hot state from 90 % risk on, and the helper's bubble, whose face and text follow the risk.
// The popup owns it, and hands it the popup's "GaugeAnimation", "GaugeArm" and "Tutorial".
class SynthesizerGauge {
public:
    static constexpr double hotRisk = 0.9;

    void attach(Element popup);
    // Resets the state; the popup does so before its first mode.
    void reset();
    // Takes the face's place at opening, and puts the needle at 0.
    void open();
    // Draws the fill with its own program again, empty until the next update.
    void setProgram() const;
    void update(int genes, bool allSlotsFilled, double instability);
    // Steps the arm's tween, then places the arm with the animation's wobble. The popup runs the two halves apart.
    void tick(double seconds)
    {
        stepTween(seconds);
        followAnimation();
    }
    void stepTween(double seconds);
    void followAnimation() const;

    double risk() const { return value_; }
    double armAngle() const { return armAngle_; }

private:
    double riskOf(int genes, bool allSlotsFilled, double instability) const;
    void setHotState(double risk) const;
    void setBubble(bool allSlotsFilled, double risk) const;
    Point facePosition() const;
    void placeArm(double degrees) const;

    Element animation_; // the "Sprite" of "GaugeAnimation"
    Element arm_;
    Element helper_;
    double value_ = 0;
    double armAngle_ = 0;
    std::optional<Tweener> tween_;
    Point initialFace_;
};

} // namespace menus
