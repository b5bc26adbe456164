#pragma once

#include "menus/host/Geometry.h"
#include "menus/host/Ids.h"
#include "menus/host/Name.h"
#include "menus/host/Particles.h"
#include "menus/host/Service.h"

#include <cstdint>
#include <string_view>

namespace menus {

struct MiniGameStatus {
    bool freeSpin = false;
    bool wheelSpinning = false;
    std::int64_t scratchPrice = 0; // in diamonds
    bool showsFreeFlip = false;    // the memory game's free try
    bool scratchTickets = true;    // whether this client offers them
};

// The memory card game, whose rules, levels and prizes are the host's; its board only shows what the host decides.
// Cards are counted from 0.
class MemoryGame : public Service {
public:
    virtual double cardScale() const = 0;
    virtual int cardCount() const = 0;
    // In board units, from the board's centre.
    virtual Point cardPosition(int card) const = 0;
    virtual int level() const = 0;
    virtual int levelCount() const = 0;
    virtual bool limitsMismatches() const = 0;
    virtual int mismatchCount() const = 0;
    virtual std::string_view cardImage(int card) const = 0;
    // Whether the card leaves the board at the level's end; the others fly to its centre.
    virtual bool cardFadesOut(int card) const = 0;
    // -1 for none.
    virtual std::int64_t cardAmount(int card) const = 0;
    // Followed by "Counter" it names the counter that the prize flies to.
    virtual std::string_view prizeSprite() const = 0;

    virtual void playCardSound(int card) = 0;
    // The level's own reward particle, which the host's effect names; the request gives the rest.
    virtual void playRewardParticle(const ParticleEffect&) = 0;
    // The card's image element, once it has turned face up.
    virtual void cardSelected(NodeId cardImage) = 0;
    virtual void resetPendingPair() = 0;
    virtual void endLevelSequenceDone() = 0;
};

// The scratch, spin and memory games. A scratch game is "S", for currencies, or "M", for a monster.
class MiniGames : public Service {
public:
    virtual const MiniGameStatus& status() const = 0;

    virtual void startMemoryGame() = 0;
    virtual MemoryGame& memoryGame() = 0;

    virtual void showScratchGame(std::string_view game) = 0;
    virtual void setScratchDismissed(bool) = 0;
    // In return for watching an advert.
    virtual void offerFreeScratch() = 0;
    // For testers.
    virtual void testScratchGame(std::string_view game) = 0;

    // Each has the host post the indicator's state.
    virtual void requestSpinIndicator() = 0;
    virtual void requestScratchIndicator() = 0;
};

namespace msg {

// Whether the spin game has news.
struct MsgUpdateCurrencyScratchIndicator {
    static constexpr Name type = "game::msg::MsgUpdateCurrencyScratchIndicator";
    bool visible = false;
};

// Whether the monster scratch game has news.
struct MsgUpdateMonsterScratchIndicator {
    static constexpr Name type = "game::msg::MsgUpdateMonsterScratchIndicator";
    bool visible = false;
};

} // namespace msg

} // namespace menus
