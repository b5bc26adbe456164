/*
 * Checks the shader programs, the backdrops that draw with them and some hooks and modules, such
 * as start-up, login and the API listing. The programs are records, so a case can look one up by
 * name and read its sources, uniforms and current values. A program is built when it is first
 * needed and then shared, so a value that one backdrop sets reaches the others of its kind.
 * Uniforms that depend on the screen are measured at that build, which is why cases set the
 * metrics before they load a shader or set up a backdrop.
 */
#include "menus/toolkit/API.h"
#include "menus/toolkit/BGColorHole.h"
#include "menus/toolkit/BGHole.h"
#include "menus/toolkit/Backdrop.h"
#include "menus/toolkit/VersionCompare.h"
#include "support/ScreenTest.h"

#include <sstream>

namespace {

using Values = RecordedProgram::Values;

class ShadersTest : public ScreenTest {
protected:
    Program load(Shader shader) { return loadShader(layer().element(NodeId::None), shader); }
    Values valueOf(std::string_view program, std::string_view uniform)
    {
        // The result of find is used unchecked, so the program must have been built before its
        // values are read.
        return engine().shaders.find(program)->valueOf(uniform);
    }
    double radius(std::string_view program) { return valueOf(program, "u_HoleRadius")[0]; }

    // Ticks for 17 * 0.03 = 0.51 seconds, long enough for a show or hide to reach its end radius
    // of 0.3 or 2.
    template<class Backdrop>
    void runOut(Backdrop& backdrop)
    {
        act([&] {
            for (int i = 0; i < 17; ++i)
                backdrop.Tick(0.03);
        });
    }

    void expectFillsScreen(std::string_view path)
    {
        EXPECT_NEAR(at(path).width(), world.metrics.screenWidth, 1e-6) << path;
        EXPECT_NEAR(at(path).height(), world.metrics.screenHeight, 1e-6) << path;
    }
};

using HooksTest = ShadersTest;

TEST_F(ShadersTest, EveryProgramIsItsOwnAndOutlivesALogin)
{
    std::set<ShaderProgram*> programs;
    // The loop relies on Synthesizer being the last enumerator; one added after it would not be
    // loaded here.
    for (int i = 0; i <= static_cast<int>(Shader::Synthesizer); ++i)
        programs.insert(load(static_cast<Shader>(i)));
    EXPECT_EQ(programs.size(), 29u);
    EXPECT_FALSE(programs.contains(nullptr));

    // Holding the old module keeps its address in use, so the comparison after the login can't
    // mistake a new module for it. The login replaces the module but not the program, which keeps
    // the 0.7 set here.
    const auto before = std::dynamic_pointer_cast<ShaderModule>(layer().loadModule("ShaderColorize"));
    before->program.setFloat("u_Factor", 0.7);
    layer().runHook("OnLoginFinish");
    EXPECT_NE(layer().loadModule("ShaderColorize"), before);
    EXPECT_TRUE(load(Shader::Colorize) == before->program);
    EXPECT_EQ(valueOf("ShaderColorize", "u_Factor")[0], 0.7);

    const auto list = std::dynamic_pointer_cast<ProblematicShaderList>(layer().loadModule("ProblematicShaderList"));
    EXPECT_THAT(list->Shaders,
                ElementsAre(engine().shaders.find("ShaderIgnoreVertex"), engine().shaders.find("ShaderCostumeAB6")));
}

// One line for a program: its sources, then each uniform as it was declared, with its default.
std::string declarationOf(const RecordedProgram& program)
{
    // A stream's default format writes 0.66 and 1 without trailing zeros, which is the form the
    // catalogue uses.
    std::ostringstream line;
    line << program.vertexSource << ' ' << program.fragmentSource << ':';
    const auto values = [&](const RecordedProgram::Uniform& uniform, int count) {
        // A uniform without a default adds nothing, so just its name remains, like u_Blend in
        // ShaderMirrorMap.
        if (!uniform.value)
            return;
        for (int i = 0; i < count; ++i)
            line << (i == 0 ? " " : ",") << (*uniform.value)[static_cast<std::size_t>(i)];
    };
    for (const RecordedProgram::Uniform& uniform : program.uniforms) {
        line << ' ';
        switch (uniform.kind) {
        case UniformKind::Time: line << "time"; break;
        case UniformKind::Resolution: line << "resolution"; break;
        // The comma operator completes the output of the name before values appends its numbers to
        // the same stream.
        case UniformKind::Float: line << uniform.name, values(uniform, 1); break;
        case UniformKind::Integer: line << uniform.name << " int", values(uniform, 1); break;
        case UniformKind::Vector2: line << uniform.name, values(uniform, 2); break;
        case UniformKind::Vector3: line << uniform.name, values(uniform, 3); break;
        case UniformKind::Vector4: line << uniform.name, values(uniform, 4); break;
        case UniformKind::Color: line << uniform.name << " colour"; break;
        case UniformKind::Sampler:
        case UniformKind::AlphaSampler:
            // A texture gives its unit and image, then filter and wrap if a filter was set, as in
            // "u_Pattern sampler 2 gfx/perlin 9729 10497".
            line << uniform.name << (uniform.kind == UniformKind::Sampler ? " sampler " : " alpha ")
                 << uniform.textureUnit << ' ' << uniform.image;
            if (uniform.filter)
                line << ' ' << *uniform.filter << ' ' << uniform.wrap.value_or(0);
            break;
        }
        line << ';';
    }
    return line.str();
}

// Sources, uniform order and defaults, on a screen of 1024 by 512 with HUD scale 2 and menu scales 3 and 1.5.
TEST_F(ShadersTest, EveryProgramIsDeclaredAsCatalogued)
{
    start();
    // The two sides and the two menu scales differ, so a swapped axis shows up. For instance,
    // u_Resolution of ShaderShiny is 1440 by 480, which is 480 * 3 by 320 * 1.5.
    world.metrics.screenWidth = 1024;
    world.metrics.screenHeight = 512;
    world.metrics.hudScale = 2;
    world.metrics.menuScaleX = 3;
    world.metrics.menuScaleY = 1.5;

    const std::string font1 = " u_Dilate 0.66; u_Softness 0.15; u_FaceColor 1,1,1; u_OutlineThickness 0.52;"
                              " u_OutlineColor 0,0,0;";
    const std::string font2 = " u_Dilate 0.75; u_Softness 0.2; u_FaceColor 1,1,1; u_OutlineThickness 0.5;"
                              " u_OutlineColor 0,0,0;";
    const std::string additive = "shaders/vertex_additive.glsl shaders/";
    const std::string extra = "shaders/vertex_extra.glsl shaders/";
    const std::string normal = "shaders/vertex_normal.glsl shaders/";
    const std::string sdf = "shaders/vert_sdf.glsl shaders/";
    // Each row ties an enumerator to its module name and to the line that declarationOf must
    // produce. The order of the uniforms counts, since whole lines are compared.
    const std::tuple<Shader, std::string_view, std::string> catalogue[]{
        {Shader::ColorHole, "ShaderColorHole",
         extra + "frag_color_hole.glsl: resolution; u_HolePos 0.5,0.5; u_HoleRadius 0.5;"},
        {Shader::Colorize, "ShaderColorize", additive + "frag_colorize.glsl: u_Factor 0; u_TargetColor 1,1,1;"},
        {Shader::ColorizeAndFade, "ShaderColorizeAndFade",
         additive + "frag_colorizeAndFade.glsl: u_Factor 0; u_TargetColor 1,1,1; u_Fade 0.5;"},
        {Shader::CostumeA3, "ShaderCostumeA3",
         additive + "frag_costume_a3.glsl: time; u_TextureSequence sampler 2 "
                    "gfx/costumes/monster_A_costume_03_sequence;"},
        {Shader::CostumeAB3, "ShaderCostumeAB3",
         additive + "frag_wavy.glsl: time; u_Speed 0.25; u_Frequency 24; u_Power 0.01;"},
        {Shader::CostumeAB6, "ShaderCostumeAB6", additive + "frag_no_vertex_color.glsl: time; u_Brightness 1;"},
        {Shader::CostumeABE3Rare, "ShaderCostumeABE3Rare",
         additive + "frag_costume_abe3_rare.glsl:"
                    " u_TextureFlippyOrange sampler 2 gfx/costumes/monster_ABE_costume_13_orange_sheet;"
                    " u_TextureFlippyAlphaOrange alpha 3 gfx/costumes/monster_ABE_costume_13_orange_sheet;"
                    " u_TextureFlippyYellow sampler 4 gfx/costumes/monster_ABE_costume_13_yellow_sheet;"
                    " u_TextureFlippyAlphaYellow alpha 5 gfx/costumes/monster_ABE_costume_13_yellow_sheet;"
                    " u_isOrange int 0;"},
        {Shader::CostumeACE2, "ShaderCostumeACE2", additive + "frag_costume_ace2.glsl: time;"},
        {Shader::CostumeD1Rare, "ShaderCostumeD1Rare", additive + "frag_costume_d1_rare.glsl:"},
        {Shader::CostumeE9, "ShaderCostumeE9",
         additive + "frag_costume_e9.glsl: time; u_TextureSequence sampler 2 "
                    "gfx/costumes/monster_E_costume_09_sequence;"},
        {Shader::Desaturate, "ShaderDesaturate", normal + "frag_desaturate.glsl: blackIntensity 0;"},
        {Shader::DesaturateAlpha, "ShaderDesaturateAlpha",
         normal + "frag_desaturate_alpha.glsl: blackIntensity 0; alpha 1;"},
        {Shader::DesaturateAndFade, "ShaderDesaturateAndFade",
         normal + "frag_desaturateAndFade.glsl: blackIntensity 0;"},
        {Shader::Distort, "ShaderDistort",
         additive + "frag_wavy.glsl: time; u_Speed 0.15; u_Frequency 12; u_Power 0.005;"},
        {Shader::Font1, "ShaderFont1", sdf + "frag_sdf.glsl:" + font1},
        {Shader::Font2, "ShaderFont2", sdf + "frag_sdf.glsl:" + font2},
        {Shader::Font2ru, "ShaderFont2ru", sdf + "frag_sdf.glsl:" + font2},
        {Shader::Font3, "ShaderFont3",
         sdf + "frag_sdf.glsl: u_Dilate 0.5; u_Softness 0.1; u_FaceColor 0,0,0; u_OutlineThickness 0;"
               " u_OutlineColor 0,0,0;"},
        {Shader::Hole, "ShaderHole", extra + "frag_hole.glsl: resolution; u_HolePos 0.5,0.5; u_HoleRadius 0.5;"},
        {Shader::IgnoreVertex, "ShaderIgnoreVertex", additive + "frag_no_vertex_color.glsl: u_Brightness 1;"},
        {Shader::MirrorMap, "ShaderMirrorMap",
         extra + "frag_mirror.glsl: time; u_Resolution 1920,1280,0; u_Blend; u_Pattern sampler 2 gfx/perlin 9729 "
                 "10497;"},
        {Shader::Outline, "ShaderOutline", normal + "frag_outline.glsl: tintA colour; tintB colour; time;"},
        {Shader::ScrollingPattern, "ShaderScrollingPattern",
         additive + "frag_pattern.glsl: time; u_dX 0.25; u_dY 0.25; u_TexParams 0.25,0.5,3,3;"},
        {Shader::ScrollingPatternWithHole, "ShaderScrollingPatternWithHole",
         additive + "frag_pattern_with_hole.glsl: time; resolution; u_dX 0.25; u_dY 0.25; u_TexParams 256,256,3,3;"
                    " u_HolePos 0.5,0.5; u_HoleRadius 0.5;"},
        {Shader::Shiny, "ShaderShiny", additive + "frag_shiny.glsl: time; u_Resolution 1440,480,0;"},
        {Shader::ShinyFont1, "ShaderShinyFont1", sdf + "frag_shiny_sdf.glsl: time; u_Resolution 1920,1280,0;" + font1},
        {Shader::ShinyWorld, "ShaderShinyWorld", extra + "frag_shiny_world.glsl: time; u_Resolution 1920,1280,0;"},
        {Shader::SomeVertex, "ShaderSomeVertex",
         additive + "frag_some_vertex_color.glsl: u_Brightness 1; u_ColorMask 0,0,1;"},
        {Shader::Synthesizer, "ShaderSynthesizer",
         normal + "frag_synthesizer.glsl: u_percent 0; u_gradient sampler 2 gfx/menu/synth_gradient;"},
    };
    // The same number as the distinct programs counted above, so a new shader needs a row here as
    // well.
    ASSERT_EQ(std::size(catalogue), 29u);
    for (const auto& [shader, name, declared] : catalogue) {
        // The module loaded by name, the engine's own lookup and the loader that takes the
        // enumerator must all lead to one program.
        const auto loaded = std::dynamic_pointer_cast<ShaderModule>(layer().loadModule(name));
        ASSERT_TRUE(loaded && loaded->program) << name;
        EXPECT_EQ(static_cast<ShaderProgram*>(engine().shaders.find(name)), loaded->program) << name;
        EXPECT_TRUE(load(shader) == loaded->program) << name;
        EXPECT_EQ(declarationOf(*engine().shaders.find(name)), declared) << name;
    }
}

TEST_F(ShadersTest, UniformsKeepTheirOrderAndAreMeasuredAtTheBuild)
{
    start();
    world.metrics.screenWidth = 1024;
    world.metrics.screenHeight = 512;
    world.metrics.hudScale = 2;
    // Overwrites the tiling so that the reset has something to undo. It then returns to 256 / 1024
    // and 256 / 512, the shares of the screen that one tile covers at HUD scale 2.
    load(Shader::ScrollingPattern).setVector4("u_TexParams", 1, 1, 16, 8);
    resetScrollingPattern(host());
    EXPECT_EQ(valueOf("ShaderScrollingPattern", "u_TexParams"), (Values{0.25, 0.5, 3, 3}));
    load(Shader::ScrollingPatternWithHole);
    EXPECT_EQ(valueOf("ShaderScrollingPatternWithHole", "u_TexParams"), (Values{256, 256, 3, 3}));

    load(Shader::MirrorMap);
    const auto& uniforms = engine().shaders.find("ShaderMirrorMap")->uniforms;
    ASSERT_EQ(uniforms.size(), 4u);
    EXPECT_EQ(uniforms[0].kind, UniformKind::Time);
    EXPECT_EQ(uniforms[1].value, (Values{1920, 1280, 0}));
    EXPECT_FALSE(uniforms[2].value);
    EXPECT_EQ(uniforms[3].textureUnit, 2);
    EXPECT_EQ(uniforms[3].filter, 9729);
    EXPECT_EQ(uniforms[3].wrap, 10497);
}

TEST_F(ShadersTest, ABackdropGoesOnWithoutProgramsThatFailToLink)
{
    engine().shaders.failLinks = true;
    openLayout(R"(<Element name="Hole" template="template_bg_hole"/>)");
    auto& hole = at("Hole").as<BGHole>();
    hole.Setup();
    hole.Show(true);
    runOut(hole);
    EXPECT_TRUE(shown("Hole/BGGradient/Sprite"));
    EXPECT_EQ(programOf("Hole/BGGradient/Sprite"), "");
    // One error for each of the two programs. The show and its 17 ticks add none, so a failed link
    // isn't tried again on every tick.
    EXPECT_EQ(trace("log Error linking shader!").size(), 2u);
    EXPECT_FALSE(findShader(host(), Shader::Hole));
}

// Until its set-up a backdrop builds no program, so it neither fails to link nor measures the screen.
TEST_F(ShadersTest, ABackdropBuildsItsProgramsAtItsSetUp)
{
    start();
    engine().shaders.failLinks = true;
    openLayout(R"(<Element name="Hole" template="template_bg_hole"/>
                  <Element name="Colour" template="template_bg_color_hole"/>)");
    // The position is stored although no program exists yet, and the set-up below passes it on to
    // the one it builds.
    at("Hole").run("SetHolePosition", 0.25, 0.75);
    EXPECT_THAT(trace("log Error linking shader!"), IsEmpty());

    engine().shaders.failLinks = false;
    // Changed after the layout was opened, to tell when the measuring happens: 384 is 128 * 3, so
    // the scale at the set-up counts and not the one at the opening.
    world.metrics.hudScale = 3;
    at("Hole").as<BGHole>().Setup();
    EXPECT_EQ(valueOf("ShaderScrollingPatternWithHole", "u_TexParams"), (Values{384, 384, 3, 3}));
    EXPECT_EQ(valueOf("ShaderHole", "u_HolePos"), (Values{0.25, 0.75}));
    // The second backdrop was not set up, so its program is still missing, and findShader looks
    // for it without building it.
    EXPECT_FALSE(findShader(host(), Shader::ColorHole));
}

// Backdrops of one kind share their hole, so one that is not set up yet still moves the hole that another one built.
TEST_F(ShadersTest, ABackdropMovesTheSharedHoleBeforeItsSetUp)
{
    for (const auto& [kind, programs] :
         {std::pair{"template_bg_color_hole", std::vector<std::string>{"ShaderColorHole"}},
          std::pair{"template_bg_hole", std::vector<std::string>{"ShaderHole", "ShaderScrollingPatternWithHole"}}}) {
        SCOPED_TRACE(kind);
        // A fresh screen for each kind, so that programs built for the first kind aren't there for
        // the second.
        start();
        const std::string templateName = kind;
        openLayout("<Element name=\"First\" template=\"" + templateName + "\"/><Element name=\"Second\" template=\"" +
                   templateName + "\"/>");
        at("First").run("Setup");
        at("Second").run("SetHolePosition", 0.25, 0.75);
        for (const std::string& program : programs)
            EXPECT_EQ(valueOf(program, "u_HolePos"), (Values{0.25, 0.75})) << program;
        // The second backdrop also remembers the position itself, apart from what it wrote to the
        // shared program.
        EXPECT_EQ(at("Second").as<HoleBackdrop>().holeX, 0.25);
    }
}

TEST_F(ShadersTest, TheHoleClosesInBothProgramsOnceItIsSetUp)
{
    openLayout(R"(<Element name="Hole" template="template_bg_hole"/>)");
    auto& hole = at("Hole").as<BGHole>();
    int completed = 0;
    at("Hole").setHandler("onComplete", [&] { ++completed; });
    // A show before the set-up displays nothing and doesn't complete either: the handler is
    // already in place, yet the count ends at 1 after the real show.
    hole.Show(true);
    EXPECT_FALSE(shown("Hole/BGPattern/Sprite"));

    hole.Setup();
    at("Hole").run("SetHolePosition", 0.25, 0.75);
    hole.Show(true);
    // The hole starts at a radius of 2 and closes to 0.3. Both programs must follow the same
    // radius and position, or the gradient and the pattern would show different holes.
    EXPECT_EQ(radius("ShaderHole"), 2);
    runOut(hole);
    EXPECT_EQ(completed, 1);
    for (const auto& [path, program] : {std::pair{"Hole/BGGradient/Sprite", "ShaderHole"},
                                        std::pair{"Hole/BGPattern/Sprite", "ShaderScrollingPatternWithHole"}}) {
        expectFillsScreen(path);
        EXPECT_EQ(programOf(path), program);
        EXPECT_NEAR(radius(program), 0.3, 1e-9);
        EXPECT_EQ(valueOf(program, "u_HolePos"), (Values{0.25, 0.75}));
    }
    at("Hole").run("Hide", true);
    // The pattern is gone at once, without a tick in between.
    EXPECT_FALSE(shown("Hole/BGPattern/Sprite"));
}

TEST_F(ShadersTest, AColourHoleVanishesAfterItsHideOnlyIfSomebodyListens)
{
    openLayout(R"(<Element name="Hole" template="template_bg_color_hole"/>)");
    auto& hole = at("Hole").as<BGColorHole>();
    // Before its set-up a show has no tween to run: the sprite shows, and the hole stands at its end size where it is
    // placed, though the sprite draws without the program until the set-up gives it one.
    hole.holeX = 0.25;
    hole.Show(true);
    runOut(hole);
    EXPECT_TRUE(shown("Hole/BGColorSprite/Sprite"));
    // The show has built the program and written the hole to it, even though the sprite isn't
    // given the program until the set-up.
    ASSERT_TRUE(findShader(host(), Shader::ColorHole));
    EXPECT_EQ(radius("ShaderColorHole"), 0.3);
    EXPECT_EQ(valueOf("ShaderColorHole", "u_HolePos"), (Values{0.25, 0.5}));
    EXPECT_EQ(programOf("Hole/BGColorSprite/Sprite"), "");

    hole.Setup();
    EXPECT_EQ(programOf("Hole/BGColorSprite/Sprite"), "ShaderColorHole");
    runOut(hole);
    EXPECT_EQ(radius("ShaderColorHole"), 0.3); // the set-up starts no tween
    expectFillsScreen("Hole/BGColorSprite/Sprite");
    EXPECT_EQ(at("Hole/BGColorSprite/Sprite").getFloat("alpha"), 1);
    // Hiding opens the hole back to a radius of 2. Nobody listens for the end yet, so the sprite
    // remains visible.
    hole.Hide(true);
    runOut(hole);
    EXPECT_NEAR(radius("ShaderColorHole"), 2, 1e-9);
    EXPECT_TRUE(shown("Hole/BGColorSprite/Sprite"));

    // The handler is empty because its presence alone decides whether the sprite is hidden at the
    // end.
    at("Hole").setHandler("onCompleteHide", [] {});
    hole.Hide(true);
    runOut(hole);
    EXPECT_FALSE(shown("Hole/BGColorSprite/Sprite"));
}

TEST_F(ShadersTest, TheFirstPatternDecidesTheTiles)
{
    openLayout(R"(<Element name="First" template="template_bg_pattern" width="256 * px" height="512 * px"/>
                  <Element name="Second" template="template_bg_pattern"/>)");
    EXPECT_EQ(programOf("Second/Sprite"), "bg_pattern01");
    // Both elements share this program, and it keeps the values of the first: 128 / 256 and 128 /
    // 512. The second has no size of its own and fills the screen without changing the tiles.
    EXPECT_EQ(valueOf("bg_pattern01", "u_TexParams"), (Values{0.5, 0.25, 5, 5}));
    expectFillsScreen("Second/Sprite");
}

TEST_F(ShadersTest, APatternWithoutWidthStillGivesFiniteTiles)
{
    openLayout(R"(<Element name="Flat" template="template_bg_pattern" width="0" height="512 * px"/>)");
    // A width of 0 would make the first value infinite, so it becomes 1, while the height still
    // gives 128 / 512.
    EXPECT_EQ(valueOf("bg_pattern01", "u_TexParams"), (Values{1, 0.25, 5, 5}));
    EXPECT_EQ(at("Flat/Sprite").width(), 0);
}

TEST_F(ShadersTest, ACelebrationFillsTheScreenInItsLook)
{
    const Element popup = openLayout(R"(<Element name="BGGradient" template="template_bg_gradient"/>
                                        <Element name="BGPattern" template="template_bg_symbols"/>)");
    const CelebrationBackdrop backdrop(popup);
    // init comes before the popup's postInit, and a look is chosen after both, once the sprites
    // have been set up.
    backdrop.init();
    act([&] { popup.postInit(); });
    backdrop.setLook(Celebration::Celestial);
    expectFillsScreen("BGGradient/Sprite");
    expectFillsScreen("BGPattern/Sprite");
    EXPECT_EQ(programOf("BGPattern/Sprite"), "ShaderScrollingPattern");
    EXPECT_EQ(at("BGGradient/Sprite").getString("spriteName"), "gfx/menu/gradient_bg_common");
    backdrop.setSeasonalLook("frost");
    EXPECT_EQ(at("BGPattern/Sprite").getString("spriteName"), "gfx/menu/frost");
}

TEST_F(HooksTest, TheBannerGivesEachMetricUnderItsLabel)
{
    start();
    // The five metrics have five different values, so a line that shows the wrong one under its
    // label can't pass.
    world.metrics.screenWidth = 1024;
    world.metrics.screenHeight = 512;
    world.metrics.hudScale = 2;
    world.metrics.menuScaleX = 3;
    world.metrics.menuScaleY = 1.5;
    layer().runHook("Startup");
    EXPECT_TRUE(traced({"log Scripting System Starting Up!!!", "log -- version:", "log -- device type:",
                        "log -- device OS:", "log -- screen width: 1024", "log -- screen height: 512",
                        "log -- HUD scale: 2", "log -- MenuScaleX: 3", "log -- MenuScaleY: 1.5"}));
}

TEST_F(HooksTest, ALoginDrawsTheCostumesColourButNeverBuildsIt)
{
    // Moves the clock on before the login. The seed requested is 2500, which is 0.25 * 10000.
    frame(0.25);
    layer().runHook("OnLoginFinish");
    EXPECT_TRUE(traced({"log >>> On Login Finished", "request seed 2500", "log <<< On Login Finished"}));
    EXPECT_FALSE(findShader(host(), Shader::CostumeABE3Rare));

    load(Shader::CostumeABE3Rare);
    // The set keeps each value once and in order, so the final check holds as soon as both colours
    // have been drawn in the 20 logins.
    std::set<double> drawn;
    for (int login = 0; login < 20; ++login) {
        // The frame moves the clock between logins. Without it each login would ask for the same
        // seed and draw the same colour.
        frame();
        layer().runHook("OnLoginFinish");
        drawn.insert(valueOf("ShaderCostumeABE3Rare", "u_isOrange")[0]);
    }
    EXPECT_THAT(drawn, ElementsAre(0, 1));
}

TEST_F(HooksTest, VersionsCompareAsNumbers)
{
    const auto compare = std::dynamic_pointer_cast<VersionCompare>(layer().loadModule("VersionCompare"));
    // Parts compare by value, so 10 is above 9, and a part that one side lacks counts as 0. Empty
    // parts are skipped, which makes "2..1" equal to "2.1.". A part that isn't a plain number
    // ranks low: "2a" is below 2, and "nan" equals 0 instead of failing every comparison.
    const std::tuple<const char*, const char*, int> cases[]{
        {"1.10", "1.9", 1},  {"1.2", "1.2.0", 0}, {"1.2a", "1.2", -1}, {"", "0", 0},
        {"2..1", "2.1.", 0}, {"1", "1.0.1", -1},  {"nan", "0", 0}};
    for (const auto& [first, second, order] : cases)
        EXPECT_EQ((*compare)(first, second), order) << first << " and " << second;
}

TEST_F(HooksTest, TheListingIsOrderedAndNested)
{
    // The trace turns tabs into blanks.
    struct : Log {
        void write(std::string_view line) override { lines.emplace_back(line); }
        // Listing the API must not report errors, so one that arrives here fails the case.
        void error(std::string_view line) override { ADD_FAILURE() << line; }
        std::vector<std::string> lines;
    } exact;
    // Functions outside a table come first, then each table between separators. Inside a table the
    // plain values precede the functions, and nested classes come last, one tab deeper and with
    // their base class named in the line above.
    listAPI(exact, host().device.describeApi());
    const std::string separator = std::string(77, '-');
    EXPECT_THAT(exact.lines, testing::ElementsAreArray<std::string>({"typeOf = function() end",
                                                                     "sameObject = function() end",
                                                                     separator,
                                                                     "system = {",
                                                                     "\tdebug=false,",
                                                                     "\tname=\"stand-in\",",
                                                                     "",
                                                                     "\tscreenHeight = function() end,",
                                                                     "\tscreenWidth = function() end,",
                                                                     "",
                                                                     "},",
                                                                     "",
                                                                     separator,
                                                                     "game = {",
                                                                     "\tISLANDS=25,",
                                                                     "",
                                                                     "",
                                                                     "\t---@class Monster : Entity",
                                                                     "\tMonster = {",
                                                                     "",
                                                                     "",
                                                                     "\t\tfeed = function() end,",
                                                                     "\t\tsell = function() end,",
                                                                     "\t},",
                                                                     "",
                                                                     "},",
                                                                     "",
                                                                     separator}));

    clearTrace();
    layer().runHook("API");
    // The trace alters the tabs, so the hook's output is compared by its number of lines, while
    // the exact text is checked above.
    EXPECT_EQ(trace("log").size(), exact.lines.size());
}

} // namespace
