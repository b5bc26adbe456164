/*
 * Plays the synthesizing popup as a player would, with taps, waits and answers to notices, and
 * checks what the elements show and which requests reach the host. A test's world supplies
 * balances, critters, the instability limit and the cooldown, and some tests change it while the
 * popup is open. Helpers reach slots and picker entries by their numbered names. The first tests
 * cover slots, picker, start and monster, the middle ones the cooldown and its shader programs,
 * and the last ones drive a gauge of their own on the popup's elements.
 */
#include "menus/structures/SynthesizerGauge.h"
#include "menus/structures/Synthesizing.h"
#include "standin/engine/ShaderRegistry.h"
#include "support/ScreenTest.h"

#include <numbers>
#include <optional>

namespace {

constexpr UserMonsterId thornbill{1003};
constexpr UserMonsterId grumbler{1007};

class SynthesizerTest : public ScreenTest {
protected:
    SynthesizerTest() { world = synthesizerWorld(); }

    // Opens the popup from the synthesizer's bar, and lets the panel rise.
    void openSynthesizer()
    {
        select("synthesizer");
        tap("btn_synthesize");
        wait(0.7);
    }

    Synthesizing& synthesizer() { return at("synthesizing").as<Synthesizing>(); }
    std::string slotGene(int index) { return at("critterSlotEntry" + std::to_string(index)).getString("gene"); }

    // Fills a slot by its picker, as the player does.
    void pick(int slot, std::string_view gene)
    {
        tap("synthesizing/critterSlotEntry" + std::to_string(slot));
        // Entries are numbered from 0 without a gap, so the first missing number ends the search.
        // The gene decides which entry is tapped, since its number shifts with what the player
        // holds.
        for (int index = 0; find("synthesizing/critterEntry" + std::to_string(index)); ++index) {
            if (at("synthesizing/critterEntry" + std::to_string(index)).getString("gene") == gene)
                return tap("synthesizing/critterEntry" + std::to_string(index));
        }
        FAIL() << "the picker offers no " << gene;
    }

    std::vector<std::string> choices()
    {
        std::vector<std::string> genes;
        for (int index = 0; Element choice = find("synthesizing/critterEntry" + std::to_string(index)); ++index) {
            if (choice["Touch"].isEnabled())
                genes.push_back(choice.getString("gene"));
        }
        return genes;
    }

    const RecordedProgram* program(std::string_view name)
    {
        return static_cast<const RecordedProgram*>(host().shaders.find(name));
    }
};

// A limit of 4 cannot bear even the four steadiest genes, so the quad filter is refused and the
// count stays at 3. Three-gene mode takes no monster, hence the disabled slot and the missing plus
// sign.
TEST_F(SynthesizerTest, OpensWithThreeEmptySlotsAndTheModesGateOnTheSteadiestCombination)
{
    world.maxInstability = 4; // below the four lowest instabilities, 9
    openSynthesizer();
    EXPECT_EQ(synthesizer().numGenes(), 3);
    EXPECT_EQ(at("synthesizing/Cost/Text").getString("text"), "50");
    EXPECT_TRUE(find("synthesizing/critterSlotEntry2"));
    EXPECT_FALSE(find("synthesizing/plus"));
    EXPECT_EQ(at("synthesizing/MonsterSelect").getInt("disabled"), 1);

    clearTrace();
    tap("synthesizing/MonsterTripleGeneFilter");
    tap("synthesizing/MonsterQuadGeneFilter");
    // The trace was cleared before the taps, so this exact list also shows that tapping the triple
    // filter, the mode already in force, notifies nothing.
    EXPECT_EQ(trace("notify"), std::vector<std::string>{"notify NOTIFICATION_SYNTHESIZER_UPGRADE_REQUIRED"});
    EXPECT_EQ(synthesizer().numGenes(), 3);
}

TEST_F(SynthesizerTest, TheCritterPickerOffersHeldGenesThatMakeASpeciesAndRefusesAnUnstableOne)
{
    world.maxInstability = 4;
    openSynthesizer();
    tap("synthesizing/critterSlotEntry0");
    EXPECT_THAT(choices(), ElementsAre("A", "B", "C", "D")); // no E is held
    tap("synthesizing/critterEntry0");
    pick(1, "B");
    EXPECT_THAT(trace("sound audio/sfx/structure_synthesizer_addcritter.wav"), testing::SizeIs(2));

    // Emptied for the picker, B times D is above 4; the slot stays empty until the dimmer gives its A back.
    pick(0, "D");
    // The picker does offer D and pick() finds it; the refusal comes as a notice after the tap,
    // with the picker still open behind it.
    EXPECT_TRUE(traced({"notify NOTIFICATION_CRITTER_MAKES_UNSTABLE_COMBO"}));
    answer(true);
    EXPECT_EQ(slotGene(0), "");
    EXPECT_TRUE(shown("synthesizing/CritterTypePopup/Frame"));
    tap("synthesizing/PopupFadedBG");
    EXPECT_EQ(slotGene(0), "A");
    EXPECT_FALSE(shown("synthesizing/CritterTypePopup/Frame"));
}

// Once the player holds no critter that could go into the slot, the picker opens empty and says so.
TEST_F(SynthesizerTest, WithoutAUsableCritterThePickerSaysSoAndItsDismissalGivesTheGeneBack)
{
    openSynthesizer();
    pick(0, "A");
    EXPECT_FALSE(shown("synthesizing/CritterTypePopup/NoCritterText"));

    // The slot keeps its A although none is held any more. A tap then empties it, and with no
    // candidate left the text about missing critters takes the place of the caption.
    for (auto& [gene, count] : world.critters)
        count = 0;
    tap("synthesizing/critterSlotEntry0");
    EXPECT_FALSE(find("synthesizing/critterEntry0"));
    EXPECT_TRUE(shown("synthesizing/CritterTypePopup/Frame"));
    EXPECT_TRUE(shown("synthesizing/CritterTypePopup/NoCritterText"));
    EXPECT_FALSE(shown("synthesizing/CritterTypePopup/Text"));
    EXPECT_EQ(slotGene(0), "");

    tap("synthesizing/PopupFadedBG");
    EXPECT_EQ(slotGene(0), "A");
    EXPECT_FALSE(shown("synthesizing/CritterTypePopup/NoCritterText"));

    // With critters again, the next picker offers them under its own caption.
    world.critters["B"] = 2;
    tap("synthesizing/critterSlotEntry0");
    EXPECT_THAT(choices(), ElementsAre("B"));
    EXPECT_TRUE(shown("synthesizing/CritterTypePopup/Text"));
    EXPECT_FALSE(shown("synthesizing/CritterTypePopup/NoCritterText"));
}

// The checks run in a fixed order, and a refusal leaves the slots as they were, so the test can
// repair one cause at a time. Two genes of three stop at the slots, 10 ethereal against a cost of
// 50 at the currency, and a need of 3 with B at 2 at the critters.
TEST_F(SynthesizerTest, StartChecksSlotsCurrencyAndCrittersInTurnAndKeepsWhatTheyChecked)
{
    // Gives the key a real text, so that the notice shows the number put in place of ${NUM}. Keys
    // without a translation appear in the trace as they are.
    addLayouts(R"(<Translation key="NOTIFICATION_SYNTHESIZER_SELECT_CRITTERS" text="Choose ${NUM} critters"/>)");
    world.balances[Currency::Ethereal] = 10;
    world.critters["C"] = 0;
    openSynthesizer();
    pick(0, "A");
    pick(1, "B");
    tap("synthesizing/StartButton");
    EXPECT_TRUE(traced({"notify Choose 3 critters"}));
    answer(true);

    pick(2, "D");
    tap("synthesizing/StartButton");
    EXPECT_TRUE(traced({"confirm GET_ETH NOTIFICATION_NOT_ENOUGH_ETH"}));
    answer(false);

    world.balances[Currency::Ethereal] = 500;
    world.crittersRequired[3] = 3; // B has 2
    tap("synthesizing/StartButton");
    EXPECT_TRUE(traced({"notify NOTIFICATION_SYNTHESIZER_NOT_ENOUGH_CRITTERS"}));
    answer(true);

    world.crittersRequired[3] = 1;
    clearTrace();
    tap("synthesizing/StartButton");
    // The request must carry the genes that were checked when the button was tapped. Reading the
    // slots again after the slide would send EBD.
    at("synthesizing/critterSlotEntry0").setString("gene", "E"); // during the slide
    EXPECT_THAT(trace("request startSynthesis"), IsEmpty());
    wait(0.7);
    EXPECT_THAT(trace("request startSynthesis"), ElementsAre("request startSynthesis ABD 0"));
    EXPECT_TRUE(traced({"remove synthesizing", "request startSynthesis ABD 0"})); // gone before the host starts
    EXPECT_FALSE(find("synthesizing"));
    EXPECT_EQ(context(), "SYNTHESIZING_MENU");
}

TEST_F(SynthesizerTest, AMonsterFillsAllButTheLastSlotAndItsGenesNeedOneCritterLess)
{
    world.critters["B"] = 0;
    openSynthesizer();
    tap("synthesizing/MonsterQuadGeneFilter");
    tap("synthesizing/MonsterSelect");
    wait(0.7);
    tap("synthesizing/List/entry0");
    wait(0.7); // the picker's dimmer fades
    EXPECT_EQ(synthesizer().selectedMonsterId(), thornbill);
    EXPECT_EQ(at("synthesizing").getInt64("selectedMonsterId"), raw(thornbill));
    EXPECT_TRUE(shown("synthesizing/MonsterSelect/MonsterImage"));
    EXPECT_EQ(at("synthesizing/MonsterSelect/MonsterImage").getString("spriteName"), "gfx/breeding/portrait_ABC");

    // Two of each gene are needed, and the monster brings one: A is held, B is not.
    EXPECT_EQ(slotGene(0) + slotGene(1) + slotGene(2), "ABC");
    EXPECT_EQ(at("synthesizing/critterSlotEntry1").getInt("required"), 1);
    // The monster fixed this gene and enough A is held, so a tap has nothing to offer. Slot 1 is
    // fixed too, but with no B held its tap leads to the popup about missing critters.
    EXPECT_FALSE(canTap("synthesizing/critterSlotEntry0"));
    tap("synthesizing/critterSlotEntry1");
    EXPECT_EQ(topPopupName(), "popup_not_enough_critters");
    EXPECT_EQ(at("popup_not_enough_critters").getString("gene"), "B");
    close();

    tap("synthesizing/critterSlotEntry3");
    EXPECT_THAT(choices(), ElementsAre("D"));
    tap("synthesizing/critterEntry0");
    // The genes for the synthesis are the critters' share alone. The monster brings ABC itself and
    // goes into the request by its id.
    EXPECT_EQ(synthesizer().getGenesForSynthesis(), "D");

    // The bar's test synthesis reads the same.
    clearTrace();
    act([&] { at("ContextBar").run("test_synthesis"); });
    EXPECT_TRUE(traced({"request testSynthesis D 1003 plain"}));

    // Back in three genes, the monster and the plus sign go.
    tap("synthesizing/MonsterTripleGeneFilter");
    EXPECT_EQ(synthesizer().selectedMonsterId(), UserMonsterId::None);
    EXPECT_FALSE(find("synthesizing/plus"));
    EXPECT_FALSE(shown("synthesizing/MonsterSelect/Sprite"));
    EXPECT_FALSE(shown("synthesizing/MonsterSelect/MonsterImage"));
}

TEST_F(SynthesizerTest, TheFifthGeneComesFromTheFirstSpeciesThatTheMonsterCanBecome)
{
    world.maxInstability = 30;
    openSynthesizer();
    tap("synthesizing/MonsterFiveGeneFilter");
    act([&] { synthesizer().MonsterSelected(grumbler); });
    // Nobody picked this gene: in five-gene mode the monster fixes the last slot too, whereas in
    // four-gene mode it left that slot open.
    EXPECT_EQ(slotGene(4), "E");
    EXPECT_EQ(at("synthesizing/critterSlotEntry4").getInt("required"), 3);
    tap("synthesizing/critterSlotEntry4"); // none held
    EXPECT_EQ(topPopupName(), "popup_not_enough_critters");
    EXPECT_EQ(at("popup_not_enough_critters").getString("gene"), "E");
}

// Watches a one-second cooldown at both ends. While it runs, the remaining time replaces the
// description and the helper is hidden; when it is over, the popup is usable again in the same
// five-gene mode without a tap.
TEST_F(SynthesizerTest, TheFiveGeneCooldownGreysTheMenuUntilItRunsOut)
{
    world.maxInstability = 30;
    world.fiveGeneCooldown = 1;
    openSynthesizer();
    tap("synthesizing/MonsterFiveGeneFilter");
    const Element gauge = at("synthesizing/GaugeAnimation/Sprite");
    EXPECT_TRUE(synthesizer().isCooldownActive());
    EXPECT_EQ(at("synthesizing/MonsterSelect").getInt("disabled"), 1);
    EXPECT_FALSE(shown("synthesizing/Description/Text"));
    EXPECT_TRUE(shown("synthesizing/FiveGeneCooldownTime/Text"));
    EXPECT_FALSE(shown("synthesizing/Tutorial/Zare"));
    EXPECT_EQ(programOf("synthesizing/MonsterSelect/SpriteBg"), "ShaderDesaturate");
    EXPECT_EQ(programOf("synthesizing/critterSlotEntry0/Bg"), "ShaderDesaturate");
    // The gradient is one layer of the gauge's animation, so its program is looked up by element
    // id and layer name and not by programOf().
    const auto* grey =
        static_cast<const RecordedProgram*>(engine().components.layerProgram(gauge.id(), "synth gauge gradient later"));
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->name, "ShaderColorize");
    EXPECT_EQ(grey->valueOf("u_Factor")[0], 1);

    wait(1.1);
    EXPECT_FALSE(synthesizer().isCooldownActive());
    EXPECT_EQ(synthesizer().numGenes(), 5);
    EXPECT_EQ(at("synthesizing/MonsterSelect").getInt("disabled"), 0);
    EXPECT_TRUE(shown("synthesizing/Tutorial/Zare"));
    EXPECT_EQ(programOf("synthesizing/MonsterSelect/SpriteBg"), "");
    const auto* own =
        static_cast<const RecordedProgram*>(engine().components.layerProgram(gauge.id(), "synth gauge gradient later"));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->name, "ShaderSynthesizer");
    EXPECT_EQ(own->valueOf("u_percent")[0], 0);
}

// Within a frame the arm's tween steps before the cooldown is polled: the helper that the cooldown's end brings back
// sees the needle where this frame's step put it.
TEST_F(SynthesizerTest, TheArmStepsBeforeTheCooldownPollInAFrame)
{
    world.synthesisBasePercent[3] = 0.5;
    world.maxInstability = 30;
    world.fiveGeneCooldown = 60;
    openSynthesizer();
    pick(0, "A");
    pick(1, "B");
    pick(2, "D");
    wait(0.6);
    ASSERT_GT(synthesizer().gauge().armAngle(), 0);
    tap("synthesizing/MonsterFiveGeneFilter"); // the arm swings back to 0 during the cooldown
    ASSERT_TRUE(synthesizer().isCooldownActive());

    std::optional<double> seenAngle;
    // The hook notes the angle just before the helper's visibility is set. The optional stays
    // empty until then, which tells "not called yet" apart from an angle of 0.
    at("synthesizing/Tutorial").before("setVisible", [&] { seenAngle = synthesizer().gauge().armAngle(); });
    // Less than a frame is left, so the cooldown ends while the half-second swing back has barely
    // begun. The five frames allowed below take under 0.1 s.
    world.fiveGeneCooldown = frameSeconds / 2;
    for (int step = 0; step < 5 && !seenAngle; ++step)
        frame();
    ASSERT_TRUE(seenAngle);
    EXPECT_GT(*seenAngle, 0); // the swing is still on its way
    // The loop stops with the frame in which the hook ran. Had the arm stepped after the poll, it
    // would have moved on since that reading and the two angles would differ.
    EXPECT_EQ(*seenAngle, synthesizer().gauge().armAngle());
}

TEST_F(SynthesizerTest, WithoutItsShaderProgramsTheMenuStillWorks)
{
    world.maxInstability = 30;
    world.fiveGeneCooldown = 60;
    select("synthesizer");
    // Set between the selection and the tap, which is why openSynthesizer() is not used here: the
    // failure has to be in force when the popup opens.
    engine().shaders.failLinks = true;
    tap("btn_synthesize");
    wait(0.7);
    pick(0, "A");
    EXPECT_EQ(slotGene(0), "A");
    tap("synthesizing/MonsterFiveGeneFilter");
    EXPECT_TRUE(synthesizer().isCooldownActive());
    EXPECT_EQ(programOf("synthesizing/MonsterSelect/SpriteBg"), "");
    EXPECT_FALSE(host().shaders.find("ShaderSynthesizer"));
}

// One program that failed to build leaves its graphics plain and its uniforms unset; the cooldown still comes and goes.
TEST_F(SynthesizerTest, TheCooldownComesAndGoesWhicheverOfItsProgramsIsMissing)
{
    // One row for each program. Without the desaturating one, for example, the greyable graphics
    // stay plain in the cooldown, while the gauge still changes from its own program to the
    // colorizing one and back.
    const struct {
        const char* failing;
        const char* greys;     // the program of the greyable graphics in the cooldown
        const char* gaugeGrey; // the gauge's program in the cooldown
        const char* gauge;     // the gauge's own program
    } rows[] = {
        {"shaders/frag_desaturate.glsl", "", "ShaderColorize", "ShaderSynthesizer"},
        {"shaders/frag_colorize.glsl", "ShaderDesaturate", "", "ShaderSynthesizer"},
        {"shaders/frag_synthesizer.glsl", "ShaderDesaturate", "ShaderColorize", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.failing);
        world.maxInstability = 30;
        world.fiveGeneCooldown = 1;
        world.failingShaders = {row.failing};
        start();
        openSynthesizer();
        const Element gauge = at("synthesizing/GaugeAnimation/Sprite");
        const auto gaugeProgram = [&] {
            const auto* program = static_cast<const RecordedProgram*>(
                engine().components.layerProgram(gauge.id(), "synth gauge gradient later"));
            return program ? program->name : "";
        };
        EXPECT_EQ(gaugeProgram(), row.gauge);

        tap("synthesizing/MonsterFiveGeneFilter");
        // One error in the whole row: entering the cooldown must not try the broken program again
        // for the graphics that want it.
        EXPECT_THAT(trace("log Error linking shader!"), testing::SizeIs(1));
        EXPECT_TRUE(synthesizer().isCooldownActive());
        EXPECT_EQ(at("synthesizing/MonsterSelect").getInt("disabled"), 1);
        EXPECT_FALSE(shown("synthesizing/Description/Text"));
        EXPECT_TRUE(shown("synthesizing/FiveGeneCooldownTime/Text"));
        EXPECT_FALSE(shown("synthesizing/Tutorial/Zare"));
        for (const char* greyable :
             {"MonsterSelect/Sprite", "MonsterSelect/SpriteBg", "GaugeAnimation/Sprite", "GaugeArm/Sprite",
              "CritterSlotHolder/Frame", "critterSlotEntry0/Bg", "critterSlotEntry4/Bg", "plus/Sprite"})
            EXPECT_EQ(programOf(std::string("synthesizing/") + greyable), row.greys) << greyable;
        EXPECT_EQ(gaugeProgram(), row.gaugeGrey);
        const RecordedProgram* grey = program("ShaderColorize");
        // The first character tells an empty name from a real one, so the program has to exist in
        // just those rows that expect it.
        EXPECT_EQ(grey != nullptr, *row.gaugeGrey != '\0');
        if (grey) {
            EXPECT_EQ(grey->valueOf("u_Factor")[0], 1);
            EXPECT_EQ(grey->valueOf("u_TargetColor"), (RecordedProgram::Values{0.5, 0.5, 0.5, 0}));
        }

        wait(1.1);
        EXPECT_FALSE(synthesizer().isCooldownActive());
        EXPECT_EQ(synthesizer().numGenes(), 5);
        EXPECT_EQ(at("synthesizing/MonsterSelect").getInt("disabled"), 0);
        EXPECT_TRUE(shown("synthesizing/Description/Text"));
        EXPECT_TRUE(shown("synthesizing/Tutorial/Zare"));
        EXPECT_EQ(programOf("synthesizing/critterSlotEntry0/Bg"), "");
        EXPECT_EQ(gaugeProgram(), row.gauge);
        const RecordedProgram* own = program("ShaderSynthesizer");
        EXPECT_EQ(own != nullptr, *row.gauge != '\0');
        if (own) {
            EXPECT_EQ(own->valueOf("u_percent")[0], 0);
        }
    }
}

// Two things disable the monster slot, a running cooldown and three-gene mode. Here the first ends
// because the second begins, so the end of a cooldown may enable the slot only where the mode
// takes a monster.
TEST_F(SynthesizerTest, LeavingTheCooldownForThreeGenesKeepsTheMonsterSlotDisabled)
{
    world.maxInstability = 30;
    world.fiveGeneCooldown = 60;
    openSynthesizer();
    tap("synthesizing/MonsterFiveGeneFilter");
    tap("synthesizing/MonsterTripleGeneFilter");
    EXPECT_FALSE(synthesizer().isCooldownActive());
    EXPECT_EQ(at("synthesizing/MonsterSelect").getInt("disabled"), 1);
}

// The context goes blank at once, but the retry popup has to wait until the old popup has slid out
// and is gone.
TEST_F(SynthesizerTest, TheRetryButtonSlidesThePopupOutAndThenOpensTheRetry)
{
    openSynthesizer();
    tap("btn_retry");
    EXPECT_EQ(context(), "BLANK");
    EXPECT_TRUE(find("synthesizing"));
    wait(0.7);
    EXPECT_FALSE(find("synthesizing"));
    EXPECT_EQ(context(), "RETRY_SYNTHESIS");
    EXPECT_EQ(topPopupName(), "popup_retry_synthesis");
}

// The risk with the base 0.5, the chance variable 1 and the maximum 10 is 1 - 0.5 (1 - instability / 10).
TEST_F(SynthesizerTest, TheGaugeFollowsTheRiskAndTheHelperItsBand)
{
    world.synthesisBasePercent[3] = 0.5;
    world.maxInstability = 10;
    openSynthesizer();
    // A second gauge on the popup's elements, so that instabilities can be passed straight in
    // without finding genes that produce them.
    SynthesizerGauge gauge;
    gauge.attach(at("synthesizing"));
    gauge.open();

    // An instability of 2 gives 1 - 0.5 * 0.8 = 0.6, and 8 gives 1 - 0.5 * 0.2 = 0.9. At 30 the
    // formula yields 1 - 0.5 * (1 - 3) = 2, which is held at 1. While slots are unfilled the
    // instability is ignored and the risk is 0.
    const struct {
        bool filled;
        double instability;
        double risk;
        const char* text;
        const char* face;
    } rows[] = {
        {false, 30, 0, "SYNTHESIS_TUTORIAL_DEFAULT", "gfx/zare_helper/helper_zare_01"},
        {true, 0, 0.5, "SYNTHESIS_TUTORIAL_HIGH_STABILITY", "gfx/zare_helper/helper_zare_02"},
        {true, 2, 0.6, "SYNTHESIS_TUTORIAL_MEDIUM_STABILITY", "gfx/zare_helper/helper_zare_03"},
        {true, 8, 0.9, "SYNTHESIS_TUTORIAL_LOW_STABILITY", "gfx/zare_helper/helper_zare_04"},
        {true, 30, 1, "SYNTHESIS_TUTORIAL_LOW_STABILITY", "gfx/zare_helper/helper_zare_04"}, // a chance below 0
    };
    for (const auto& row : rows) {
        act([&] { gauge.update(3, row.filled, row.instability); });
        EXPECT_NEAR(gauge.risk(), row.risk, 1e-9) << row.instability;
        EXPECT_NEAR(program("ShaderSynthesizer")->valueOf("u_percent")[0], row.risk, 1e-9);
        EXPECT_EQ(at("synthesizing/Tutorial/Text").getString("text"), row.text);
        EXPECT_EQ(at("synthesizing/Tutorial/Zare").getString("spriteName"), row.face);
    }

    // A synthesizer that bears no instability at all holds a full combination at full risk.
    world.maxInstability = 0;
    // With a maximum of 0 the share instability / maximum has no usable value, so the case needs
    // an answer of its own. An instability of 0 must come out at 1 as well.
    for (const double instability : {0.0, 3.0}) {
        act([&] { gauge.update(3, true, instability); });
        EXPECT_EQ(gauge.risk(), 1) << instability;
        EXPECT_EQ(program("ShaderSynthesizer")->valueOf("u_percent")[0], 1);
    }
}

TEST_F(SynthesizerTest, TheGaugeTurnsHotAtNinetyPercentAndCoolsBelow)
{
    world.synthesisBasePercent[3] = 0.5;
    world.maxInstability = 10;
    openSynthesizer();
    SynthesizerGauge gauge;
    gauge.attach(at("synthesizing"));
    const Element animation = at("synthesizing/GaugeAnimation/Sprite");

    clearTrace();
    // The risk is 1 - 0.5 * (1 - 8 / 10) = 0.9, so the edge itself already counts as hot.
    act([&] { gauge.update(3, true, 8); });
    EXPECT_EQ(animation.getString("animation"), "gauge_hot_intro");
    EXPECT_THAT(trace("sound audio/sfx/structure_synthesizer_meterfull.wav"), testing::SizeIs(1));
    // Acts as if the intro had played out. A gauge that started its hot animation again at a risk
    // of 0.95 would overwrite this name.
    animation.setString("animation", "gauge_idle");
    act([&] { gauge.update(3, true, 9); }); // still hot
    EXPECT_EQ(animation.getString("animation"), "gauge_idle");
    act([&] { gauge.update(3, true, 2); });
    EXPECT_EQ(animation.getString("animation"), "gauge_hot_outro");
    EXPECT_THAT(trace("sound audio/sfx/structure_synthesizer_meterfull.wav"), testing::SizeIs(1));
}

TEST_F(SynthesizerTest, AFullSwingTakesHalfASecondAndOvershootsByTenDegreesAtMost)
{
    world.synthesisBasePercent[3] = 0.5;
    world.maxInstability = 10;
    openSynthesizer();
    SynthesizerGauge gauge;
    gauge.attach(at("synthesizing"));
    gauge.open();
    act([&] { gauge.update(3, true, 30); });

    double highest = 0;
    // Ticking by hand makes the steps countable: after 29 the swing is still under way, and the
    // 30th completes the half second and lands on the target. The highest angle is gathered on the
    // way because the arm passes its target and comes back.
    for (int step = 0; step < 29; ++step) { // 0.49 s
        gauge.tick(frameSeconds);
        highest = std::max(highest, gauge.armAngle());
    }
    EXPECT_GT(highest, 180);
    EXPECT_LE(highest, 190);
    EXPECT_NE(gauge.armAngle(), 180);
    gauge.tick(frameSeconds);
    EXPECT_DOUBLE_EQ(gauge.armAngle(), 180);
    // The sprite is upright at 90 degrees, so its rotation is the arm's angle less 90: 180 gives a
    // quarter turn, pi / 2.
    EXPECT_DOUBLE_EQ(at("synthesizing/GaugeArm/Sprite").getFloat("rotation"), std::numbers::pi / 2);
}

// The arm stands on the face's pivot, which the animation may move and about which its node may turn the arm.
TEST_F(SynthesizerTest, TheArmFollowsTheFaceAndTheAnimationsWobble)
{
    openSynthesizer();
    SynthesizerGauge gauge;
    gauge.attach(at("synthesizing"));
    const Element animation = at("synthesizing/GaugeAnimation/Sprite");
    const Element arm = at("synthesizing/GaugeArm");
    animation.setScale(2, 2);
    gauge.open();

    const double hud = host().metrics.hudScale;
    const double height = arm.height();
    // Distance from the pivot to the arm's middle; the pivot lies 16 HUD units in from the arm's
    // end.
    const double reach = height / 2 - 16 * hud;
    EXPECT_NEAR(arm.getFloat("xOffset"), -reach, 1e-9); // at 0 degrees the arm lies to the left
    EXPECT_NEAR(arm.getFloat("yOffset"), -5 * hud + height / 2, 1e-9);
    EXPECT_NEAR(arm["Sprite"].getFloat("rotation"), -std::numbers::pi / 2, 1e-9);

    // The face moves 3 to the right, and "GaugeAnimation" 4 down; the node turns the arm upright.
    animation.setFloat("synth gauge face.x", 3);
    // This offset counts as it is, whereas the face's 3 lies inside the animation and is doubled
    // by its scale.
    at("synthesizing/GaugeAnimation").setFloat("yOffset", 4);
    animation.setFloat("arm node.rotation", 90);
    gauge.tick(frameSeconds);
    // The arm now points up, so its reach has moved from x to y, where up is negative. What
    // remains of x is the face's 2 * 3.
    EXPECT_NEAR(arm.getFloat("xOffset"), 6, 1e-9);
    EXPECT_NEAR(arm.getFloat("yOffset"), -reach + 4 - 5 * hud + height / 2, 1e-9);
    EXPECT_NEAR(arm["Sprite"].getFloat("rotation"), 0, 1e-9);
    // The node turns the drawn arm, not the gauge's own angle, which follows the risk.
    EXPECT_EQ(gauge.armAngle(), 0);
}

} // namespace
