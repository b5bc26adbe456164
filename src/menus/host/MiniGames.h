#pragma once

#include "menus/host/Service.h"

#include <cstdint>
#include <string_view>

namespace menus {

struct MiniGameStatus {
    bool freeSpin = false;
    bool wheelSpinning = false;
    std::int64_t scratchPrice = 0; // in diamonds
    bool scratchTickets = true;    // whether this client offers them
};

// The scratch, spin and memory games. A scratch game is "S", for currencies, or "M", for a monster.
class MiniGames : public Service {
public:
    virtual const MiniGameStatus& status() const = 0;

    virtual void startMemoryGame() = 0;

    virtual void showScratchGame(std::string_view game) = 0;
    virtual void setScratchDismissed(bool) = 0;
    // In return for watching an advert.
    virtual void offerFreeScratch() = 0;
    // For testers.
    virtual void testScratchGame(std::string_view game) = 0;
};

} // namespace menus
