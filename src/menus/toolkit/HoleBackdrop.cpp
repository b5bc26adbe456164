/*
 * The hole's place and radius are written as uniforms into shader programs, which loadPrograms
 * builds on first use and keeps. showHole writes the place, then sets the radius directly or
 * leaves it to a tween made by radiusTween.
 */
#include "menus/toolkit/HoleBackdrop.h"

namespace menus {

const std::vector<Program>& HoleBackdrop::loadPrograms()
{
    if (programs_.empty()) {
        for (const Shader shader : shaders_)
            programs_.push_back(loadShader(self(), shader));
    }
    return programs_;
}

void HoleBackdrop::SetHolePosition(double x, double y)
{
    holeX = x;
    holeY = y;
    // Before this backdrop loads its programs, another of its kind may have registered them: the hole is theirs too.
    if (programs_.empty()) {
        for (const Shader shader : shaders_)
            findShader(host(), shader).setVector2("u_HolePos", x, y);
        return;
    }
    // An absent program stays in the list, so that the others keep their positions in it.
    for (const Program program : programs_)
        program.setVector2("u_HolePos", x, y);
}

Tweener HoleBackdrop::radiusTween(double from, double to)
{
    Tweener tween{.initialValue = from, .targetValue = to, .duration = transitionDuration, .ease = transitionEasing};
    // The handler captures this backdrop, so the tween must not be run after the backdrop is gone.
    tween.onUpdate = [this](double radius) { setRadius(radius); };
    return tween;
}

void HoleBackdrop::showHole(std::optional<Tweener>& tween, bool animate)
{
    SetHolePosition(holeX, holeY);
    // Without a tween, even an animated show goes straight to the end size.
    if (animate && tween) {
        setRadius(holeStartSize);
        tween->activate();
    } else {
        setRadius(holeEndSize);
    }
}

void HoleBackdrop::setRadius(double radius) const
{
    for (const Program program : programs_)
        program.setFloat("u_HoleRadius", radius);
}

} // namespace menus
