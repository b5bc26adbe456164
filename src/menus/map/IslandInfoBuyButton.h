#pragma once

#include "menus/gamedata/ThemeBuyButton.h"

namespace menus::map {

class IslandInfo;

// The island info popup's theme buy buttons. "BuyButton" ("Text", "UpSprite", "Touch") serves the permanent tab.
class BuyButtonBase : public ThemeBuyButton {
public:
    using ThemeBuyButton::ThemeBuyButton;

    void onPostInit() override;

private:
    ThemeBuyOwner* owner() const override;
};

// "EventThemeBuyButton" ("UpSprite", "Touch"), which buys the seasonal tab's theme.
class EventThemeBuyButtonBase : public BuyButtonBase {
public:
    using BuyButtonBase::BuyButtonBase;

private:
    Tab tab() const override { return Tab::Event; }
};

} // namespace menus::map
