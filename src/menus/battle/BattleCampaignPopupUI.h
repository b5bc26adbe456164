#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"

namespace menus {

// The popup "battle_campaign_popup": a row of campaign cards that slides up from below. A tapped card slides to the
// left edge of the loadout pane, or of the expired pane for a campaign whose time is over, over a dimmed row. Each
// close request takes one layer away: the monster picker, then the pane (the card slides back), then the popup.
//
// Parts: the sliding "Frame"; the card list "ItemList" with its "Swiper" ("enableMouseScroll") and "Touch" (it keeps
// "selectedCardName" and "selectedCampaignId"); "FadeLayer" ("Sprite"), which dims the row; the campaign loadout pane
// "InfoPane" (with "BG" and the picker "SelectMonstersPopup") and the expired pane "InfoPane_Expired", on which it runs
// "refresh", "show" and "hide". It keeps "showingInfo" and "showingExpiredInfo" on the root for the bar.
// Handlers that it installs: on the list "onInit", "onTick", "populate", "onCardSelected", "onCardUnselected" and
// "clear", of which it runs "populate", "onCardUnselected" and "clear" by name; on its swipe "scrollToFirstEntry".
// Layout data: a card's tap writes the card's name and campaign into the list's "selectedCardName" and
// "selectedCampaignId" and runs the list's "onCardSelected". A close request while the loadout pane shows the picker
// "SelectMonstersPopup" (its "IsShowing" is 1) runs the picker's "hide" and goes no further. The first card not
// completed is scrolled to the middle of the view, by its "xOffset".
// Templates it creates: "template_battle_campaign_card", the cards "entry" and an index, with "campaignId",
// "campaignName", "animFile", "animName", "bgAnimFile", "bgAnimName", "costumeId", "frame", "frameSheet", "icon",
// "iconSheet", "displayId", "reward", "requirements", "totalBattles", "completedBattles", "completed", "timed",
// "locked", "status" and the clip "clipX", "clipY", "clipW" and "clipH"; in the progress panel (BattleProgressUI:
// "BG", "PIP_LIST" with "Touch", "PIP_SCROLLBAR", "PIP_SCROLLMARKER") one "template_battle_campaign_progressinfo_entry"
// for each battle, with "CampaignId", "BattleId" and "Layer", whose "updateClipping" it runs every frame with its clip
// variables. The progress panel's parent answers "OnProgressPanelShow" and "OnProgressPanelHide".
// Of the host: the campaigns and their tests (`BattleIsland`), the player's progress and the selected campaign
// (`Battles`), costume names, texts, the metrics.
class BattleCampaignPopupUI : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;
    void queuePop() override;

    void ItemListOnInit();
    void ItemListOnTick(double seconds);
    void ItemListPopulate();
    void ItemListOnCardSelected();
    void ItemListOnCardUnselected();
    void SwiperScrollToFirstEntry();

private:
    Element frame() const { return self()["Frame"]; }
    Element list() const { return self()["ItemList"]; }
    Element swiper() const { return list().component("Swiper"); }
    Element selectedCard() const;
    Element createCard(std::string_view entryName, const struct Campaign&) const;
    void cardIsBack(Element card);

    FadeTransition fade_; // of the dimmer over the row; each selection makes a new one
    MenuElementPositionOffsetTransition::TickOptions frameSlide_;
    MenuElementPositionOffsetTransition::TickOptions cardSlide_;
};

} // namespace menus
