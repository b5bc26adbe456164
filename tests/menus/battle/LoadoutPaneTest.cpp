/*
 * Checks the loadout pane in its campaign, versus and friend forms: what the slots show, when they
 * take taps, and when the start button may start a battle. Campaign tests reach the pane through
 * openCampaigns() and a card; versus tests add a season with addSeason() and mostly use
 * openVersusPane(), which runs refresh and show. The slots hold the team as UniqueMonsterId, and
 * the button's refresh turns them into canStart. A tap on the button then ends in a start request,
 * a notification, a refill popup or nothing, which the tests read from the trace.
 */
#include "BattleTest.h"

namespace {

class LoadoutPaneTest : public BattleTest {
protected:
    LoadoutPaneTest()
    {
        // The fighter's species is drawn flipped in battle, and so is the second opponent's.
        world.monsterTypes[MonsterTypeId{3}].flippedInBattle = true;
        world.monsterTypes[MonsterTypeId{6}].flippedInBattle = true;
    }

    // Reads the flag left by the button's last refresh, so a test that changes a slot or the
    // tutorial must run refresh before it asks.
    bool startable() { return at("StartBattleButton").getInt("canStart") == 1; }

    // Keeps the requests that begin a battle, whichever kind, and drops others such as
    // setBattleSlot, so a test can say that nothing started without listing the rest of the
    // traffic.
    std::vector<std::string> started()
    {
        std::vector<std::string> lines;
        for (const std::string& line : trace("request")) {
            if (line.starts_with("request start"))
                lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(LoadoutPaneTest, SlotsShowTheTeamAndTheOpponentsFacingEachOther)
{
    openCampaigns();
    tap(card(1));
    wait(1);
    EXPECT_EQ(at("InfoPane").getInt("selectedTabId"), 1); // the pane opens on the opponents
    EXPECT_EQ(at("TeamTab").component("Required").getString("text"), "Team of 2");

    // Flipping depends on the side. The opponents' row uses the species' own flag: Gale is
    // flipped, Crag is not. The player's row uses its opposite, so the fighter, whose species is
    // flipped, shows 0. An empty slot has ids of 0, its own animation and no flip.
    const struct {
        std::string path;
        std::int64_t uniqueId;
        int monsterId;
        const char* name;
        const char* level;
        const char* animation;
        const char* animationName;
        int flipped;
        int hasRequirement;
    } cases[] = {
        {slot(0), 1003, 3, "fighter", "Level 9", "monster_C.bin", "Store", 0, 1},
        {slot(1), 0, 0, "Empty", "BATTLE_SLOT_EMPTY2", "battle_slot_empty.bin", "base", 0, 0},
        {"OpponentView/entry0", 0, 5, "Crag", "Level 7", "monster_AB.bin", "Store", 0, 0},
        {"OpponentView/entry1", 0, 6, "Gale", "Level 8", "monster_CD.bin", "Store", 1, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.path);
        const Element entry = at(row.path);
        EXPECT_EQ(entry.getInt64("UniqueMonsterId"), row.uniqueId);
        EXPECT_EQ(entry.getInt("MonsterId"), row.monsterId);
        EXPECT_EQ(entry.getString("NameText"), row.name);
        EXPECT_EQ(entry.getString("LevelText"), row.level);
        EXPECT_EQ(entry.getString("AnimationFile"), row.animation);
        EXPECT_EQ(entry.getString("AnimationName"), row.animationName);
        EXPECT_EQ(entry.getInt("AnimationFlipped"), row.flipped);
        EXPECT_EQ(entry.getInt("HasRequirement"), row.hasRequirement);
    }
    // A species drawn unflipped is flipped in the player's row, to face the opponents. A refresh goes back to the
    // opponents, whichever tab was open.
    tap("InfoPane/TeamTab");
    ASSERT_EQ(at("InfoPane").getInt("selectedTabId"), 0);
    // The brawler's species is not marked as flipped, so in the player's row it must show 1. The
    // slot is updated by the refresh even though its tab is then hidden.
    team(2) = {idOf("fighter"), idOf("brawler")};
    act([&] { at("InfoPane").run("refresh"); });
    EXPECT_EQ(at(slot(1)).getInt("AnimationFlipped"), 1);
    EXPECT_EQ(at("InfoPane").getInt("selectedTabId"), 1);
    EXPECT_FALSE(at(slot(1)).isVisible());

    // Two slots of equal width, centred on the row.
    const Element row = at("TeamView");
    // The sum of the outer edges equals twice the row's centre. With a row at 100 that is 300 wide
    // and two slots of 100 side by side, the slots span 150 to 350: 150 + 350 = 500 = 2 * 100 +
    // 300.
    EXPECT_DOUBLE_EQ(at(slot(0)).x() + at(slot(1)).x() + at(slot(1)).width(), 2 * row.x() + row.width());
}

TEST_F(LoadoutPaneTest, SlotsTakeNoTapsWhileThePaneFades)
{
    openCampaigns();
    tap(card(1));
    act([&] {
        // The tab is switched by script and only two frames of 0.033 s follow, so the row is still
        // below the 0.9 alpha at which taps begin. The assertion on alpha guards this: without it,
        // a faster fade would make the test fail for an unclear reason.
        at("InfoPane").setInt("selectedTabId", 0);
        at("InfoPane").run("selectNewTab");
    });
    frame(0.033);
    frame(0.033);
    ASSERT_LT(at("TeamView").getFloat("alpha"), 0.9);
    EXPECT_FALSE(canTap(slot(1)));
    wait(1);
    EXPECT_TRUE(canTap(slot(1)));

    // The gate stands at 0.9 itself.
    for (const auto& [alpha, tappable] : {std::pair{0.89, false}, std::pair{0.9, true}}) {
        at("TeamView").setFloat("alpha", alpha);
        frame();
        EXPECT_EQ(canTap(slot(1)), tappable) << alpha;
    }
}

TEST_F(LoadoutPaneTest, TheCampaignTeamStartsOnlyWithEverySlotFilled)
{
    // The sample team fills the first of two slots, so this battle cannot start yet.
    openCampaigns();
    openCard(1);
    EXPECT_FALSE(startable());
    EXPECT_TRUE(canTap("StartBattleButton")); // grey, but it explains
    tap("StartBattleButton");
    EXPECT_THAT(trace("notify"), ElementsAre("notify NOTIFICATION_BATTLE_LOADOUT"));
    answer(true);

    // The tutorial keeps it quiet.
    world.tutorial.disablesBattleStart = true;
    // The earlier notification is still in the trace and would hide whether this tap adds one.
    clearTrace();
    tap("StartBattleButton");
    EXPECT_THAT(trace("notify"), IsEmpty());
    EXPECT_EQ(at("StartBattleButton/UpSprite").color(), color::grey);

    // A full team, but the tutorial still holds the start.
    at(slot(1)).setInt("UniqueMonsterId", raw(idOf("brawler")));
    // The monster is written straight into the slot element, without the picker. The button judges
    // the slots as they stand, but only when it is refreshed.
    act([&] { at("StartBattleButton").run("refresh"); });
    EXPECT_FALSE(startable());

    world.tutorial.disablesBattleStart = false;
    clearTrace();
    act([&] { at("StartBattleButton").run("refresh"); });
    EXPECT_TRUE(startable());
    tap("StartBattleButton");
    // The trace covers the refresh and the tap together. The slots go out in order, twice over,
    // and the start comes last, so the team is set before the battle is asked for. In "2 1" the 2
    // is the campaign and the 1 its next battle, counted from 0, as one of its battles is already
    // won.
    EXPECT_THAT(trace("request"), ElementsAre("request setBattleSlot 0 1003", "request setBattleSlot 1 1004",
                                              "request setBattleSlot 0 1003", "request setBattleSlot 1 1004",
                                              "request startCampaignBattle 2 1"));
}

TEST_F(LoadoutPaneTest, AWonCampaignHasNoNextBattleSoNothingToStart)
{
    // Card 0 is the won campaign. Without a next battle there are neither team slots nor
    // opponents, and an empty set of slots must not count as a full team.
    openCampaigns();
    openCard(0);
    EXPECT_FALSE(find(slot(0)));
    EXPECT_FALSE(find("OpponentView/entry0"));
    EXPECT_FALSE(startable());
    clearTrace();
    tap("StartBattleButton");
    EXPECT_THAT(started(), IsEmpty());
}

TEST_F(LoadoutPaneTest, ASlotThatNoMonsterCanFillExplainsInsteadOfOpeningThePicker)
{
    // campaigns[1] is campaign 2 and battles[1] its next battle; the requirement belongs to the
    // first slot. At a minimum level of 20 no monster qualifies, not even the level 9 fighter
    // already standing there.
    world.campaigns[1].battles[1].requirements[0].minLevel = 20;
    openCampaigns();
    openCard(1);
    tap(slot(0));
    EXPECT_THAT(trace("notify"), ElementsAre("notify NOTIFICATION_BATTLE_NO_AVAILABLE_MONSTERS"));
    answer(true);
    wait(1);
    EXPECT_EQ(at("SelectMonstersPopup").getInt("IsShowing"), 0);
}

// A versus slot tap counts only monsters: a slot that may stay empty but that no monster can fill explains too.
TEST_F(LoadoutPaneTest, AVersusSlotThatNoMonsterCanFillExplainsEvenWhenItMayStayEmpty)
{
    for (const char* pane : {"template_battle_versus_infopane", "template_battle_versus_friends_infopane"}) {
        SCOPED_TRACE(pane);
        // Cuts the list back to the four sample campaigns, because addSeason() appends one on each
        // pass and a second season with id 9 would pile up.
        world.campaigns.resize(4);
        addSeason({.maxTeamSize = 3,
                   .maxBeds = 6,
                   .requirements = {{.description = "strong", .minLevel = 20, .allowsEmpty = true}}});
        start();
        openVersusPane(pane);
        clearTrace();
        tap(slot(0));
        EXPECT_THAT(trace("notify"), ElementsAre("notify NOTIFICATION_BATTLE_NO_AVAILABLE_MONSTERS"));
        answer(true);
        wait(1);
        EXPECT_EQ(at("SelectMonstersPopup").getInt("IsShowing"), 0);
    }
}

// A touch that ends off the start button only redraws it: grey when it cannot start, a white label when it can.
TEST_F(LoadoutPaneTest, ATouchReleasedOffTheStartButtonOnlyRedrawsIt)
{
    openCampaigns();
    openCard(1);
    clearTrace();
    // The release lands 400 away from the button. A tap in this state would bring the loadout
    // notification; a drag must not.
    drag("StartBattleButton", {0, 400});
    EXPECT_EQ(at("StartBattleButton/UpSprite").color(), color::grey);
    EXPECT_THAT(trace("notify"), IsEmpty());

    at(slot(1)).setInt("UniqueMonsterId", raw(idOf("brawler")));
    act([&] { at("StartBattleButton").run("refresh"); });
    ASSERT_TRUE(startable());
    // An odd colour is put on the label first, so that finding it white afterwards proves the
    // redraw took place.
    at("StartBattleButton/Label").setColor({0.5, 0.5, 0.5});
    drag("StartBattleButton", {0, 400});
    EXPECT_EQ(at("StartBattleButton/Label").color(), color::white);
    EXPECT_THAT(started(), IsEmpty());
}

TEST_F(LoadoutPaneTest, AVersusTeamKeepsToItsTiersRequirementsAndBeds)
{
    // Two beds for each species make the sums easy to follow: the fighter and the brawler take 4,
    // the fighter alone 2.
    for (const char* type : {"fighter", "brawler", "scrapper"})
        world.monsterTypes[world.monster(type).type].beds = 2;
    // Four beds fit a limit of 4, but exceed 3, which turns the count red and stops the start. The
    // one requirement covers the first place only, so a gap in the second is accepted and a gap in
    // the first is not. An empty team never starts. With a tier of -1 the season's single tier
    // still supplies "Up to 3" and the bed limit.
    const struct {
        std::vector<UserMonsterId> team;
        int maxBeds;
        int tier; // the player's; below 0 for none
        bool startable;
        const char* beds;
        Color bedsColor;
    } cases[] = {
        {{idOf("fighter"), {}, idOf("brawler")}, 4, 0, true, "4", color::white},
        {{idOf("fighter"), {}, idOf("brawler")}, 3, 0, false, "4", {1, 0, 0}},
        {{{}, idOf("fighter"), idOf("brawler")}, 6, 0, false, "4", color::white}, // the first place is required
        {{idOf("fighter")}, 6, -1, true, "2", color::white},
        {{}, 6, 0, false, "0", color::white},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.maxBeds);
        world.campaigns.resize(4);
        addSeason({.maxTeamSize = 3, .maxBeds = row.maxBeds, .requirements = {{.description = "any"}}});
        // Must come after addSeason(), which creates the player's record with tier 0.
        world.versusPlayer->tier = row.tier;
        team(9) = row.team;
        start();
        openVersusPane("template_battle_versus_infopane");
        EXPECT_EQ(at("TeamInfo").component("Required").getString("text"), "Up to 3");
        EXPECT_EQ(at("Beds").component("Current").getString("text"), row.beds);
        EXPECT_EQ(at("Beds").component("Max").getString("text"), "/" + std::to_string(row.maxBeds));
        EXPECT_EQ(at("Beds").component("Current").color(), row.bedsColor);
        EXPECT_EQ(startable(), row.startable);
    }
}

TEST_F(LoadoutPaneTest, AVersusStartNeedsAttemptsAndThePlayersRecord)
{
    // canStart is 1 in each of these cases: it speaks for the team, not for attempts or the
    // player's record. Those are looked at on the tap, which starts the battle, offers the refill
    // when no attempts are left, or does nothing without a record. A friend battle needs attempts
    // too.
    const struct {
        const char* pane;
        int attempts;
        bool hasPlayer;
        std::vector<std::string> outcome;
    } cases[] = {
        {"template_battle_versus_infopane", 2, true, {"request startVersusBattle 9"}},
        {"template_battle_versus_infopane", 0, true, {"push battle_versus_refill_confirmation"}},
        {"template_battle_versus_infopane", 2, false, {}},
        {"template_battle_versus_friends_infopane", 2, true, {"request startFriendBattle"}},
        {"template_battle_versus_friends_infopane", 0, true, {"push battle_versus_refill_confirmation"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.pane);
        world.campaigns.resize(4);
        addSeason({.maxTeamSize = 2, .maxBeds = 5}, row.attempts);
        // The record can be dropped only after addSeason(), which would otherwise put it back.
        if (!row.hasPlayer)
            world.versusPlayer.reset();
        team(9) = {idOf("fighter")};
        start();
        openVersusPane(row.pane);
        ASSERT_TRUE(startable());
        clearTrace();
        tap("StartBattleButton");
        std::vector<std::string> outcome;
        for (const std::string& line : trace()) {
            if (line.starts_with("request start") || line.starts_with("push"))
                outcome.push_back(line);
        }
        EXPECT_EQ(outcome, row.outcome);
    }
}

TEST_F(LoadoutPaneTest, AFriendPaneWithoutASeasonHasNoSlotsAndCannotStart)
{
    // No season is added and the id is 0, so the pane has no tier to take slots from. As with a
    // won campaign, having no slots must not pass for a full team.
    world.battles.versusCampaignId = 0;
    openVersusPane("template_battle_versus_friends_infopane");
    EXPECT_FALSE(find(slot(0)));
    EXPECT_FALSE(startable());
    clearTrace();
    tap("StartBattleButton");
    EXPECT_THAT(started(), IsEmpty());
}

TEST_F(LoadoutPaneTest, TheFriendPaneSlidesInAndItsPopupGoesWhenItHasSlidOut)
{
    addSeason({.maxTeamSize = 2, .maxBeds = 5});
    // Opened without openVersusPane(), so neither refresh nor show is run by the test: the slots
    // and the slide must come from the pane's own opening.
    const Element popup = openLayout("<Element name='InfoPane' template='template_battle_versus_friends_infopane'/>");
    // During the fade-in canStart is 1 although the team is empty. What prevents a start then is
    // the disabled Touch, so the flag alone says nothing until the fade has ended.
    EXPECT_EQ(at("StartBattleButton").getInt("canStart"), 1); // while it is disabled
    EXPECT_FALSE(at("StartBattleButton")["Touch"].isEnabled());
    EXPECT_TRUE(find(slot(0)));
    wait(1);
    EXPECT_DOUBLE_EQ(at("InfoPane/BG").getFloat("yOffset"), 8 * host().metrics.hudScale);
    EXPECT_DOUBLE_EQ(at("StartBattleButton").getFloat("yOffset"), 26 * host().metrics.menuScaleY);
    EXPECT_FALSE(startable()); // the rule, once the fade-in has ended: an empty team

    act([&] { at("InfoPane").run("hide"); });
    wait(1);
    // An element handle turns false once its element is gone, so this shows that hiding the pane
    // also removed the popup around it.
    EXPECT_FALSE(popup);
}

} // namespace
