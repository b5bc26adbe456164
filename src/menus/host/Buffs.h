#pragma once

#include "menus/host/Service.h"

namespace menus {

enum class BuffKind {
    NurseryTimeReduction,
    BreedingTimeReduction,
    BreedingChanceIncrease,
    CostumeChanceIncrease,
    CurrencyCollectionBonus,
    BakingTimeReduction,
    WelcomeBack
};

struct BuffEvent {
    bool active = false;
    double secondsLeft = 0;
};

// The timed events that favour the player.
class Buffs : public Service {
public:
    // Null while there is no event of the kind.
    virtual const BuffEvent* event(BuffKind) const = 0;
};

} // namespace menus
