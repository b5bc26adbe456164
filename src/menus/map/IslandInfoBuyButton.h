#pragma once

#include "menus/host/Dialogs.h"
#include "menus/host/Placements.h"
#include "menus/script/ElementScript.h"

namespace menus::map {

class IslandInfo;

// The island info popup's theme buy buttons. Both hear every placement and confirmation message; only the button of the
// selected theme tab hands it to the popup, so the button that is disabled or enabled is the one that acted.
// "BuyButton" ("Text", "UpSprite", "Touch") serves the permanent tab.
class BuyButtonBase : public ElementScript {
public:
    using ElementScript::ElementScript;

    void onPostInit() override;

    void gotMsgPlacementInfo(const msg::MsgPlacementInfo&);
    void gotMsgPlacementInfoFail(const msg::MsgPlacementInfoFail&);
    void gotMsgPlacementImageFail(const msg::MsgPlacementImageFail&);
    void gotMsgConfirmationSubmission(const msg::MsgConfirmationSubmission&);

protected:
    // Whether the popup's selected tab is the one this button acts for.
    virtual bool actsNow(const IslandInfo&) const;

private:
    IslandInfo* popup() const;
};

// "EventThemeBuyButton" ("UpSprite", "Touch"), which buys the seasonal tab's theme.
class EventThemeBuyButtonBase : public BuyButtonBase {
public:
    using BuyButtonBase::BuyButtonBase;

protected:
    bool actsNow(const IslandInfo&) const override;
};

} // namespace menus::map
