#pragma once

#include "menus/events/ECards.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"

#include <optional>

namespace menus {

class MemoryGame;

// The memory card game's board. The host owns the rules, the levels, the prizes and the count of mismatches; the board
// shows what it decides: it blocks the cards for a second after a mismatch, and at a level's end flies the prize icon
// to its counter before the host builds the next level.
//
// The popup "flip_card_game". Parts: "Cards" (its "alpha"; ECards.h), the cards' container; "Title" and "Mismatches"
// ("Text" each); "QuitButton" ("Touch"); "RewardParticle" ("Sprite", and its offsets), the prize that flies;
// "PrizeTier" ("Icon"); and the counters "coinCounter", "diamondCounter", "foodCounter", "keysCounter",
// "shardCounter" and "xpCounter" ("Text"), answering the template handlers "updateText", "show" and "hide".
// Templates it creates: "template_flip_card_entry", the cards "cardEntry" and an index in "Cards", with "CardInd" and
// "ScaleFactor"; a card's child "CharacterImage" carries FlipCardEntry ("Sprite", "Text", "Touch").
// The host calls `nextLevel` and `disableCards` on the root, `startEndLevelSequence` on "Cards", and `match` and
// `conceal` on a card's image.
// Of the host: the memory game (`MiniGames::memoryGame`: cards, images, amounts, levels, mismatches, the prize), the
// balances, the metrics.
class FlipCardBase final : public ElementScript {
public:
    using ElementScript::ElementScript;

    static constexpr double topMargin = 68; // scaled by the menu's vertical scale
    static constexpr double bottomMargin = 13;
    static constexpr double mismatchSeconds = 1;
    static constexpr double nextLevelSeconds = 0.5;
    static constexpr double flightSeconds = 0.5;

    static void describe(HandlerTable&);

    void onInit() override;
    void onTick(double seconds) override;

    void nextLevel() { levelTimer_ = nextLevelSeconds; }
    void disableCards();
    void enableCards();
    void ResetHud();
    void ShowFlyingIconToHud(int card);
    void quitGame();

    MemoryGame& game() const;
    ECards& cards() { return cards_; }
    Point boardCenterOffset() const { return {boardCenterOffsetX_, boardCenterOffsetY_}; }
    double boardHeight() const { return boardHeight_; }
    void updateMismatches() const;
    // On the six counters, in their order.
    void runOnCounters(Name handler) const;

private:
    void prizeArrived();

    ECards cards_{*this};
    double boardHeight_ = 0;
    double boardCenterOffsetX_ = 0;
    double boardCenterOffsetY_ = 0;
    double displayTimer_ = 0;
    double levelTimer_ = 0;
    bool prizeFlying_ = false;
    Element counter_;
    std::optional<std::int64_t> counterValue_;
    MenuElementPositionOffsetTransition::TickOptions prizeFlight_;
};

} // namespace menus
