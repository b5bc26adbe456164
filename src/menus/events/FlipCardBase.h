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
