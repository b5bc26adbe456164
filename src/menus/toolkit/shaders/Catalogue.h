#pragma once

// The shader programs that menus and the host draw with. Each is a shared module, named "Shader" and its name here.
//
//     const Program grey = loadShader(self(), Shader::Desaturate);
//     grey.setFloat("blackIntensity", 0.5);
//     sprite.attachProgram(grey);

#include "menus/script/Element.h"
#include "menus/script/Module.h"
#include "menus/toolkit/shaders/Program.h"

namespace menus {

class Registry;

enum class Shader {
    ColorHole,
    Colorize,
    ColorizeAndFade,
    CostumeA3,
    CostumeAB3,
    CostumeAB6,
    CostumeABE3Rare,
    CostumeACE2,
    CostumeD1Rare,
    CostumeE9,
    Desaturate,
    DesaturateAlpha,
    DesaturateAndFade,
    Distort,
    Font1,
    Font2,
    Font2ru,
    Font3,
    Hole,
    IgnoreVertex,
    MirrorMap,
    Outline,
    ScrollingPattern,
    ScrollingPatternWithHole,
    Shiny,
    ShinyFont1,
    ShinyWorld,
    SomeVertex,
    Synthesizer
};

// Builds the program on its first load. A failed link is not tried again until the module cache has been emptied.
Program loadShader(Runtime&, Shader);
inline Program loadShader(Element user, Shader shader)
{
    return loadShader(user.runtime(), shader);
}
// Builds nothing: the program is missing unless somebody has loaded it.
Program findShader(const Host&, Shader);

// The side of a pattern image, in its own pixels.
inline constexpr double patternTileSize = 128;

// Writes back the default "u_TexParams" of the scrolling pattern, on which the fanfares rely.
void resetScrollingPattern(const Host&);

// What the host gets when it loads a program by name.
struct ShaderModule : Module {
    explicit ShaderModule(Program loaded) : program(loaded) {}

    const Program program;
};

// Read by the host. A program that failed to link is left out.
struct ProblematicShaderList : Module {
    static constexpr std::string_view moduleName = "ProblematicShaderList";
    explicit ProblematicShaderList(Runtime&);

    std::vector<ShaderProgram*> Shaders;
};

void addShaderModules(Registry&);

} // namespace menus
