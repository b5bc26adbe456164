/*
 * Runs a popup with a scrolling row of campaign cards, in which a selected card slides out beside
 * a pane and back again on close. Variables on the elements carry the shared state: the root's
 * flags tell which pane is up, the list's which card and campaign are selected. Selecting starts
 * the dimmer, the pane and the card's slide together, and queuePop takes them back. Two ticks
 * drive the motion, onTick for the frame and ItemListOnTick for dimmer and card. The work that
 * must wait for a slide's end, removing the popup or reviving the row, sits in the onDoneHide
 * callbacks.
 */
#include "menus/battle/BattleCampaignPopupUI.h"

#include "menus/host/Analytics.h"
#include "menus/host/BattleIsland.h"
#include "menus/host/Battles.h"
#include "menus/host/Contexts.h"
#include "menus/host/Costumes.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/ScrollingListHelper.h"
#include "menus/toolkit/Swiper.h"

#include <algorithm>

namespace menus {

namespace Offset = MenuElementPositionOffsetTransition;

namespace {

// Shared by the frame, the card and the dimmer, so card and dimming take equally long.
constexpr double slideSeconds = 0.66;
constexpr double selectedCardPriority = -17; // in front of the pane while it slides
constexpr double rowPriority = -1;
constexpr double clipMargin = 8; // at each side of the screen, times the HUD scale
constexpr std::string_view menuContext = "BATTLE_CAMPAIGN_MENU";
constexpr std::string_view timedFrame = "menu_quest_frame_timed";
constexpr std::string_view unknownReward = "???";

// Passes the card's own offset back in, so changing its priority doesn't make it jump.
void placeInRow(Element card, double priority)
{
    card.place({.offset = card.offset(), .priority = priority, .anchors = anchor::left});
}

// Without a campaign the "campaign_id" field is left out rather than sent with a filler value.
void logMenu(const Host& host, std::string_view action, std::optional<int> campaignId = {})
{
    if (campaignId)
        host.analytics.send("battle_menu",
                            {{"menu", "battle_campaign_popup"}, {"action", action}, {"campaign_id", *campaignId}});
    else
        host.analytics.send("battle_menu", {{"menu", "battle_campaign_popup"}, {"action", action}});
}

// The status rule: a lock wins over everything, then completion, then the event.
struct CardStatus {
    bool locked = false;
    bool completed = false;
    std::string_view status;
};

CardStatus statusOf(const Host& host, int campaignId)
{
    if (host.battleIsland.isLocked(campaignId))
        return {.locked = true, .status = "BATTLE_CAMPAIGN_STATUS_LOCKED"};
    if (host.battles.isCompleted(campaignId))
        return {.completed = true, .status = "BATTLE_CAMPAIGN_STATUS_COMPLETED"};
    // Reached only by campaigns neither locked nor completed, so a completed event reads as
    // completed, though createCard still gives it the timed frame.
    if (host.battleIsland.isTimed(campaignId))
        return {.status = "BATTLE_CAMPAIGN_STATUS_EVENT"};
    return {.status = "BATTLE_CAMPAIGN_STATUS_IN_PROGRESS"};
}

} // namespace

void BattleCampaignPopupUI::describe(HandlerTable& handlers)
{
    handlers.add("ItemListOnInit", &BattleCampaignPopupUI::ItemListOnInit);
    handlers.add("ItemListOnTick", &BattleCampaignPopupUI::ItemListOnTick);
    handlers.add("ItemListPopulate", &BattleCampaignPopupUI::ItemListPopulate);
    handlers.add("ItemListOnCardSelected", &BattleCampaignPopupUI::ItemListOnCardSelected);
    handlers.add("ItemListOnCardUnselected", &BattleCampaignPopupUI::ItemListOnCardUnselected);
    handlers.add("SwiperScrollToFirstEntry", &BattleCampaignPopupUI::SwiperScrollToFirstEntry);
}

void BattleCampaignPopupUI::onInit()
{
    self().set({{"showingInfo", 0}, {"showingExpiredInfo", 0}});

    // The list's behaviour lives in this class under the list's own handler names, so these
    // methods reach the list through list() and the popup's flags through self().
    handle(list(), "onInit", &BattleCampaignPopupUI::ItemListOnInit);
    handle(list(), "onTick", &BattleCampaignPopupUI::ItemListOnTick);
    handle(list(), "populate", &BattleCampaignPopupUI::ItemListPopulate);
    handle(list(), "onCardSelected", &BattleCampaignPopupUI::ItemListOnCardSelected);
    handle(list(), "onCardUnselected", &BattleCampaignPopupUI::ItemListOnCardUnselected);
    handle(list(), "clear", [this] { ScrollingListHelper::ListClear(list()); });
    handle(swiper(), "scrollToFirstEntry", &BattleCampaignPopupUI::SwiperScrollToFirstEntry);

    // Starts two screen heights away, so the frame is out of view before it slides in.
    Offset::OnInit(frame(), {.duration = slideSeconds, .startY = 2 * metrics().screenHeight});
    Offset::Show(frame());
    // The callbacks belong to hiding, so the same options serve the way in without removing
    // anything.
    frameSlide_ = {.ease = ease::quadIn, .onDoneHide = [this](Element) { self().root().remove(); }};
    cardSlide_ = {.ease = ease::quadIn, .onDoneHide = [this](Element card) { cardIsBack(card); }};

    logMenu(host(), "init");
}

void BattleCampaignPopupUI::onPostInit()
{
    // Cards are created only now, after onInit has installed the list's handlers.
    list().run("populate");
}

void BattleCampaignPopupUI::onTick(double seconds)
{
    Offset::OnTick(frame(), seconds, frameSlide_);
}

void BattleCampaignPopupUI::queuePop()
{
    if (self().getInt("showingInfo") == 1) {
        if (const Element picker = self().find("SelectMonstersPopup"); picker.getInt("IsShowing") == 1) {
            picker.run("hide");
            return;
        }
        // Must run before the flag is cleared: ItemListOnCardUnselected reads the flag to know
        // which pane to hide, and the pane would stay open otherwise.
        list().run("onCardUnselected");
        self().setInt("showingInfo", 0);
        // Only the loadout pane turns mouse scrolling off, so the expired branch has nothing to
        // restore.
        swiper().setInt("enableMouseScroll", 1);
    } else if (self().getInt("showingExpiredInfo") == 1) {
        list().run("onCardUnselected");
        self().setInt("showingExpiredInfo", 0);
    } else {
        list().run("clear");
        // The frame's slide removes the popup; without the frame it goes at once.
        if (const Element slid = frame())
            Offset::Hide(slid);
        else
            self().root().remove();
    }
}

void BattleCampaignPopupUI::ItemListOnInit()
{
    ScrollingListHelper::ListInit(list());
    list().set({{"selectedCardName", ""}, {"selectedCampaignId", -1}});
}

void BattleCampaignPopupUI::ItemListPopulate()
{
    // Comes before the cards are built, since each copies its completion and progress once, on
    // creation.
    host().battles.refreshCampaignStatus();
    const auto campaigns = host().battleIsland.campaigns();
    // The callback refers to the local campaigns, so it is valid only while this method runs.
    ScrollingListHelper::ListPopulate(
        list(), static_cast<int>(campaigns.size()),
        [&](int index, const std::string& name) { return createCard(name, campaigns[index]); });
    // Needs the finished row, because it searches the cards for the one to centre.
    swiper().run("scrollToFirstEntry");
    host().battles.clearNewCampaign();
}

Element BattleCampaignPopupUI::createCard(std::string_view entryName, const Campaign& campaign) const
{
    const Host& host = this->host();
    const Element card = list().create("template_battle_campaign_card", entryName);
    const Costume* reward = host.costumes.find(campaign.rewardCostume);
    card.set({{"campaignId", campaign.id},
              {"campaignName", campaign.nameKey},
              {"animFile", campaign.animFile},
              {"animName", campaign.anim},
              {"bgAnimFile", campaign.bgAnimFile},
              {"bgAnimName", campaign.bgAnim},
              {"costumeId", raw(campaign.costumeId)},
              {"frame", campaign.frame},
              {"frameSheet", campaign.frameSheet},
              {"icon", campaign.icon},
              {"iconSheet", campaign.iconSheet},
              {"displayId", campaign.displayId},
              {"reward",
               campaign.rewardCostume == CostumeId::None || !reward ? std::string(unknownReward) : reward->nameKey},
              {"requirements", campaign.requirementsText},
              {"totalBattles", static_cast<int>(campaign.battles.size())},
              {"completedBattles", host.battles.progress(campaign.id)}});

    // Must follow the block above, which sets the campaign's own frame that a timed one replaces.
    const bool timed = host.battleIsland.isTimed(campaign.id);
    if (timed)
        card.setString("frame", timedFrame);
    const CardStatus status = statusOf(host, campaign.id);
    card.set({{"completed", status.completed}, {"timed", timed}, {"locked", status.locked}, {"status", status.status}});

    // The clip leaves a margin at both sides: on a screen 1000 wide at HUD scale 2, clipX is 16
    // and clipW 968.
    const double hudScale = metrics().hudScale;
    card.set({{"clipX", clipMargin * hudScale},
              {"clipY", 0.0},
              {"clipW", metrics().screenWidth - 2 * clipMargin * hudScale},
              {"clipH", metrics().screenHeight}});
    return card;
}

// Centres the first card that is not completed, as far as the row can scroll.
void BattleCampaignPopupUI::SwiperScrollToFirstEntry()
{
    Element first;
    MenuHelpers::ForEachEntry(list(), [&](Element card) {
        if (!first && card.getInt("completed") == 0)
            first = card;
    });
    // With no cards, or all of them completed, the row keeps its scroll position.
    if (!first)
        return;

    const Swiper swipe(swiper());
    // The offset runs from -scrollSize to 0. In a list 1000 wide, a card 200 wide at 900 gives
    // -900 + 400 = -500, held to -300 if the scroll size is 300; a card at 100 gives 300, held to
    // 0.
    const double centred = -first.getFloat("xOffset") + (list().width() - first.width()) * 0.5;
    swipe.setScrollOffset(std::max(-swipe.scrollSize(), std::min(centred, 0.0)));
}

void BattleCampaignPopupUI::ItemListOnTick(double seconds)
{
    // When ListTick returns true, neither the dimmer nor the card moves in this frame.
    if (ScrollingListHelper::ListTick(list(), seconds))
        return;

    fade_.Tick(seconds);
    // A close request while the card slides back may have cleared the row.
    if (const Element card = selectedCard())
        Offset::OnTick(card, seconds, cardSlide_);
}

// Called when the card's slide back ends. Until then the cards' touches stay off, which keeps a
// second card from being picked while the first is moving, as queuePop has already cleared the
// flags by that time.
void BattleCampaignPopupUI::cardIsBack(Element card)
{
    placeInRow(card, rowPriority);
    list().setInt("updateScrolling", 1);
    MenuHelpers::ForEachEntry(list(), [](Element each) { each["Touch"].setEnabled(true); });
    host().contexts.switchTo(menuContext);
}

Element BattleCampaignPopupUI::selectedCard() const
{
    return list().child(list().getString("selectedCardName"));
}

void BattleCampaignPopupUI::ItemListOnCardSelected()
{
    // One selection at a time: with a pane up, a further one would replace the dimmer and start
    // another slide.
    if (self().getInt("showingInfo") == 1 || self().getInt("showingExpiredInfo") == 1)
        return;

    const Host& host = this->host();
    const int campaignId = list().getInt("selectedCampaignId");
    // The panes' "refresh" is given no campaign, so the choice is made known before they run.
    host.battles.selectCampaign(campaignId);

    list().component("Touch").setEnabled(false);
    MenuHelpers::ForEachEntry(list(), [](Element card) { card["Touch"].setEnabled(false); });
    // The row's scrolling updates pause while the card follows its own transition; cardIsBack
    // resumes them.
    list().setInt("updateScrolling", 0);

    const Element dimmer = self()["FadeLayer"].component("Sprite");
    fade_ = {.duration = slideSeconds, .onUpdate = [dimmer](double alpha, FadeTransition&) { dimmer.setAlpha(alpha); }};
    fade_.Show();

    if (host.battleIsland.isPostActive(campaignId)) {
        self()["InfoPane_Expired"].run("refresh");
        self()["InfoPane_Expired"].run("show");
        self().setInt("showingExpiredInfo", 1);
    } else {
        self()["InfoPane"].run("refresh");
        self()["InfoPane"].run("show");
        self().setInt("showingInfo", 1);
        swiper().setInt("enableMouseScroll", 0);
    }

    // The card ends touching the pane's left edge, for the expired pane too.
    const Element card = selectedCard();
    placeInRow(card, selectedCardPriority);
    // The slide begins at the card's present offset. If the pane's background is at x 300 and the
    // card is 180 wide, it ends at 120, its right edge at 300.
    const Point from = card.offset();
    Offset::OnInit(card, {.duration = slideSeconds,
                          .startX = from.x,
                          .startY = from.y,
                          .endX = self()["InfoPane"]["BG"].x() - card.width(),
                          .endY = 0});
    Offset::Show(card);

    // While a pane is open the close button goes back to the row; the context switch in cardIsBack
    // follows once the card has returned.
    host.contexts.setButtonImage("btn_close", "button_back", {});
    host.contexts.setButtonLabel("btn_close", "BACK");
    logMenu(host, "select_campaign", campaignId);
}

void BattleCampaignPopupUI::ItemListOnCardUnselected()
{
    fade_.Hide();
    if (self().getInt("showingInfo") == 1)
        self()["InfoPane"].run("hide");
    if (self().getInt("showingExpiredInfo") == 1)
        self()["InfoPane_Expired"].run("hide");

    // Read at the moment of closing, so a card still on its way out turns round from where it is.
    const Element card = selectedCard();
    const Point from = card.offset();
    // Hiding plays the transition from end to start, so the start is the card's place in the row
    // and the end its present position. With a scroll offset of -300 and a list offset of 500 it
    // returns to x 200.
    Offset::OnInit(card, {.duration = slideSeconds,
                          .startX = list().getFloat("scrollOffset") + card.getFloat("listOffset"),
                          .startY = 0,
                          .endX = from.x,
                          .endY = from.y});
    // Hide, not Show, because the end of a hide is what calls cardIsBack.
    Offset::Hide(card);
}

} // namespace menus
