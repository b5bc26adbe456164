#pragma once

#include "menus/structures/RisingPicker.h"

namespace menus {

// The synthesizer's monster picker, the element "MonsterSelectPopup" of the popup "synthesizing": a panel that rises
// over a dimmer with a list of the player's monsters of one gene fewer than the synthesis. Those that can take part in
// a stable synthesis come first; the others are disabled, and a tap on one says why.
//
// Parts: "Fade" ("Sprite", "Touch"); "Panel", which rises, holding "CloseButton" ("Touch"), the list "List" with its
// "Swiper" (it keeps "NewSelectedEntry", "NewSelectedEntryID", "NewDisabledEntryID" and "RequiredMonsterGenes"),
// "ScrollBar" and "ScrollMarker" ("Touch"; "scrollOffset" and "originalYOffset" on the marker). The root keeps
// "IsShowing" and reads "Refresh" and "NumGenes", which the synthesizer writes; layout data binds "show", "hide" and
// "populate".
// Rows: "template_monster_synthesizing_entry", with "MonsterID", "List", "Layer", "selected" and "touchDisabled"; a
// row answers "setDisabled" and, each frame, "updateClipping" with the list's box in "clipX", "clipY", "clipW" and
// "clipH". Its tap writes "NewSelectedEntryID" (or "NewDisabledEntryID" when disabled) on the list and runs
// "ListSelectNewEntry" (or "ListSelectDisabledEntry").
class SynthesizingMonsterSelectUI : public RisingPicker {
public:
    using RisingPicker::RisingPicker;

    static void describe(HandlerTable&);

    void onInit() override;

    // For monsters of that many genes, to make one of a gene more.
    void ListPopulate(int genes);
    void ListSelectNewEntry();
    void ListSelectDisabledEntry() const;

private:
    bool hasStableCombination(UserMonsterId, int genes) const;
    bool canMakeMore(UserMonsterId, int genes) const;
    std::string genesOf(UserMonsterId) const;
};

} // namespace menus
