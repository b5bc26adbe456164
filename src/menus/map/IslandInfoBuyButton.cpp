#include "menus/map/IslandInfoBuyButton.h"

#include "menus/map/IslandInfo.h"

namespace menus::map {

void BuyButtonBase::onPostInit()
{
    self().runTemplate("onPostInit");
    subscribeToPurchases();
}

ThemeBuyOwner* BuyButtonBase::actingOwner() const
{
    IslandInfo* popup = self().root().script<IslandInfo>();
    return popup && actsNow(*popup) ? popup : nullptr;
}

bool BuyButtonBase::actsNow(const IslandInfo& popup) const
{
    return popup.tabSelected == popup.PERMA_THEME;
}

bool EventThemeBuyButtonBase::actsNow(const IslandInfo& popup) const
{
    return popup.tabSelected == popup.EVENT_THEME;
}

} // namespace menus::map
