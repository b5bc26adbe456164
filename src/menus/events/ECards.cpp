/*
 * Builds the cards of a level and plays its end. `populate` replaces the old cards and readies the
 * fade; `startEndLevelSequence` fades the leaving cards while the staying ones change colour,
 * `fadeEnded` sends the staying ones flying, and the first to arrive starts the prize's flight
 * through `onDoneEndLevelCardOffset`. Fade and colour advance in `tickEndLevelSequence`, which the
 * board calls on its ticks. The loops over the cards go up to the container's "NumCards", so it
 * has to match the cards that exist.
 */
#include "menus/events/ECards.h"

#include "menus/events/FlipCardBase.h"
#include "menus/events/FlipCardEntry.h"
#include "menus/host/BuildFlags.h"
#include "menus/host/MiniGames.h"
#include "menus/host/Text.h"

namespace menus {

namespace {

constexpr double cardPriority = 10;
constexpr double endFadeSeconds = 0.1;

} // namespace

void ECards::attach(Element cards)
{
    cards_ = cards;
    cards.setHandler("populate", [this] { populate(); });
    cards.setHandler("InitFadeTransition", [this] { InitFadeTransition(); });
    cards.setHandler("startEndLevelSequence", [this] { startEndLevelSequence(); });
    cards.setHandler("StartCardOffsetTransition", [this] { StartCardOffsetTransition(); });
    cards.setHandler("tickEndLevelSequence", [this](double seconds) { tickEndLevelSequence(seconds); });
    cards.setHandler("onDoneEndLevelCardOffset", [this](int card) { onDoneEndLevelCardOffset(card); });
    cards.setHandler("updateComponents", [this](double alpha) { updateComponents(alpha); });
    cards.setHandler("revealAllCards", [this] { revealAllCards(); });
}

// Null for a card that does not exist or whose image carries no FlipCardEntry; forEachCard skips
// those.
FlipCardEntry* ECards::image(int card) const
{
    const Element entry = cards_.child(Name("cardEntry", card));
    return entry ? entry["CharacterImage"].script<FlipCardEntry>() : nullptr;
}

void ECards::populate()
{
    MemoryGame& game = board_.game();
    board_.runOnCounters("updateText");
    levelEndCalled = false;
    curRevealed = 0;
    // Still the count of the level before; the board sets it to 0 ahead of the first call.
    for (int card = 0; card < cards_.getInt("NumCards"); ++card)
        if (const Element old = cards_.child(Name("cardEntry", card)))
            old.remove();

    const double scale = game.cardScale();
    const int count = game.cardCount();
    const Point centre = board_.boardCenterOffset();
    for (int card = 0; card < count; ++card) {
        const Element entry = cards_.create("template_flip_card_entry", Name("cardEntry", card));
        entry.setInt("CardInd", card);
        entry.setFloat("ScaleFactor", scale);
        entry.setScale(scale, scale);
        const Point at = game.cardPosition(card);
        // The centre is divided by the scale, the card's position multiplied by it: with scale
        // 0.5, centre 20 and position 100 the offset is 40 + 50 = 90. FlipCardEntry ends its
        // flight at centre / scale, so the two have to change together.
        entry.place({.relativeTo = cards_,
                     .offset = {centre.x / scale + at.x * scale, centre.y / scale + at.y * scale},
                     .priority = cardPriority,
                     .anchors = anchor::center});
        entry.setPositionBroadcast(false);
        // Comes after the number, scale and place are set: FlipCardEntry::onInit takes the card's
        // offsets as the start of its flight.
        entry.init();
    }
    cards_.setPositionBroadcast(true);
    cards_.postInit();
    // Set before InitFadeTransition, whose loop over the cards goes up to this count.
    cards_.setInt("NumCards", count);

    const Text& text = board_.host().text;
    const Element root = board_.self();
    root["Title"]["Text"].setText(text.translate("LEVEL") + " " + std::to_string(game.level()) + "/" +
                                  std::to_string(game.levelCount()));
    if (game.limitsMismatches()) {
        board_.updateMismatches();
        root["Mismatches"]["Text"].setVisible(true);
    }
    InitFadeTransition();
}

void ECards::InitFadeTransition()
{
    fade_ = FadeTransition{.duration = endFadeSeconds, .maxFade = 1};
    fade_.onUpdate = [this](double alpha, FadeTransition&) { updateComponents(alpha); };
    fade_.onDoneHide = [this](FadeTransition&) { fadeEnded(); };
    fade_.SetAlpha(1);
    forEachCard([](FlipCardEntry& card) {
        if (!card.fadesOut())
            card.InitColourTransition(endFadeSeconds, 1);
    });
}

void ECards::updateComponents(double alpha)
{
    cards_.setAlpha(alpha);
    forEachCard([alpha](FlipCardEntry& card) {
        if (card.fadesOut())
            card.updateComponents(alpha);
    });
}

void ECards::startEndLevelSequence()
{
    fade_.Hide();
    forEachCard([](FlipCardEntry& card) {
        if (card.fadesOut())
            return;
        card.StartColourTransition();
        card.stopMatchPop();
    });
}

void ECards::tickEndLevelSequence(double seconds)
{
    fade_.Tick(seconds);
    forEachCard([seconds](FlipCardEntry& card) {
        if (!card.fadesOut())
            card.tickColourTransition(seconds);
    });
}

void ECards::fadeEnded()
{
    forEachCard([](FlipCardEntry& card) {
        if (card.fadesOut())
            return;
        // Clears the grey that a match left on the sprite before the card flies.
        card.self()["Sprite"].setColor({1, 1, 1});
        card.stopMatchPop();
    });
    StartCardOffsetTransition();
}

// The cards that stay fly to the board's centre.
void ECards::StartCardOffsetTransition()
{
    forEachCard([](FlipCardEntry& card) {
        if (!card.fadesOut())
            card.StartCardOffsetTransition();
    });
}

void ECards::onDoneEndLevelCardOffset(int card)
{
    // Several staying cards may arrive, but only the first of a level may start the prize;
    // populate clears the flag.
    if (levelEndCalled)
        return;
    levelEndCalled = true;
    board_.game().playCardSound(card);
    board_.ShowFlyingIconToHud(card);
}

void ECards::revealAllCards()
{
    if (!board_.host().build.qa)
        return;
    // These turns are neither counted in curRevealed nor reported to the host as selected.
    forEachCard([](FlipCardEntry& card) { card.testRevealCard(); });
}

} // namespace menus
