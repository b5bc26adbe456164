#include "menus/map/IslandInfoBuyButton.h"

#include "menus/map/IslandInfo.h"

namespace menus::map {

void BuyButtonBase::onPostInit()
{
    self().runTemplate("onPostInit");
    subscribe("gotMsgPlacementInfo", &BuyButtonBase::gotMsgPlacementInfo);
    subscribe("gotMsgPlacementInfoFail", &BuyButtonBase::gotMsgPlacementInfoFail);
    subscribe("gotMsgPlacementImageFail", &BuyButtonBase::gotMsgPlacementImageFail);
    subscribe("gotMsgConfirmationSubmission", &BuyButtonBase::gotMsgConfirmationSubmission);
}

IslandInfo* BuyButtonBase::popup() const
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

void BuyButtonBase::gotMsgPlacementInfo(const msg::MsgPlacementInfo& message)
{
    if (IslandInfo* owner = popup())
        owner->buyPlacementInfo(self(), message);
}

void BuyButtonBase::gotMsgPlacementInfoFail(const msg::MsgPlacementInfoFail& message)
{
    if (IslandInfo* owner = popup())
        owner->buyPlacementInfoFail(self(), message.name);
}

void BuyButtonBase::gotMsgPlacementImageFail(const msg::MsgPlacementImageFail& message)
{
    if (IslandInfo* owner = popup())
        owner->buyPlacementInfoFail(self(), message.name);
}

void BuyButtonBase::gotMsgConfirmationSubmission(const msg::MsgConfirmationSubmission& answer)
{
    if (IslandInfo* owner = popup())
        owner->buyButtonConfSubmission(self(), answer);
}

} // namespace menus::map
