#pragma once

#include "menus/host/Battles.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"

namespace menus {

struct TeamRecord;

// What sets the three loadout panes apart. The campaign pane has the opponents' row and its tabs; the versus panes
// count beds; the friend pane slides in and out of its own popup.
struct PaneRules {
    enum class Start { Campaign, Versus, Friend };

    BattleKind kind = BattleKind::Campaign;
    Start start = Start::Campaign;
    std::string_view headerKey;
    std::string_view headerToken;
    bool headerInTeamInfo = false; // "Required" of "TeamInfo" of "TeamTab", else of "TeamTab"
    bool hasOpponents = false;     // "OpponentView", "OpponentsTab" and the tab selection
    bool countsBeds = false;
    double rowAlpha = 0; // of the slot row at initialisation
    int rowActive = 0;
    bool fadesOwnAlpha = false;    // and runs "update" of "TeamTab" on every tick rather than on each fade step
    bool fadeStartsAtInit = false; // at alpha 0; else at post-initialisation
    std::string_view progressPart; // shown and hidden with the pane
    bool hidesProgressPanel = false;
    bool slides = false; // the panel and the start button, and the popup goes when they have slid out
    bool hasTouchRelease = false;
    bool whitensLabelOnStart = false;
};

// A loadout pane: the player's team for the next battle as a centred row of slots, each opening the monster picker, and
// a start button that checks the team against the battle's rule and starts it.
class LoadoutPane : public ElementScript {
public:
    LoadoutPane(Element self, const PaneRules& rules) : ElementScript(self), rules_(rules) {}

    static void describe(HandlerTable&);
    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;

    void show();
    void hide();
    void refresh();
    void selectNewTab();

    void TeamViewOnInit();
    void TeamViewOnTick(double seconds);
    void TeamViewRepopulate();
    void TeamViewPopulate();
    void TeamViewShow();
    void TeamViewHide();
    void TeamViewOnEntrySelected();

    void OpponentViewOnInit();
    void OpponentViewOnTick(double seconds);
    void OpponentViewRepopulate();
    void OpponentViewPopulate();
    void OpponentViewShow();
    void OpponentViewHide();

    void StartButtonOnPostInit();
    void StartButtonOnTick(double seconds);
    void StartButtonOnTouchUp();
    void StartButtonOnTouchRelease();
    void StartButtonEnable();
    void StartButtonDisable();
    void StartButtonShow();
    void StartButtonHide();
    void StartButtonRefresh();

    void onProgressPanelShow();
    void onProgressPanelHide();

    bool isShown() const { return shown_; }

private:
    Element teamView() const { return self()["TeamView"]; }
    Element opponentView() const { return self()["OpponentView"]; }
    Element startButton() const { return self()["StartBattleButton"]; }
    Element picker() const { return self().root().find("SelectMonstersPopup"); }
    Element selectedCard() const;
    TeamRecord record() const;

    void fillSlot(Element slot, int index, UserMonsterId, const TeamRecord&) const;
    void showBeds(const TeamRecord&) const;
    void startBattle(const TeamRecord&) const;
    bool startRuleHolds(const TeamRecord&) const;
    static void layOutRow(Element row, int count, double totalWidth);
    static void passAlpha(Element row);

    const PaneRules& rules_;
    FadeTransition fade_;
    FadeTransition startFade_;
    MenuElementPositionOffsetTransition::TickOptions slide_;
    bool shown_ = false;
};

} // namespace menus
