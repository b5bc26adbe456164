/*
 * Plays the flip card board and its retry popup through taps, operations run by name and simulated
 * time, then checks what is shown and what is asked of the host. The tests share one pattern:
 * `world` is adjusted, a screen is opened, `frame` or `wait` moves time on, and elements are read
 * by path or requests looked up in the trace. Time matters throughout, because a turn, a match, a
 * mismatch and the end of a level are animations, and taps are refused during some of them. The
 * pairs 0 and 5, 1 and 3, 2 and 4 match in the first level, and clearing all three ends it.
 */
#include "menus/events/FlipCardBase.h"
#include "menus/events/FlipCardEntry.h"

#include "standin/engine/Trace.h"
#include "support/ScreenTest.h"

namespace {

class FlipCardTest : public ScreenTest {
protected:
    FlipCardTest() { world = goalsWorld(); }

    Element board() { return at("flip_card_game"); }
    Element image(int card) { return at("flip_card_game/cardEntry" + std::to_string(card) + "/CharacterImage"); }
    std::string face(int card) { return image(card)["Sprite"].getString("spriteName"); }
    void tapCard(int card) { tap("flip_card_game/cardEntry" + std::to_string(card) + "/CharacterImage"); }
    // Measures the sprite, which narrows during a turn, while `fullWidth` measures the image
    // around it, which keeps its size. Comparing the two gives the progress of a turn.
    double width(int card) { return image(card)["Sprite"].rect().width; }
    double fullWidth() { return image(0).rect().width; }
};

TEST_F(FlipCardTest, ALongFrameCompletesBothHalvesOfATurn)
{
    open("flip_card_game");
    frame();
    tapCard(0);
    // A step of 0.05 leaves the card at half its width with its back still showing, so this is
    // within the first half of the turn. The 0.25 step below covers both halves in one tick: the
    // face is swapped and the width is whole again.
    frame(0.05);
    EXPECT_NEAR(width(0), fullWidth() / 2, 1e-6);
    EXPECT_EQ(face(0), FlipCardEntry::faceDownImage);

    tapCard(2);
    frame(0.25);
    EXPECT_EQ(face(2), "gfx/breeding/monster_c");
    EXPECT_NEAR(width(2), fullWidth(), 1e-6);
    EXPECT_TRUE(traced({"request playCardSound 2", "request cardSelected 2"}));
}

TEST_F(FlipCardTest, OnlyTwoTapsCountAndATapDuringATurnCountsNot)
{
    open("flip_card_game");
    frame();
    tapCard(0);
    tapCard(0); // during its turn: no card turns, and nothing is counted
    // This is the second tap that counts and completes the pair. The tap on card 1 is then a third
    // one and is dropped, so card 1 stays face down.
    tapCard(5);
    tapCard(1);
    wait(0.3);
    EXPECT_THAT(trace("request cardSelected"), ElementsAre("request cardSelected 0", "request cardSelected 5"));
    EXPECT_EQ(face(1), FlipCardEntry::faceDownImage);

    // 0 and 5 match, and the count starts again.
    tapCard(1);
    wait(0.3);
    EXPECT_EQ(face(1), "gfx/breeding/monster_b");
}

// The shrink follows in the tick in which the growth ends, with that tick's step, as a turn's second half does.
TEST_F(FlipCardTest, AMatchedCardPopsAndGreys)
{
    open("flip_card_game");
    frame();
    const double s = world.memoryGame.levels[0].cardScale;
    const Element sprite = image(0)["Sprite"];
    // Divides by the level's card scale, so 1 means a card at rest whatever scale the level uses.
    const auto popped = [&] { return sprite.scale().x / s; };
    act([&] { layer().run(image(0).id(), "match"); });
    frame(0.1);
    EXPECT_NEAR(popped(), 1.05, 1e-9);
    frame(0.05);
    EXPECT_NEAR(popped(), 1.075, 1e-9);
    // Growth adds 0.025 per 0.05 step, so this tick reaches 1.1. The shrink then uses the same
    // step and takes off 0.05, giving 1.05. The greying runs with the shrink, so red is at 0.8
    // here, and a tick later green is at its end value of 0.6.
    frame(0.05);
    EXPECT_NEAR(popped(), 1.05, 1e-9);
    EXPECT_NEAR(sprite.getFloat("red"), 0.8, 1e-9);
    frame(0.05);
    EXPECT_NEAR(popped(), 1, 1e-9);
    EXPECT_NEAR(sprite.getFloat("green"), 0.6, 1e-9);
}

// The leaving cards fade with the container, the staying pair flies to the board's centre and asks there for the
// reward particle, and the next level starts from a reset prize tier.
TEST_F(FlipCardTest, TheLevelEndFliesTheStayingPairToTheCentreAndTheNextLevelResetsTheHud)
{
    open("flip_card_game");
    frame();
    // Taken before any tap, because card 1 belongs to a leaving pair and must fade without moving
    // from this place.
    const Point home = at("flip_card_game/cardEntry1").offset();
    for (const auto& [first, second] : {std::pair{0, 5}, {1, 3}, {2, 4}}) {
        tapCard(first);
        tapCard(second);
        wait(0.3);
    }
    // Ends after the pair has landed but before the next level is laid out, so the positions and
    // texts of the first level can still be read.
    wait(0.7);
    const Point centre = board().as<FlipCardBase>().boardCenterOffset();
    for (const int staying : {0, 5}) {
        EXPECT_DOUBLE_EQ(at("flip_card_game/cardEntry" + std::to_string(staying)).offset().x, centre.x);
        EXPECT_DOUBLE_EQ(at("flip_card_game/cardEntry" + std::to_string(staying)).offset().y, centre.y);
        EXPECT_EQ(image(staying)["Text"].getString("text"), "250");
    }
    EXPECT_EQ(at("flip_card_game/cardEntry1").offset(), home);
    EXPECT_DOUBLE_EQ(image(1)["Sprite"].getFloat("alpha"), 0);
    const Point landed = image(0).rect().center();
    const std::vector<std::string> particles = trace("request playRewardParticle");
    ASSERT_EQ(particles.size(), 2u);
    // The expected line is written through a Trace as well, so its numbers are formatted in the
    // same way as those of the recorded request.
    Trace expected;
    expected.add("request", "playRewardParticle", landed.x, landed.y, "Tutorial", 2 * host().metrics.windowScaleX, 0.5);
    EXPECT_EQ(particles[0], expected.lines.at(0).text);

    // Puts another icon in place first, so that finding emote01 afterwards proves that the next
    // level wrote it.
    act([&] { at("flip_card_game/PrizeTier/Icon").setString("spriteName", "prize_tier"); });
    wait(1);
    EXPECT_TRUE(traced({"request endLevelSequenceDone"}));
    EXPECT_EQ(at("flip_card_game/PrizeTier/Icon").getString("spriteName"), "emote01");
    EXPECT_EQ(board()["Title"]["Text"].getString("text"), "Level 2/2");
}

// The container's operation is there by name for the host's layout data.
TEST_F(FlipCardTest, TheContainerFliesItsStayingCardsByName)
{
    open("flip_card_game");
    frame();
    const Point home = at("flip_card_game/cardEntry1").offset();
    // No card has been turned, so the flight does not depend on taps: card 0 goes to the centre
    // and card 1 keeps its place.
    act([&] { layer().run(at("flip_card_game/Cards").id(), "StartCardOffsetTransition"); });
    wait(0.6);
    EXPECT_EQ(at("flip_card_game/cardEntry0").offset(), board().as<FlipCardBase>().boardCenterOffset());
    EXPECT_EQ(at("flip_card_game/cardEntry1").offset(), home);
}

TEST_F(FlipCardTest, AMismatchBlocksTheBoardForASecond)
{
    open("flip_card_game");
    frame();
    tapCard(0);
    tapCard(1);
    wait(0.3);
    EXPECT_EQ(board()["Mismatches"]["Text"].getString("text"), "Mismatches left: 2");
    EXPECT_FALSE(canTap("flip_card_game/cardEntry2/CharacterImage"));
    // The board is still blocked 0.9 after the taps and free at 1.3. Card 0 is only checked after
    // a further 0.3, which gives the mismatched pair time to turn back.
    wait(0.6);
    EXPECT_FALSE(canTap("flip_card_game/cardEntry2/CharacterImage"));
    wait(0.4);
    EXPECT_TRUE(traced({"request resetPendingPair"}));
    EXPECT_TRUE(canTap("flip_card_game/cardEntry2/CharacterImage"));
    wait(0.3);
    EXPECT_TRUE(canTap("flip_card_game/cardEntry0/CharacterImage"));
}

TEST_F(FlipCardTest, TheBoardStandsBetweenItsMargins)
{
    world.metrics.screenHeight = 1000;
    world.metrics.menuScaleY = 1;
    open("flip_card_game");
    const FlipCardBase& base = board().as<FlipCardBase>();
    // 1000 - 919 leaves 81 for both margins. The centre lies 27.5 below the middle of the screen,
    // which makes them 68 at the top and 13 at the bottom: (68 - 13) / 2 = 27.5.
    EXPECT_DOUBLE_EQ(base.boardHeight(), 919);
    EXPECT_DOUBLE_EQ(base.boardCenterOffset().y, 27.5);
}

TEST_F(FlipCardTest, ThePrizeFliesToItsCounterOnceAndAddsTheAmount)
{
    // The second case starts from the lowest 64-bit value, whose positive counterpart does not fit
    // in 64 bits, so the counter's text has to be read with its sign.
    struct Case {
        std::int64_t amount;
        std::string_view shown; // the counter's text when the prize sets off
        std::string_view after;
    };
    // No amount, a text that is no number, and a sum beyond 64 bits each leave the counter's text.
    const Case cases[]{{250, "125,000", "125,250"},
                       {250, "-9,223,372,036,854,775,808", "-9,223,372,036,854,775,558"},
                       {-1, "125,000", "125,000"},
                       {250, "lots", "lots"},
                       {250, "9,223,372,036,854,775,807", "9,223,372,036,854,775,807"}};
    for (const Case& each : cases) {
        world.memoryGame.level = 1; // whose prize is coins
        world.memoryGame.levels[0].cards[0].amount = each.amount;
        // Each case needs its own start, since the counter is expected at 125,000 and the trace at
        // exactly two sounds again.
        start();
        open("flip_card_game");
        frame();
        const Element counter = at("flip_card_game/coinCounter/Text");
        for (const auto& [first, second] : {std::pair{0, 5}, {1, 3}, {2, 4}}) {
            tapCard(first);
            tapCard(second);
            wait(0.3);
        }
        EXPECT_EQ(counter.getString("text"), "125,000");
        // Replaces the text before the prize sets off, so the sum has to come from what the
        // counter shows: 125,000 + 250 = 125,250 in the first case.
        act([&] { counter.setText(each.shown); });
        wait(1.1);
        EXPECT_EQ(trace("request playCardSound 0").size(), 2u); // its turn, and the first arrival
        EXPECT_TRUE(traced({"request endLevelSequenceDone"}));
        EXPECT_EQ(counter.getString("text"), each.after) << each.shown;
        EXPECT_FALSE(at("flip_card_game/RewardParticle/Sprite").isVisible());
    }
}

TEST_F(FlipCardTest, ThePrizeShowsFirstAtTheBoardsCentre)
{
    world.memoryGame.level = 1;
    open("flip_card_game");
    frame();
    for (const auto& [first, second] : {std::pair{0, 5}, {1, 3}, {2, 4}}) {
        tapCard(first);
        tapCard(second);
        wait(0.3);
    }
    const Element particle = at("flip_card_game/RewardParticle");
    const Element sprite = particle["Sprite"];
    // Stops at the first frame that shows the sprite, because the prize moves on from there. The
    // limit of 100 frames keeps the test from hanging if it never shows.
    for (int frames = 0; frames < 100 && !sprite.isVisible(); ++frames)
        frame();
    ASSERT_TRUE(sprite.isVisible());
    const Point centre = board().as<FlipCardBase>().boardCenterOffset();
    // The particle is placed from the screen's corner and the board's centre is given from the
    // screen's middle, hence the added half screen.
    EXPECT_DOUBLE_EQ(particle.getFloat("xOffset"), host().metrics.screenWidth / 2 + centre.x);
    EXPECT_DOUBLE_EQ(particle.getFloat("yOffset"), host().metrics.screenHeight / 2 + centre.y);
}

TEST_F(FlipCardTest, TheQaRevealTurnsEveryCardInQaBuildsOnly)
{
    open("flip_card_game");
    frame();
    act([&] { layer().run(at("flip_card_game/Cards").id(), "revealAllCards"); });
    wait(0.3);
    EXPECT_EQ(face(0), FlipCardEntry::faceDownImage);

    // Switched on with the board already open: the operation looks at the build flag each time it
    // runs, not when the board is made.
    world.build.qa = true;
    act([&] { layer().run(at("flip_card_game/Cards").id(), "revealAllCards"); });
    wait(0.3);
    EXPECT_EQ(face(3), "gfx/breeding/monster_b");
    EXPECT_THAT(trace("request cardSelected"), IsEmpty());
    // Clears the sounds of the reveal, so that only what the tap itself asks for is left.
    clearTrace();
    tapCard(3);
    EXPECT_THAT(trace("request"), ElementsAre("request playCardSound 3"));
}

TEST_F(FlipCardTest, QuittingAsksFirst)
{
    open("flip_card_game");
    frame();
    tap("flip_card_game/QuitButton");
    EXPECT_TRUE(traced({"confirm QUIT_FLIP_CONF QUIT_FLIP_CONF_MSG"}));
    // A no leaves the board open, and the next tap on the button has to ask again. A yes removes
    // the board without any further time.
    answer(false);
    EXPECT_TRUE(find("flip_card_game"));
    tap("flip_card_game/QuitButton");
    answer(true);
    EXPECT_FALSE(find("flip_card_game"));
}

TEST_F(FlipCardTest, TheRetryPopupAnswersWithItsMessageAndTextId)
{
    struct Case {
        std::string_view text;
        bool yes;
        std::string answer;
    };
    const Case cases[]{{"FLIP_RETRY_LEVEL", true, "answer RETRY yes FLIP_RETRY_LEVEL"},
                       {"Out of tries", false, "answer RETRY no"}};
    for (const Case& each : cases) {
        const Element popup = open("flip_retry_popup");
        // The answer starts with this id, so it has to be set before a button is tapped. The yes
        // answer also carries the text id, while the no answer ends after the word no.
        popup.setString("messageID", "RETRY");
        popup["Notification"]["Text"].setText(each.text);
        EXPECT_TRUE(traced({"sound audio/sfx/menu_slide.wav"}));
        // Lets the popup finish sliding in before the tap. The second wait covers its way out,
        // after which it must be gone.
        wait(0.4);
        clearTrace();
        tap(each.yes ? "flip_retry_popup/YesButton" : "flip_retry_popup/NoButton");
        wait(0.4);
        EXPECT_FALSE(find("flip_retry_popup"));
        EXPECT_THAT(trace("answer"), ElementsAre(each.answer));
    }
}

} // namespace
