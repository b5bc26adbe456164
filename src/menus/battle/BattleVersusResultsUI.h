#pragma once

#include "menus/battle/BattleResultsPopup.h"

namespace menus {

// The result of a versus battle. A win fills the tier badge with the stars won, one after the other, and then rises to
// the next tier when the host says so; a loss shows the new standing at once. A champion sees the new rank instead.
// The host opens the popup before it sends the result.
//
// The popup "battle_versus_results_popup". Its layout contract is the result popups' (BattleResultsPopup.h) and this:
// in "Bg" the text "ResultText", the tier badge "Tier", "Streak" (with "Text") and "Rewards" ("hide"; the children
// "Medals" and "XP", each with a "Value" and its "Text"). The badge answers the template handlers "hide", and
// "populate", "update" and "center", which redraw it from its "tierName", "currentStars" and "totalStars" that the
// popup writes; a won star runs "blink" on the badge's "star" and its number from 0. It keeps "win", "addStar",
// "addStar_timer", "addTier", "showStreak", "newTier", "newStars" and "newTotalStars" on the root, and subscribes to
// "game::msg::MsgBattleVersusResult".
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
