/*
 * Runs the attuner's menu from its opening to the request for an attunement. Opening creates the
 * critter cells and fills the island frames of the layout. Each choice stores a start or an end
 * gene, from which both groups of cells are refreshed; an unset gene means no choice, while an
 * empty start gene is the unattuned stock. Starting copies the pair aside and slides the menu
 * down, and the host is asked only at the end of the slide. Meanwhile each tick compares the
 * host's attuned island with the remembered one and resets the choices when it changes.
 */
#include "menus/structures/Attuning.h"

#include "menus/host/Audio.h"
#include "menus/host/BuildFlags.h"
#include "menus/host/Components.h"
#include "menus/host/Contexts.h"
#include "menus/host/Currency.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Islands.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Text.h"
#include "menus/structures/AttunerCritterEntry.h"
#include "menus/structures/AttunerIslandEntry.h"

#include <cmath>

namespace menus {

namespace {

constexpr int gridColumns = 3;
constexpr int gridRows = 2;          // more cells go on in further rows below
constexpr double gridSpacing = 15;   // times the menu's horizontal scale
constexpr double testerSpacing = 25; // with the testers' arrows

std::string iconSheet(std::string_view sheet)
{
    return "xml_resources/" + std::string(sheet);
}

// Centres the three columns in the frame and gives the left edge of a cell. With cells 100 wide, a
// frame of 400 and a spacing of 15, the margin is (400 - 300 - 30) / 2 = 35, so index 4, in column
// 1, starts at 35 + 115 = 150.
double GridPosX(int index, double width, double frameWidth, double spacing)
{
    return (frameWidth - gridColumns * width - (gridColumns - 1) * spacing) / 2 +
           (index % gridColumns) * (width + spacing);
}

// The margin is reckoned for two rows however many there are, so the first rows stay put as cells
// are added. With a height of 100, a frame of 300 and a spacing of 20 it is 40, and row 2 starts
// at 40 + 240 = 280.
double gridPosYByRow(int row, double height, double frameHeight, double spacing)
{
    return (frameHeight - gridRows * height - (gridRows - 1) * spacing) / 2 + row * (height + spacing);
}

} // namespace

void Attuning::describe(HandlerTable& handlers)
{
    handlers.add("CritterSelected", &Attuning::CritterSelected);
    handlers.add("selectNewIsland", &Attuning::selectNewIsland);
    handlers.add("startAttuning", &Attuning::startAttuning);
    handlers.add("updateQABuildUI", &Attuning::updateQABuildUI);
}

// --- Opening and closing ---

void Attuning::onInit()
{
    selectedStartGene_.reset();
    selectedEndGene_.reset();
    executeStartGene_.reset();
    executeEndGene_.reset();
    // Remembered before the first tick, so that only a later change of island causes a reset.
    attunedIsland_ = host().structures.attunedIsland();
    populateCritters();
    populateIslands();
    updateQABuildUI();

    // The callback also runs when the menu is closed without starting; the execute genes are then
    // unset and the host is asked for nothing.
    rising_.init(self(), {.panel = "TransitionNode", .ease = ease::quadIn, .beforeRemoval = [this] {
                              if (executeStartGene_ && executeEndGene_)
                                  host().structures.startAttuning(*executeStartGene_, *executeEndGene_);
                          }});
    showMenu();
}

// The popup's own choices at opening play no sound.
void Attuning::onPostInit()
{
    // The unattuned stock is added first, so with a count above zero it is sure to be cell 0.
    // Without this check, cell 0 could belong to a gene or not exist.
    if (host().structures.critters("") > 0)
        setCritterSelected(critterCell(0));
    self().subscribe(msg::MsgCritterCountUpdated::type, "updateQABuildUI");

    // The default gene serves one opening: it is cleared even when no island offers it.
    if (const std::string gene = host().structures.attunerDefaultGene(); !gene.empty()) {
        if (const Element cell = findIslandWithGene(gene))
            setSelectedIsland(cell);
        host().structures.clearAttunerDefaultGene();
    }
}

void Attuning::onTick(double seconds)
{
    rising_.tick(seconds);
    // The slide's tick can end with the popup's removal, after which its element must not be used.
    if (!self())
        return;

    if (const IslandId island = host().structures.attunedIsland(); island != attunedIsland_) {
        attunedIsland_ = island;
        reset();
    }
}

// --- The cells ---

void Attuning::populateCritters()
{
    const Structures& critters = host().structures;
    const bool tester = host().build.qa;
    const double spacing = (tester ? testerSpacing : gridSpacing) * metrics().menuScaleX;

    numCritters_ = 0;
    // The index moves on only when a cell is made, so the cells are numbered without gaps, as
    // every later loop up to numCritters_ expects. Outside tester builds, stocks of 0 unattuned, 3
    // of one gene, 0 of the next and 2 of a third give cells 0 and 1, for the first and third
    // genes.
    const auto add = [&](std::string_view gene) {
        const int count = critters.critters(gene);
        if (count > 0 || tester) {
            makeCritter(numCritters_, gene, count, spacing);
            ++numCritters_;
        }
    };
    add("");
    for (const char code : critters.critterGenes())
        add({&code, 1});
}

Element Attuning::makeCritter(int index, std::string_view gene, int count, double spacing) const
{
    const Element frame = self()["CritterList"];
    const Element cell = frame.create("template_critter_entry", {"critterEntry", index});
    cell.setString("layer", "MidPopUps");
    cell.setString("gene", gene);
    cell.setInt("num", count);

    const Rect own = cell.rect();
    const Rect bounds = frame.rect();
    cell.place({.relativeTo = frame,
                .offset = {GridPosX(index, own.width, bounds.width, spacing),
                           gridPosYByRow(index / gridColumns, own.height, bounds.height, spacing)},
                .priority = -1,
                .anchors = anchor::topLeft});
    cell.init();
    // Only tester builds get here with an empty stock, since populateCritters leaves it out
    // otherwise.
    if (count == 0)
        cell.run("setDisabled", true);
    return cell;
}

void Attuning::populateIslands()
{
    const std::vector<AttunerGene> genes = host().structures.attunerGenes(true);
    numIslands_ = static_cast<int>(genes.size());
    for (int index = 0; index < numIslands_; ++index) {
        const AttunerGene& record = genes[index];
        const Element cell = islandCell(index);
        if (AttunerIslandEntry* entry = cell.script<AttunerIslandEntry>())
            entry->attunerGeneData = record;

        const Island* island = host().islands.find(record.islandId);
        const Element icon = cell["Island"];
        for (const Name part : {Name("Sprite"), Name("SelectedSprite")}) {
            icon[part].setString("sheetName", iconSheet(island ? island->iconSheet : ""));
            icon[part].setString("spriteName", island ? island->iconSprite : "");
        }
        // Only the first letter is looked up, and an empty string has none to read.
        cell["Gene"].setString("spriteName",
                               record.geneLetter.empty() ? "" : host().monsters.geneName(record.geneLetter[0]));
        showIslandCell(cell, true);
        // This must follow showIslandCell, whose "setVisible" turns the text on again.
        cell.run("hideText");
    }
    // Frames beyond the host's list, after a reset with a shorter one, offer nothing.
    for (int index = numIslands_; const Element frame = self().find({"Island", index + 1}); ++index) {
        const Element cell = frame.child("Island");
        if (AttunerIslandEntry* entry = cell.script<AttunerIslandEntry>())
            entry->attunerGeneData = {};
        // Chosen before the reset, it would go on pulsing the shared colourise.
        cell.run("setSelected", false);
        showIslandCell(cell, false);
    }
}

void Attuning::showIslandCell(Element cell, bool shown) const
{
    cell.run(shown ? "setVisible" : "setInvisible");
    cell["Island"]["Sprite"].setVisible(shown);
    // Showing leaves this sprite alone; only hiding has to force it off.
    if (!shown)
        cell["Island"]["SelectedSprite"].setVisible(false);
    // Without its touch area a hidden cell cannot be tapped through it.
    if (const Element touch = cell.find("Touch"))
        touch.setEnabled(shown);
}

Element Attuning::critterCell(int index) const
{
    return self()["CritterList"].child({"critterEntry", index});
}

Element Attuning::islandCell(int index) const
{
    // The frames are named from 1, so index 0 lies in frame "Island" 1.
    return self()[{"Island", index + 1}].child("Island");
}

std::string Attuning::islandGene(Element cell) const
{
    const AttunerIslandEntry* entry = cell.script<AttunerIslandEntry>();
    return entry ? entry->attunerGeneData.geneLetter : std::string();
}

bool Attuning::isBuiltIsland(Element cell) const
{
    // Frames past numIslands_ still hold cells after a shorter list arrives, so a cell's existence
    // alone does not make it a valid choice.
    for (int index = 0; index < numIslands_; ++index) {
        if (islandCell(index) == cell)
            return true;
    }
    return false;
}

Element Attuning::findIslandWithGene(std::string_view gene) const
{
    for (int index = 0; index < numIslands_; ++index) {
        if (islandGene(islandCell(index)) == gene)
            return islandCell(index);
    }
    return {};
}

// --- Choosing ---

void Attuning::CritterSelected(Element cell)
{
    // A second tap on the chosen cell neither deselects it nor plays the sound.
    if (cell == selectedCritter_)
        return;
    setCritterSelected(cell);
    host().audio.playSound("audio/sfx/structure_attunement_selectcritter.wav");
}

void Attuning::selectNewIsland()
{
    // The tapped cell arrives as a node id in a variable of the root, not as an argument, so it is
    // checked before use.
    const Element cell(self().runtime(), self().get<NodeId>("newSelectedIsland"));
    if (!cell || cell == selectedIsland_ || !isBuiltIsland(cell))
        return;
    setSelectedIsland(cell);
    host().audio.playSound("audio/sfx/structure_attunement_selectisland.wav");
}

void Attuning::setCritterSelected(Element cell)
{
    cell.run("unGrey");
    selectedCritter_ = cell;
    const std::string gene = cell.getString("gene");
    // The gene has to be stored before the updates below, which read it. Both groups are refreshed
    // because a choice in one also disables the same gene in the other.
    selectedStartGene_ = gene;

    const Element shown = self()["SelectedCritter"];
    shown["Sprite"].setString("spriteName", host().structures.critterImage(gene));
    shown["Sprite"].setVisible(true);
    shown["SpriteBg"].setVisible(true);

    updateAvailableIslands();
    updateAvailableCritters();
    updateAttuneAnimation();
}

void Attuning::setSelectedIsland(Element cell)
{
    selectedIsland_ = cell;
    const std::string gene = islandGene(cell);
    selectedEndGene_ = gene;

    // The inner "Island" is the cell; its own child of that name carries the icon.
    const Element shown = self()["SelectedIsland"].child("Island");
    const Element from = cell["Island"]["Sprite"];
    const Element icon = shown["Island"]["Sprite"];
    icon.setString("sheetName", from.getString("sheetName"));
    icon.setString("spriteName", from.getString("spriteName"));
    icon.setVisible(true);
    shown["Gene"].setString("spriteName", cell["Gene"].getString("spriteName"));
    shown["Gene"].setVisible(true);

    updateAvailableCritters();
    updateAvailableIslands();
    updateAttuneAnimation();
    // The price depends on the target gene alone, so choosing another stock leaves it as it is.
    self()["Cost"]["Text"].setText(host().text.withSeparators(host().structures.attunePrice(gene)));
}

// A stock cannot be attuned to its own gene, nor can an empty one be attuned at all.
void Attuning::updateAvailableCritters() const
{
    for (int index = 0; index < numCritters_; ++index) {
        const Element cell = critterCell(index);
        const std::string& gene = cell.getString("gene");
        // The test for a set gene matters for the unattuned cell: its gene is the empty string,
        // which must not pass for chosen while nothing is.
        cell.run("setSelected", selectedStartGene_ && gene == *selectedStartGene_);
        const bool ownGene = selectedEndGene_ && gene == *selectedEndGene_;
        cell.run("setDisabled", ownGene || cell.getInt("num") == 0);
    }
}

void Attuning::updateAvailableIslands() const
{
    for (int index = 0; index < numIslands_; ++index) {
        const Element cell = islandCell(index);
        const std::string gene = islandGene(cell);
        cell.run("setSelected", selectedEndGene_ && gene == *selectedEndGene_);
        cell.run("setDisabled", selectedStartGene_ && gene == *selectedStartGene_);
    }
}

void Attuning::updateAttuneAnimation()
{
    // The animation changes only when the pair becomes complete or incomplete; swapping one gene
    // for another while both are set does not restart it.
    const bool both = selectedStartGene_ && selectedEndGene_;
    if (both && !isShowingAttuneAnim_) {
        isShowingAttuneAnim_ = true;
        showAttuneAnimation(true);
    } else if (!both && isShowingAttuneAnim_) {
        isShowingAttuneAnim_ = false;
        showAttuneAnimation(false);
    }
}

void Attuning::showAttuneAnimation(bool shown) const
{
    for (const Name name : {Name("AttuneAnimation"), Name("AttuneAnimationBottom")}) {
        const Element animation = self()[name]["Sprite"];
        self()[name].setVisible(shown);
        animation.setVisible(shown);
        // Hidden, it stops; its animation stays the layout's, and plays from the start when shown again.
        if (shown)
            host().components.resetAnimation(animation.id());
    }
}

// --- Starting ---

void Attuning::startAttuning()
{
    if (!selectedStartGene_ || !selectedEndGene_) {
        host().dialogs.notify("ATTUNING_ERROR_SELECT_GENES");
        return;
    }
    // A balance equal to the price is enough: with a price of 50, 50 goes on and 49 opens the
    // dialog.
    if (host().player.balance(Currency::Ethereal) < host().structures.attunePrice(*selectedEndGene_)) {
        host().dialogs.confirm({.id = "GET_ETH", .text = "NOTIFICATION_NOT_ENOUGH_ETH"});
        return;
    }

    // The copies are made before the slide begins, because ticks go on during it and a reset would
    // clear the selected genes. The callback reads only the copies.
    executeStartGene_ = selectedStartGene_;
    executeEndGene_ = selectedEndGene_;
    queuePop();
    host().contexts.switchTo("ATTUNER_ATTUNING");
}

// --- Testers and outside changes ---

void Attuning::updateQABuildUI()
{
    const Structures& critters = host().structures;
    if (!host().build.qa)
        return;

    int attuned = 0;
    for (const char code : critters.critterGenes())
        attuned += critters.critters({&code, 1});
    // Once the stocks of the listed genes add up to the host's total, no cell's up arrow stays
    // enabled. Stocks of 3 and 2 do so for a total of 5, but not for 6.
    const bool allAttuned = attuned == critters.allCritters();

    for (int index = 0; index < numCritters_; ++index) {
        const Element cell = critterCell(index);
        const std::string gene = cell.getString("gene");
        const int count = critters.critters(gene);
        cell.run("setNum", count);
        cell.run("setAddCritterDisabled", gene.empty() || allAttuned);
        cell.run("setRemoveCritterDisabled", gene.empty() || count == 0);
    }
}

void Attuning::reset()
{
    clearSelectedCritter();
    for (int index = 0; index < numCritters_; ++index) {
        const Element cell = critterCell(index);
        // Empty stocks are passed over and so stay disabled.
        if (cell.getInt("num") != 0) {
            cell.run("setDisabled", false);
            cell.run("setSelected", false);
        }
    }
    clearSelectedIsland();
    // The islands are read again from the host, as their genes may differ after the change. The
    // choices are cleared beforehand, so the refresh that follows selects and disables none, and
    // the animation stops.
    populateIslands();
    updateAvailableIslands();
    updateAttuneAnimation();
    self()["Cost"]["Text"].setText("0");
}

void Attuning::clearSelectedCritter()
{
    selectedCritter_ = {};
    selectedStartGene_.reset();
    const Element shown = self()["SelectedCritter"];
    shown["Sprite"].setVisible(false);
    shown["SpriteBg"].setVisible(false);
}

// The cell hides its own parts; the island's icon, which the choice showed, goes with them.
void Attuning::clearSelectedIsland()
{
    const Element shown = self()["SelectedIsland"].child("Island");
    shown.run("setInvisible");
    shown["Island"]["Sprite"].setVisible(false);
    selectedIsland_ = {};
    selectedEndGene_.reset();
    // Drops the id of the last tapped cell along with the choice.
    self().setInt("newSelectedIsland", 0);
}

} // namespace menus
