#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Service.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace menus {

// What a monster must be to fill one slot of a team. Only the host's tests read it; a slot without one takes any
// monster, and may stay empty.
struct SlotRequirement {
    std::string description;
    int minLevel = 0;
    bool allowsEmpty = false;
};

// The requirement of a team's slot, or null for a slot beyond the record's requirements.
inline const SlotRequirement* requirementOf(std::span<const SlotRequirement> requirements, int slot)
{
    return slot >= 0 && slot < static_cast<int>(requirements.size()) ? &requirements[slot] : nullptr;
}

// A monster of the other side in a campaign battle.
struct Opponent {
    MonsterTypeId monsterId = MonsterTypeId::None;
    int level = 1;
    CostumeId costumeId = CostumeId::None;
    std::string name;
};

// One battle of a campaign. The slots below the number of requirements carry one each.
struct CampaignBattle {
    int team_size = 0; // spelt as the host spells it
    std::vector<SlotRequirement> requirements;
    std::vector<Opponent> monsters;
};

// What a battle, a tier or a season gives. A missing value counts 0.
struct BattleReward {
    CostumeId costume = CostumeId::None;
    std::int64_t diamonds = 0;
    std::int64_t coins = 0;
    std::int64_t medals = 0;
    std::int64_t battleXp = 0;
    std::int64_t food = 0;
    std::int64_t starpower = 0;
    std::int64_t relics = 0;
    std::int64_t keys = 0;
    EntityId trophy = EntityId::None; // a trophy structure
    bool unlocksLimitedQuests = false;
    bool unlocksVersus = false;
};

// A tier of a versus season, which bounds the player's team. The season's tiers come first, from the entry tier up;
// the champion tiers follow, the best last.
struct VersusTier {
    int stars = 0; // that fill it
    bool isChampion = false;
    int champions = 0; // that a champion tier holds
    std::optional<BattleReward> reward;
    int maxTeamSize = 0;
    int maxBeds = 0; // that the team's monsters may take up together
    std::vector<SlotRequirement> requirements;
};

// A battle campaign, which lets monsters train up to a level. A versus season is a campaign that carries the versus
// flag; its tiers stand in place of battles.
struct Campaign {
    std::string nameKey;
    int maxTrainingLevel = 0;
    int id = 0;
    std::string animFile; // the foreground
    std::string anim;
    std::string bgAnimFile;
    std::string bgAnim;
    CostumeId costumeId = CostumeId::None;
    std::string frame; // of its card
    std::string frameSheet;
    std::string icon;
    std::string iconSheet;
    std::string displayId;
    CostumeId rewardCostume = CostumeId::None; // None when the reward holds no costume
    std::string requirementsText;
    bool versus = false;
    std::vector<CampaignBattle> battles;
    std::vector<VersusTier> tiers;
    int seasonTiers = 0;                // of the tiers, those below the champion tiers
    std::optional<BattleReward> reward; // for completing a versus season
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
    virtual const Campaign* campaign(int id) const = 0;
    virtual bool isLocked(int campaignId) const = 0;
    virtual bool isTimed(int campaignId) const = 0; // an event with an end
    // Its active time is over, though the host still lists it.
    virtual bool isPostActive(int campaignId) const = 0;
    // A versus season stays active until its end; the seconds left are 0 or less after it.
    virtual bool isActive(int campaignId) const = 0;
    virtual double secondsLeft(int campaignId) const = 0;
    // The two eligibility tests of a team's slot. The slot's test of UserMonsterId::None says whether it may stay
    // empty.
    virtual bool meetsCampaign(int campaignId, UserMonsterId) const = 0;
    virtual bool meetsSlot(const SlotRequirement*, UserMonsterId) const = 0;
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
