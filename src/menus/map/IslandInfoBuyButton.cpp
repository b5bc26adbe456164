/*
 * Runs the button's onPostInit template before subscribing to purchases, and names the root's
 * IslandInfo script as owner.
 */
#include "menus/map/IslandInfoBuyButton.h"

#include "menus/map/IslandInfo.h"

namespace menus::map {

void BuyButtonBase::onPostInit()
{
    self().runTemplate("onPostInit");
    subscribeToPurchases();
}

ThemeBuyOwner* BuyButtonBase::owner() const
{
    return self().root().script<IslandInfo>();
}

} // namespace menus::map
