#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"

namespace menus {

// The synthesizer's monster picker, the element "MonsterSelectPopup" of the popup "synthesizing": a panel that rises
// over a dimmer with a list of the player's monsters of one gene fewer than the synthesis. Those that can take part in
// a stable synthesis come first; the others are disabled, and a tap on one says why.
class SynthesizingMonsterSelectUI : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onTick(double seconds) override;

    void Show();
    void Hide();
    // For monsters of that many genes, to make one of a gene more.
    void ListPopulate(int genes);
    void ListSelectNewEntry();
    void ListSelectDisabledEntry() const;
    void dragMarker(const Touch&) const;

private:
    bool hasStableCombination(UserMonsterId, int genes) const;
    bool canMakeMore(UserMonsterId, int genes) const;
    std::string genesOf(UserMonsterId) const;

    Element list() const { return self()["List"]; }
    Element panel() const { return self()["Panel"]; }

    FadeTransition fade_;
    MenuElementPositionOffsetTransition::TickOptions slide_{.ease = ease::backIn};
};

} // namespace menus
