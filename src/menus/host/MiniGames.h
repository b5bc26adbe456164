#pragma once

#include "menus/host/Name.h"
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
