/*
 * Offers the last synthesis again, built from a copy of the host's record that is taken once at
 * init. The number of genes, the monster's and the added ones together, decides between two
 * layouts: a row of critters alone, or a monster with its genes and the added ones. The contents
 * are built before the panel rises. Starting goes through StartSynthesizing, which checks the
 * balance first, while closing goes through the slide and leads back to the synthesizer's menu.
 */
#include "menus/structures/RetrySynthesis.h"

#include "menus/host/Contexts.h"
#include "menus/host/Currency.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/toolkit/MenuHelpers.h"

namespace menus {

namespace {

constexpr int critterGenes = 3;      // more take a monster
constexpr double panelRestingY = 6;  // times the HUD scale
constexpr double monsterOffsetX = 5; // times the menu's horizontal scale

Placement inRow(Element holder)
{
    return {.relativeTo = holder, .priority = -1, .anchors = anchor::left, .targetAnchors = anchor::center};
}

} // namespace

// Everything later reads the members set here: the texts, the rows and the start button use last_
// and numGenes_ and do not ask the host for the synthesis again.
void RetrySynthesis::onInit()
{
    last_ = host().structures.lastSynthesis();
    if (last_.monster != UserMonsterId::None) {
        const MonsterType* type = host().monsters.typeOf(last_.monster);
        // If the host has no type for the monster, its genes count as none, and the total below is
        // that of the added genes alone.
        monsterGenes_ = type ? type->genes : std::string();
    }
    numGenes_ = static_cast<int>(monsterGenes_.size() + last_.genes.size());
    // The total decides, not whether a monster is recorded: monster genes "AB" with added "CD"
    // make 4 and take the monster layout, while three genes in all take the plain one.
    monsterCombination_ = numGenes_ > critterGenes;

    rising_.init(self(), {.restingY = panelRestingY * metrics().hudScale,
                          .ease = ease::quadIn,
                          .hideDimmer = "hide",
                          .afterRemoval = [this] { host().contexts.switchTo("SYNTHESIZING_MENU"); }});
}

void RetrySynthesis::onPostInit()
{
    showContents();
    if (monsterCombination_)
        buildMonster();
    buildCritters();
    rising_.rise();
}

// The start button and the attune hint exclude each other. The price is written only when there
// are enough critters, since otherwise its parts are hidden.
void RetrySynthesis::showContents() const
{
    const bool enough = host().structures.hasCrittersFor(last_.genes, last_.monster);
    const Element cost = self()["Cost"];
    const Element attune = self()["Attune"];
    if (enough) {
        cost["Text"].setText(std::to_string(host().structures.synthesisCost(numGenes_)));
    } else {
        self()["MonsterText"]["Text"].setText("RETRY_SYNTHESIS_NOT_ENOUGH_CRITTERS");
        self()["NoMonsterText"]["Text"].setText("RETRY_SYNTHESIS_NOT_ENOUGH_CRITTERS");
        const Element button = self()["SynthesizeButton"];
        button.setVisible(false);
        button["Label"].setVisible(false);
        for (const Name part : {Name("BackingSprite"), Name("CurrencySprite"), Name("Text")})
            cost[part].setVisible(false);
    }
    attune.setVisible(!enough);
    attune["Text"].setVisible(!enough);
    attune["Overlay"].setVisible(!enough);
}

void RetrySynthesis::buildMonster() const
{
    self()["MonsterText"]["Text"].setVisible(true);
    self()["NoMonsterText"]["Text"].setVisible(false);

    const Element holder = self()["Monster"];
    const Element entry = holder.create("template_monster_synthesizing_entry", "monsterEntry");
    entry.setInt("MonsterID", raw(last_.monster));
    entry.setString("List", "SMP_LIST");
    entry.setString("Layer", "MidPopUps");
    entry.setInt("selected", 0);
    entry.place({.relativeTo = holder,
                 .offset = {monsterOffsetX * metrics().menuScaleX, 0},
                 .priority = -1,
                 .anchors = anchor::center,
                 .targetAnchors = anchor::center});
    entry.init();
    entry.setInt("touchDisabled", 1);
}

// Slots of the monster's genes need one critter less, since the monster brings one of each.
void RetrySynthesis::buildCritters() const
{
    const Structures& synthesizer = host().structures;
    // The monster's genes go first, so the last position belongs to the added genes whenever there
    // are any.
    const std::string genes = monsterCombination_ ? monsterGenes_ + last_.genes : last_.genes;
    const Element holder = self()[monsterCombination_ ? "MonsterGeneHolder" : "NoMonsterGeneHolder"];
    const int required = synthesizer.crittersRequired(static_cast<int>(genes.size()));

    MenuHelpers::Row row;
    int made = 0;
    for (std::size_t position = 1; position <= genes.size(); ++position) {
        const bool last = position == genes.size();
        // With a monster, a single plus stands before the last slot: "ABCD" is laid out as A B C +
        // D. Without one, a plus goes between all slots: "ABC" becomes A + B + C.
        if ((monsterCombination_ && last) || (!monsterCombination_ && position > 1)) {
            const Element plus = holder.create("template_plus", {"plus", made});
            plus.setString("Layer", "MidPopUps");
            plus.place(inRow(holder));
            plus.init();
            row.emplace_back(plus);
        }

        const std::string gene = genes.substr(position - 1, 1);
        const bool monsterGene = monsterGenes_.find(gene) != std::string::npos;
        const Element slot = holder.create("template_critter_slot_entry", {"critter", made});
        slot.setString("gene", gene);
        slot.setInt("num", synthesizer.critters(gene));
        // If the host requires 5 critters for this number of genes, a slot whose gene the monster
        // also has asks for 4 and the others for 5.
        slot.setInt("required", required - (monsterGene ? 1 : 0));
        slot.setString("Layer", "MidPopUps");
        slot.place(inRow(holder));
        slot.init();
        slot.run("disableTouch");
        slot.run("update");
        row.emplace_back(slot);
        ++made;
    }
    MenuHelpers::CenterHorizontally(row);
}

// Removes the popup at once, without the slide and without a context switch.
void RetrySynthesis::StartSynthesizing()
{
    // A balance equal to the cost is enough. When it falls short, the popup stays open behind the
    // question and nothing is started.
    if (host().player.balance(Currency::Ethereal) < host().structures.synthesisCost(numGenes_)) {
        host().dialogs.confirm({.id = "GET_ETH", .text = "NOTIFICATION_NOT_ENOUGH_ETH"});
        return;
    }
    host().structures.startSynthesis(last_.genes, last_.monster);
    self().root().remove();
}

} // namespace menus
