#pragma once

#include "menus/host/Dialogs.h"
#include "menus/host/Ids.h"
#include "menus/script/ElementScript.h"

namespace menus {

struct Costume;

// The costume menu of the selected monster: a list of its costumes, the tapped one shown on the monster, and its price,
// lock or countdown with the buttons that equip or buy it. On the battle island a costume stays locked until the host
// unlocks it and costs diamonds or medals; elsewhere every costume can be bought, its shown price raised by the host's
// buy-now multiplier. The list holds the selection in its variables; layout data binds every handler.
//
// The popup "costumes_popup". Parts: on the root the preview "MonsterAvatar" ("Anim"); on the panel, the list's parent,
// the list "CostumeList" (it keeps "SelectedEntry", "SelectedEntryID", "NewSelectedEntry", "NewSelectedEntryID" and
// "EquippedEntry"), "EquipButton", "BuyButton" (with "Text"), "Action" ("costumeId", "refresh"),
// "ActionPlaceholder" ("show", "hide"), "AdditionalInfo" ("Text", "Icon"; "show", "hide") and the price "BuyPrice"
// ("setVisible", "setInvisible"; "CurrencySprite", "Text", "SaleTag" and "Strikeout" with a "Sprite" each, the
// strikeout's answering "refresh", and "BuyNowPrice" with "CurrencySprite" and "Text"); the panel answers
// "showPurchaseStatus". "EquipButton" answers the template handlers "setVisible", "setInvisible", "enable" and
// "disable"; "BuyButton" "setVisible", "setInvisible", "setEnable" and "setDisable" (its "Touch" tells whether it is
// enabled).
// Variables from layout data: the list's "direction" ("horizontal", else vertical), "padding" and "spacing", each
// only where written.
// Layout data binds `Populate` and `SelectNewEntry` to the list, `RefreshButtons` to the panel's "refreshButtons",
// `Equip` and `Purchase` to the buttons, and the two message handlers to the buy button.
// Templates it creates: "template_battle_monster_costume_entry", the rows "entry" and a number, with "Container",
// "costumeId", "costumeName", "monsterUid", "locked", "timedSale", "timedAvail", "purchased", "selected" and
// "equipped"; a row has "AvailabilityDuration" ("Text", whose tick it installs), "Hourglass" and "SaleTag" ("Sprite"
// each), "bg" ("GreySprite", "YellowSprite") and "costumeName", and answers "refresh", "deselect", "equip" and
// "unEquip".
// Of the host: the selected monster, its costumes, prices, sales and timers (`Costumes`), the island, currencies,
// texts; the confirmations "BUY_MONSTER_COSTUME" and "EQUIP_COSTUME"; the analytics event "costume_purchase"; asks to
// equip and to buy.
class CostumesPopupUI : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;

    void Populate();
    void SelectNewEntry();
    void RefreshButtons();
    void Equip();
    void Purchase();
    void CompletePurchase();
    void GotMsgConfirmationSubmission(const msg::MsgConfirmationSubmission&);
    void GotMsgNotificationDismissed() {}
    void AvailabilityDuration_OnTick(Element entry);

    // Whether the last refresh priced the selected costume in diamonds off the battle island; a buy tap then asks
    // first.
    bool costDiamonds = false;

private:
    Element list() const { return self()["CostumeList"]; }
    Element panel() const { return list().parent(); }
    Element selectedEntry() const;
    CostumeId selectedCostume() const;
    UserMonsterId monster() const;
    bool onBattleIsland() const;
    bool isBought(CostumeId) const;
    void showCostume(CostumeId);
    void showAction(const Costume&);
    void showAdditionalInfo(const Costume&);
    void hideSaleParts();
    void explainLock(const Costume&);

    bool showsSecondPrice_ = false; // at the last refresh
};

} // namespace menus
