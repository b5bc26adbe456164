#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"

namespace menus {

// The popup "battle_versus_popup": the season card, on which the player climbs the season's tiers, and the champion
// card, which opens once the season is completed. A tapped card rises above a fade layer and slides beside the
// loadout pane. Each close request takes one layer away: the monster picker, then the card's view, then the popup.
// While it is up it asks the host every frame whether the season still runs, and closes itself once it is over.
//
// Parts: on the root "Frame", "FadeLayer" ("Sprite"), "SeasonCard", "ChampionCard", "InfoPane" (its "BG" and the
// picker "SelectMonstersPopup", whose "IsShowing" it reads and "hide" it runs; the pane answers "refresh", "show" and
// "hide") and "Attempts" (its "CampaignId"). The season card: its own sprite, "Header" (sprite), "TitleFrame",
// "StatusLabel", "RequirementsTitle" and "RequirementsLabel" (texts), "Sticker" ("BG", "Icon"), "RequirementsIcon",
// the tier badge "Tier" ("tierName", "currentStars", "totalStars"; "show", "hide"), "BackgroundAnimation" and
// "ForegroundAnimation" (sprites), and "Touch". The champion card: its own sprite, "Motes" ("Particles"), "Header",
// "TitleFrame", "StatusLabel", "Footer", "Animation" and "Touch".
// Variables: "campaignId", "showingSeasonInfo", "showingChampionInfo", "transitioning" and "checkTimer" on the root,
// which the bar reads; "isHidden", "completed", "showBG", "showFG", "showRequirements", "locked", "originalOffsetX"
// and "originalOffsetY" on each card.
// Handlers that it installs on each card: "onInit", "onPostInit", "onTick", "show", "hide" and "lockCard", which
// writes the card's "locked" 1 and logs "locking " and the card's name (how a locked card looks is the layout's).
// Layout data binds "showSeasonInfo" and "showChampionInfo" to the cards' taps.
// Of the host: the versus campaign, its record and tiers, the versus player (`Battles`), whether it is active and the
// time left; notifications; edits the bar's "btn_close", closes the context popup, asks `Battles::updateVersusStatus`.
class BattleVersusPopupUI : public ElementScript {
public:
    // What the friend form does differently.
    struct Form {
        bool championCard = true;
        std::string_view context;
    };
    static constexpr Form versusForm{.championCard = true, .context = "BATTLE_VERSUS_MENU"};

    explicit BattleVersusPopupUI(Element self, const Form& form = versusForm) : ElementScript(self), form_(form) {}

    static void describe(HandlerTable&);
    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;
    void queuePop() override;

    void showSeasonInfo();
    void hideSeasonInfo();
    void showChampionInfo();
    void hideChampionInfo();

    void seasonCardOnInit();
    void seasonCardOnPostInit();
    void seasonCardOnTick(double seconds);
    void seasonCardShow();
    void seasonCardHide();
    void championCardOnInit();
    void championCardOnPostInit();
    void championCardOnTick(double seconds);
    void championCardShow();
    void championCardHide();
    void lockCard(Element card);

protected:
    Element frame() const { return self()["Frame"]; }
    void hideFrame();
    Element seasonCard() const { return self()["SeasonCard"]; }
    Element championCard() const { return self().find("ChampionCard"); }
    Element pane() const { return self()["InfoPane"]; }
    // Without one the popup closes at once, and its cards keep what the layout gives them.
    bool hasCampaign() const { return self().getInt("campaignId") > 0; }
    // Of the popup's own season, or of another.
    bool seasonCompleted() const { return seasonCompleted(self().getInt("campaignId")); }
    bool seasonCompleted(int campaignId) const;
    double infoX(Element card) const;
    void showInfo(Element card);
    void hideInfo(Element card);
    void cardIsBack(Element card);
    void countdown(Element card);
    void setCardsTouchable(bool) const;
    void closeWhole();

    Form form_;
    FadeTransition fade_;
    MenuElementPositionOffsetTransition::TickOptions frameSlide_;
    MenuElementPositionOffsetTransition::TickOptions cardSlide_;
};

} // namespace menus
