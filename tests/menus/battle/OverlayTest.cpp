/*
 * Opens the battle overlay, runs the functions of its elements, lets frames or seconds pass, and
 * compares element values and the recorded trace with what is expected. The fixture shares two
 * handles, the action bar and the status banner, which are set only when the overlay opens, so
 * each test opens it before using them. Offsets and sizes are expected as multiples of the host's
 * battle or menu scale, not as fixed pixels. Settings that must hold at opening go into the world
 * first; a test that needs another set restarts and opens again.
 */
#include "BattleTest.h"

#include <algorithm>

namespace {

// The overlay of a battle of the second campaign, in which the player has won one battle.
class OverlayTest : public BattleTest {
protected:
    // The campaign quit expects this id back in its analytics entry, campaign_id=2; the quit test
    // sets it anew for each row.
    OverlayTest() { world.runningCampaignId = 2; }

    // Sets bar and status besides returning the overlay, so it has to run again after a restart to
    // look both up anew.
    Element openOverlay()
    {
        const Element overlay = open("battle");
        bar = at("ActionBar");
        status = at("Status");
        return overlay;
    }

    double barY() { return bar.getFloat("yOffset"); }
    double scale() { return host().metrics.battleScale; }

    // The index goes through unchecked, so a test can also name places outside the four buttons.
    void fill(int index, int unlocked = 1, int elemental = 0)
    {
        // Arguments go by position. The unlocked value ends up inverted on the button: 1 gives
        // locked 0, and 0 gives locked 1.
        act([&] { bar.run("updateAction", index, "Stomp", unlocked, "icon_stomp", "sheet.xml", elemental, 1.5); });
    }

    Element bar;
    Element status;
};

TEST_F(OverlayTest, TheActionBarSlidesWithAnOvershootAndCanVanishAtOnce)
{
    openOverlay();
    EXPECT_TRUE(traced({"music play audio/music/store_music"}));
    // Hidden rest is -200 times the battle scale and shown rest is 10 times; every bar position
    // below is measured against these two ends.
    EXPECT_DOUBLE_EQ(barY(), -200 * scale());

    act([&] { bar.run("setVisible"); });
    EXPECT_TRUE(traced({"sound audio/sfx/menu_slide.wav"}));
    frame();
    const double firstStep = barY();
    EXPECT_GT(firstStep, -200 * scale());
    double highest = firstStep;
    // The peak lasts only part of the slide, so the highest offset is sampled frame by frame. It
    // must pass 10 scaled units, while the bar still ends exactly there.
    for (int i = 0; i < 40; ++i) {
        frame();
        highest = std::max(highest, barY());
    }
    EXPECT_GT(highest, 10 * scale());
    EXPECT_NEAR(barY(), 10 * scale(), 1e-9);

    // A second slide in starts again from the hidden end; an instant hide stops it there, without a sound.
    act([&] { bar.run("setVisible"); });
    frame();
    // The same first step as before shows that the slide began at the hidden end, although the bar
    // stood at its shown rest.
    EXPECT_DOUBLE_EQ(barY(), firstStep);
    // 0.3 s stops inside the slide, so the instant hide has a running movement to cancel. If that
    // went on, the second look 0.5 s later would find the bar away from -200.
    wait(0.3);
    clearTrace();
    act([&] { bar.run("setInvisible", 1); });
    EXPECT_DOUBLE_EQ(barY(), -200 * scale());
    wait(0.5);
    EXPECT_DOUBLE_EQ(barY(), -200 * scale());
    EXPECT_THAT(trace("sound"), IsEmpty());

    // With 0 the hide is a slide again: it has its sound and needs time to reach the hidden end.
    act([&] { bar.run("setInvisible", 0); });
    EXPECT_TRUE(traced({"sound audio/sfx/menu_slide.wav"}));
    wait(0.7);
    EXPECT_NEAR(barY(), -200 * scale(), 1e-9);
}

TEST_F(OverlayTest, TheBannerEntersFromTheActingSideAndFadesAtTheEnd)
{
    openOverlay();
    const Metrics& m = host().metrics;
    act([&] { status.run("showAction", "Ember Burst", 1, 1); });
    EXPECT_TRUE(traced({"log Elemental: 1"}));
    // Team 1 starts at the positive side, 220 scaled units out, and is opaque from the start
    // rather than fading in.
    EXPECT_DOUBLE_EQ(status.getFloat("xOffset"), 220 * m.menuScaleX);
    EXPECT_DOUBLE_EQ(status.component("Sprite").getFloat("alpha"), 1);
    // The width follows the text with 64 scaled units added, while the height is a fixed 56.
    EXPECT_NEAR(status.width(), status.component("Text").width() + 64 * m.menuScaleX, 1e-9);
    EXPECT_NEAR(status.height(), 56 * m.menuScaleY, 1e-9);

    // The times add up: at 1.15 s the banner is at its place and still opaque, at 1.35 s it is
    // partly faded, and at 1.55 s it is gone.
    wait(1.15);
    EXPECT_NEAR(status.getFloat("xOffset"), 0, 1e-9);
    EXPECT_DOUBLE_EQ(status.component("Text").getFloat("alpha"), 1);
    wait(0.2);
    const double fading = status.component("Text").getFloat("alpha");
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 1);
    // Background and text must fade in step, or one would stay readable without the other.
    EXPECT_DOUBLE_EQ(status.component("Sprite").getFloat("alpha"), fading);
    wait(0.2);
    EXPECT_DOUBLE_EQ(status.component("Text").getFloat("alpha"), 0);

    // Team 0 comes from the left; another team leaves the banner where it is, though it shows again.
    act([&] { status.run("showAction", "Stomp", 0, 0); });
    EXPECT_DOUBLE_EQ(status.getFloat("xOffset"), -220 * m.menuScaleX);
    wait(0.6);
    EXPECT_NEAR(status.getFloat("xOffset"), 0, 1e-9);
    // Team 2 is neither side, so the offset of 0 left by the previous banner stays, but the text
    // changes and the alpha is back at 1.
    act([&] { status.run("showAction", "Rally", 0, 2); });
    EXPECT_NEAR(status.getFloat("xOffset"), 0, 1e-9);
    EXPECT_EQ(status.component("Text").getString("text"), "Rally");
    frame();
    EXPECT_DOUBLE_EQ(status.component("Text").getFloat("alpha"), 1);
}

TEST_F(OverlayTest, TheTurnLightsTheActingSidesTextBackground)
{
    openOverlay();
    const Element player = at("PlayerHUD/PlayerHealthBar/TextBG");
    const Element opponent = at("OpponentHUD/OpponentHealthBar/TextBG");
    // A turn that is neither 0 nor 1 gives both sides the same dim 0.25.
    act([&] { at("battle").run("setPlayerTurn", 2); });
    wait(0.6);
    EXPECT_DOUBLE_EQ(player.getFloat("alpha"), 0.25);
    EXPECT_DOUBLE_EQ(opponent.getFloat("alpha"), 0.25);

    act([&] { at("battle").run("setPlayerTurn", 0); });
    // At 0.25 s the change is still under way, so the alpha lies between 0.25 and 1; by 0.55 s
    // both sides have reached their ends.
    wait(0.25);
    EXPECT_GT(player.getFloat("alpha"), 0.25);
    EXPECT_LT(player.getFloat("alpha"), 1);
    wait(0.3);
    EXPECT_DOUBLE_EQ(player.getFloat("alpha"), 1);
    EXPECT_DOUBLE_EQ(opponent.getFloat("alpha"), 0);
    act([&] { at("battle").run("setPlayerTurn", 1); });
    wait(0.55);
    EXPECT_DOUBLE_EQ(player.getFloat("alpha"), 0);
    EXPECT_DOUBLE_EQ(opponent.getFloat("alpha"), 1);
}

TEST_F(OverlayTest, AnActionButtonIsFilledAndTheTutorialHoldsTheFirstBack)
{
    // Set before the overlay opens, so that it already holds when the first button is filled.
    world.tutorial.disablesFirstAttack = true;
    openOverlay();
    fill(0, 1, 1);
    const Element first = at("ActionBar/ActionButton0");
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(first.getInt("locked"), 0);
    // Locked and enabled are separate values. The tutorial holds button 0 back through enabled
    // alone (locked 0, enabled 0), while button 3 below is locked and yet enabled (1 and 1).
    EXPECT_EQ(first.getInt("enabled"), 0);
    EXPECT_DOUBLE_EQ(first.getFloat("elementalResistance"), 1.5);
    EXPECT_EQ(first.component("ActionName").getString("text"), "Stomp");
    EXPECT_DOUBLE_EQ(first.component("ActionName").getFloat("size"), 0.25 * scale());
    EXPECT_EQ(first.component("Icon").getString("spriteName"), "icon_stomp");
    EXPECT_EQ(first.component("Icon").getString("sheetName"), "sheet.xml");
    EXPECT_EQ(first.component("ActionTypeName").getString("text"), "BATTLE_ACTION_ELEMENTAL");
    EXPECT_DOUBLE_EQ(first.component("ActionTypeName").getFloat("size"), 0.16 * scale());
    EXPECT_EQ(first.component("Resistance").getString("text"), "x1.5");

    fill(3, 0, 0);
    EXPECT_EQ(at("ActionBar/ActionButton3").getInt("locked"), 1);
    EXPECT_EQ(at("ActionBar/ActionButton3").getInt("enabled"), 1);
    EXPECT_EQ(at("ActionBar/ActionButton3").component("ActionTypeName").getString("text"), "BATTLE_ACTION_REGULAR");
    // Buttons run from 0 to 3, so 4 and -1 name none; these calls only have to come back without
    // disturbing the test.
    fill(4);
    fill(-1);

    act([&] { world.tutorial.disablesFirstAttack = false; });
    // The check reads the tutorial setting again and enables the button without another fill.
    act([&] { bar.run("doTutorialCheck"); });
    EXPECT_EQ(first.getInt("enabled"), 1);
    // All four buttons are hidden, whether or not they were filled before.
    act([&] { bar.run("resetActions"); });
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(at("ActionBar/ActionButton" + std::to_string(i)).isVisible());

    act([&] { at("battle").run("updatePortraits"); });
    for (const std::string_view portrait :
         {"ActivePlayerPortrait", "ActiveOpponentPortrait", "PlayerTeamPortraitView/member1",
          "PlayerTeamPortraitView/member2", "OpponentTeamPortraitView/member1", "OpponentTeamPortraitView/member2"})
        EXPECT_EQ(at(portrait).getInt("refreshed"), 1) << portrait;
}

TEST_F(OverlayTest, QuitAsksWithTheBattlesTextAndLeavesOnlyOnYes)
{
    struct Case {
        bool versus;
        bool friendVersus;
        std::string_view text;
        bool tiersListed = true; // by the season's record
    };
    for (const Case& row :
         {Case{false, false, "Leave the battle?"}, Case{true, false, "Leave the battle? It counts as lost."},
          Case{true, true, "Leave the battle with your friend? It counts as lost."},
          Case{true, false, "Leave the battle? It counts as lost.", false}}) {
        world.battleSettings = {.versus = row.versus, .friendVersus = row.friendVersus};
        world.runningCampaignId = row.versus ? 5 : 2;
        // The tiers are taken out of a copy, and the overlay opens on that copy. A season without
        // tiers must still get the versus text and the versus way out.
        World played = world;
        for (Campaign& campaign : played.campaigns)
            if (campaign.id == 5 && !row.tiersListed)
                campaign.tiers.clear();
        restart(played);
        openOverlay();
        tap("QuitButton");
        EXPECT_TRUE(traced({"confirm EXIT_BATTLE " + std::string(row.text)}));
        EXPECT_DOUBLE_EQ(at("QuitButton").component("Overlay").getFloat("red"), 1);

        // Another id, or a refusal, leaves the battle as it is.
        post(msg::MsgConfirmationSubmission{.messageID = "OTHER", .choice = true});
        answer(false);
        // Gives a wrongly accepted answer time to act before the traces are read as empty.
        wait(0.1);
        EXPECT_THAT(trace("request finishBattle"), IsEmpty());
        EXPECT_THAT(trace("request showIslandWorld"), IsEmpty());
        EXPECT_THAT(trace("analytics battle_quit"), IsEmpty());

        // The first question was refused, so it is asked again before the yes.
        tap("QuitButton");
        answer(true);
        // A versus quit reports the battle as finished with 0 and writes no analytics; a campaign
        // quit does the reverse. Both return to the island.
        if (row.versus) {
            EXPECT_TRUE(traced({"request finishBattle 0", "request showIslandWorld"}));
            EXPECT_THAT(trace("analytics battle_quit"), IsEmpty());
        } else {
            EXPECT_TRUE(traced({"analytics battle_quit campaign_id=2 battle_id=1", "request showIslandWorld"}));
            EXPECT_THAT(trace("request finishBattle"), IsEmpty());
        }
        wait(0.1);
        EXPECT_EQ(topPopupName(), "MenuReduxElement_Root");
    }
}

TEST_F(OverlayTest, HelpOpensTheFaqOrTheHelpPopupAndSwapAsksTheBattle)
{
    world.offersSupportFaq = true;
    openOverlay();
    tap("HelpButton");
    EXPECT_TRUE(traced({"request openFaqTag battle-mode"}));
    tap("SwapButton");
    EXPECT_TRUE(traced({"request battleAction swap -1"}));

    // The same button falls back to the help popup when no FAQ is offered.
    world.offersSupportFaq = false;
    restart(world);
    openOverlay();
    tap("HelpButton");
    EXPECT_EQ(topPopupName(), "battle_help_popup");
}

} // namespace
