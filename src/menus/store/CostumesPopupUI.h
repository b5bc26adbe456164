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
