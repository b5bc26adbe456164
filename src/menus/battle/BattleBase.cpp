/*
 * Animates a battle's action bar and action banner, fills the action buttons and answers the
 * overlay's own buttons. onInit attaches the handlers to the parts. The show and hide handlers
 * mostly just store a direction and a remaining time, which onTick turns into offsets and alpha
 * frame by frame. Bar slide, banner slide and banner fade have separate timers and can overlap.
 * Quitting takes two steps: quit opens a confirmation, and its answer comes back as a message
 * recognised by its id.
 */
#include "menus/battle/BattleBase.h"

#include "menus/battle/Battle.h"
#include "menus/host/Audio.h"
#include "menus/host/Battles.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Player.h"
#include "menus/host/Popups.h"
#include "menus/host/SupportFaq.h"
#include "menus/host/Text.h"
#include "menus/toolkit/Timing.h"

namespace menus {

namespace {

constexpr std::string_view music = "audio/music/store_music";
constexpr std::string_view slideSound = "audio/sfx/menu_slide.wav";
constexpr std::string_view quitId = "EXIT_BATTLE";
// The indices 0 to 3 complete the child names "ActionButton0" to "ActionButton3".
constexpr int actionButtons = 4;

// Of the action bar, times the battle scale.
constexpr double barHiddenY = -200;
constexpr double barShownY = 10;
constexpr double barSeconds = 0.66;

// Of the banner, times the menu scales.
constexpr double bannerEdgeX = 220;
constexpr double bannerPaddingX = 64;
constexpr double bannerHeight = 56;
constexpr double bannerTextSize = 0.5;
constexpr double bannerSlideSeconds = 0.5;
// Counted from showAction, slide included: 0.5 s sliding in, about 0.67 s at rest, then 0.33 s
// fading.
constexpr double bannerSeconds = 1.5;
constexpr double bannerFadeSeconds = 0.33; // at the end of its display time

// Of an action button's texts, times the battle scale.
constexpr double actionNameSize = 0.25;
constexpr double actionTypeSize = 0.16;

// Turns the time left into the eased share of the way covered, which the ticks pass to
// interpolate.
double slideProgress(double remaining, double duration)
{
    return progress(ease::backIn, remaining, duration);
}

} // namespace

// These two belong to the root; the handlers of the action bar and the banner are attached to
// their own elements in onInit.
void BattleBase::describe(HandlerTable& handlers)
{
    handlers.add("updatePortraits", &BattleBase::updatePortraits);
    handlers.add("setPlayerTurn", &BattleBase::setPlayerTurn);
}

void BattleBase::onInit()
{
    host().audio.playMusic(music);

    onButton("QuitButton", &BattleBase::quit);
    onButton("HelpButton", &BattleBase::help);
    onButton("SwapButton", &BattleBase::swap);
    const Element quitButton = self()["QuitButton"];
    // The subscription names its handler by string, so the name here and in the next statement
    // must match.
    handle(quitButton, "gotMsgConfirmationSubmission", &BattleBase::gotMsgConfirmationSubmission);
    quitButton.subscribe(msg::MsgConfirmationSubmission::type, "gotMsgConfirmationSubmission");

    const Element bar = self()["ActionBar"];
    // The bar starts out of view and stays there, since bar_ has no time remaining until
    // "setVisible" runs.
    bar.setFloat("yOffset", barHiddenY * metrics().battleScale);
    handle(bar, "setVisible", &BattleBase::showActionBar);
    handle(bar, "setInvisible", &BattleBase::hideActionBar);
    handle(bar, "resetActions", &BattleBase::resetActions);
    handle(bar, "doTutorialCheck", &BattleBase::doTutorialCheck);
    handle(bar, "updateAction", &BattleBase::updateAction);
    handle(self()["Status"], "showAction", &BattleBase::showAction);
}

// The button's own release comes first, then its icon is lit again.
void BattleBase::onButton(Name button, void (BattleBase::*action)())
{
    const Element element = self()[button];
    element["Touch"].after("onTouchUp", [this, element, action] {
        element["Overlay"].setColor(color::white);
        (this->*action)();
    });
}

void BattleBase::quit()
{
    const BattleSettings& settings = host().battles.battleSettings();
    // Versus is tested first, so friendVersus counts only within a versus battle; without versus
    // the campaign text is used even if it is set.
    const std::string_view key = !settings.versus        ? "BATTLE_EXIT_CONFIRMATION"
                                 : settings.friendVersus ? "BATTLE_FRIEND_EXIT_CONFIRMATION"
                                                         : "BATTLE_VERSUS_EXIT_CONFIRMATION";
    const std::string text = host().text.translate(key);
    host().dialogs.confirm({.id = quitId, .text = text});
}

void BattleBase::gotMsgConfirmationSubmission(const msg::MsgConfirmationSubmission& message)
{
    // Answers to other confirmations carry another id and are ignored, and a refusal leaves the
    // battle running.
    if (message.messageID == quitId && message.choice)
        Battle::Quit(host());
}

void BattleBase::help()
{
    if (host().supportFaq)
        host().supportFaq->openTag("battle-mode");
    else
        host().popups.push("battle_help_popup");
}

void BattleBase::swap()
{
    const msg::MsgBattleAction action{.kind = msg::BattleActionKind::Swap, .argument = -1};
    host().battles.sendToBattleView(action);
}

void BattleBase::updatePortraits()
{
    self()["ActivePlayerPortrait"].run("refresh");
    self()["ActiveOpponentPortrait"].run("refresh");
    for (const Name view : {Name("PlayerTeamPortraitView"), Name("OpponentTeamPortraitView")}) {
        self()[view]["member1"].run("refresh");
        self()[view]["member2"].run("refresh");
    }
}

void BattleBase::setPlayerTurn(int teamId)
{
    // An id other than 0 or 1 leaves both HUDs as they are; 0 fades the player's in and the
    // opponent's out, 1 the reverse.
    if (teamId != 0 && teamId != 1)
        return;
    self()["PlayerHUD"].run(teamId == 0 ? "fadeIn" : "fadeOut");
    self()["OpponentHUD"].run(teamId == 1 ? "fadeIn" : "fadeOut");
}

void BattleBase::showActionBar()
{
    // A new slide starts from the hidden offset, wherever the bar is at that moment.
    bar_ = {.state = 1, .remaining = barSeconds};
    host().audio.playSound(slideSound);
}

void BattleBase::hideActionBar(int instant)
{
    // Clearing the remaining time stops a slide under way; otherwise the next tick would overwrite
    // the offset set here. This path plays no sound.
    if (instant == 1) {
        bar_.remaining = 0;
        self()["ActionBar"].setFloat("yOffset", barHiddenY * metrics().battleScale);
        return;
    }
    bar_ = {.state = -1, .remaining = barSeconds};
    host().audio.playSound(slideSound);
}

void BattleBase::resetActions()
{
    const Element bar = self()["ActionBar"];
    // Hides all the buttons; updateAction shows again each one that it fills.
    for (int i = 0; i < actionButtons; ++i)
        bar[{"ActionButton", i}].run("setInvisible");
}

bool BattleBase::firstAttackIsHeldBack() const
{
    // Asked anew at each call, so both users follow the tutorial's present state.
    return host().player.tutorial().disablesFirstAttack;
}

void BattleBase::doTutorialCheck()
{
    self()["ActionBar"]["ActionButton0"].run(firstAttackIsHeldBack() ? "setDisabled" : "setEnabled");
}

void BattleBase::updateAction(int componentIdx, const std::string& text, int unlocked, const std::string& iconSprite,
                              const std::string& iconSpriteSheet, int elemental, double elementalResistance)
{
    // An index without a button gives an empty element, and the update is dropped.
    const Element button = self()["ActionBar"].child({"ActionButton", componentIdx});
    if (!button)
        return;

    const double scale = metrics().battleScale;
    // Stored on the button first, because "updateElementalResistance", run further down, is given
    // no argument.
    button.setFloat("elementalResistance", elementalResistance);
    button.run("setVisible");
    button.run(unlocked == 1 ? "setUnlocked" : "setLocked");
    const Element name = button["ActionName"];
    name.setFloat("size", actionNameSize * scale);
    name.setText("");
    name.setText(text);
    button["Icon"].set({{"spriteName", iconSprite}, {"sheetName", iconSpriteSheet}});
    button["ActionTypeName"].set({{"size", actionTypeSize * scale},
                                  {"text", elemental == 1 ? "BATTLE_ACTION_ELEMENTAL" : "BATTLE_ACTION_REGULAR"}});
    button.run("updateElementalResistance");
    // Runs after "setUnlocked" or "setLocked", so the tutorial has the last word on the first
    // button.
    if (componentIdx == 0 && firstAttackIsHeldBack())
        button.run("setDisabled");
}

void BattleBase::showAction(const std::string& name, int elemental, int team)
{
    host().log("Elemental:", elemental);

    const Metrics& m = metrics();
    const Element status = self()["Status"];
    const Element text = status.component("Text");
    // Text and size must be set before the width is read, as the banner is fitted to them: a text
    // 200 wide at menu scale 1 gives a banner of 264 by 56.
    text.set({{"text", name}, {"size", bannerTextSize * m.menuScaleX}});
    fadeTime_ = bannerSeconds;
    status.setSize({text.width() + bannerPaddingX * m.menuScaleX, bannerHeight * m.menuScaleY});
    status.component("Sprite").setAlpha(1);

    // Team 0 enters from the left and team 1 from the right. For another team no slide starts, and
    // the text appears wherever the banner is.
    if (team == 0) {
        status.setFloat("xOffset", -bannerEdgeX * m.menuScaleX);
        banner_ = {.state = 1, .remaining = bannerSlideSeconds};
    } else if (team == 1) {
        status.setFloat("xOffset", bannerEdgeX * m.menuScaleX);
        banner_ = {.state = -1, .remaining = bannerSlideSeconds};
    }
}

void BattleBase::onTick(double seconds)
{
    tickActionBar(seconds);
    tickBanner(seconds);
}

// Unlike the toolkit's transitions these count a long frame in full.
void BattleBase::tickActionBar(double seconds)
{
    // Once the time is used up the offset is no longer written, so a value set by hideActionBar(1)
    // holds.
    if (bar_.remaining <= 0)
        return;
    // Counting down comes before positioning, so the frame that uses up the time still writes a
    // position.
    countDown(bar_.remaining, seconds);
    const double scale = metrics().battleScale;
    const double p = slideProgress(bar_.remaining, barSeconds);
    if (bar_.state == 1)
        self()["ActionBar"].setFloat("yOffset", interpolate(barHiddenY * scale, barShownY * scale, p));
    else if (bar_.state == -1)
        self()["ActionBar"].setFloat("yOffset", interpolate(barShownY * scale, barHiddenY * scale, p));
}

void BattleBase::tickBanner(double seconds)
{
    const Element status = self()["Status"];
    // Both directions end at offset 0: the banner slides in from its side but leaves by fading,
    // not by sliding out.
    if (banner_.remaining > 0) {
        countDown(banner_.remaining, seconds);
        const double edge = bannerEdgeX * metrics().menuScaleX;
        const double p = slideProgress(banner_.remaining, bannerSlideSeconds);
        if (banner_.state == 1)
            status.setFloat("xOffset", interpolate(-edge, 0, p));
        else if (banner_.state == -1)
            status.setFloat("xOffset", interpolate(edge, 0, p));
    }
    if (fadeTime_ > 0) {
        countDown(fadeTime_, seconds);
        // Full alpha until 0.33 s are left, then proportional to the time: 0.165 s left gives 0.5.
        const double alpha = fadeTime_ > bannerFadeSeconds ? 1 : fadeTime_ / bannerFadeSeconds;
        status.component("Text").setAlpha(alpha);
        status.component("Sprite").setAlpha(alpha);
    }
}

} // namespace menus
