#pragma once

#include "menus/structures/RisingPicker.h"

namespace menus {

// The synthesizer's monster picker, the element "MonsterSelectPopup" of the popup "synthesizing": a panel that rises
// over a dimmer with a list of the player's monsters of one gene fewer than the synthesis. Those that can take part in
// a stable synthesis come first; the others are disabled, and a tap on one says why.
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
