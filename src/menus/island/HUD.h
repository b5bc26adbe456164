#pragma once

#include "menus/script/ElementScript.h"

#include <initializer_list>

namespace menus {

// The island screen's frame of counters, bars and buttons. It fits itself to the island once, and its child
// "Functions" carries the modes that the host switches: hidden for full-screen moments, the spin game, paint mode and
// locked buttons.
class HUD : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onInit() override;
    void onPostInit() override;

    void doIslandAdjustments();

    void hideHUD();
    void showHUD();
    void disableButtons();
    void enableButtons();
    void enableSpinGame();
    void disableSpinGame();
    void enablePaintMode() { hideHUD(); }
    void disablePaintMode() { showHUD(); }

private:
    Element part(Name name) const { return self()[name]; }
    // Runs the handler on each of the HUD's children of those names.
    void runOn(std::initializer_list<Name> children, Name handler) const;
    void setCounterTouches(bool enabled) const;
    Element activityCenter() const { return part("ActivityCenter"); }
    void hidePromotion() const;
};

} // namespace menus
