#pragma once

#include "menus/battle/BattleResultsPopup.h"

namespace menus {

// The result of a versus battle. A win fills the tier badge with the stars won, one after the other, and then rises to
// the next tier when the host says so; a loss shows the new standing at once. A champion sees the new rank instead.
// The host opens the popup before it sends the result.
class BattleVersusResultsUI : public BattleResultsPopup {
public:
    explicit BattleVersusResultsUI(Element self) : BattleResultsPopup(self, {.slideSound = true}) {}

    void onInit() override;
    // The star animation; its frame step is not limited.
    void onTick(double seconds) override;

    void gotMsgBattleVersusResult(const msg::MsgBattleVersusResult&);

private:
    Element badge() const { return self()["Tier"]; }
    void showChampionResult(const msg::MsgBattleVersusResult&, bool won);
    void showSeasonResult(const msg::MsgBattleVersusResult&, bool won);
    void showRewards(const msg::MsgBattleVersusResult&);
    void redrawBadge() const;
    void addStar();
    void riseTier();
};

} // namespace menus
