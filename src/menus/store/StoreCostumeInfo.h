#pragma once

#include "menus/host/Dialogs.h"
#include "menus/host/Ids.h"
#include "menus/script/ElementScript.h"
#include "menus/store/StoreEntityHelper.h"

#include <optional>
#include <string>

namespace menus {

// The costume pane "CostumeInfo" inside the store's info pane. Its "show" lists the player's monsters of the costume's
// species that can still take it, preselects the first, and prices the costume on the info pane's "BuyPrice". When no
// monster can take it, the pane offers a new monster that wears it: the spore, both prices, and one purchase.
//
// The host writes "costumeId" before "show"; the info pane's fade writes "alpha" before "updateAlpha". The info pane's
// buy button, while a costume is selected, runs "purchase" with false.
class StoreCostumeInfo : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onTick(double seconds) override;

    void show();
    void hide();
    void updateAlpha();
    void purchase(bool confirmed);
    void gotMsgConfirmationSubmission(const msg::MsgConfirmationSubmission&);

private:
    Element list() const { return self()["CostumeInfoList"]; }
    Element scrollBar() const { return self()["CostumeInfoScrollBar"]; }
    Element marker() const { return self()["CostumeInfoScrollMarker"]; }
    Element placeholder() const { return self()["ActionPlaceholder"]; }
    Element spore() const { return self()["PurchaseSporeAndCostume"]; }
    // The info pane's, beside this one.
    Element infoPane(Name child) const { return self().parent()[child]; }

    void selectNewEntry();
    void dragMarker(const Touch&);
    void buyWithMonster(const StoreEntityHelper::PriceRecord& costume, const StoreEntityHelper::PriceRecord& monster,
                        bool confirmed);
    void buyForSelection(const StoreEntityHelper::PriceRecord& costume);
    bool roomFor(MonsterTypeId) const;

    std::string selectedEntry_;
    UserMonsterId selectedId_ = UserMonsterId::None;
    bool scrollingEnabled_ = false;
    CostumeId costumeId_ = CostumeId::None;
    StoreEntityHelper::CostumePriceInfo price_;
    MonsterTypeId baseType_ = MonsterTypeId::None;
    StoreEntityHelper::PriceRecord monsterPrice_;
    int eligibleCount_ = 0;
};

} // namespace menus
