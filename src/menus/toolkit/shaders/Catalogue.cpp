/*
 * Keeps one table of build recipes, keyed by Shader, and turns its entries into shared modules.
 * Registration only stores a factory under each recipe's name; loading that module runs the
 * factory, which hands the recipe and the host to getOrCreateProgram. A lookup without a build
 * takes the same name straight to the host's shaders. The table is written on first use and never
 * changed afterwards, which lets the factories hold on to references into it.
 */
#include "menus/toolkit/shaders/Catalogue.h"

#include "menus/script/Registry.h"
#include "menus/script/Runtime.h"

namespace menus {

namespace {

constexpr std::string_view vertexAdditive = "shaders/vertex_additive.glsl";
constexpr std::string_view vertexExtra = "shaders/vertex_extra.glsl";
constexpr std::string_view vertexNormal = "shaders/vertex_normal.glsl";
constexpr std::string_view vertexSdf = "shaders/vert_sdf.glsl";

// CostumeABE3Rare binds each sheet twice, once through a Sampler and once through an AlphaSampler,
// each on a unit of its own.
constexpr std::string_view orangeSheet = "gfx/costumes/monster_ABE_costume_13_orange_sheet";
constexpr std::string_view yellowSheet = "gfx/costumes/monster_ABE_costume_13_yellow_sheet";

// These are the numbers of GL_LINEAR and GL_REPEAT, handed on as plain integers. Only the pattern
// of MirrorMap sets them; the other samplers leave filter and wrap empty.
constexpr int glLinear = 9729;
constexpr int glRepeat = 10497;

// A HUD scale of 0.5 gives a side of 128 * 0.5 = 64, so the result is {64, 64, 3, 3}. Only the
// first two numbers depend on the metrics.
UniformValue tileInMenuUnits(const Metrics& metrics)
{
    const double side = patternTileSize * metrics.hudScale;
    return {side, side, 3, 3};
}

// The same side, divided by each screen dimension. At a HUD scale of 0.5 on a screen of 1280 by
// 640, 64 becomes 0.05 across and 0.1 down, so the two fractions differ unless the screen is
// square.
UniformValue tileAsScreenFraction(const Metrics& metrics)
{
    const double side = patternTileSize * metrics.hudScale;
    return {side / metrics.screenWidth, side / metrics.screenHeight, 3, 3};
}

// Menu scales of 2 and 1.5 give {960, 480, 0}. The fourth number is not written and is zero, as
// the uniform measured here is a Vector3.
UniformValue scaledReferenceScreen(const Metrics& metrics)
{
    return {480 * metrics.menuScaleX, 320 * metrics.menuScaleY, 0};
}

// Declaring color and time by name puts them in the function's own scope, where they win over the
// same names in an enclosing namespace. The directive alone could leave such a name ambiguous.
std::map<Shader, ProgramRecipe> writeCatalogue()
{
    using namespace uniform;
    using uniform::color;
    using uniform::time;

    const UniformRecipe holePosition = vector("u_HolePos", 0.5, 0.5);
    const UniformRecipe holeRadius = real("u_HoleRadius", 0.5);
    // An ordinary vector with a constant default, unlike the Resolution kind or the measured
    // "u_Resolution" of Shiny. It stays 1920 by 1280 whatever the metrics are.
    const UniformRecipe fixedResolution = vector("u_Resolution", 1920, 1280, 0);

    // The face takes one grey level for all three channels: 1 is white, and the 0 of Font3 is
    // black. The outline colour is black in every font, and Font3 gives it no thickness.
    const auto font = [](double dilate, double softness, double face, double outline) {
        return std::vector{real("u_Dilate", dilate), real("u_Softness", softness),
                           vector("u_FaceColor", face, face, face), real("u_OutlineThickness", outline),
                           vector("u_OutlineColor", 0, 0, 0)};
    };
    const auto font1 = font(0.66, 0.15, 1, 0.52);
    const auto font2 = font(0.75, 0.2, 1, 0.5);
    // A copy, so that Font1 itself stays without the two extra uniforms. They go in front, and the
    // build declares uniforms in the order of the list.
    auto shinyFont1 = font1;
    shinyFont1.insert(shinyFont1.begin(), {time, fixedResolution});

    // Every Shader needs an entry, because the lookups use at(), which throws for a missing key. A
    // second entry for the same key would be ignored without an error. Entries may share sources
    // and differ in their defaults, as CostumeAB3 and Distort do with the wavy shader.
    return {
        {Shader::ColorHole,
         {"ShaderColorHole", vertexExtra, "shaders/frag_color_hole.glsl", {resolution, holePosition, holeRadius}}},
        {Shader::Colorize,
         {"ShaderColorize",
          vertexAdditive,
          "shaders/frag_colorize.glsl",
          {real("u_Factor", 0), vector("u_TargetColor", 1, 1, 1)}}},
        {Shader::ColorizeAndFade,
         {"ShaderColorizeAndFade",
          vertexAdditive,
          "shaders/frag_colorizeAndFade.glsl",
          {real("u_Factor", 0), vector("u_TargetColor", 1, 1, 1), real("u_Fade", 0.5)}}},
        {Shader::CostumeA3,
         {"ShaderCostumeA3",
          vertexAdditive,
          "shaders/frag_costume_a3.glsl",
          {time, sampler("u_TextureSequence", 2, "gfx/costumes/monster_A_costume_03_sequence")}}},
        {Shader::CostumeAB3,
         {"ShaderCostumeAB3",
          vertexAdditive,
          "shaders/frag_wavy.glsl",
          {time, real("u_Speed", 0.25), real("u_Frequency", 24), real("u_Power", 0.01)}}},
        {Shader::CostumeAB6,
         {"ShaderCostumeAB6", vertexAdditive, "shaders/frag_no_vertex_color.glsl", {time, real("u_Brightness", 1)}}},
        {Shader::CostumeABE3Rare,
         {"ShaderCostumeABE3Rare",
          vertexAdditive,
          "shaders/frag_costume_abe3_rare.glsl",
          {sampler("u_TextureFlippyOrange", 2, orangeSheet), alphaSampler("u_TextureFlippyAlphaOrange", 3, orangeSheet),
           sampler("u_TextureFlippyYellow", 4, yellowSheet), alphaSampler("u_TextureFlippyAlphaYellow", 5, yellowSheet),
           integer("u_isOrange", 0)}}},
        {Shader::CostumeACE2, {"ShaderCostumeACE2", vertexAdditive, "shaders/frag_costume_ace2.glsl", {time}}},
        {Shader::CostumeD1Rare, {"ShaderCostumeD1Rare", vertexAdditive, "shaders/frag_costume_d1_rare.glsl", {}}},
        {Shader::CostumeE9,
         {"ShaderCostumeE9",
          vertexAdditive,
          "shaders/frag_costume_e9.glsl",
          {time, sampler("u_TextureSequence", 2, "gfx/costumes/monster_E_costume_09_sequence")}}},
        {Shader::Desaturate,
         {"ShaderDesaturate", vertexNormal, "shaders/frag_desaturate.glsl", {real("blackIntensity", 0)}}},
        {Shader::DesaturateAlpha,
         {"ShaderDesaturateAlpha",
          vertexNormal,
          "shaders/frag_desaturate_alpha.glsl",
          {real("blackIntensity", 0), real("alpha", 1)}}},
        {Shader::DesaturateAndFade,
         {"ShaderDesaturateAndFade", vertexNormal, "shaders/frag_desaturateAndFade.glsl", {real("blackIntensity", 0)}}},
        {Shader::Distort,
         {"ShaderDistort",
          vertexAdditive,
          "shaders/frag_wavy.glsl",
          {time, real("u_Speed", 0.15), real("u_Frequency", 12), real("u_Power", 0.005)}}},
        {Shader::Font1, {"ShaderFont1", vertexSdf, "shaders/frag_sdf.glsl", font1}},
        {Shader::Font2, {"ShaderFont2", vertexSdf, "shaders/frag_sdf.glsl", font2}},
        {Shader::Font2ru, {"ShaderFont2ru", vertexSdf, "shaders/frag_sdf.glsl", font2}},
        {Shader::Font3, {"ShaderFont3", vertexSdf, "shaders/frag_sdf.glsl", font(0.5, 0.1, 0, 0)}},
        {Shader::Hole, {"ShaderHole", vertexExtra, "shaders/frag_hole.glsl", {resolution, holePosition, holeRadius}}},
        {Shader::IgnoreVertex,
         {"ShaderIgnoreVertex", vertexAdditive, "shaders/frag_no_vertex_color.glsl", {real("u_Brightness", 1)}}},
        {Shader::MirrorMap,
         {"ShaderMirrorMap",
          vertexExtra,
          "shaders/frag_mirror.glsl",
          {time, fixedResolution, real("u_Blend"), sampler("u_Pattern", 2, "gfx/perlin", glLinear, glRepeat)}}},
        {Shader::Outline,
         {"ShaderOutline", vertexNormal, "shaders/frag_outline.glsl", {color("tintA"), color("tintB"), time}}},
        {Shader::ScrollingPattern,
         {"ShaderScrollingPattern",
          vertexAdditive,
          "shaders/frag_pattern.glsl",
          {time, real("u_dX", 0.25), real("u_dY", 0.25),
           measured(UniformKind::Vector4, "u_TexParams", tileAsScreenFraction)}}},
        {Shader::ScrollingPatternWithHole,
         {"ShaderScrollingPatternWithHole",
          vertexAdditive,
          "shaders/frag_pattern_with_hole.glsl",
          {time, resolution, real("u_dX", 0.25), real("u_dY", 0.25),
           measured(UniformKind::Vector4, "u_TexParams", tileInMenuUnits), holePosition, holeRadius}}},
        {Shader::Shiny,
         {"ShaderShiny",
          vertexAdditive,
          "shaders/frag_shiny.glsl",
          {time, measured(UniformKind::Vector3, "u_Resolution", scaledReferenceScreen)}}},
        {Shader::ShinyFont1, {"ShaderShinyFont1", vertexSdf, "shaders/frag_shiny_sdf.glsl", shinyFont1}},
        {Shader::ShinyWorld,
         {"ShaderShinyWorld", vertexExtra, "shaders/frag_shiny_world.glsl", {time, fixedResolution}}},
        {Shader::SomeVertex,
         {"ShaderSomeVertex",
          vertexAdditive,
          "shaders/frag_some_vertex_color.glsl",
          {real("u_Brightness", 1), vector("u_ColorMask", 0, 0, 1)}}},
        {Shader::Synthesizer,
         {"ShaderSynthesizer",
          vertexNormal,
          "shaders/frag_synthesizer.glsl",
          {real("u_percent", 0), sampler("u_gradient", 2, "gfx/menu/synth_gradient")}}},
    };
}

// The static is built on the first call, so it does not depend on the initialisation order of
// other globals. Its entries keep their addresses until the program ends.
const std::map<Shader, ProgramRecipe>& catalogue()
{
    static const auto recipes = writeCatalogue();
    return recipes;
}

} // namespace

// The cast gives null for a missing module or one of another type, and the caller then gets a
// missing program. The result is a plain pointer, so it does not keep the module alive.
Program loadShader(Runtime& runtime, Shader shader)
{
    const auto loaded = std::dynamic_pointer_cast<ShaderModule>(runtime.loadModule(catalogue().at(shader).name));
    return loaded ? loaded->program : Program();
}

Program findShader(const Host& host, Shader shader)
{
    return host.shaders.find(catalogue().at(shader).name);
}

// Measures with the metrics of this moment, while the declared default was measured when the
// program was built. Both use tileAsScreenFraction and must go on doing so, or the reset would
// write something other than the default.
void resetScrollingPattern(const Host& host)
{
    const auto [x, y, z, w] = tileAsScreenFraction(host.metrics);
    findShader(host, Shader::ScrollingPattern).setVector4("u_TexParams", x, y, z, w);
}

// Loading the list also builds both programs if they are not registered yet. Their modules must
// therefore be in the registry by the time this one is loaded.
ProblematicShaderList::ProblematicShaderList(Runtime& runtime)
{
    for (const Shader shader : {Shader::IgnoreVertex, Shader::CostumeAB6}) {
        if (const Program program = loadShader(runtime, shader))
            Shaders.push_back(program);
    }
}

void addShaderModules(Registry& registry)
{
    for (const auto& entry : catalogue()) {
        const ProgramRecipe& recipe = entry.second;
        // The factory runs long after the loop, yet its captured reference stays valid, since it
        // refers to an entry of the static table. Iterating over copies would leave it dangling.
        registry.addModule(recipe.name, [&recipe](Runtime& runtime) {
            return std::make_shared<ShaderModule>(getOrCreateProgram(runtime.host(), recipe));
        });
    }
    registry.addModule<ProblematicShaderList>();
}

} // namespace menus
