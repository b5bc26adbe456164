#pragma once

#include "menus/host/Dialogs.h"
#include "menus/script/ElementScript.h"

namespace menus {

// The overlay over the host's battle screen. It keeps no battle state: the host tells it whose turn it is, fills and
// slides its action bar, announces each action on the banner and has the portraits redrawn. Its buttons quit the
// battle once the player confirms, open the help, and ask the battle for a swap.
//
// The host calls `updatePortraits` and `setPlayerTurn` on the root; `setVisible`, `setInvisible`, `resetActions`,
// `doTutorialCheck` and `updateAction` on "ActionBar"; `showAction` on "Status". Team 0 is the player's side, 1 the
// opponent's.
//
// The popup "battle". Parts: "QuitButton", "HelpButton" and "SwapButton", each with a "Touch" and an "Overlay", whose
// templates' own initialisation and "onTouchUp" run first; "PlayerHUD" and "OpponentHUD" (BasePlayerHUD.h: the health
// bar "PlayerHealthBar" or "OpponentHealthBar" with its "TextBG" sprite, and "ActivePlayerPortrait" or
// "ActiveOpponentPortrait"); "PlayerTeamPortraitView" and "OpponentTeamPortraitView" with "member1" and "member2";
// "ActionBar" (its "yOffset") with "ActionButton0" to "ActionButton3"; and "Status" (its "xOffset", a "Sprite" and a
// "Text").
// Template handlers that it runs: "refresh" on the portraits; on an action button, which carries
// "elementalResistance", "ActionName" and "ActionTypeName" (texts) and "Icon" (a sprite), "setVisible",
// "setInvisible", "setLocked", "setUnlocked", "setEnabled", "setDisabled" and "updateElementalResistance".
// Of the host: the battle settings, the tutorial gate, the battle island's music, the optional support FAQ (tag
// "battle-mode", else the popup "battle_help_popup"); the confirmation "EXIT_BATTLE", to which it subscribes; sends the
// swap to the battle's view (`Battles::sendToBattleView`); plays "audio/sfx/menu_slide.wav".
class BattleBase : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onInit() override;
    void onTick(double seconds) override;

    void updatePortraits();
    void setPlayerTurn(int teamId);

    // The action bar's.
    void showActionBar();
    void hideActionBar(int instant);
    void resetActions();
    void doTutorialCheck();
    void updateAction(int componentIdx, const std::string& text, int unlocked, const std::string& iconSprite,
                      const std::string& iconSpriteSheet, int elemental, double elementalResistance);

    // The banner's.
    void showAction(const std::string& name, int elemental, int team);

    void gotMsgConfirmationSubmission(const msg::MsgConfirmationSubmission&);

private:
    // The motion of the action bar or of the banner: 1 coming in, -1 going out (for the banner: entering from the
    // right), 0 at rest.
    struct Slide {
        int state = 0;
        double remaining = 0; // seconds
    };

    void onButton(Name button, void (BattleBase::*action)());
    void quit();
    void help();
    void swap();
    void tickActionBar(double seconds);
    void tickBanner(double seconds);
    bool firstAttackIsHeldBack() const;

    Slide bar_;
    Slide banner_{.state = -1};
    double fadeTime_ = 0; // the banner's display time left, in seconds
};

} // namespace menus
