/*
 * Advances the caller's clock and derives from it a factor between 0 and 1, which swings around
 * 0.5 and repeats about every 1.57 seconds.
 */
#include "menus/structures/AttunerPulse.h"

#include "menus/toolkit/shaders/Catalogue.h"

#include <cmath>

namespace menus {

namespace {

constexpr double pulsesPerSecond = 4; // in radians of the sine
constexpr double amplitude = 0.5;

} // namespace

void pulseSelection(Element cell, double& clock, double seconds)
{
    clock += seconds;
    loadShader(cell, Shader::Colorize).setFloat("u_Factor", amplitude * std::sin(pulsesPerSecond * clock) + amplitude);
}

} // namespace menus
