/*
 * Drives the campaign popup by taps, close requests and direct script calls, and checks the row of
 * cards, the pane a card opens, its expired form and the progress panel. A test shapes the sample
 * world before it calls openCampaigns(), then reads the state back from element properties and the
 * request trace. Flags such as showingInfo change with the request itself, while fades, slides and
 * the removal of the popup need wait() to pass. Cards count from 0 and campaign ids from 1, so
 * card(1) stands for campaign 2.
 */
#include "BattleTest.h"

namespace {

class CampaignListTest : public BattleTest {};

TEST_F(CampaignListTest, ACardShowsItsCampaignWithTheLockFirstThenTheWinThenTheEvent)
{
    // The three sets overlap so that the order of precedence shows. Campaign 1 is both won and
    // timed: its status is the win, yet it keeps timed = 1 and the timed frame. Campaign 2 is both
    // won and locked: the lock takes the status and also brings completed down to 0.
    world.timedCampaigns = {1, 3};  // won, and under way
    world.lockedCampaigns = {2, 4}; // under way, and never played
    world.completedCampaigns = {1, 2};
    openCampaigns();

    const struct {
        int card;
        const char* status;
        int completed;
        int timed;
        int locked;
        const char* frame;
    } cases[] = {
        {0, "BATTLE_CAMPAIGN_STATUS_COMPLETED", 1, 1, 0, "menu_quest_frame_timed"},
        {1, "BATTLE_CAMPAIGN_STATUS_LOCKED", 0, 0, 1, "menu_quest_frame"},
        {2, "BATTLE_CAMPAIGN_STATUS_EVENT", 0, 1, 0, "menu_quest_frame_timed"},
        {3, "BATTLE_CAMPAIGN_STATUS_LOCKED", 0, 0, 1, "menu_quest_frame"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.card);
        const Element entry = at(card(row.card));
        EXPECT_EQ(entry.getString("status"), row.status);
        EXPECT_EQ(entry.getInt("completed"), row.completed);
        EXPECT_EQ(entry.getInt("timed"), row.timed);
        EXPECT_EQ(entry.getInt("locked"), row.locked);
        EXPECT_EQ(entry.getString("frame"), row.frame);
        EXPECT_EQ(entry.getInt("campaignId"), row.card + 1);
    }
    EXPECT_EQ(at(card(0)).getString("reward"), "???");
    EXPECT_EQ(at(card(1)).getString("reward"), "COSTUME_PEAKS_CROWN");
    EXPECT_EQ(at(card(1)).getInt("totalBattles"), 3);
    EXPECT_EQ(at(card(1)).getInt("completedBattles"), 1);
    EXPECT_FALSE(world.battles.showsNewCampaign);
}

TEST_F(CampaignListTest, TheRowOpensCentredOnTheFirstCardNotWonAsFarAsItScrolls)
{
    // Eight more campaigns make a row of twelve cards, long enough to scroll; the scrollSize
    // assertion below depends on that. The wins added here are replaced by each case's own set.
    for (int id = 5; id <= 12; ++id) {
        world.campaigns.push_back({.nameKey = "CAMPAIGN", .id = id});
        world.completedCampaigns.insert(id);
    }
    const struct {
        std::set<int> completed;
        std::set<int> locked;
        int centred; // the card, or -1 for none
    } cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {4}, 3}, // a locked card is never won
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}, 11},     // the last one: the row ends
        {{}, {}, 0},                                       // the first one: the row starts
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}, -1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.centred);
        world.completedCampaigns = row.completed;
        world.lockedCampaigns = row.locked;
        // The world's sets are replaced before start() and openCampaigns(), so each case looks at
        // a list opened afresh, not at the offset left by the case before.
        start();
        openCampaigns();
        const Element list = at("ItemList");
        const double scrollSize = list.component("Swiper").getFloat("scrollSize");
        ASSERT_GT(scrollSize, 0);
        const double offset = list.getFloat("scrollOffset");
        if (row.centred < 0) {
            EXPECT_EQ(offset, 0);
            continue;
        }
        const Element centred = at(card(row.centred));
        // Scrolling moves the row left, so offsets run from -scrollSize to 0. With a list 400
        // wide, a card 100 wide and a listOffset of 600, wanted is -600 + 150 = -450; a scrollSize
        // of 300 holds it at -300. A card at listOffset 0 wants +150 and is held at 0.
        const double wanted = -centred.getFloat("listOffset") + (list.width() - centred.width()) / 2;
        EXPECT_DOUBLE_EQ(offset, std::clamp(wanted, -scrollSize, 0.0));
        EXPECT_GE(offset, -scrollSize);
        EXPECT_LE(offset, 0);
    }
}

TEST_F(CampaignListTest, EachCloseRequestTakesOneLayer)
{
    // Three layers are stacked here, the popup, the pane and the picker, and three close() calls
    // take them down from the top.
    const Element popup = openCampaigns();
    const Element dimmer = at("FadeLayer").component("Sprite");
    const Element swiper = at("ItemList").component("Swiper");
    EXPECT_EQ(swiper.getInt("enableMouseScroll"), 1);
    tap(card(1));
    // A wait shorter than the fade catches the dimmer between its ends, which shows that it fades
    // and does not jump.
    wait(0.33);
    EXPECT_GT(dimmer.getFloat("alpha"), 0);
    EXPECT_LT(dimmer.getFloat("alpha"), 1);
    wait(1);
    EXPECT_DOUBLE_EQ(dimmer.getFloat("alpha"), 1);
    EXPECT_EQ(swiper.getInt("enableMouseScroll"), 0);
    tap("InfoPane/TeamTab");
    EXPECT_EQ(world.selectedCampaign, 2);
    EXPECT_EQ(at("btn_close/ButtonImage").getString("spriteName"), "button_back");
    openPicker(1);
    ASSERT_EQ(at("SelectMonstersPopup").getInt("IsShowing"), 1);
    // The picker disables the close button, but a close request still reaches it, as the next step
    // shows.
    EXPECT_FALSE(host().contexts.isButtonEnabled("btn_close"));

    close();
    EXPECT_EQ(at("SelectMonstersPopup").getInt("IsShowing"), 0);
    EXPECT_EQ(popup.getInt("showingInfo"), 1);
    EXPECT_TRUE(host().contexts.isButtonEnabled("btn_close"));

    close();
    EXPECT_EQ(popup.getInt("showingInfo"), 0);
    // Mouse scrolling returns with the request, but updateScrolling stays 0 until the card is
    // home, so the row's own scrolling does not run during the slide.
    EXPECT_EQ(swiper.getInt("enableMouseScroll"), 1);
    EXPECT_EQ(at("ItemList").getInt("updateScrolling"), 0); // the card slides back
    // Cleared here so that the context line found below can only come from the end of the slide,
    // not from opening the menu.
    clearTrace();
    wait(1);
    EXPECT_DOUBLE_EQ(dimmer.getFloat("alpha"), 0);
    EXPECT_EQ(at("ItemList").getInt("updateScrolling"), 1);
    EXPECT_TRUE(traced({"context BATTLE_CAMPAIGN_MENU"})); // entered again, though current
    EXPECT_EQ(at("btn_close/ButtonImage").getString("spriteName"), "button_no");
    EXPECT_DOUBLE_EQ(at(card(1)).getFloat("xOffset"), at(card(1)).getFloat("listOffset"));
    EXPECT_TRUE(at(card(0))["Touch"].isEnabled());

    close();
    // The popup outlives the request by its closing animation, so it is still found now and gone a
    // second later.
    EXPECT_TRUE(find("battle_campaign_popup"));
    wait(1);
    EXPECT_FALSE(find("battle_campaign_popup"));
}

// The list is cleared under the card as it slides back; the row goes on without it.
TEST_F(CampaignListTest, AClosingPopupStopsTheCardThatSlidesBack)
{
    openCampaigns();
    tap(card(1));
    wait(0.2); // half way to the pane
    close();
    // The first request sends the card back and the second takes the popup while that slide is
    // still running. The card is gone at once, and the wait that follows runs the frames in which
    // the slide would have gone on.
    close();
    EXPECT_FALSE(find(card(1)));
    wait(1);
    EXPECT_FALSE(find("battle_campaign_popup"));
}

TEST_F(CampaignListTest, ACampaignWhoseTimeIsOverOpensTheExpiredPane)
{
    world.postActiveCampaigns = {3};
    const Element popup = openCampaigns();
    tap(card(2));
    wait(1);
    EXPECT_EQ(popup.getInt("showingExpiredInfo"), 1);
    EXPECT_EQ(popup.getInt("showingInfo"), 0);
    EXPECT_TRUE(shown("InfoPane_Expired/Text"));
    EXPECT_FALSE(shown("InfoPane/StartBattleButton/Label"));
    // The card touches the left edge of the pane's panel.
    EXPECT_DOUBLE_EQ(at(card(2)).x() + at(card(2)).width(), at("InfoPane/BG").x());

    // A second selection while a pane is up is ignored.
    clearTrace();
    // The handler is run directly instead of through a tap, so it is the handler itself that must
    // turn the selection away, whether or not a touch could reach a card.
    act([&] { at("ItemList").run("onCardSelected"); });
    EXPECT_THAT(trace("request selectCampaign"), IsEmpty());

    close();
    EXPECT_EQ(popup.getInt("showingExpiredInfo"), 0);
    wait(1);
    EXPECT_FALSE(shown("InfoPane_Expired/Text"));
    EXPECT_EQ(at("ItemList").getInt("updateScrolling"), 1);
}

TEST_F(CampaignListTest, TheProgressPanelListsTheBattlesOfTheCampaignThenSelected)
{
    openCampaigns();
    openCard(1);
    const Element panel = at("ProgressInfoPanel");
    EXPECT_FALSE(shown("ProgressInfoPanel/BG/Title"));
    // Showing twice must not add the rows twice: campaign 2 has three battles, so there are
    // entries 0 to 2 and no entry3.
    act([&] {
        panel.run("show");
        panel.run("show");
    });
    EXPECT_EQ(panel.getInt("IsShowing"), 1);
    EXPECT_EQ(at("PIP_LIST").getInt("numEntries"), 3);
    EXPECT_FALSE(find("PIP_LIST/entry3"));
    EXPECT_EQ(at("PIP_LIST/entry2").getInt("BattleId"), 2);
    EXPECT_EQ(at("PIP_LIST/entry2").getInt("CampaignId"), 2);
    EXPECT_FALSE(at(card(1)).isVisible()); // the selected card steps aside
    EXPECT_TRUE(shown("ProgressInfoPanel/BG/Title"));

    // The rows are clipped to the list wherever it stands on each tick.
    at("PIP_LIST").setFloat("yOffset", at("PIP_LIST").getFloat("yOffset") + 10);
    frame();
    EXPECT_DOUBLE_EQ(at("PIP_LIST/entry0").getFloat("clipY"), at("PIP_LIST").y());
    EXPECT_DOUBLE_EQ(at("PIP_LIST/entry0").getFloat("clipH"), at("PIP_LIST").height());

    act([&] { panel.run("hide"); });
    EXPECT_EQ(at("PIP_LIST").getInt("numEntries"), 0);
    EXPECT_FALSE(find("PIP_LIST/entry0"));
    EXPECT_TRUE(at(card(1)).isVisible());
    EXPECT_FALSE(shown("ProgressInfoPanel/BG/Title"));

    // Another campaign is opened in the same popup to show that the rows follow the selection: two
    // for campaign 1, not the three listed before.
    close();
    wait(1);
    openCard(0);
    act([&] { at("ProgressInfoPanel").run("show"); });
    EXPECT_EQ(at("PIP_LIST").getInt("numEntries"), 2);
}

} // namespace
