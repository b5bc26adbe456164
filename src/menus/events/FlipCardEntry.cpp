/*
 * Turns, pops and flies one card. A turn has two halves: "flipTimerBack" narrows the sprite, the
 * image is swapped at its narrowest, and `frontTimer_` widens it again. A tap goes through
 * `handleTouch` and `revealCard`, and at the end of the turn `stepTurn` reports the card to the
 * host, which later calls `match` or `conceal`. The script sits on the card's image, so the flight
 * moves its parent, while turn, pop and colour act on the "Sprite" child.
 */
#include "menus/events/FlipCardEntry.h"

#include "menus/events/FlipCardBase.h"
#include "menus/host/MiniGames.h"
#include "menus/host/Text.h"
#include "menus/toolkit/Timing.h"

namespace menus {

namespace {

constexpr double popGrowth = 0.1; // of the card's scale
constexpr double matchedGrey = 0.6;

} // namespace

void FlipCardEntry::describe(HandlerTable& handlers)
{
    handlers.add("revealCard", &FlipCardEntry::revealCard);
    handlers.add("testRevealCard", &FlipCardEntry::testRevealCard);
    handlers.add("conceal", &FlipCardEntry::conceal);
    handlers.add("match", &FlipCardEntry::match);
    handlers.add("InitColourTransition", &FlipCardEntry::InitColourTransition);
    handlers.add("StartColourTransition", &FlipCardEntry::StartColourTransition);
    handlers.add("tickColourTransition", &FlipCardEntry::tickColourTransition);
    handlers.add("StartCardOffsetTransition", &FlipCardEntry::StartCardOffsetTransition);
    handlers.add("updateComponents", &FlipCardEntry::updateComponents);
}

FlipCardBase* FlipCardEntry::board() const
{
    // Null when the root carries no FlipCardBase, so callers test it before use.
    return self().root().script<FlipCardBase>();
}

void FlipCardEntry::onInit()
{
    self().setFloat("flipTimerBack", 0);
    testRevealed_ = false;
    FlipCardBase* owner = board();
    doFadeOut_ = owner && owner->game().cardFadesOut(index());
    self()["Sprite"].setString("spriteName", faceDownImage);
    handle(self()["Touch"], "onTouchUp", [this] { handleTouch(); });

    // The flight ends where a card at the host's position (0, 0) stands.
    const Element card = self().parent();
    const Point centre = owner ? owner->boardCenterOffset() : Point{};
    // Keeps a scale of 0 from becoming a divisor below.
    const double s = scale() > 0 ? scale() : 1;
    MenuElementPositionOffsetTransition::OnInit(card, {.duration = FlipCardBase::flightSeconds,
                                                       .startX = card.getFloat("xOffset"),
                                                       .startY = card.getFloat("yOffset"),
                                                       .endX = centre.x / s,
                                                       .endY = centre.y / s});
    flight_.ease = ease::cubicIn;
    flight_.onDoneShow = [this](Element) { arrived(); };
}

// A tap counts only when it starts a turn, so that a tap during a turn cannot hold a place of the two.
void FlipCardEntry::handleTouch()
{
    FlipCardBase* owner = board();
    if (!owner)
        return;
    // A card revealed for testing only replays its sound when touched and takes no place in the
    // pair.
    if (testRevealed_) {
        owner->game().playCardSound(index());
        return;
    }
    ECards& cards = owner->cards();
    if (cards.curRevealed >= 2 || revealing_ || isTurning())
        return;
    // Counted at the tap, not at the end of the turn, so a third tap finds 2 while the second card
    // still turns. match, enableCards and populate set it back to 0.
    ++cards.curRevealed;
    revealCard();
}

void FlipCardEntry::revealCard()
{
    if (isTurning())
        return;
    const FlipCardBase* owner = board();
    // Starts the first half only; the sprite takes nextImage_ when that half ends.
    self().setFloat("flipTimerBack", halfTurnSeconds);
    nextImage_ = "gfx/breeding/" + std::string(owner ? owner->game().cardImage(index()) : "");
    revealing_ = true;
}

void FlipCardEntry::testRevealCard()
{
    testRevealed_ = true;
    revealCard();
}

void FlipCardEntry::conceal()
{
    // A call during a turn is dropped, not kept for later.
    if (isTurning())
        return;
    self().setFloat("flipTimerBack", halfTurnSeconds);
    nextImage_ = faceDownImage;
    revealing_ = false;
}

void FlipCardEntry::match()
{
    // The pair is settled, so two more cards may be tapped without waiting for enableCards.
    if (FlipCardBase* owner = board())
        owner->cards().curRevealed = 0;
    growTimer_ = growSeconds;
}

void FlipCardEntry::onTick(double seconds)
{
    // The turn goes before the pop because both set the sprite's scale: when both run in one tick,
    // the pop's scale stands.
    stepTurn(seconds);
    stepPop(seconds);
    MenuElementPositionOffsetTransition::OnTick(self().parent(), seconds, flight_);
}

// The sprite is the card's image, which narrows, widens and pops.
void FlipCardEntry::setImageScale(double x, double y) const
{
    self()["Sprite"].setScale(x, y);
}

void FlipCardEntry::stepTurn(double seconds)
{
    const double s = scale();
    double back = self().getFloat("flipTimerBack");
    if (back > 0) {
        const bool turned = countDown(back, seconds);
        self().setFloat("flipTimerBack", back);
        // With a quarter of the half turn left the width is a quarter of the card's scale; the
        // height stays.
        setImageScale(s * back / halfTurnSeconds, s);
        if (turned) {
            // Set ahead of the test below, so the second half begins in this same tick.
            frontTimer_ = halfTurnSeconds;
            self()["Sprite"].setString("spriteName", nextImage_);
        }
    }
    if (frontTimer_ > 0) {
        const bool turned = countDown(frontTimer_, seconds);
        setImageScale(s * (1 - frontTimer_ / halfTurnSeconds), s);
        if (!turned)
            return;
        FlipCardBase* owner = board();
        if (revealing_) {
            if (owner)
                owner->game().playCardSound(index());
            // The host hears of the card only once its face is fully shown, and not at all of a
            // test reveal.
            if (owner && !testRevealed_)
                owner->game().cardSelected(self().id());
        } else {
            // Undoes what FlipCardBase::disableCards did, now that the card lies face down again.
            self()["Touch"].setEnabled(true);
        }
    }
}

void FlipCardEntry::stepPop(double seconds)
{
    const double s = scale();
    if (growTimer_ > 0) {
        const bool grown = countDown(growTimer_, seconds);
        // At scale 0.5, half-way through the growth: 0.5 + 0.5 * 0.5 * 0.1 = 0.525. It ends at
        // 0.55, where the shrink begins.
        const double grownScale = s + (1 - growTimer_ / growSeconds) * s * popGrowth;
        setImageScale(grownScale, grownScale);
        if (grown)
            shrinkTimer_ = shrinkSeconds;
    }
    // The shrink follows in the tick in which the growth ends, as a turn's second half does.
    if (shrinkTimer_ > 0) {
        countDown(shrinkTimer_, seconds);
        // Falls from 1 to 0, so the sprite returns to its scale while its shade goes from 1 to
        // 0.6; half-way the shade is 0.6 + 0.5 * 0.4 = 0.8.
        const double share = shrinkTimer_ / shrinkSeconds;
        const double shrunk = s + share * s * popGrowth;
        setImageScale(shrunk, shrunk);
        const double grey = matchedGrey + share * (1 - matchedGrey);
        self()["Sprite"].setColor({grey, grey, grey});
    }
}

void FlipCardEntry::InitColourTransition(double duration, double maximum)
{
    MenuColorTransition::OnInit(self()["Sprite"], {.duration = duration, .maxFade = maximum});
}

void FlipCardEntry::StartColourTransition()
{
    MenuColorTransition::Show(self()["Sprite"]);
}

void FlipCardEntry::tickColourTransition(double seconds)
{
    MenuColorTransition::OnTick(self()["Sprite"], seconds, brightening_);
}

void FlipCardEntry::StartCardOffsetTransition()
{
    MenuElementPositionOffsetTransition::Show(self().parent());
}

void FlipCardEntry::updateComponents(double alpha)
{
    self().setAlpha(alpha);
    self()["Sprite"].setAlpha(alpha);
}

void FlipCardEntry::arrived()
{
    FlipCardBase* owner = board();
    if (!owner)
        return;
    owner->game().playRewardParticle({.position = self().rect().center(),
                                      .layer = "Tutorial",
                                      .scale = 2 * metrics().windowScaleX,
                                      .emissionScale = 0.5});
    const std::int64_t amount = owner->game().cardAmount(index());
    // An amount of -1 is none, so no number is shown on the card.
    if (amount != -1) {
        const Element text = self()["Text"];
        text.setText(host().text.withSeparators(amount));
        text.setVisible(true);
    }
    // Goes through the container's handler, where ECards lets only the first arrival of a level
    // start the prize.
    owner->self()["Cards"].run("onDoneEndLevelCardOffset", index());
}

} // namespace menus
