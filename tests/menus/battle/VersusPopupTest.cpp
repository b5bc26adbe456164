/*
 * Opens the versus popup and its friends' variant and checks their cards, pane, countdown and
 * closing. The world is set before opening, or changed within act while the popup is up, and the
 * frames that follow let the popup react. The popup keeps its own campaign id and flags for the
 * info on show and a running slide, which the tests read along with the trace. Close requests take
 * the versus popup apart layer by layer, while the friends' popup goes in one step.
 */
#include "BattleTest.h"

#include "menus/toolkit/MenuElementPositionOffsetTransition.h"

namespace {

// The battle island's versus season (campaign 5): two stars of the entry tier won, no attempt left for 3 s.
class VersusPopupTest : public BattleTest {
protected:
    // The one-second wait lets the opening movement end, so that positions are read and cards
    // tapped at rest.
    Element openVersus()
    {
        enter("BATTLE_VERSUS_MENU");
        wait(1);
        return at("battle_versus_popup");
    }

    // Writes through versusPlayer, so it needs a player record to be there. It works before
    // opening as well as under an open popup; the rank comes out as "Rank #7".
    void complete()
    {
        world.versusPlayer->seasonCompleted = true;
        world.versusPlayer->championRank = 7;
    }
};

TEST_F(VersusPopupTest, SeasonCardShowsTheTierAndTheTimeLeftWhileTheChampionCardIsLocked)
{
    const Element popup = openVersus();
    EXPECT_EQ(popup.getInt("campaignId"), 5);
    EXPECT_EQ(at("Attempts").getInt("CampaignId"), 5);
    const Element season = at("SeasonCard");
    EXPECT_EQ(at("SeasonCard/Tier").getString("tierName"), "Tier 3");
    EXPECT_EQ(at("SeasonCard/Tier").getInt("currentStars"), 2);
    EXPECT_EQ(at("SeasonCard/Tier").getInt("totalStars"), 3);
    EXPECT_EQ(season.getInt("showRequirements"), 1);
    EXPECT_EQ(season.component("RequirementsLabel").getString("text"), "Level 15 or more");
    // The expected text is worked out from the host's own remaining seconds, because the countdown
    // moves while the test waits.
    EXPECT_EQ(season.component("StatusLabel").getString("text"),
              host().text.timeLeft(host().battleIsland.secondsLeft(5)));
    EXPECT_FALSE(at("SeasonCard/Sticker").component("BG").isVisible());
    EXPECT_EQ(season.getInt("locked"), 0);

    const Element champion = at("ChampionCard");
    // The champion card is locked until the season is completed, and the half-grey tint goes with
    // that lock.
    EXPECT_EQ(champion.getInt("locked"), 1);
    EXPECT_TRUE(traced({"log locking ChampionCard"}));
    EXPECT_EQ(champion.component("Sprite").color(), (Color{0.5, 0.5, 0.5}));
    EXPECT_EQ(champion.component("Footer").getString("text"), "BATTLE_VERSUS_CHAMPIONS_FOOTER");
    // The two cards stand about the middle, 16 apart.
    EXPECT_NEAR(champion.x() - season.rect().right(), 16 * host().metrics.menuScaleX, 2.5);

    // A locked card answers a tap with a notification, and even a yes to it must not open the
    // card's info.
    tap("ChampionCard");
    EXPECT_TRUE(traced({"notify NOTIFICATION_BATTLE_VERSUS_UNLOCK_CHAMPIONS"}));
    answer(true);
    EXPECT_EQ(popup.getInt("showingChampionInfo"), 0);

    // The label turns within one frame of the time reaching 0; the popup need not be opened again.
    act([&] { world.campaignSecondsLeft[5] = 0; });
    frame();
    EXPECT_EQ(season.component("StatusLabel").getString("text"), "BATTLE_CAMPAIGN_STATUS_EXPIRED");
}

TEST_F(VersusPopupTest, CompletedSeasonLocksTheSeasonCardAndOpensTheChampions)
{
    complete();
    const Element popup = openVersus();
    const Element season = at("SeasonCard");
    // Completion swaps the two locks: the season card goes to 1 and the champion card to 0.
    EXPECT_EQ(season.getInt("locked"), 1);
    EXPECT_EQ(season.getInt("showRequirements"), 0);
    EXPECT_FALSE(season.component("RequirementsTitle").isVisible());
    EXPECT_EQ(season.component("StatusLabel").getString("text"), "Season completed");
    const Element champion = at("ChampionCard");
    EXPECT_EQ(champion.getInt("locked"), 0);
    EXPECT_EQ(champion.component("Footer").getString("text"), "Rank #7");
    EXPECT_EQ(champion.component("Header").color(), color::white);

    // The tap on the locked season card only points to the champions. Its notification is answered
    // before the champion card is tapped.
    tap("SeasonCard");
    EXPECT_TRUE(traced({"notify NOTIFICATION_BATTLE_VERSUS_DO_CHAMPIONS"}));
    answer(true);
    tap("ChampionCard");
    EXPECT_EQ(popup.getInt("showingChampionInfo"), 1);
}

TEST_F(VersusPopupTest, ACardTapDecidesByTheHostsSeasonAndKeepsThePopupsOwn)
{
    const Element popup = openVersus();
    // A season that the player has not completed succeeds the one on show: the card opens on the popup's season.
    act([&] { world.battles.versusCampaignId = 6; });
    tap("SeasonCard");
    EXPECT_EQ(popup.getInt("showingSeasonInfo"), 1);
    // The popup opened on season 5 and stays with it, though the host's season is now 6.
    EXPECT_EQ(popup.getInt("campaignId"), 5);
    wait(1);
    // A new host season alone is not the end of the popup's season: after a second no status has
    // been asked for and the popup is still on top.
    EXPECT_THAT(trace("request updateVersusStatus"), IsEmpty());
    EXPECT_EQ(topPopupName(), "battle_versus_popup");
}

TEST_F(VersusPopupTest, TheCountdownMovesToTheChampionCardWhenTheSeasonCompletes)
{
    openVersus();
    const Element season = at("SeasonCard").component("StatusLabel");
    const Element champion = at("ChampionCard").component("StatusLabel");
    // The season completes under the open popup, so the labels have to change over on a tick and
    // not at opening.
    act([&] { complete(); });
    frame();
    EXPECT_EQ(champion.getString("text"), host().text.timeLeft(host().battleIsland.secondsLeft(5)));

    // After the change the season label is no longer written. Its last text must survive the
    // moment when the champion label turns to expired.
    const std::string last = season.getString("text");
    act([&] { world.campaignSecondsLeft[5] = 0; });
    frame();
    EXPECT_EQ(champion.getString("text"), "BATTLE_CAMPAIGN_STATUS_EXPIRED");
    EXPECT_EQ(season.getString("text"), last);
}

TEST_F(VersusPopupTest, CloseRequestsTakeThePickerThenTheCardThenThePopup)
{
    const Element popup = openVersus();
    const Element season = at("SeasonCard");
    // Kept from before the tap, since the card has to come back to exactly this offset.
    const Point home = season.offset();
    tap("SeasonCard");
    EXPECT_EQ(popup.getInt("showingSeasonInfo"), 1);
    // While the card slides, its touch is off, so a second tap cannot start another slide; it is
    // on again once the card is home.
    EXPECT_EQ(popup.getInt("transitioning"), 1);
    EXPECT_FALSE(season.component("Touch").isEnabled());
    EXPECT_EQ(context(), "BATTLE_VERSUS_MENU");
    wait(1);
    // The card's right edge meets the pane's left edge, over the dimmed row.
    EXPECT_NEAR(season.rect().right(), at("InfoPane/BG").x(), 1.5);
    EXPECT_NEAR(at("FadeLayer").component("Sprite").getFloat("alpha"), 1, 1e-9);
    EXPECT_FALSE(canTap("ChampionCard"));

    // Puts a third layer on top: picker, card and popup now each need a close of their own.
    tap("InfoPane/TeamView/entry1");
    wait(1);
    ASSERT_EQ(at("SelectMonstersPopup").getInt("IsShowing"), 1);
    // The first close takes only the picker, and at once; the season info stays open.
    close();
    EXPECT_EQ(at("SelectMonstersPopup").getInt("IsShowing"), 0);
    EXPECT_EQ(popup.getInt("showingSeasonInfo"), 1);

    // The second close sends the card home and leaves the popup on top; only the third removes the
    // popup.
    close();
    wait(1);
    EXPECT_EQ(popup.getInt("showingSeasonInfo"), 0);
    EXPECT_EQ(popup.getInt("transitioning"), 0);
    EXPECT_EQ(season.offset().x, home.x);
    EXPECT_TRUE(season.component("Touch").isEnabled());
    EXPECT_EQ(topPopupName(), "battle_versus_popup");

    close();
    wait(1);
    EXPECT_FALSE(find("battle_versus_popup"));
}

TEST_F(VersusPopupTest, ACloseWhileTheCardSlidesOutSendsItBackFromWhereItIs)
{
    const Element popup = openVersus();
    const Element season = at("SeasonCard");
    const double home = season.offset().x;
    tap("SeasonCard");
    // 0.3 s lies inside the slide. The assertion makes sure the card has left home, as otherwise
    // the checks after the close would prove nothing.
    wait(0.3);
    const double midway = season.offset().x;
    ASSERT_LT(midway, home);
    close();
    frame();
    // One frame after the close the card is still left of home, yet not further left than it was,
    // give or take 1. So it turns round on the spot and jumps to neither end.
    EXPECT_LT(season.offset().x, home);
    EXPECT_GE(season.offset().x, midway - 1);
    wait(1);
    EXPECT_EQ(season.offset().x, home);
    EXPECT_EQ(popup.getInt("checkTimer"), 1);
}

TEST_F(VersusPopupTest, SeasonEndClosesTheMenuLayerByLayerAskingForTheStatus)
{
    openVersus();
    tap("SeasonCard");
    wait(1);
    clearTrace();
    // Ends the popup's season while its card is out, so there are two layers to close.
    act([&] { world.postActiveCampaigns.insert(5); });
    frame();
    // The first tick after the end asks for the status once, and the next frame must not ask
    // again. After 1.5 s the card is home and the check has fired a second time, making two
    // requests; the last second lets the popup slide away.
    EXPECT_EQ(trace("request updateVersusStatus").size(), 1u);
    frame();
    EXPECT_EQ(trace("request updateVersusStatus").size(), 1u); // the check fired and waits for the card
    wait(1.5);
    EXPECT_EQ(trace("request updateVersusStatus").size(), 2u);
    wait(1);
    EXPECT_FALSE(find("battle_versus_popup"));
}

TEST_F(VersusPopupTest, WithoutAPlayerRecordTheSeasonReadsAsNotCompletedWithoutATier)
{
    // With no record there are no stars to count, so the badge shows 0 of the entry tier's 3, and
    // the champion card stays locked as for an uncompleted season.
    world.versusPlayer.reset();
    const Element popup = openVersus();
    const Element badge = at("SeasonCard/Tier");
    EXPECT_EQ(badge.getString("tierName"), "Tier 3"); // the entry tier of two season tiers
    EXPECT_EQ(badge.getInt("currentStars"), 0);
    EXPECT_EQ(badge.getInt("totalStars"), 3);
    EXPECT_EQ(at("SeasonCard").getInt("completed"), 0);
    EXPECT_EQ(at("ChampionCard").getInt("locked"), 1);
    EXPECT_EQ(at("ChampionCard").component("Sprite").color(), (Color{0.5, 0.5, 0.5}));
    EXPECT_FALSE(at("Attempts").component("LabelText").isVisible());

    // The missing record does not keep the season card from opening.
    tap("SeasonCard");
    EXPECT_EQ(popup.getInt("showingSeasonInfo"), 1);
}

// While it slides away, its cards keep what the layout gives them.
TEST_F(VersusPopupTest, WithoutASeasonThePopupClosesAtOnce)
{
    // Id 0 stands for no season.
    world.battles.versusCampaignId = 0;
    for (const auto& [context, name] : {std::pair{"BATTLE_VERSUS_MENU", "battle_versus_popup"},
                                        {"BATTLE_VERSUS_FRIENDS_MENU", "battle_versus_friends_popup"}}) {
        start();
        enter(context);
        // After 0.2 s the popup is still sliding away, so its cards can be looked at before they
        // go.
        wait(0.2);
        const std::string popup(name);
        ASSERT_TRUE(find(popup)) << popup;
        const Element season = at(popup + "/Frame/SeasonCard");
        EXPECT_EQ(season.component("StatusLabel").getString("text"), "BATTLE_CAMPAIGN_STATUS_EVENT") << popup;
        EXPECT_EQ(at(popup + "/Frame/SeasonCard/Tier").getString("tierName"), "") << popup;
        EXPECT_TRUE(at(popup + "/Frame/SeasonCard/Sticker").component("BG").isVisible()) << popup;
        // Looked up with find because the friends' popup has no champion card; the checks are
        // skipped there.
        if (const Element champion = find(popup + "/Frame/ChampionCard")) {
            EXPECT_EQ(champion.component("StatusLabel").getString("text"), "BATTLE_VERSUS_CHAMPIONS_LOCKED");
            EXPECT_EQ(champion.component("Sprite").color(), color::white);
        }
        wait(1);
        EXPECT_FALSE(find(popup)) << popup;
    }
}

// A season that ends in the frame in which the popup slides away is no longer the popup's: the one beneath stays.
TEST_F(VersusPopupTest, ASeasonEndingAsThePopupLeavesClosesNothingBeneath)
{
    for (const auto& [context, name] : {std::pair{"BATTLE_VERSUS_MENU", "battle_versus_popup"},
                                        {"BATTLE_VERSUS_FRIENDS_MENU", "battle_versus_friends_popup"}}) {
        SCOPED_TRACE(name);
        start();
        // Gives the stack a popup beneath, which a close too many would take away.
        open("battle_help_popup");
        enter(context);
        wait(1);
        close();
        const Element slide = at(std::string(name) + "/Frame");
        // Runs on until no more than one frame of the slide is left. The season then ends just
        // before the frame that finishes the slide and removes the popup.
        while (MenuElementPositionOffsetTransition::GetTransitionTime(slide) > frameSeconds)
            frame();
        act([&] { world.postActiveCampaigns.insert(5); });
        frame();
        EXPECT_FALSE(find(name));
        EXPECT_EQ(topPopupName(), "battle_help_popup");
        // The second round must begin with its season still active.
        world.postActiveCampaigns.clear();
    }
}

// Only layout data brings the friends' card back; its return enters the friends' menu again, and the pane's slide out
// takes the popup with it.
TEST_F(VersusPopupTest, TheFriendsCardReturnsToTheFriendsMenu)
{
    enter("BATTLE_VERSUS_FRIENDS_MENU");
    wait(1);
    const Element popup = at("battle_versus_friends_popup");
    // Called directly, since an ordinary close takes this popup away whole and never brings its
    // card back.
    act([&] { popup.run("hideSeasonInfo"); });
    EXPECT_EQ(popup.getInt("showingSeasonInfo"), 1);
    // Drops the switch made by the opening, so that the one expected below can only come from the
    // card's return.
    clearTrace();
    wait(1);
    EXPECT_THAT(trace("switch"), ElementsAre("switch BATTLE_VERSUS_FRIENDS_MENU"));
    EXPECT_FALSE(find("battle_versus_friends_popup"));
}

TEST_F(VersusPopupTest, FriendsPopupOpensOnItsPaneAndClosesWhole)
{
    // Taken before the popup opens, to compare with what is on top after it has gone.
    const std::string beneath(topPopupName());
    enter("BATTLE_VERSUS_FRIENDS_MENU");
    const Element popup = at("battle_versus_friends_popup");
    // Holds straight after entering, without a tap or a wait: this popup starts with its card's
    // info on show.
    EXPECT_EQ(popup.getInt("showingSeasonInfo"), 1);
    wait(1);
    const Element season = at("SeasonCard");
    EXPECT_NEAR(season.rect().right(), at("InfoPane/BG").x(), 1.5);
    EXPECT_EQ(season.getInt("locked"), 0);
    EXPECT_FALSE(find("battle_versus_friends_popup/Frame/ChampionCard"));

    // A rebuild of the bar keeps the back look while the card is out.
    enter("BATTLE_VERSUS_FRIENDS_MENU");
    EXPECT_EQ(at("btn_close/ButtonImage").getString("spriteName"), "button_back");

    // One close is enough here, where the versus popup with its card out needs two.
    close();
    wait(1);
    EXPECT_FALSE(find("battle_versus_friends_popup"));
    // Its frame, its pane and the pane's button end their slides in one frame; the popup goes once, the one beneath
    // stays.
    EXPECT_EQ(trace("remove battle_versus_friends_popup").size(), 1u);
    EXPECT_EQ(topPopupName(), beneath);
}

} // namespace
