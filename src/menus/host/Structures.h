#pragma once

#include "menus/host/Entities.h"
#include "menus/host/Monsters.h"
#include "menus/host/Name.h"
#include "menus/host/Rewards.h"

#include <cstdint>
#include <optional>
#include <vector>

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
    bool breedingPromotionDue = false; // its description is still to be shown in the breeding menu
    std::string breedingPromotionText;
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
    int heat = 0; // the heat level that it stands at, from 0
    int minimumEvolveLevel = 0;
    bool heatOnSale = false; // its relic prices
};

// The heat levels at which the crucible can evolve a monster.
struct CrucibleHeatRange {
    int minimum = 0;
    int maximum = 0;
};

// A gene that the attuner gives critters, from the island of that gene.
struct AttunerGene {
    std::string geneLetter; // one code
    IslandId islandId = 0;
    double instability = 1; // a synthesis multiplies those of its genes
};

// What the synthesizer made last.
struct LastSynthesis {
    UserMonsterId monster = UserMonsterId::None; // None when only critters went in
    std::string genes;                           // those that the critters added
};

// The structures on the player's islands.
class Structures : public Service {
public:
    virtual const Structure* find(UserStructureId) const = 0;
    // The current island's, or null.
    virtual const Structure* awakener() const = 0;
    // Wakes (1) or puts to sleep (0) an awakener.
    virtual void setAwakeStatus(UserStructureId awakener, int status) = 0;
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
    // The player's monsters that its menu offers, in the host's order.
    virtual std::vector<UserMonsterId> crucibleMonsters() const = 0;
    virtual bool crucibleCanEvolve(MonsterTypeId) const = 0;
    virtual CrucibleHeatRange crucibleHeatRange(UserMonsterId) const = 0;
    // In relics, at the regular price or at the sale's.
    virtual std::int64_t heatRelicCost(int heat, bool salePrice) const = 0;
    // In keys.
    virtual std::int64_t crucibleKeyCost(UserMonsterId, int heat) const = 0;
    virtual bool crucibleGuarantees(UserMonsterId, int heat) const = 0;
    // Tells whether the evolution began.
    virtual bool startCrucibleEvolution(UserMonsterId, int heat) = 0;
    // The crucible's flags, counted from 0, which its menu shows greyed while they are off.
    virtual bool crucibleFlagActive(int flag) const = 0;
    // For testers: whether the species' gene at that index of its gene string is flagged.
    virtual bool crucibleGeneFlagged(MonsterTypeId, int gene) const = 0;

    // --- The nucleus, which counts the player's monsters in sets by gene count and rarity ---

    virtual Rarity nucleusHighestRarity() const = 0;
    virtual int nucleusCount(int genes, Rarity) const = 0;
    // How many a complete set of that gene count holds.
    virtual int nucleusSetSize(int genes) const = 0;
    virtual int nucleusMaxSets() const = 0;
    // The kinds of the reward for that many sets; None stands for no reward.
    virtual std::vector<LootType> nucleusRewardTypes(int sets) const = 0;
    virtual void collectNucleusReward() = 0;

    // Whether the synthesizer can synthesize what it synthesized last.
    virtual bool canRepeatSynthesis() const = 0;

    // --- Critters, counted by gene. The empty gene is the stock of unattuned critters. ---

    // The genes that critters can have, one code each, in the host's order.
    virtual std::string_view critterGenes() const = 0;
    virtual int critters(std::string_view gene) const = 0;
    // Unattuned ones included.
    virtual int allCritters() const = 0;
    // A sprite name.
    virtual std::string critterImage(std::string_view gene) const = 0;

    // --- The attuner ---

    // In the host's order. The flag's meaning is the host's.
    virtual std::vector<AttunerGene> attunerGenes(bool flag = false) const = 0;
    // Null for a gene that the attuner does not give.
    virtual const AttunerGene* attunerGene(std::string_view gene) const = 0;
    // In the ethereal currency.
    virtual std::int64_t attunePrice(std::string_view gene) const = 0;
    // The island whose gene the attuner is set to; it changes while the popup is open when the host resets it.
    virtual IslandId attunedIsland() const = 0;
    // The gene that the attuner's popup starts on, or "".
    virtual std::string attunerDefaultGene() const = 0;
    virtual void clearAttunerDefaultGene() = 0;
    virtual void startAttuning(std::string_view fromGene, std::string_view toGene) = 0;

    // --- The synthesizer. The counts are of genes in the result. ---

    // Of the player's synthesizer: no combination above it can be synthesized.
    virtual double maxInstability() const = 0;
    virtual double synthesisBasePercent(int genes) const = 0;
    virtual double synthesisChanceVariable() const = 0;
    // In the ethereal currency.
    virtual std::int64_t synthesisCost(int genes) const = 0;
    // Of each gene.
    virtual int crittersRequired(int genes) const = 0;
    // In seconds; 0 when five genes may be synthesized.
    virtual double fiveGeneCooldown() const = 0;
    // The species of that many genes that the genes can make, in the host's order.
    virtual std::vector<MonsterTypeId> creatableMonsters(std::string_view genes, int count) const = 0;
    // With the flag, the species must have all of the genes.
    virtual bool canCreateMonster(std::string_view genes, int count, bool allGenes) const = 0;
    virtual LastSynthesis lastSynthesis() const = 0;
    virtual bool hasCrittersFor(std::string_view genes, UserMonsterId) const = 0;
    // The host spends the cost and the critters.
    virtual void startSynthesis(std::string_view genes, UserMonsterId) = 0;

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
    // The pair that the breeding menu chose, left parent first.
    virtual void breed(UserMonsterId left, UserMonsterId right) = 0;
    virtual void markBreedingPromotionShown() = 0;
};

namespace msg {

struct MsgCreateStructure {
    static constexpr Name type = "game::msg::MsgCreateStructure";
};

struct MsgCritterCountUpdated {
    static constexpr Name type = "game::msg::MsgCritterCountUpdated";
};

struct MsgDestroyStructure {
    static constexpr Name type = "game::msg::MsgDestroyStructure";
};

} // namespace msg

} // namespace menus
