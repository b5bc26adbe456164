#pragma once

#include "menus/host/Structures.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/RisingPopup.h"

#include <optional>

namespace menus {

// The popup "attuning", the attuner's menu: the player picks a stock of critters (the unattuned ones, or those of one
// gene) and the island whose gene they are to take, sees the price in the ethereal currency, and starts. Started, it
// slides down, asks the host for the attunement, and only then removes itself.
//
// Parts: the panel "TransitionNode", which slides; the dimmer "Fade" ("Hide"); "CritterList", the frame of the
// critter grid; "Island" plus 1 to N, one frame for each target gene, each holding an island cell "Island";
// "SelectedIsland", holding the island cell "Island" that shows the choice; "SelectedCritter" ("Sprite",
// "SpriteBg"); "Cost" ("Text"); and "AttuneAnimation" and "AttuneAnimationBottom" (an animated "Sprite" each).
// Layout data binds `CritterSelected` (the cell) to a critter cell's tap, `selectNewIsland` to an island cell's tap
// (which first writes the cell's own element into the root's "newSelectedIsland"), and `startAttuning` to the attune
// button.
// Handlers of its cells' scripts that it runs: on the critter cells "unGrey", "setSelected", "setDisabled", "setNum",
// "setAddCritterDisabled" and "setRemoveCritterDisabled"; on the island cells "setSelected", "setDisabled" and
// "hideText", and "setInvisible" on the cell of "SelectedIsland" until an island is chosen. The chosen island's icon
// is copied from the cell's "Island" sprite ("sheetName", "spriteName") and its "Gene".
// Templates it creates: "template_critter_entry", the critter cells with "gene" and "num" (AttunerCritterEntry.h:
// "Sprite", "SelectedSprite", "DisabledSprite", "Bg", "Text", and the arrows "UpArrow" and "DownArrow" with a
// "Sprite" each); the island cells carry AttunerIslandEntry ("Sprite", "SelectedSprite", "ShadowSprite",
// "DisabledSprite", "Text", "Gene", and a child "Island" with "Sprite" and "SelectedSprite").
// Of the host: the attuner's genes, prices, default gene and attuned island, the critters and their pictures, the
// island icons, gene icons, the ethereal balance and separators, the QA build flag; subscribes to
// "game::msg::MsgCritterCountUpdated"; plays "audio/sfx/structure_attunement_selectcritter.wav" and
// "audio/sfx/structure_attunement_selectisland.wav"; asks `Structures::startAttuning` as it goes.
class Attuning : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;
    void queuePop() override { hideMenu(); }

    void CritterSelected(Element cell);
    void selectNewIsland();
    void startAttuning();
    void updateQABuildUI();

    const std::optional<std::string>& selectedStartGene() const { return selectedStartGene_; }
    const std::optional<std::string>& selectedEndGene() const { return selectedEndGene_; }

private:
    void populateCritters();
    Element makeCritter(int index, std::string_view gene, int count, double spacing) const;
    void populateIslands();
    void setCritterSelected(Element cell);
    void setSelectedIsland(Element cell);
    void updateAvailableCritters() const;
    void updateAvailableIslands() const;
    void updateAttuneAnimation();
    void showIslandCell(Element cell, bool shown) const;
    // One of the cells that show the host's current target genes.
    bool isBuiltIsland(Element cell) const;
    Element findIslandWithGene(std::string_view gene) const;
    void showMenu() const { rising_.rise(); }
    void hideMenu() const { rising_.descend(); }
    void reset();
    void clearSelectedCritter();
    void clearSelectedIsland();
    void showAttuneAnimation(bool shown) const;

    Element critterCell(int index) const;
    Element islandCell(int index) const;
    std::string islandGene(Element cell) const;

    RisingPopup rising_;
    std::optional<std::string> selectedStartGene_;
    std::optional<std::string> selectedEndGene_;
    Element selectedCritter_;
    Element selectedIsland_;
    std::optional<std::string> executeStartGene_;
    std::optional<std::string> executeEndGene_;
    bool isShowingAttuneAnim_ = false;
    IslandId attunedIsland_ = 0;
    int numCritters_ = 0;
    int numIslands_ = 0;
};

} // namespace menus
