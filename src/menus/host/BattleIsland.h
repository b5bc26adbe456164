#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Service.h"

#include <span>
#include <string>
#include <vector>

namespace menus {

// A battle campaign, which lets monsters train up to a level.
struct Campaign {
    std::string nameKey;
    int maxTrainingLevel = 0;
};

// Where the battle island's monsters train.
struct Gym {
    int monsters = 0; // in it
    int capacity = 0;
    std::vector<int> capacities; // of each of its levels
};

// The battle island: its campaigns, its gym and its music.
class BattleIsland : public Service {
public:
    // In the host's order.
    virtual std::span<const Campaign> campaigns() const = 0;
    // The player's: no monster trains beyond it.
    virtual int maxTrainingLevel() const = 0;
    virtual const Gym& gym() const = 0;
    virtual bool disablesTraining() const = 0;

    // The file of the battle music that the player's battle data plays.
    virtual std::string musicFile() const = 0;
    virtual bool isMuted() const = 0;
    virtual void mute() = 0;
    virtual void unmute() = 0;
};

} // namespace menus
