/*
 * Opens the attuner on the synthesizer's sample world and checks how the chosen stock of critters
 * and the chosen island affect each other, what starting an attunement asks for, and how the menu
 * follows changes in the host's data. A test sets up the world before openAttuner to shape the
 * first state. Later changes reach the menu through a posted message or, for a new attuned island,
 * on the next frame. The last tests read the pulse from the colourise program that the chosen
 * cells share.
 */
#include "menus/structures/AttunerIslandEntry.h"
#include "standin/engine/ShaderRegistry.h"
#include "support/ScreenTest.h"

#include <cmath>

namespace {

class AttunerTest : public ScreenTest {
protected:
    AttunerTest() { world = synthesizerWorld(); }

    void openAttuner()
    {
        select("attuner");
        tap("btn_attune");
        wait(0.7);
    }

    // Critter cells count from 0 and island frames from 1. With the unattuned stock in cell 0,
    // gene A is cell 1 and island 1; without that stock the genes move up and A is cell 0.
    Element critter(int index) { return at("attuning/critterEntry" + std::to_string(index)); }
    Element island(int number) { return at("attuning/Island" + std::to_string(number) + "/Island"); }
    bool isGrey(Element cell) { return cell["Sprite"].color() == Color{0.5, 0.5, 0.5}; }

    // Lists the genes in cell order, with a dash for a cell that has none. It stops at the first
    // missing index, so a gap in the numbering would cut the list short.
    std::vector<std::string> cellGenes()
    {
        std::vector<std::string> genes;
        for (int index = 0; Element cell = find("attuning/critterEntry" + std::to_string(index)); ++index)
            genes.push_back(cell.getString("gene").empty() ? "-" : cell.getString("gene"));
        return genes;
    }
};

TEST_F(AttunerTest, OpensOnTheUnattunedCrittersAndTheHostsDefaultIsland)
{
    world.attunerDefaultGene = "C";
    openAttuner();
    EXPECT_THAT(cellGenes(), ElementsAre("-", "A", "B", "C", "D")); // no E is held
    EXPECT_TRUE(shown("attuning/critterEntry0/SelectedSprite"));
    EXPECT_EQ(at("attuning/SelectedCritter/Sprite").getString("spriteName"), "critter_unattuned");
    EXPECT_TRUE(shown("attuning/Island3/Island/SelectedSprite"));
    EXPECT_EQ(at("attuning/Cost/Text").getString("text"), "40");
    EXPECT_TRUE(traced({"request clearAttunerDefaultGene"}));
    // The choices made on opening are silent; the selection sounds belong to the player's taps.
    EXPECT_THAT(trace("sound audio/sfx/structure_attunement_select"), IsEmpty());
    EXPECT_EQ(island(4).as<AttunerIslandEntry>().attunerGeneData.geneLetter, "D");
    EXPECT_EQ(island(4)["Island"]["Sprite"].getString("sheetName"), "xml_resources/island_icons.xml");
    EXPECT_EQ(island(4)["Island"]["Sprite"].getString("spriteName"), "island5");
}

TEST_F(AttunerTest, WithoutUnattunedCrittersOrAKnownDefaultNothingIsChosenAndTheDefaultIsClearedAllTheSame)
{
    world.critters[""] = 0;
    // No island has this gene. The request to clear the default must go out even though nothing
    // could be chosen with it.
    world.attunerDefaultGene = "Z";
    openAttuner();
    EXPECT_THAT(cellGenes(), ElementsAre("A", "B", "C", "D"));
    EXPECT_FALSE(shown("attuning/SelectedCritter/Sprite"));
    EXPECT_FALSE(shown("attuning/critterEntry0/SelectedSprite"));
    EXPECT_TRUE(traced({"request clearAttunerDefaultGene"}));
    tap("attuning/AttuneButton");
    EXPECT_TRUE(traced({"notify ATTUNING_ERROR_SELECT_GENES"}));
}

// A tester also gets cells for stocks that are empty: the unattuned one and E, both grey here.
// Adding to a gene uses up an unattuned critter, so the up arrows depend on that stock and the
// down arrows on the gene's own.
TEST_F(AttunerTest, TestersSeeEveryGeneWithItsArrows)
{
    world.build.qa = true;
    world.critters[""] = 0;
    openAttuner();
    EXPECT_THAT(cellGenes(), ElementsAre("-", "A", "B", "C", "D", "E"));
    EXPECT_FALSE(shown("attuning/critterEntry0/SelectedSprite")); // none to attune
    EXPECT_TRUE(isGrey(critter(0)));
    EXPECT_TRUE(isGrey(critter(5)));
    EXPECT_FALSE(isGrey(critter(1)));
    EXPECT_FALSE(shown("attuning/critterEntry0/UpArrow/Sprite"));
    EXPECT_TRUE(shown("attuning/critterEntry1/UpArrow/Sprite"));

    // With no unattuned critter left, none can be added; E has none to remove.
    EXPECT_EQ(critter(1)["UpArrow"].getInt("isDisabled"), 1);
    EXPECT_EQ(critter(1)["DownArrow"].getInt("isDisabled"), 0);
    EXPECT_EQ(critter(5)["DownArrow"].getInt("isDisabled"), 1);
    // The message is what makes the open menu read the counts again. Two unattuned critters then
    // enable the up arrow of A.
    world.critters[""] = 2;
    post(msg::MsgCritterCountUpdated{});
    EXPECT_EQ(critter(1)["UpArrow"].getInt("isDisabled"), 0);
    EXPECT_EQ(critter(0)["Text"].getString("text"), "2");
}

// The bus is handed the handler's own name, so that whichever handler answers to it takes the message.
TEST_F(AttunerTest, ACritterCountMessageRunsTheHandlerOfThatName)
{
    openAttuner();
    int runs = 0;
    at("attuning").setHandler("updateQABuildUI", [&runs] { ++runs; });
    post(msg::MsgCritterCountUpdated{});
    EXPECT_EQ(runs, 1);
}

// The marks show which partner clashes with the present choice, but a tap on a marked one is still
// taken: island 1 is marked once A is chosen, and the next tap chooses it all the same.
TEST_F(AttunerTest, AStockAndAnIslandOfOneGeneRuleEachOtherOut)
{
    openAttuner();
    clearTrace();
    tap("attuning/critterEntry1"); // A
    EXPECT_TRUE(traced({"sound audio/sfx/structure_attunement_selectcritter.wav"}));
    EXPECT_TRUE(shown("attuning/Island1/Island/DisabledSprite"));
    EXPECT_FALSE(shown("attuning/Island2/Island/DisabledSprite"));

    tap("attuning/Island1/Island");
    EXPECT_TRUE(traced({"sound audio/sfx/structure_attunement_selectisland.wav"}));
    EXPECT_TRUE(isGrey(critter(1)));
    EXPECT_TRUE(shown("attuning/AttuneAnimation/Sprite"));

    // Both are already chosen, so tapping them again changes nothing and must make no sound.
    clearTrace();
    tap("attuning/Island1/Island");
    tap("attuning/critterEntry1");
    EXPECT_THAT(trace("sound"), IsEmpty());

    // The other way round: island B first, then the stock of B.
    tap("attuning/Island2/Island");
    tap("attuning/critterEntry2");
    EXPECT_TRUE(isGrey(critter(2)));
    EXPECT_TRUE(shown("attuning/Island2/Island/DisabledSprite"));
}

TEST_F(AttunerTest, StartingAsksForTheCurrencyThenSlidesDownAndAttunes)
{
    world.balances[Currency::Ethereal] = 10;
    openAttuner();
    // The unattuned stock is already chosen on opening, so an island is all that is missing for a
    // start.
    tap("attuning/Island2/Island");
    tap("attuning/AttuneButton");
    EXPECT_TRUE(traced({"confirm GET_ETH NOTIFICATION_NOT_ENOUGH_ETH"}));
    // Agreeing to get more currency leaves the menu open and starts nothing. The player has to tap
    // the button again.
    answer(true);
    EXPECT_EQ(context(), "ATTUNING_MENU");

    world.balances[Currency::Ethereal] = 100;
    clearTrace();
    tap("attuning/AttuneButton");
    // The context changes at once, but the request waits for the slide to end. In between, a close
    // must neither cancel the attunement nor send it twice.
    EXPECT_EQ(context(), "ATTUNER_ATTUNING");
    close(); // a close request during the slide changes nothing
    EXPECT_THAT(trace("request startAttuning"), IsEmpty());
    wait(0.7);
    EXPECT_THAT(trace("request startAttuning"), ElementsAre("request startAttuning unattuned B"));
    EXPECT_TRUE(traced({"request startAttuning unattuned B", "remove attuning"})); // asked while still there
    EXPECT_FALSE(find("attuning"));
}

TEST_F(AttunerTest, AnotherAttunedIslandResetsTheChoices)
{
    openAttuner();
    tap("attuning/Island2/Island");
    ASSERT_TRUE(isGrey(critter(2))); // the stock of B
    // Changed without a message: the menu notices the new value on its next frame and drops both
    // choices, with the cost back at 0.
    world.attunedIsland = 3;
    frame();
    EXPECT_FALSE(shown("attuning/SelectedCritter/Sprite"));
    EXPECT_FALSE(shown("attuning/critterEntry0/SelectedSprite"));
    EXPECT_FALSE(shown("attuning/Island2/Island/SelectedSprite"));
    EXPECT_FALSE(shown("attuning/SelectedIsland/Island/Gene"));
    EXPECT_FALSE(shown("attuning/SelectedIsland/Island/Island/Sprite")); // no island is shown as chosen
    EXPECT_FALSE(shown("attuning/AttuneAnimation/Sprite"));
    EXPECT_FALSE(isGrey(critter(2)));
    EXPECT_EQ(at("attuning/Cost/Text").getString("text"), "0");

    // Shown again, the animations play their own names from the start.
    clearTrace();
    tap("attuning/critterEntry0");
    tap("attuning/Island1/Island");
    EXPECT_TRUE(shown("attuning/AttuneAnimation/Sprite"));
    EXPECT_EQ(at("attuning/AttuneAnimation/Sprite").getString("animation"), "beam");
    EXPECT_EQ(at("attuning/AttuneAnimationBottom/Sprite").getString("animation"), "sparks");
    EXPECT_TRUE(traced({"animation attuning/TransitionNode/AttuneAnimation/Sprite reset"}));
}

// A shorter list after a reset leaves the frames beyond it without an island to choose.
TEST_F(AttunerTest, FramesBeyondTheHostsListOfferNothing)
{
    openAttuner();
    tap("attuning/Island3/Island");
    // Two genes remain for the frames. The change of attunedIsland on the next line makes the menu
    // read the shorter list, so the third frame loses its island.
    world.attunerGenes.resize(2);
    world.attunedIsland = 3;
    frame();
    EXPECT_TRUE(shown("attuning/Island2/Island/Sprite"));
    EXPECT_FALSE(shown("attuning/Island3/Island/Sprite"));
    EXPECT_TRUE(island(3).as<AttunerIslandEntry>().attunerGeneData.geneLetter.empty());
    // Nothing is chosen any more, so nothing pulses the shared colourise.
    const auto* colorize = static_cast<const RecordedProgram*>(host().shaders.find("ShaderColorize"));
    ASSERT_TRUE(colorize);
    // A pulse would move this value within a quarter of a second, so an equal value after the
    // frame means that no cell is still driving it.
    const double factor = colorize->valueOf("u_Factor")[0];
    frame(0.25);
    EXPECT_EQ(colorize->valueOf("u_Factor")[0], factor);

    // Layout data that still names such a cell chooses nothing.
    clearTrace();
    act([&] {
        // Goes past the touch and hands the empty frame to the handler directly, so the handler
        // itself has to refuse a cell without a gene.
        at("attuning").setInt("newSelectedIsland", static_cast<std::int64_t>(island(3).id()));
        at("attuning").run("selectNewIsland");
    });
    EXPECT_THAT(trace("sound"), IsEmpty());
    EXPECT_FALSE(shown("attuning/SelectedIsland/Island/Gene"));
    tap("attuning/AttuneButton");
    EXPECT_TRUE(traced({"notify ATTUNING_ERROR_SELECT_GENES"}));

    // A longer list shows them again.
    world.attunerGenes = synthesizerWorld().attunerGenes;
    // Has to differ from the 3 set above, because the reset is triggered by a change.
    world.attunedIsland = 4;
    frame();
    EXPECT_TRUE(shown("attuning/Island3/Island/Sprite"));
    EXPECT_EQ(island(3).as<AttunerIslandEntry>().attunerGeneData.geneLetter, "C");
}

// Three cells a row, centred in the frame, with the spacing between columns and between rows; testers' is wider.
TEST_F(AttunerTest, TheCritterGridIsCentredInItsFrame)
{
    for (const bool tester : {false, true}) {
        SCOPED_TRACE(tester);
        world = synthesizerWorld();
        world.build.qa = tester;
        start();
        openAttuner();
        // The gap is 15 scaled units, or 25 for testers. Three columns have two gaps and two rows
        // have one, and half of what is left is the margin. Cell 4, for example, is in column 1 of
        // row 1, one cell and one gap from the margin both ways.
        const double s = (tester ? 25 : 15) * world.metrics.menuScaleX;
        const Rect frame = at("attuning/CritterList").rect();
        const Rect cell = critter(0).rect();
        // Five cells exist for both kinds of player; a tester's sixth is not looked at.
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(k);
            const Rect placed = critter(k).rect();
            EXPECT_NEAR(placed.x - frame.x, (frame.width - 3 * cell.width - 2 * s) / 2 + (k % 3) * (cell.width + s),
                        1e-6);
            EXPECT_NEAR(placed.y - frame.y, (frame.height - 2 * cell.height - s) / 2 + (k / 3) * (cell.height + s),
                        1e-6);
        }
    }
}

TEST_F(AttunerTest, AChosenCellPulsesTheSharedColourise)
{
    openAttuner();
    act([&] {
        critter(0).run("setSelected", false);
        critter(1).run("setSelected", true);
    });
    frame(0.25);
    const auto* colorize = static_cast<const RecordedProgram*>(host().shaders.find("ShaderColorize"));
    ASSERT_TRUE(colorize);
    // The factor swings between 0 and 1, starting from 0.5 when the cell is chosen. After 0.25
    // seconds it is 0.5 * sin(1) + 0.5, about 0.92.
    EXPECT_NEAR(colorize->valueOf("u_Factor")[0], 0.5 * std::sin(4 * 0.25) + 0.5, 1e-9);
}

// The pulse is all that the colourise program gives the attuner; the program is asked for once, not on every frame.
TEST_F(AttunerTest, WithoutTheColouriseTheChosenCellsStayStillAndTheAttunementStarts)
{
    world.failingShaders = {"shaders/frag_colorize.glsl"};
    world.balances[Currency::Ethereal] = 100;
    openAttuner();
    tap("attuning/Island2/Island");
    wait(0.5);
    EXPECT_FALSE(host().shaders.find("ShaderColorize"));
    // Many frames have passed with cells chosen. A menu that asked for the failed program again on
    // each of them would have logged the error many times.
    EXPECT_EQ(trace("log Error linking shader!").size(), 1U);
    EXPECT_TRUE(shown("attuning/critterEntry0/SelectedSprite"));
    EXPECT_TRUE(shown("attuning/Island2/Island/SelectedSprite"));
    EXPECT_TRUE(shown("attuning/AttuneAnimation/Sprite"));

    tap("attuning/AttuneButton");
    wait(0.7);
    EXPECT_TRUE(traced({"request startAttuning unattuned B", "remove attuning"}));
}

} // namespace
