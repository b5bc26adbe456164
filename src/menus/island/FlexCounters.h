#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"

#include <array>

namespace menus {

// The drawer of the key, relic and starpower counters under the HUD's food counter. Its handle slides it out and back;
// the spin game holds it open and untouchable until the drawer has collapsed again.
class FlexCounters : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;

    void setInvisibleOnIsland();
    void showHUD();
    void hideHUD();
    void enableSpinGame();
    void disableSpinGame();
    void enableButtons();
    void disableButtons();

private:
    enum class Counter { Key, Relic, Star };

    Element counter(Counter which) const { return counters_[static_cast<std::size_t>(which)]; }
    bool passesGate(Counter) const;
    bool isShown(Counter which) const { return inSpinGame_ || (visibleOnIsland_ && passesGate(which)); }
    void showCounters();
    void showCounter(Counter);
    void hideCounter(Counter);
    void setHandleTouchable(bool) const;
    void toggle();
    void refresh();

    Element handle_;
    FadeTransition handleFade_;
    std::array<Element, 3> counters_;
    MenuElementPositionOffsetTransition::TickOptions slide_;
    bool expanded_ = false;
    bool visibleOnIsland_ = true;
    bool inSpinGame_ = false;
};

} // namespace menus
