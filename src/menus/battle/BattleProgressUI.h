#pragma once

#include "menus/script/ElementScript.h"

namespace menus {

// A small panel with a vertical list, a scroll bar and a marker, which a loadout pane opens from its progress button.
// Its list's "populate" is the filler's (the battles of a campaign, or the tiers of a season); the panel tells its
// parent when it opens and closes.
class BattleProgressUI : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onInit() override { PanelOnInit(); }

    void PanelOnInit();
    void PanelShow();
    void PanelHide();
    void ListOnInit();
    void ListOnTick(double seconds);
    void ListClear();

private:
    Element list() const { return self()["PIP_LIST"]; }
    void setPartsVisible(bool) const;
};

} // namespace menus
