#include "BattleTest.h"

namespace {

class MonsterPickerTest : public BattleTest {
protected:
    // Campaign 2's next battle becomes a team of three, whose third place asks for level 8.
    MonsterPickerTest()
    {
        CampaignBattle& next = world.campaigns[1].battles[1];
        next.team_size = 3;
        next.requirements = {{}, {}, {.description = "Level 8", .minLevel = 8}};
    }

    void pick(int index) { tap(entry(index)); }

    std::vector<std::int64_t> slots()
    {
        std::vector<std::int64_t> ids;
        for (int index = 0; at("TeamView").child({"entry", index}); ++index)
            ids.push_back(at(slot(index)).getInt64("UniqueMonsterId"));
        return ids;
    }

    std::vector<std::int64_t> listed()
    {
        std::vector<std::int64_t> ids;
        for (int index = 0; at("SMP_LIST").child({"entry", index}); ++index)
            ids.push_back(at(entry(index)).getInt64("MonsterID"));
        return ids;
    }
};

TEST_F(MonsterPickerTest, APickedMonsterLeavesItsOldSlotWhichTakesTheTappedSlotsMonsterIfItMay)
{
    const std::int64_t fighter = raw(idOf("fighter"));   // level 9
    const std::int64_t brawler = raw(idOf("brawler"));   // level 6
    const std::int64_t scrapper = raw(idOf("scrapper")); // level 12
    world.monster("scrapper").training = false;
    const struct {
        std::vector<UserMonsterId> team;
        int tapped;
        int picked; // in the list
        std::vector<std::int64_t> after;
        std::vector<std::string> written;
    } cases[] = {
        // The scrapper comes to the first place, and the fighter may take the third.
        {{idOf("fighter"), {}, idOf("scrapper")},
         0,
         2,
         {scrapper, 0, fighter},
         {"request setPreferredCampaignSlot 2 1003", "request setPreferredCampaignSlot 0 1005"}},
        // The brawler is too weak for the third place, which is emptied.
        {{idOf("brawler"), {}, idOf("scrapper")},
         0,
         2,
         {scrapper, 0, 0},
         {"request setPreferredCampaignSlot 2 0", "request setPreferredCampaignSlot 0 1005"}},
        // For an empty place.
        {{idOf("fighter"), {}, idOf("scrapper")},
         1,
         0,
         {0, fighter, scrapper},
         {"request setPreferredCampaignSlot 0 0", "request setPreferredCampaignSlot 1 1003"}},
        // The monster that is already there.
        {{idOf("fighter"), idOf("brawler")}, 1, 1, {fighter, brawler, 0}, {"request setPreferredCampaignSlot 1 1004"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.tapped);
        team(2) = row.team;
        start();
        openCampaigns();
        openCard(1);
        openPicker(row.tapped);
        clearTrace();
        pick(row.picked);
        EXPECT_EQ(slots(), row.after);
        EXPECT_EQ(trace("request setPreferredCampaignSlot"), row.written);
        EXPECT_EQ(at("TeamView").getInt("SelectedEntry"), -1);
        EXPECT_EQ(at("SelectMonstersPopup").getInt("IsShowing"), 0);
    }
}

TEST_F(MonsterPickerTest, TheListHoldsTheMonstersThatMayFillTheSlotAndMarksTheOneInIt)
{
    team(2) = {idOf("fighter"), {}, idOf("scrapper")};
    openCampaigns();
    openCard(1);
    openPicker(2); // level 8 or more
    EXPECT_THAT(listed(), ElementsAre(raw(idOf("fighter")), raw(idOf("scrapper"))));
    EXPECT_EQ(at(entry(0)).getInt("selected"), 0);
    EXPECT_EQ(at(entry(1)).getInt("selected"), 1);
    EXPECT_EQ(at(entry(1)).getInt("disabled"), 1); // in training, and not to be picked
    clearTrace();
    pick(1);
    EXPECT_THAT(trace("request setPreferred"), IsEmpty());
    EXPECT_EQ(at("SelectMonstersPopup").getInt("IsShowing"), 1);
}

TEST_F(MonsterPickerTest, AVersusSlotThatMayStayEmptyOffersTheEmptyEntryFirst)
{
    const struct {
        bool allowsEmpty;
        std::vector<UserMonsterId> team;
        std::vector<std::int64_t> listed;
        int emptySelected;
    } cases[] = {
        {true, {{}, idOf("fighter")}, {0, 1003, 1004, 1005}, 1},
        {true, {idOf("brawler"), idOf("fighter")}, {0, 1003, 1004, 1005}, 0},
        {false, {{}, idOf("fighter")}, {1003, 1004, 1005}, -1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.allowsEmpty);
        world.campaigns.resize(4);
        addSeason({.maxTeamSize = 2, .maxBeds = 9, .requirements = {{.allowsEmpty = row.allowsEmpty}}});
        team(9) = row.team;
        start();
        openVersusPane("template_battle_versus_infopane");
        tap("InfoPane/TeamView/entry0");
        wait(1);
        EXPECT_EQ(listed(), row.listed);
        if (row.emptySelected >= 0) {
            EXPECT_EQ(at(entry(0)).getInt("selected"), row.emptySelected);
            // The empty entry empties the slot, and a friend's team is a versus team.
            clearTrace();
            pick(0);
            EXPECT_EQ(at(slot(0)).getInt64("UniqueMonsterId"), 0);
            EXPECT_THAT(trace("request setPreferredVersusSlot"), ElementsAre("request setPreferredVersusSlot 0 0"));
        }
    }
}

TEST_F(MonsterPickerTest, AFriendsPickWritesBothSlotsOfTheVersusTeam)
{
    addSeason({.maxTeamSize = 2, .maxBeds = 9});
    team(9) = {idOf("fighter"), idOf("brawler")};
    openVersusPane("template_battle_versus_friends_infopane");
    tap(slot(0));
    wait(1);
    clearTrace();
    pick(2); // the brawler, from the second place, after the empty entry
    EXPECT_EQ(slots(), (std::vector<std::int64_t>{raw(idOf("brawler")), raw(idOf("fighter"))}));
    EXPECT_THAT(trace("request setPreferredVersusSlot"),
                ElementsAre("request setPreferredVersusSlot 1 1003", "request setPreferredVersusSlot 0 1004"));
}

TEST_F(MonsterPickerTest, TheListOpensAtItsTopAndAShortOneKeepsItsMarkerAtRest)
{
    openCampaigns();
    openCard(1);
    openPicker(1);
    const Element marker = at("SMP_SCROLLMARKER");
    EXPECT_EQ(at("SMP_LIST").getFloat("scrollOffset"), 0);
    EXPECT_EQ(marker.getInt("yOffset"), marker.getInt("originalYOffset"));

    // A drag with nothing to scroll leaves the list at its top.
    marker.setFloat("scrollOffset", -40);
    drag("SMP_SCROLLMARKER", {0, 60});
    EXPECT_EQ(marker.getFloat("scrollOffset"), 0);
    EXPECT_EQ(at("SMP_LIST").getFloat("scrollOffset"), 0);
}

// The rows are clipped to the list wherever the panel has got to, not only where they were built.
TEST_F(MonsterPickerTest, TheRowsAreClippedToTheListOnEveryTick)
{
    openCampaigns();
    openCard(1);
    tap(slot(1));
    frame();
    frame();
    const Element list = at("SMP_LIST");
    const Element row = at(entry(0));
    const double builtAt = row.getFloat("clipY");
    wait(1);
    const Rect view = list.rect();
    EXPECT_NE(row.getFloat("clipY"), builtAt);
    EXPECT_DOUBLE_EQ(row.getFloat("clipX"), view.x);
    EXPECT_DOUBLE_EQ(row.getFloat("clipY"), view.y);
    EXPECT_DOUBLE_EQ(row.getFloat("clipW"), view.width);
    EXPECT_DOUBLE_EQ(row.getFloat("clipH"), view.height);
}

// "SMP_CLOSE" takes taps once the panel has arrived; the dimmer's fade-out enters the pane's menu again only when the
// island screen has left it.
TEST_F(MonsterPickerTest, TheCloseButtonWaitsForThePanelAndTheMenuComesBackOnlyWhenLeft)
{
    openCampaigns();
    openCard(1);
    tap(slot(1));
    frame();
    EXPECT_FALSE(at("SMP_CLOSE/Touch").isEnabled());
    wait(1);
    EXPECT_TRUE(at("SMP_CLOSE/Touch").isEnabled());

    clearTrace();
    close();
    wait(1);
    EXPECT_THAT(trace("switch"), IsEmpty());

    openPicker(1);
    enter("BLANK");
    clearTrace();
    close();
    wait(1);
    EXPECT_THAT(trace("switch"), ElementsAre("switch BATTLE_CAMPAIGN_MENU"));
}

// The picked monster is looked for in the first three slots only: in a fourth it stays where it is.
TEST_F(MonsterPickerTest, OnlyTheFirstThreeSlotsGiveUpThePickedMonster)
{
    world.monster("scrapper").training = false;
    CampaignBattle& next = world.campaigns[1].battles[1];
    next.team_size = 4;
    next.requirements = {{}, {}, {}, {}};
    team(2) = {idOf("fighter"), {}, {}, idOf("scrapper")};
    openCampaigns();
    openCard(1);
    openPicker(0);
    int scrapper = 0;
    while (at(entry(scrapper)).getInt64("MonsterID") != raw(idOf("scrapper")))
        ++scrapper;
    clearTrace();
    pick(scrapper);
    EXPECT_EQ(slots(), (std::vector<std::int64_t>{raw(idOf("scrapper")), 0, 0, raw(idOf("scrapper"))}));
    EXPECT_THAT(trace("request setPreferredCampaignSlot"), ElementsAre("request setPreferredCampaignSlot 0 1005"));
}

TEST_F(MonsterPickerTest, WithoutTheSlotRowAPickOnlySaysSo)
{
    openCampaigns();
    openCard(1);
    openPicker(1);
    act([&] { at("TeamView").remove(); });
    clearTrace();
    pick(0);
    EXPECT_TRUE(traced({"log Couldn't find TeamView!"}));
    EXPECT_THAT(trace("request"), IsEmpty());
    EXPECT_EQ(at("SelectMonstersPopup").getInt("IsShowing"), 1);
}

TEST_F(MonsterPickerTest, APickWithoutATappedSlotChangesNothing)
{
    openCampaigns();
    openCard(1);
    openPicker(1);
    at("TeamView").setInt("SelectedEntry", -1);
    clearTrace();
    pick(1);
    EXPECT_THAT(trace("request"), IsEmpty());
    EXPECT_EQ(at("SelectMonstersPopup").getInt("IsShowing"), 1);
}

} // namespace
