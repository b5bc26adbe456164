#pragma once

#include "menus/host/Entities.h"
#include "menus/host/Name.h"

#include <cstdint>
#include <optional>

namespace menus {

// One island object that is not a monster.
struct Structure {
    UserStructureId id = UserStructureId::None;
    EntityId entity = EntityId::None;
    IslandId island = 0;
    bool muted = false;
    bool upgradeIsFree = false;
    bool battleTrophy = false;

    bool torchTurnsUnlit = false;
    bool showsTorchTime = false;
    double torchSecondsLeft = 0;

    std::string crucibleAnimationFile;
    std::string crucibleAnimation; // the current one
    std::string awakenerClosedAnimation;
    std::string attunerWindow; // the graphic of the active gene

    bool canMute = true;
    bool canMove = true;
    bool canUpgrade = true;
    bool upgradeNeedsWarning = false; // a castle whose upgrade may slow the game down
    bool upgradeIsPremium = false;    // for premium players only
    std::string upgradeNameKey;       // what the upgrade turns it into
    int levelToClear = 0;             // the player level that clearing an obstacle still needs; 0 for none
    std::int64_t price = 0;           // of another decoration of its kind
    int buddies = 0;                  // in a fuzer
    bool fuzing = false;
    bool awake = false; // an awakener
    int calendarId = 0; // an awakener's daily login calendar, 0 for none
};

// The host's promotions and limits that the structures' bars show.
struct StructureOffers {
    bool fuzingSale = false;      // the shortened-fuzing promotion
    bool fuzingNoticeDue = false; // its text is still to be shown
    bool breedingSale = false;
    std::string breedingSaleImage; // the breed button's while the sale lasts
    bool breedingRetry = false;
    bool torchFlagUsed = false; // whether the player ever flagged an island for torch lighting
    bool hasMaxTorches = false;
};

// The crucible's state, for its bar.
struct CrucibleState {
    bool fullyUnlocked = false;
    bool hasHeat = false; // to retrieve
    int heatLevels = 0;
    bool evolutionOnSale = false;
    bool evolutionPromoted = false;
    bool offersRetry = false; // of the last evolution
    std::int64_t keyCost = 0; // to enter an evolution
    std::int64_t relicCost = 0;
};

// The structures on the player's islands.
class Structures : public Service {
public:
    virtual const Structure* find(UserStructureId) const = 0;
    // The current island's, or null.
    virtual const Structure* awakener() const = 0;
    virtual const Structure* fuzer() const = 0;
    // The species in the egg of the player's nursery at that index, from 0: None when it is empty, nothing past the
    // last nursery.
    virtual std::optional<MonsterTypeId> nurseryEgg(int index) const = 0;

    // Each makes an animation component look as the structure does.
    virtual void applyTorchState(UserStructureId, NodeId animation) = 0;
    virtual void applyBuddyTint(UserStructureId, NodeId animation) = 0;

    // Has every available bakery bake what it baked last.
    virtual void rebake() = 0;
    virtual int availableBakeries() const = 0;
    // In diamonds, for all the available bakeries.
    virtual std::int64_t rebakePrice() const = 0;

    // The time machine.
    virtual void setTimeWarp(bool on) = 0;
    virtual void saveWarpSpeed() = 0;

    // The crucible. Its check gives an error text or key, or "" when an evolution may begin.
    virtual const CrucibleState& crucible() const = 0;
    virtual std::string checkCrucible() const = 0;
    virtual void runCrucibleTutorialCheck() = 0;
    virtual void dissipateHeat() = 0;

    // Whether the synthesizer can synthesize what it synthesized last.
    virtual bool canRepeatSynthesis() const = 0;

    // What testers ask for.
    virtual void testBreeding() = 0;
    virtual void testCostumeBreeding() = 0;
    virtual void testCrucibleEvolution() = 0;
    virtual void testSynthesis(std::string_view genes, UserMonsterId, bool mercy) = 0;
    virtual void testNucleus() = 0;

    virtual const StructureOffers& offers() const = 0;

    // Of the selected fuzer.
    virtual void fuzeBuddies() = 0;
    virtual void markFuzingNoticeShown() = 0;

    // Of the selected torch, but the flag, which is the current island's and which friends see.
    virtual void lightTorch() = 0;
    virtual void lightTorchForGood() = 0;
    virtual void unlightTorch() = 0;
    virtual void buyAnotherTorch() = 0;
    virtual void setTorchFlag(bool) = 0;

    // Of the selected breeding structure.
    virtual void breed() = 0;
    virtual void reopenBreedingMenu() = 0;
};

namespace msg {

struct MsgCreateStructure {
    static constexpr Name type = "game::msg::MsgCreateStructure";
};

struct MsgDestroyStructure {
    static constexpr Name type = "game::msg::MsgDestroyStructure";
};

} // namespace msg

} // namespace menus
