#pragma once

#include "menus/gamedata/ThemeBuyButton.h"

namespace menus::map {

class IslandInfo;

// The island info popup's theme buy buttons. "BuyButton" ("Text", "UpSprite", "Touch") serves the permanent tab.
class BuyButtonBase : public ThemeBuyButton {
public:
    using ThemeBuyButton::ThemeBuyButton;

    void onPostInit() override;

protected:
    // Whether the popup's selected tab is the one this button acts for.
    virtual bool actsNow(const IslandInfo&) const;

private:
    ThemeBuyOwner* actingOwner() const override;
};

// "EventThemeBuyButton" ("UpSprite", "Touch"), which buys the seasonal tab's theme.
class EventThemeBuyButtonBase : public BuyButtonBase {
public:
    using BuyButtonBase::BuyButtonBase;

protected:
    bool actsNow(const IslandInfo&) const override;
};

} // namespace menus::map
