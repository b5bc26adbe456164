#pragma once

#include "menus/host/Dialogs.h"
#include "menus/host/Placements.h"
#include "menus/script/ElementScript.h"

#include <string_view>

namespace menus {

// What holds the theme buy buttons, the island info popup and the store's info pane: it takes the placement and
// confirmation messages that the button of its selected theme tab hands on.
class ThemeBuyOwner {
public:
    // Tab positions count from 1; -1 for a tab that is not built.
    int tabSelected = 1;
    int PERMA_THEME = -1;
    int EVENT_THEME = -1;

    virtual void buyPlacementInfo(Element button, const msg::MsgPlacementInfo&) = 0;
    virtual void buyPlacementInfoFail(Element button, std::string_view name) = 0;
    virtual void buyButtonConfSubmission(Element button, const msg::MsgConfirmationSubmission&) = 0;

protected:
    ~ThemeBuyOwner() = default;
};

// A theme buy button. Every button hears every placement and confirmation message, and hands it on only while its
// owner's selected tab is the button's own, so the button that is disabled or enabled is the one that acted.
class ThemeBuyButton : public ElementScript {
public:
    using ElementScript::ElementScript;

    void gotMsgPlacementInfo(const msg::MsgPlacementInfo&);
    void gotMsgPlacementInfoFail(const msg::MsgPlacementInfoFail&);
    void gotMsgPlacementImageFail(const msg::MsgPlacementImageFail&);
    void gotMsgConfirmationSubmission(const msg::MsgConfirmationSubmission&);

protected:
    // The tab that a button buys for: the permanent theme's, or the seasonal theme's.
    enum class Tab { Permanent, Event };

    // From the button's onPostInit.
    void subscribeToPurchases();
    // Where the button finds its owner, if it is there.
    virtual ThemeBuyOwner* owner() const = 0;
    virtual Tab tab() const { return Tab::Permanent; }

private:
    // The owner while its selected tab is this button's, else null.
    ThemeBuyOwner* actingOwner() const;
};

} // namespace menus
