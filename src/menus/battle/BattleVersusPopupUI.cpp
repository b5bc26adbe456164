/*
 * Runs the popup as a small state machine kept in variables on the root element. showInfo saves a
 * card's place and starts its slide and the fade, and its caller marks which card is out; onTick
 * moves that card while "transitioning" is 1; hideInfo turns the slide round, and cardIsBack
 * clears the state once the card has returned. The card handlers, installed in onInit, fill the
 * cards, switch their parts on and off and keep the countdown. The friend form shares this but
 * starts with the season card already marked as out.
 */
#include "menus/battle/BattleVersusPopupUI.h"

#include "menus/battle/BattleVersusFriendsPopupUI.h"
#include "menus/battle/BattleVersusHelper.h"
#include "menus/host/Audio.h"
#include "menus/host/BattleIsland.h"
#include "menus/host/Battles.h"
#include "menus/host/Contexts.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Log.h"
#include "menus/host/Popups.h"
#include "menus/host/Text.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Placeholders.h"

#include <algorithm>

namespace menus {

namespace Offset = MenuElementPositionOffsetTransition;

namespace {

constexpr double slideSeconds = 0.66;
constexpr double friendsFirstSlideSeconds = 0.05;
constexpr double cardGap = 16;             // times the menu's horizontal scale
constexpr double raisedCardPriority = -18; // above the fade layer
constexpr double restingCardPriority = -2;
constexpr std::string_view slideSound = "audio/sfx/menu_slide.wav";
constexpr Color greyed{0.5, 0.5, 0.5};

void placeCard(Element card, double priority)
{
    card.place(
        {.offset = card.offset(), .priority = priority, .anchors = anchor::left, .targetAnchors = anchor::center});
}

// Both parts are needed; if either is empty the season card's show handler keeps that animation
// hidden.
bool hasAnimation(const std::string& file, const std::string& name)
{
    return !file.empty() && !name.empty();
}

} // namespace

void BattleVersusPopupUI::describe(HandlerTable& handlers)
{
    handlers.add("showSeasonInfo", &BattleVersusPopupUI::showSeasonInfo);
    handlers.add("hideSeasonInfo", &BattleVersusPopupUI::hideSeasonInfo);
    handlers.add("showChampionInfo", &BattleVersusPopupUI::showChampionInfo);
    handlers.add("hideChampionInfo", &BattleVersusPopupUI::hideChampionInfo);
}

void BattleVersusFriendsPopupUI::describe(HandlerTable& handlers)
{
    handlers.add("showSeasonInfo", &BattleVersusPopupUI::showSeasonInfo);
    handlers.add("hideSeasonInfo", &BattleVersusPopupUI::hideSeasonInfo);
}

void BattleVersusPopupUI::onInit()
{
    // The season is fixed here: hasCampaign, seasonCompleted and the countdown read "campaignId"
    // from the root, so a later change of the host's season does not switch the popup to it.
    const int campaignId = host().battles.status().versusCampaignId;
    self().setInt("campaignId", campaignId);
    if (form_.championCard)
        self()["Attempts"].setInt("CampaignId", campaignId);
    // The friend form starts with its season card marked as shown, which makes onTick drive that
    // card's first slide.
    self().set({{"showingSeasonInfo", form_.championCard ? 0 : 1},
                {"showingChampionInfo", 0},
                {"transitioning", 0},
                {"checkTimer", 1}});

    const Element season = seasonCard();
    handle(season, "onInit", &BattleVersusPopupUI::seasonCardOnInit);
    handle(season, "onPostInit", &BattleVersusPopupUI::seasonCardOnPostInit);
    handle(season, "onTick", &BattleVersusPopupUI::seasonCardOnTick);
    handle(season, "show", &BattleVersusPopupUI::seasonCardShow);
    handle(season, "hide", &BattleVersusPopupUI::seasonCardHide);
    handle(season, "lockCard", [this, season] { lockCard(season); });
    if (const Element champion = championCard(); form_.championCard && champion) {
        handle(champion, "onInit", &BattleVersusPopupUI::championCardOnInit);
        handle(champion, "onPostInit", &BattleVersusPopupUI::championCardOnPostInit);
        handle(champion, "onTick", &BattleVersusPopupUI::championCardOnTick);
        handle(champion, "show", &BattleVersusPopupUI::championCardShow);
        handle(champion, "hide", &BattleVersusPopupUI::championCardHide);
        handle(champion, "lockCard", [this, champion] { lockCard(champion); });
    }

    // The frame starts two screen heights away, 1536 for a screen of 768, and its Hide later
    // travels back there.
    Offset::OnInit(frame(), {.duration = slideSeconds, .startY = 2 * metrics().screenHeight});
    Offset::Show(frame());
    host().audio.playSound(slideSound);
    frameSlide_ = {.ease = ease::quadIn, .onDoneHide = [this](Element) { self().root().remove(); }};
    cardSlide_ = {.ease = ease::quadIn, .onDoneHide = [this](Element card) { cardIsBack(card); }};

    const Element dimmer = self()["FadeLayer"].component("Sprite");
    // The transition only computes an alpha; this callback puts it on the fade layer. It advances
    // while "transitioning" is 1.
    fade_ = {.duration = slideSeconds, .onUpdate = [dimmer](double alpha, FadeTransition&) { dimmer.setAlpha(alpha); }};
}

void BattleVersusPopupUI::onPostInit()
{
    const Element season = seasonCard();
    if (form_.championCard)
        MenuHelpers::CenterHorizontally(
            {season, MenuHelpers::CreateSpacer(cardGap * metrics().menuScaleX, 0), championCard()});
    else
        MenuHelpers::CenterHorizontally({season});

    // Without a campaign no card is locked and no card slide begins; all that follows is the
    // request to close.
    if (!hasCampaign()) {
        host().popups.closeContextPopup();
        return;
    }
    // In the two-card form exactly one card is locked: the season card once the season is
    // completed, the champion card until then. The friend form can lock only its season card.
    if (seasonCompleted())
        season.run("lockCard");
    else if (form_.championCard)
        championCard().run("lockCard");

    if (!form_.championCard) {
        // Straight into the season card's view.
        const Point from = season.offset();
        season.set({{"originalOffsetX", from.x}, {"originalOffsetY", from.y}});
        pane().run("show");
        Offset::OnInit(season, {.duration = friendsFirstSlideSeconds,
                                .startX = from.x,
                                .startY = from.y,
                                .endX = infoX(season),
                                .endY = from.y});
        Offset::Show(season);
        self().setInt("transitioning", 1);
    }
}

// The host's versus player counts only if the host has data for the given campaign. Without it the
// season reads as not completed, which keeps the champions closed.
bool BattleVersusPopupUI::seasonCompleted(int campaignId) const
{
    const VersusPlayer* player = host().battles.hasVersusData(campaignId) ? host().battles.versusPlayer() : nullptr;
    return player && player->seasonCompleted;
}

void BattleVersusPopupUI::onTick(double seconds)
{
    // The frame's hide removes the popup: a season-end check after it would close the popup beneath.
    Offset::OnTick(frame(), seconds, frameSlide_);
    if (!self())
        return;

    // The flag stays 1 after a card has slid out, since only cardIsBack clears it; the card and
    // the fade are therefore ticked the whole time that the view is open.
    if (self().getInt("transitioning") == 1) {
        fade_.Tick(seconds);
        Element card;
        // The marks stay set during the way back, so the returning card is still found here.
        if (self().getInt("showingSeasonInfo") == 1)
            card = seasonCard();
        else if (self().getInt("showingChampionInfo") == 1)
            card = championCard();
        if (card)
            Offset::OnTick(card, seconds, cardSlide_);
    }

    // Clearing "checkTimer" first makes this a single request. cardIsBack, and queuePop when it
    // hides the picker, set it again, so a popup that is still up after either asks to close once
    // more.
    if (self().getInt("checkTimer") == 1 && !host().battleIsland.isActive(self().getInt("campaignId"))) {
        self().setInt("checkTimer", 0);
        host().battles.updateVersusStatus();
        host().popups.closeContextPopup();
    }
}

void BattleVersusPopupUI::cardIsBack(Element card)
{
    // Lowering waits until the slide is over, so the card stays above the fade layer all the way
    // back.
    placeCard(card, restingCardPriority);
    self().set({{"showingSeasonInfo", 0}, {"showingChampionInfo", 0}});
    setCardsTouchable(true);
    host().contexts.switchTo(form_.context);
    // onTick's season check comes after the card's slide, so setting "checkTimer" here lets a
    // season that ended meanwhile ask for the close in the same tick.
    self().set({{"transitioning", 0}, {"checkTimer", 1}});
}

void BattleVersusPopupUI::setCardsTouchable(bool touchable) const
{
    // showInfo switches touch off and cardIsBack restores it, so that no card is tapped while one
    // is out or moving.
    seasonCard().component("Touch").setEnabled(touchable);
    if (form_.championCard)
        championCard().component("Touch").setEnabled(touchable);
}

// The card ends with its right edge on the pane's left edge.
double BattleVersusPopupUI::infoX(Element card) const
{
    const Element bg = pane()["BG"];
    // With the pane's "BG" 600 wide at x 100 its left edge is at -200; a card 200 wide therefore
    // goes to -400.
    return bg.getFloat("xOffset") - 0.5 * bg.width() - card.width();
}

void BattleVersusPopupUI::showInfo(Element card)
{
    setCardsTouchable(false);
    fade_.Show();
    pane().run("refresh");
    pane().run("show");

    // The resting place must be read before the slide begins, because hideInfo uses it as the
    // target. A card already out would overwrite it with its outer position, which is why the
    // callers check the marks first.
    const Point from = card.offset();
    card.set({{"originalOffsetX", from.x}, {"originalOffsetY", from.y}});
    placeCard(card, raisedCardPriority);
    Offset::OnInit(card,
                   {.duration = slideSeconds, .startX = from.x, .startY = from.y, .endX = infoX(card), .endY = from.y});
    Offset::Show(card);

    // The close button becomes a back button because queuePop now closes the view first;
    // cardIsBack switches the context back.
    host().contexts.setButtonImage("btn_close", "button_back", {});
    host().contexts.setButtonLabel("btn_close", "BACK");
    self().setInt("transitioning", 1);
    host().audio.playSound(slideSound);
}

// The card returns from wherever it is, also from the middle of its way out.
void BattleVersusPopupUI::hideInfo(Element card)
{
    fade_.Hide();
    pane().run("hide");
    const Point now = card.offset();
    // Hide runs from the end point to the start point, so the card's present place goes in as the
    // end. If it rests at 0 and is stopped at -150 on its way to -400, the slide runs from -150 to
    // 0.
    Offset::OnInit(card, {.duration = slideSeconds,
                          .startX = card.getFloat("originalOffsetX"),
                          .startY = card.getFloat("originalOffsetY"),
                          .endX = now.x,
                          .endY = now.y});
    Offset::Hide(card);
    self().setInt("transitioning", 1);
    host().audio.playSound(slideSound);
}

void BattleVersusPopupUI::showSeasonInfo()
{
    // A tap is ignored while either card is out, also while it is still returning.
    if (self().getInt("showingSeasonInfo") == 1)
        return;
    if (form_.championCard && self().getInt("showingChampionInfo") == 1)
        return;
    // The host's current season decides; the popup keeps the one that it opened on.
    if (seasonCompleted(host().battles.status().versusCampaignId)) {
        host().dialogs.notify("NOTIFICATION_BATTLE_VERSUS_DO_CHAMPIONS");
        return;
    }
    showInfo(seasonCard());
    self().setInt("showingSeasonInfo", 1);
}

void BattleVersusPopupUI::showChampionInfo()
{
    if (self().getInt("showingSeasonInfo") == 1 || self().getInt("showingChampionInfo") == 1)
        return;
    if (!seasonCompleted()) {
        host().dialogs.notify("NOTIFICATION_BATTLE_VERSUS_UNLOCK_CHAMPIONS");
        return;
    }
    showInfo(championCard());
    self().setInt("showingChampionInfo", 1);
}

void BattleVersusPopupUI::hideSeasonInfo()
{
    hideInfo(seasonCard());
}

void BattleVersusPopupUI::hideChampionInfo()
{
    hideInfo(championCard());
}

void BattleVersusPopupUI::queuePop()
{
    if (!form_.championCard) {
        closeWhole();
        return;
    }
    // The marks are cleared by cardIsBack, so a further request during the way back restarts that
    // slide from the card's present place instead of closing the popup.
    const bool season = self().getInt("showingSeasonInfo") == 1;
    if (season || self().getInt("showingChampionInfo") == 1) {
        if (const Element picker = self().find("SelectMonstersPopup"); picker.getInt("IsShowing") == 1) {
            picker.run("hide");
            self().setInt("checkTimer", 1);
        } else if (season) {
            self().run("hideSeasonInfo");
        } else {
            self().run("hideChampionInfo");
        }
        return;
    }
    hideFrame();
}

// The friend form leaves in one go, whatever is open; only the frame's slide removes it.
void BattleVersusPopupUI::closeWhole()
{
    // With a campaign, "transitioning" has been 1 since onPostInit in this form, so onTick carries
    // out this fade while the frame leaves.
    fade_.Hide();
    pane().run("hide");
    hideFrame();
}

// The frame's slide removes the popup; without the frame it goes at once.
void BattleVersusPopupUI::hideFrame()
{
    if (const Element slid = frame())
        Offset::Hide(slid);
    else
        self().root().remove();
}

// --- The cards ---

void BattleVersusPopupUI::seasonCardOnInit()
{
    seasonCard().setInt("isHidden", 0);
}

void BattleVersusPopupUI::championCardOnInit()
{
    championCard().setInt("isHidden", 0);
}

void BattleVersusPopupUI::seasonCardOnPostInit()
{
    if (!hasCampaign())
        return;
    const Host& host = this->host();
    const Element card = seasonCard();
    const int campaignId = self().getInt("campaignId");
    const Campaign* campaign = host.battleIsland.campaign(campaignId);
    const VersusPlayer* player = host.battles.hasVersusData(campaignId) ? host.battles.versusPlayer() : nullptr;
    const bool completed = player && player->seasonCompleted;
    // These variables are the record that seasonCardShow reads when it turns the parts back on, so
    // they are written even where a part is hidden right away.
    card.setInt("completed", completed);
    card.setInt("showBG", campaign && hasAnimation(campaign->bgAnimFile, campaign->bgAnim));
    card.setInt("showFG", campaign && hasAnimation(campaign->animFile, campaign->anim));

    const std::string requirements = campaign ? campaign->requirementsText : std::string();
    if (completed || requirements.empty()) {
        card.setInt("showRequirements", 0);
        card.component("RequirementsTitle").setVisible(false);
        card.component("RequirementsLabel").setVisible(false);
        card.component("RequirementsIcon").setVisible(false);
    } else {
        card.setInt("showRequirements", 1);
        card.component("RequirementsTitle").setText("BATTLE_CAMPAIGN_TEAM_REQUIRES");
        card.component("RequirementsLabel").setText(requirements);
    }

    // A negative tier counts as 0, which keeps it usable as an index; the upper bound is checked
    // by known, and a tier beyond the list shows 0 total stars.
    const int tier = std::max(0, player ? player->tier : 0);
    const int seasonTiers = campaign ? campaign->seasonTiers : 0;
    const bool known = campaign && tier < static_cast<int>(campaign->tiers.size());
    // With 5 season tiers, tier 0 reads 6 and tier 4 reads 2.
    card["Tier"].set({{"tierName", replacePlaceholders(host.text.translate("BATTLE_VERSUS_TIER"),
                                                       {{"${TIER}", seasonTiers - tier + 1}})},
                      {"currentStars", player ? player->stars : 0},
                      {"totalStars", known ? campaign->tiers[tier].stars : 0}});

    if (completed) {
        card.component("StatusLabel").setText(host.text.translate("BATTLE_VERSUS_STATUS_COMPLETED"));
    } else {
        card.component("StatusLabel").setText("BATTLE_CAMPAIGN_STATUS_EVENT");
        card["Sticker"].component("BG").setVisible(false);
        card["Sticker"].component("Icon").setVisible(false);
    }
}

void BattleVersusPopupUI::championCardOnPostInit()
{
    if (!hasCampaign())
        return;
    const Element card = championCard();
    const Color shade = seasonCompleted() ? color::white : greyed;
    if (seasonCompleted()) {
        card.setInt("completed", 1);
        // The player needs no null check here: seasonCompleted has just found one for this
        // campaign.
        const VersusPlayer* player = host().battles.versusPlayer();
        card.component("Footer").setText(replacePlaceholders("Rank #${RANK}", {{"${RANK}", player->championRank}}));
        card.component("StatusLabel").setText("BATTLE_CAMPAIGN_STATUS_EVENT");
    } else {
        card.setInt("completed", 0);
    }
    card.component("Animation").setColor(shade);
    card.component("Header").setColor(shade);
    card.component("Sprite").setColor(shade);
}

void BattleVersusPopupUI::countdown(Element card)
{
    // The text is rewritten on each tick; timeLeft is asked only for times above 0, and from 0
    // down the expired key is shown.
    const double seconds = host().battleIsland.secondsLeft(self().getInt("campaignId"));
    card.component("StatusLabel")
        .setText(seconds > 0 ? host().text.timeLeft(seconds) : std::string("BATTLE_CAMPAIGN_STATUS_EXPIRED"));
}

// The season's state as it is now: a season that completes while the popup is up moves the countdown to the
// champion card.
void BattleVersusPopupUI::seasonCardOnTick(double)
{
    const Element card = seasonCard();
    if (hasCampaign() && card.getInt("isHidden") == 0 && !seasonCompleted())
        countdown(card);
}

void BattleVersusPopupUI::championCardOnTick(double)
{
    const Element card = championCard();
    // Mirrors the season card's condition, so at most one of the cards counts down at a time.
    if (hasCampaign() && card.getInt("isHidden") == 0 && seasonCompleted())
        countdown(card);
}

void BattleVersusPopupUI::seasonCardShow()
{
    const Element card = seasonCard();
    card.setInt("isHidden", 0);
    for (const Name part : {Name("Sprite"), Name("Header"), Name("TitleFrame"), Name("StatusLabel")})
        card.component(part).setVisible(true);
    // The stored state decides: a completed season shows the sticker, an unfinished one its
    // requirements if it has some, never both.
    const bool completed = card.getInt("completed") == 1;
    card["Sticker"].component("BG").setVisible(completed);
    card["Sticker"].component("Icon").setVisible(completed);
    const bool requirements = !completed && card.getInt("showRequirements") == 1;
    for (const Name part : {Name("RequirementsTitle"), Name("RequirementsLabel"), Name("RequirementsIcon")})
        card.component(part).setVisible(requirements);
    card["Tier"].run("show");
    card.component("BackgroundAnimation").setVisible(card.getInt("showBG") == 1);
    card.component("ForegroundAnimation").setVisible(card.getInt("showFG") == 1);
}

void BattleVersusPopupUI::seasonCardHide()
{
    const Element card = seasonCard();
    card.setInt("isHidden", 1);
    for (const Name part : {Name("Sprite"), Name("Header"), Name("TitleFrame"), Name("StatusLabel"),
                            Name("RequirementsTitle"), Name("RequirementsLabel"), Name("RequirementsIcon"),
                            Name("BackgroundAnimation"), Name("ForegroundAnimation")})
        card.component(part).setVisible(false);
    card["Sticker"].component("BG").setVisible(false);
    card["Sticker"].component("Icon").setVisible(false);
    card["Tier"].run("hide");
}

void BattleVersusPopupUI::championCardShow()
{
    const Element card = championCard();
    card.setInt("isHidden", 0);
    for (const Name part :
         {Name("Sprite"), Name("Header"), Name("TitleFrame"), Name("StatusLabel"), Name("Footer"), Name("Animation")})
        card.component(part).setVisible(true);
    card["Motes"].component("Particles").setVisible(true);
}

void BattleVersusPopupUI::championCardHide()
{
    const Element card = championCard();
    card.setInt("isHidden", 1);
    for (const Name part :
         {Name("Sprite"), Name("Header"), Name("TitleFrame"), Name("StatusLabel"), Name("Footer"), Name("Animation")})
        card.component(part).setVisible(false);
    card["Motes"].component("Particles").setVisible(false);
}

void BattleVersusPopupUI::lockCard(Element card)
{
    // Writes the mark only; showSeasonInfo and showChampionInfo decide for themselves whether a
    // card opens and do not read it.
    card.setInt("locked", 1);
    host().log("locking " + card.name());
}

} // namespace menus
