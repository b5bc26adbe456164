/*
 * Checks which handler, look, tag and lock the context bar's buttons get on the battle island. The
 * fixture puts the player there with a level 9 fighter and a gym. Many tests walk a table: a row
 * changes the world, select() or enter() brings up the bar for it, and the test compares the
 * button's handler, image and state, or taps it and reads the trace. The world has to be changed
 * before that step, because the checks read the bar that it brings up.
 */
#include "menus/island/ContextBar.h"
#include "support/ScreenTest.h"

namespace {

using Ids = std::vector<std::string>;

constexpr IslandId battleIsland = 20;

class BattleIslandBarTest : public ScreenTest {
protected:
    BattleIslandBarTest()
    {
        world.currentIsland = battleIsland;
        world.defaultContext = "BATTLE_DEFAULT";
        // The numbers are the training levels that the campaigns bring. The training lock names
        // the first campaign whose number lies above the monster's level.
        world.campaigns = {{"CAMPAIGN_FOREST", 8}, {"CAMPAIGN_PEAKS", 15}};
        world.maxTrainingLevel = 20;
        UserMonster& fighter = world.addMonster("fighter", MonsterTypeId{3}, "BATTLE_MONSTER");
        fighter.level = 9;
        fighter.maxBattleLevel = 30;
        // The last argument is the context that selecting the object enters, as for the fighter
        // above.
        world.addStructure("gym", EntityKind::BattleGym, "BATTLE_GYM");
    }

    void run(std::string_view handler)
    {
        act([&] { at("ContextBar").run(Name(handler)); });
    }

    // Locked is more than disabled: the button is greyed and does not react to touches, but a tap
    // must still get through, so that its handler can explain the lock. A button that is merely
    // disabled fails the last condition.
    bool isLocked(std::string_view id)
    {
        return !at(id).isEnabled() && !at(id).getBool("ReactToTouches") && canTap(id);
    }
};

TEST_F(BattleIslandBarTest, TheTrainingLockNamesTheCampaignThatLetsTheMonsterTrainOn)
{
    // The lock names the campaign in the player's language.
    addLayouts(R"(<Translation key="CAMPAIGN_FOREST" text="the Forest"/>
                  <Translation key="CAMPAIGN_PEAKS" text="the Peaks"/>)");
    // Two limits lock training: the player's maxTrainingLevel and the monster's own
    // maxBattleLevel. At level 9 of 9 the Forest's 8 is no help, so the Peaks' 15 is named; at 7
    // of 7 the Forest's 8 is enough. At 15 no campaign goes higher and the general text is used.
    // The host's own switch does not change a locked button, but without a lock it leaves the
    // usual handler on a button that cannot be tapped.
    const struct {
        int level;
        int maxTrainingLevel;
        int maxBattleLevel;
        bool disabled; // by the host
        const char* handler;
        const char* notification;
    } cases[] = {
        {9, 9, 30, false, "training_locked_max_training_level", "notify Win the Peaks to train further."},
        {7, 20, 7, false, "training_locked_max_training_level", "notify Win the Forest to train further."},
        {15, 15, 30, false, "training_locked_max_training_level", "notify NOTIFICATION_MAX_TRAINING_LEVEL"},
        {15, 15, 30, true, "training_locked_max_training_level", "notify NOTIFICATION_MAX_TRAINING_LEVEL"},
        {9, 20, 30, true, "show_battle_training_prompt", nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        UserMonster& fighter = world.monster("fighter");
        fighter.level = row.level;
        fighter.maxBattleLevel = row.maxBattleLevel;
        world.maxTrainingLevel = row.maxTrainingLevel;
        world.battleTrainingDisabled = row.disabled;
        select("fighter");
        EXPECT_EQ(host().contexts.buttonLook("btn_training").handler, row.handler);
        EXPECT_FALSE(at("btn_training").isEnabled());
        // The button is disabled in every row, so being tappable is what tells a lock, which
        // explains itself, from the host's switch, which does not.
        EXPECT_EQ(canTap("btn_training"), row.notification != nullptr);
        if (row.notification) {
            clearTrace();
            tap("btn_training");
            EXPECT_THAT(trace("notify"), ElementsAre(row.notification));
            answer(true);
        }
    }
}

TEST_F(BattleIslandBarTest, AFullGymOffersItsConfirmationAndARoomyOneTheTrainingPopup)
{
    // Whether a full gym can still grow is read from its capacities: 3 of 3 is the largest size,
    // so only a speed-up is offered, while 2 of 2 can become 3 and an upgrade is offered. With 1
    // of 2 there is room and the popup opens.
    const struct {
        Gym gym;
        const char* outcome;
    } cases[] = {
        {{.monsters = 3, .capacity = 3, .capacities = {1, 2, 3}}, "confirm GYM_FULL GYM_FULL_SPEED_TRAINING"},
        {{.monsters = 2, .capacity = 2, .capacities = {1, 2, 3}}, "confirm GYM_FULL_UPGRADE GYM_FULL_UPGRADE"},
        {{.monsters = 1, .capacity = 2, .capacities = {1, 2, 3}}, "push battle_training_popup"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.outcome);
        world.gym = row.gym;
        select("fighter");
        // Selecting writes to the trace as well; clearing it leaves only what the tap did.
        clearTrace();
        tap("btn_training");
        EXPECT_TRUE(traced({row.outcome}));
        const bool opened = std::string_view(row.outcome).starts_with("push");
        // A confirmation leaves the monster's bar in place. Only the popup switches the context,
        // and it keeps the monster's bar as the one to return to.
        EXPECT_EQ(context(), opened ? "BATTLE_TRAINING_MENU" : "BATTLE_MONSTER");
        if (opened) {
            EXPECT_EQ(host().contexts.returnContext(), "BATTLE_MONSTER");
            EXPECT_FALSE(at("btn_close").isVisible());
            run("show_battle_training_prompt");
            // Running the handler again while its popup is open must not stack a second one. The
            // count of 2 includes the popup that is there when all others are closed.
            EXPECT_EQ(engine().popups.count(), 2U);
            close();
        } else {
            answer(false);
        }
    }
}

TEST_F(BattleIslandBarTest, TheMegaButtonShowsWhatATapDoes)
{
    // With the permanent form on sale, the tag is expected wherever the player could still buy it:
    // not at level 3, where the button is locked, and not for a monster whose form is already
    // permanent. An active temporary form still carries the tag.
    world.monsterRules.permanentMegaOnSale = true;
    const struct {
        int playerLevel;
        MegaForm mega;
        const char* handler;
        const char* image;
        bool tagShown;
    } cases[] = {
        {3, {}, "megaLockedPopup", "button_megafy", false},
        {12, {}, "mega_context", "button_megafy", true},
        {12, {.state = MegaState::On}, "unmegafy", "button_un_megafy", true},
        {12, {.state = MegaState::Off, .permanent = true}, "remegafy", "button_perm_megafy", false},
        {12, {.state = MegaState::Off}, "remegafy", "button_temp_megafy", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.image);
        world.player.level = row.playerLevel;
        world.monster("fighter").mega = row.mega;
        select("fighter");
        EXPECT_EQ(host().contexts.buttonLook("btn_mega").handler, row.handler);
        EXPECT_EQ(at("btn_mega/ButtonImage").getString("spriteName"), row.image);
        EXPECT_EQ(shown("btn_mega/attachedTemplate"), row.tagShown);
    }
}

TEST_F(BattleIslandBarTest, TheCostumeTagFollowsTheMonstersCostumeEvent)
{
    select("fighter");
    EXPECT_FALSE(shown("btn_costume/attachedTemplate"));
    EXPECT_TRUE(traced({"log no activeCostumeEvent"}));
    // The event lists monster types, not single monsters. It is matched when the monster is
    // selected, so the second select() is needed for the tag to appear.
    world.costumeEvents = {world.monster("fighter").type};
    select("fighter");
    EXPECT_TRUE(shown("btn_costume/attachedTemplate"));
    EXPECT_TRUE(traced({"log activeCostumeEvent"}));
    EXPECT_TRUE(at("InfoElement").isVisible());
}

TEST_F(BattleIslandBarTest, ATrainingMonsterOffersTheVideoOnlyOutsideTheBattleTutorial)
{
    UserMonster& fighter = world.monster("fighter");
    fighter.training = true;
    fighter.trainingSecondsLeft = 120;
    // The context is set by hand, since changing the training fields of the monster does not move
    // it to the training bar.
    world.object("fighter").context = "BATTLE_MONSTER_TRAINING";
    // In the rows where btn_reduceTime is hidden its enabled state is checked too, and it stays
    // true: hiding and disabling are separate. Level 3 shows the video button disabled, and with 0
    // seconds left both ways to shorten the training are gone.
    const struct {
        bool tutorial;
        int level;
        double seconds;
        Ids shown;
        bool videoEnabled;
    } cases[] = {
        {false, 12, 120, {"btn_info", "btn_speedup", "btn_reduceTime", "btn_move"}, true},
        {false, 3, 120, {"btn_info", "btn_speedup", "btn_reduceTime", "btn_move"}, false},
        {true, 12, 120, {"btn_info", "btn_speedup", "btn_move"}, true},
        {false, 12, 0, {"btn_info", "btn_move"}, true},
    };
    for (const auto& row : cases) {
        world.tutorial.battleTutorialActive = row.tutorial;
        world.player.level = row.level;
        fighter.trainingSecondsLeft = row.seconds;
        select("fighter");
        EXPECT_EQ(shownButtons(), row.shown);
        EXPECT_EQ(at("btn_reduceTime").isEnabled(), row.videoEnabled);
    }

    // The last row ended with 0 seconds, which hides btn_speedup. The traced price request carries
    // these 120 seconds.
    fighter.trainingSecondsLeft = 120;
    world.tutorial.battleTutorialActive = false;
    select("fighter");
    tap("btn_speedup");
    EXPECT_TRUE(traced({"speedup FINISH_TRAINING_SPEEDUP SPEED_UP_TRAINING diamonds 120"}));
}

// The player's mossback and drizzle stand on another island: they do not make the fighter any less alone here.
TEST_F(BattleIslandBarTest, TheOnlyMonsterOnTheIslandCannotBeSoldAndThatLockWinsOverTraining)
{
    // Guards the test's point: the player owns several monsters, so a lock that counted them all
    // instead of those standing here would not appear in the first three rows.
    ASSERT_GT(host().monsters.count(), 1);
    const struct {
        int standing; // on the battle island
        bool training;
        const char* handler;
        const char* notification;
        int guests = 0; // in its hotel, who do not count
    } cases[] = {
        {1, true, "show_sell_locked_message", nullptr},
        {1, false, "show_sell_locked_message", nullptr},
        {1, false, "show_sell_locked_message", nullptr, 1},
        {2, true, "show_battle_sell_training_message", "notify BATTLE_SELL_MONSTER_TRAINING_NOTIFICATION"},
        {2, false, "sell_object", nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.standing << " standing, training " << row.training);
        world.island().monstersStanding = row.standing;
        world.island().hotelMonsters = row.guests;
        world.monster("fighter").training = row.training;
        select("fighter");
        tap("btn_info");
        EXPECT_EQ(context(), "BATTLE_MONSTER_INFO");
        EXPECT_EQ(topPopupName(), "battle_object_info");
        EXPECT_EQ(host().contexts.buttonLook("btn_sell").handler, row.handler);
        EXPECT_EQ(at("btn_sell/ButtonImage").getString("spriteName"), "button_sell");
        // One standing monster or a running training is enough for the lock. When both hold, the
        // handler must be the one for the last monster.
        EXPECT_EQ(isLocked("btn_sell"), row.standing == 1 || row.training);
        if (row.notification) {
            tap("btn_sell");
            EXPECT_TRUE(traced({row.notification}));
            answer(true);
        }
        close();
        wait(2);
    }
}

// Selling one of two leaves the other alone on the island, and its sale is then locked.
TEST_F(BattleIslandBarTest, SellingTheSecondToLastMonsterLocksTheLastOnesSale)
{
    world.addMonster("brawler", MonsterTypeId{5}, "BATTLE_MONSTER");
    world.island().monstersStanding = 2;
    select("brawler");
    tap("btn_info");
    // A locked button would answer the tap with a message and the sale below would never be
    // requested.
    ASSERT_FALSE(isLocked("btn_sell"));
    tap("btn_sell");
    wait(2);
    EXPECT_TRUE(traced({"request sell brawler"}));

    // monstersStanding is not set again by the test: the lock has to follow from the sale alone.
    select("fighter");
    tap("btn_info");
    EXPECT_EQ(context(), "BATTLE_MONSTER_INFO");
    EXPECT_TRUE(isLocked("btn_sell"));
    EXPECT_EQ(host().contexts.buttonLook("btn_sell").handler, "show_sell_locked_message");
}

TEST_F(BattleIslandBarTest, TheGymListReturnsAndFinishesADoneTraining)
{
    world.gymMonster = world.monster("fighter").id;
    world.monster("fighter").trainingSecondsLeft = 0;
    select("gym");
    tap("btn_list");
    EXPECT_EQ(context(), "BATTLE_GYM_INVENTORY");
    EXPECT_EQ(topPopupName(), "battle_gym");
    // The list is already open, so this must leave the number of popups as it is.
    run("show_training_monsters");
    EXPECT_EQ(engine().popups.count(), 2U);

    enter("BATTLE_GYM_INVENTORY_SELECTED");
    // The finish button's image is checked after a frame, as it follows the time left, which is 0
    // here.
    frame();
    EXPECT_EQ(at("btn_finish/ButtonImage").getString("spriteName"), "button_yes");
    clearTrace();
    tap("btn_finish");
    EXPECT_TRUE(traced({"request finishTraining 1003 false", "context BATTLE_GYM_INVENTORY"}));
    tap("btn_close");
    EXPECT_EQ(context(), "BATTLE_GYM");
    EXPECT_EQ(engine().popups.count(), 1U);
}

TEST_F(BattleIslandBarTest, TheHotelTogglesTheIslandsMuteAndOpensTheJukebox)
{
    // A free upgrade leaves nothing for the upgrade button to offer, so it is hidden.
    world.addStructure("hotel", EntityKind::Hotel, "BATTLE_HOTEL").upgradeIsFree = true;
    world.battleIslandMuted = true;
    select("hotel");
    EXPECT_FALSE(at("btn_upgrade").isVisible());
    // The button names what a tap will do, not the present state: a muted island offers unmute,
    // and after the tap the label offers mute.
    EXPECT_EQ(host().contexts.buttonLook("btn_mute").handler, "unmute_battle_island");
    tap("btn_mute");
    EXPECT_FALSE(world.battleIslandMuted);
    EXPECT_EQ(host().contexts.buttonLook("btn_mute").label, "CONTEXTBAR_MUTE_LABEL");
    tap("btn_mute");
    EXPECT_TRUE(world.battleIslandMuted);
    EXPECT_EQ(at("btn_mute/ButtonImage").getString("spriteName"), "button_unmute");

    tap("btn_jukebox");
    EXPECT_EQ(topPopupName(), "jukebox");
    tap("btn_close");
    EXPECT_EQ(context(), "BATTLE_HOTEL");
}

TEST_F(BattleIslandBarTest, ARebuiltBattleMenuKeepsTheBackLookWhileItsCardIsOpen)
{
    const struct {
        const char* context;
        const char* popup;
        const char* card;
    } cases[] = {
        {"BATTLE_CAMPAIGN_MENU", "battle_campaign_popup", "showingInfo"},
        {"BATTLE_VERSUS_MENU", "battle_versus_popup", "showingSeasonInfo"},
        {"BATTLE_VERSUS_FRIENDS_MENU", "battle_versus_friends_popup", "showingSeasonInfo"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.context);
        enter(row.context);
        ASSERT_EQ(topPopupName(), row.popup);
        const Element popup = layer().element(engine().popups.fromTop(0));
        // Entering the same context again rebuilds the bar over the popup that is already open, so
        // the count stays at 2. The card's property decides the close button: 1 gives the back
        // look, 0 the close look. Ending with 0 leaves the bar in its close look for close().
        for (const int showing : {1, 0}) {
            popup.setInt(row.card, showing);
            enter(row.context);
            EXPECT_EQ(engine().popups.count(), 2U);
            EXPECT_EQ(at("btn_close/ButtonImage").getString("spriteName"), showing ? "button_back" : "button_no");
            EXPECT_EQ(host().contexts.buttonLook("btn_close").label, showing ? "BACK" : "CONTEXTBAR_CLOSE_LABEL");
        }
        close();
        wait(1); // the campaign list slides out
    }

    enter("BATTLE_TYPE_SELECT");
    EXPECT_EQ(topPopupName(), "battle_type_select_popup");
    tap("btn_campaign");
    EXPECT_EQ(context(), "BATTLE_CAMPAIGN_MENU");
    enter("BATTLE_TEAM_MENU");
    EXPECT_EQ(topPopupName(), "battle_team_select_popup");
}

TEST_F(BattleIslandBarTest, TheDefaultBarLocksAndTagsAsTheHostSays)
{
    world.tutorial = {.disablesMarket = true, .disablesMailbox = true};
    world.island().hasActiveEvent = true;
    // The market and info buttons each have a tag. The home island's test sets only hasActiveEvent
    // and expects no info tag.
    world.island().showsTimedThemeEvent = true;
    start();
    EXPECT_EQ(context(), "BATTLE_DEFAULT");
    // The tutorial treats the two buttons differently: the market is locked but answers a tap,
    // while the mail cannot be tapped at all.
    EXPECT_TRUE(isLocked("btn_market"));
    EXPECT_FALSE(canTap("btn_mail"));
    EXPECT_TRUE(shown("btn_market/attachedTemplate"));
    EXPECT_TRUE(shown("btn_info/attachedTemplate"));
    EXPECT_TRUE(traced({"request hideMailIndicator"}));
}

} // namespace
