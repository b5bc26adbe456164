#pragma once

#include "menus/island/info/SharedObjectInfo.h"

namespace menus {

// The info panel of the popup "battle_object_info". Its third tab is the monster's moves; it always opens on the bio,
// and leaves the saved tab alone. Its layout contract is the shared one (SharedObjectInfo.h) and this:
//
// Parts: the moves tab button "MovesButton" ("Label", "Touch") and the moves list "MovesList", on which it runs the
// template handlers "showMoves" and "hideMoves", and whose "NumEntries" it sets to 0. It replaces the "onPostInit" of
// "BlackCover" with one that centres "BioButton", "StatsButton" and "MovesButton" as one row.
// Of the host: the animation file "xml_bin/" and the object's, the store animation, the equipped costume; logs
// "Refresh Current View:" and "Show Bio".
class BattleObjectInfo : public SharedObjectInfo {
public:
    using SharedObjectInfo::SharedObjectInfo;

    void onInit() override;
    void initCurrentView() override;
    void refreshView() override;

protected:
    double frameEndY() const override;
    void buildGeneRow() const override { buildMonsterGenes(); }
    void setUpAnimation() const override;
    Element thirdTabButton() const override { return self()["MovesButton"]; }
};

} // namespace menus
