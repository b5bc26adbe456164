#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"

namespace menus {

// The popup "battle_campaign_popup": a row of campaign cards that slides up from below. A tapped card slides to the
// left edge of the loadout pane, or of the expired pane for a campaign whose time is over, over a dimmed row. Each
// close request takes one layer away: the monster picker, then the pane (the card slides back), then the popup.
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
