/*
 * Runs the board between the host's calls. `disableCards` and `nextLevel` start countdowns, and
 * `onTick` does the delayed part: it has the host reset the pending pair, or builds the next
 * level. At a level's end ECards calls `ShowFlyingIconToHud`, which works out the counter's new
 * value but leaves it to `prizeArrived` to write it once the icon lands and to tell the host that
 * the sequence is done.
 */
#include "menus/events/FlipCardBase.h"

#include "menus/events/FlipCardEntry.h"
#include "menus/host/Dialogs.h"
#include "menus/host/MiniGames.h"
#include "menus/host/Text.h"
#include "menus/toolkit/Numbers.h"
#include "menus/toolkit/Timing.h"

#include <algorithm>

namespace menus {

namespace {

// In the order in which they hide, update and show.
constexpr std::string_view counters[]{"coinCounter", "diamondCounter", "foodCounter",
                                      "keysCounter", "shardCounter",   "xpCounter"};

} // namespace

void FlipCardBase::describe(HandlerTable& handlers)
{
    handlers.add("nextLevel", &FlipCardBase::nextLevel);
    handlers.add("disableCards", &FlipCardBase::disableCards);
    handlers.add("enableCards", &FlipCardBase::enableCards);
    handlers.add("ResetHud", &FlipCardBase::ResetHud);
    handlers.add("ShowFlyingIconToHud", &FlipCardBase::ShowFlyingIconToHud);
}

MemoryGame& FlipCardBase::game() const
{
    return host().miniGames.memoryGame();
}

void FlipCardBase::onInit()
{
    const double height = metrics().screenHeight;
    const double sy = metrics().menuScaleY;
    boardHeight_ = height - (topMargin * sy + bottomMargin);
    boardCenterOffsetX_ = 0;
    // Offset of the board's middle from the screen's. With a height of 768 and a vertical scale of
    // 1 the board is 768 - 81 = 687 high, and the offset is -384 + 68 + 343.5 = 27.5.
    boardCenterOffsetY_ = -height / 2 + topMargin * sy + boardHeight_ / 2;

    prizeFlight_.ease = ease::cubicIn;
    prizeFlight_.onDoneShow = [this](Element) { prizeArrived(); };

    const Element container = self()["Cards"];
    cards_.attach(container);
    // populate removes as many old cards as this says, so it is 0 before the first level. The
    // centre offsets above have to be known by then too.
    container.setInt("NumCards", 0);
    cards_.populate();
    levelTimer_ = 0;
    const Element quit = self()["QuitButton"]["Touch"];
    handle(quit, "quitGame", [this] { quitGame(); });
}

void FlipCardBase::quitGame()
{
    host().dialogs.confirm({.id = "QUIT_FLIP_CONF", .text = "QUIT_FLIP_CONF_MSG"});
}

void FlipCardBase::updateMismatches() const
{
    self()["Mismatches"]["Text"].setText(host().text.translate("FLIP_MISMATCHES_REMAINING") + " " +
                                         std::to_string(game().mismatchCount()));
}

void FlipCardBase::disableCards()
{
    cards_.forEachCard([](FlipCardEntry& card) { card.self()["Touch"].setEnabled(false); });
    // When this has run out, onTick enables the cards again.
    displayTimer_ = mismatchSeconds;
    updateMismatches();
}

void FlipCardBase::enableCards()
{
    cards_.curRevealed = 0;
    cards_.forEachCard([](FlipCardEntry& card) {
        // A card that is turned back gets its touch back from FlipCardEntry::stepTurn at the end
        // of that turn.
        if (card.isFaceDown())
            card.self()["Touch"].setEnabled(true);
    });
}

void FlipCardBase::runOnCounters(Name handler) const
{
    for (const std::string_view counter : counters)
        self()[counter].run(handler);
}

void FlipCardBase::ResetHud()
{
    runOnCounters("hide");
    self()["PrizeTier"]["Icon"].setString("spriteName", "emote01");
}

void FlipCardBase::onTick(double seconds)
{
    // The test for above 0 keeps a timer that has run out from firing again in later ticks.
    if (displayTimer_ > 0 && countDown(displayTimer_, seconds)) {
        game().resetPendingPair();
        enableCards();
    }
    if (levelTimer_ > 0 && countDown(levelTimer_, seconds)) {
        ResetHud();
        cards_.populate();
    }
    cards_.tickEndLevelSequence(seconds);
    if (prizeFlying_)
        MenuElementPositionOffsetTransition::OnTick(self()["RewardParticle"], seconds, prizeFlight_);
}

void FlipCardBase::ShowFlyingIconToHud(int card)
{
    // Turns the offset from the screen's centre into a screen position: 384 + 27.5 = 411.5 in the
    // example of onInit.
    const Point start{metrics().screenWidth / 2 + boardCenterOffsetX_,
                      metrics().screenHeight / 2 + boardCenterOffsetY_};
    const std::string prize(game().prizeSprite());
    // The sprite's name picks the counter: "coin" gives "coinCounter".
    counter_ = self()[prize + "Counter"];

    // An amount of -1 is none, so the counter keeps its text; so does a text that is no number, or a sum that no
    // 64 bits hold.
    std::string shown = counter_["Text"].getString("text");
    // "1,250" is read as 1250; an amount of 50 then makes 1300.
    std::erase(shown, ',');
    const std::int64_t amount = game().cardAmount(card);
    const std::optional<std::int64_t> read = readWholeNumber(shown);
    std::int64_t sum = 0;
    // Cleared so that a prize without a usable sum cannot write the value of an earlier one.
    counterValue_.reset();
    if (read && amount != -1 && !__builtin_add_overflow(*read, amount, &sum))
        counterValue_ = sum;

    const Point end = counter_.rect().center();
    const Element particle = self()["RewardParticle"];
    MenuElementPositionOffsetTransition::OnInit(
        particle, {.duration = flightSeconds, .startX = start.x, .startY = start.y, .endX = end.x, .endY = end.y});
    // The transition leaves the icon where the last flight ended until it steps; it shows at its start.
    particle.setOffset(start);

    self()["Title"]["Text"].setText("FLIP_LEVEL_COMPLETE");
    self()["Mismatches"]["Text"].setVisible(false);
    runOnCounters("show");

    particle["Sprite"].set({{"spriteName", prize}, {"visible", 1}});
    MenuElementPositionOffsetTransition::Show(particle);
    prizeFlying_ = true;
}

void FlipCardBase::prizeArrived()
{
    prizeFlying_ = false;
    self()["RewardParticle"]["Sprite"].setVisible(false);
    if (counterValue_)
        counter_["Text"].setText(host().text.withSeparators(*counterValue_));
    // The host goes on from here; the counters stay up until nextLevel's timer runs out and
    // ResetHud hides them.
    game().endLevelSequenceDone();
}

} // namespace menus
