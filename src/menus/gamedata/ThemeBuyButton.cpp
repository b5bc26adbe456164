/*
 * Passes placement and confirmation messages from a theme buy button to its owner. Each handler
 * asks actingOwner first, so a button whose tab is not selected, or that finds no owner, drops the
 * message silently.
 */
#include "menus/gamedata/ThemeBuyButton.h"

namespace menus {

void ThemeBuyButton::subscribeToPurchases()
{
    subscribe("gotMsgPlacementInfo", &ThemeBuyButton::gotMsgPlacementInfo);
    subscribe("gotMsgPlacementInfoFail", &ThemeBuyButton::gotMsgPlacementInfoFail);
    subscribe("gotMsgPlacementImageFail", &ThemeBuyButton::gotMsgPlacementImageFail);
    subscribe("gotMsgConfirmationSubmission", &ThemeBuyButton::gotMsgConfirmationSubmission);
}

ThemeBuyOwner* ThemeBuyButton::actingOwner() const
{
    ThemeBuyOwner* found = owner();
    if (!found)
        return nullptr;
    // With EVENT_THEME and tabSelected both 2 and PERMA_THEME 1, an event button gets the owner
    // and a permanent one gets null.
    return found->tabSelected == (tab() == Tab::Event ? found->EVENT_THEME : found->PERMA_THEME) ? found : nullptr;
}

void ThemeBuyButton::gotMsgPlacementInfo(const msg::MsgPlacementInfo& message)
{
    if (ThemeBuyOwner* owner = actingOwner())
        owner->buyPlacementInfo(self(), message);
}

void ThemeBuyButton::gotMsgPlacementInfoFail(const msg::MsgPlacementInfoFail& message)
{
    if (ThemeBuyOwner* owner = actingOwner())
        owner->buyPlacementInfoFail(self(), message.name);
}

void ThemeBuyButton::gotMsgPlacementImageFail(const msg::MsgPlacementImageFail& message)
{
    // A failed image takes the same path as a failed placement, so the owner cannot tell them
    // apart.
    if (ThemeBuyOwner* owner = actingOwner())
        owner->buyPlacementInfoFail(self(), message.name);
}

void ThemeBuyButton::gotMsgConfirmationSubmission(const msg::MsgConfirmationSubmission& answer)
{
    if (ThemeBuyOwner* owner = actingOwner())
        owner->buyButtonConfSubmission(self(), answer);
}

} // namespace menus
