#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Islands.h"
#include "menus/host/Name.h"
#include "menus/host/Service.h"

#include <array>
#include <span>
#include <vector>

namespace menus {

enum class Rarity { Common, Rare, Epic };

// A species. Its name, description and animation are its entity's.
struct MonsterType {
    MonsterTypeId id = MonsterTypeId::None;
    EntityId entity = EntityId::None;
    std::string genes; // sorted, one character for each gene
    Rarity rarity = Rarity::Common;
    bool boxMonster = false;
    bool dipster = false;
    bool ethereal = false;
    bool magical = false;
    bool seasonal = false;
    bool ruzedararGeneType = false;
    bool mythicalGeneType = false;
    bool mythicalCatalyst = false;
    bool underling = false;
    bool zap = false; // a box monster whose eggs are zapped to it
    bool evolvable = false;
    bool evolvedForm = false; // what another species evolves into
    EntityId evolvesInto = EntityId::None;
    bool vezodo = false;
    bool titansoul = false;
    IslandId titansoulIsland = -1; // the island whose awakening a titansoul needs
    // Celestial stages, after the youth.
    bool adult = false;
    bool elder = false;
    std::vector<std::string> keywords;              // such as "special"
    MonsterTypeId commonForm = MonsterTypeId::None; // of a rare or an epic, if it has one
    bool paironormal = false;
    bool everSendableToBattle = false;
    bool everSendableToNexus = false;
    std::vector<EntityId> likes;
    std::string seasonalSigil; // a gene name, or empty
    std::string sporeImage;
    std::string portraitImage;
    std::string menuAnimationName; // in its entity's animation file
    bool flippedInBattle = false;
    int beds = 1; // that it takes up in a versus team
    bool celestial = false;
    double height = 0;    // of its animation, in its own units
    std::string classKey; // a localisation key

    bool hasKeyword(std::string_view keyword) const
    {
        for (const std::string& own : keywords) {
            if (own == keyword)
                return true;
        }
        return false;
    }
};

enum class MegaState { None, On, Off };

// A monster's giant form.
struct MegaForm {
    MegaState state = MegaState::None;
    bool permanent = false;
    double secondsLeft = 0;
};

enum class BoxState { None, Inactive, Active };

// The egg inventory of a box monster. An inactive one fills it to wake up, an active one to evolve.
struct MonsterBox {
    BoxState state = BoxState::None;
    int eggs = 0;
    int minimumEggs = 0; // to power it up
    int fullEggs = 0;
    bool showsInventoryTimer = false;

    bool evolutionUnlocked = false;
    bool celestialPowerupUnlocked = false;
    bool celestialInventoryLocked = false; // out of season
    bool earlyAwakenEnabled = false;

    // In keys.
    std::int64_t evolutionUnlockCost = 0;
    std::int64_t celestialPowerupCost = 0;
    std::int64_t earlyAwakenCost = 0;

    bool isActive() const { return state == BoxState::Active; }
    bool isInactive() const { return state == BoxState::Inactive; }
    bool isFull() const { return eggs == fullEggs; }
};

// One monster that the player owns, or that a fellow member has placed on the tribal island.
struct UserMonster {
    UserMonsterId id = UserMonsterId::None;
    MonsterTypeId type = MonsterTypeId::None;
    IslandId island = 0;
    std::string name; // typed by the player
    int level = 1;
    int timesFed = 0; // on this level
    std::int64_t nextFeedingFood = 0;
    int happiness = 0;                   // in percent
    CostumeId costume = CostumeId::None; // the equipped one
    MegaForm mega;
    MonsterBox box;
    bool ownedByPlayer = true;
    bool muted = false;
    bool hibernating = false;
    bool evolved = false;
    bool beingEvolved = false;
    bool beingSynthesized = false;
    bool likesHidden = false;
    bool canBeBoxed = false; // whether its bar is to offer that
    bool soulLinked = false;
    int soulLinkCount = 0;             // of a titansoul
    IslandId teleportDestination = -1; // from the current island; -1 unless it is teleportable
    bool teleportsToGoldRuzedarar = false;
    bool training = false;
    double trainingSecondsLeft = 0;
    int maxBattleLevel = 0;
};

// The monsters soul-linked to a titansoul in one rarity. A titansoul takes links of a rarity once it has unlocked it.
struct SoulLinkSet {
    bool unlocked = false;
    std::vector<UserMonsterId> monsters; // in the host's order
};

// A titansoul, which awakens its island once all of its soul links are filled. Its number of links is its monster's
// soulLinkCount.
struct Titansoul {
    bool awake = false;
    bool canAwaken = false;
    int power = 0;
    double completion = 0; // as the host gives it to the context info
    int level = 0;
    std::array<SoulLinkSet, 3> sets; // by Rarity

    const SoulLinkSet& set(Rarity rarity) const { return sets[static_cast<std::size_t>(rarity)]; }
};

// A song that a titansoul reaches at a level. Its needs count from zero, so each level's share is its need less the
// level before's.
struct SongLevel {
    int level = 0;
    std::int64_t power = 0;
    int minLinks = 0;
};

// One kind of egg that a box monster takes. Two definitions may stand for one kind: see Monsters::sameEgg.
struct EggDefinition {
    MonsterTypeId type = MonsterTypeId::None; // that the egg shows
    bool zapSized = false;                    // its graphic is of a zap monster's size
};

// Whose eggs: a box monster's own, or those of an underling that a box monster holds.
enum class EggInventory { Box, Underling };

// What holds for all of the player's monsters at the moment.
struct MonsterRules {
    int maxLevel = 0;
    int nexusLevel = 0; // the least at which a monster may go to the magical nexus
    int maxRareUnderlingsOfType = 0;
    bool teleportingUnlocked = false;
    bool permanentMegaOnSale = false;
};

// The price of sending a monster to the magical nexus.
struct TransposeCost {
    std::int64_t amount = -1; // -1 for none
    std::string currencyKey;  // a localisation key, or empty for none
};

// The host's text entry for a monster's name.
struct NameEntry {
    std::string_view id;
    std::string_view title;
    std::string_view defaultText;
    int limit = 0; // in characters

    // The host defines these.
    bool firstFlag = true;
    bool secondFlag = true;
    int value = -1;
};

// The species, and the monsters that the player owns.
class Monsters : public Service {
public:
    virtual const MonsterType* type(MonsterTypeId) const = 0;
    virtual const MonsterType* typeOfEntity(EntityId) const = 0;
    // The one monster whose portrait the gold variants of the epic vezodo show.
    virtual MonsterTypeId goldEpicVezodoBase() const = 0;
    virtual const UserMonster* find(UserMonsterId) const = 0;
    // The species on an island's page of the book of monsters.
    virtual std::span<const MonsterTypeId> bookPage(IslandId) const = 0;
    // "gene_" and a word, for one character of a gene string. The text lives as long as the host.
    virtual std::string_view geneName(char code) const = 0;

    virtual const MonsterRules& rules() const = 0;
    // Those that may breed on the current island, as the breeding rules' candidates.
    virtual std::span<const UserMonsterId> breedingCandidates() const = 0;
    // How many the player has. The last one cannot be sold.
    virtual int count() const = 0;
    // Of one species on an island.
    virtual int countOnIsland(IslandId, MonsterTypeId) const = 0;
    virtual bool hasRoomForBoxEgg(EntityId) const = 0;
    virtual int evolveUnlockCount(MonsterTypeId) const = 0;
    virtual bool canEvolveMore(MonsterTypeId) const = 0;
    // Whether a request to awaken a celestial early still waits for its answer.
    virtual bool isEarlyAwakenPending() const = 0;
    virtual bool hasCostumeEvent(UserMonsterId) const = 0;
    virtual TransposeCost transposeCost(UserMonsterId) const = 0;
    // For the confirmations that ask to remove the monster's soul link.
    virtual std::string soulLinkRemovalText(UserMonsterId) const = 0;

    // The player's monsters whose species have that many genes, in the host's order.
    virtual std::vector<UserMonsterId> withGeneCount(int genes) const = 0;
    // The player's monsters of a species, on every island, in the host's order.
    virtual std::vector<UserMonsterId> ofType(MonsterTypeId) const = 0;
    // The form of the species that the current island keeps, such as its ethereal or celestial one.
    virtual MonsterTypeId islandVersion(MonsterTypeId) const = 0;

    const MonsterType* typeOf(UserMonsterId id) const
    {
        const UserMonster* monster = find(id);
        return monster ? type(monster->type) : nullptr;
    }

    // Lets the island monster be heard again, as a fanfare ends that muted it.
    virtual void unmute(UserMonsterId) = 0;
    // The species' voice when it is selected, in one of its variants from 0.
    virtual void playSelectSound(MonsterTypeId, int variant) = 0;
    // Answered by MsgSoulLinkRemoved.
    virtual void removeSoulLink(UserMonsterId) = 0;
    // Answered by MsgSoulLinkAdded.
    virtual void addSoulLink(UserMonsterId) = 0;
    // The player's monsters of the rarity that may be linked to the selected titansoul, in the host's order.
    virtual std::vector<UserMonsterId> soulLinkCandidates(Rarity) const = 0;
    // The titansouls' songs, the lowest level first.
    virtual std::span<const SongLevel> songLevels() const = 0;
    // What the monster earns now, in the unit whose localisation key the second gives.
    virtual std::int64_t resourceRate(UserMonsterId) const = 0;
    virtual std::string_view resourceRateUnitKey() const = 0;

    // A box's eggs, one for each of its slots: what the slot requires and how many it holds. Both lists have one
    // length; each changes when the host posts MsgShowUpdatedBoxedMonsters.
    virtual std::vector<EggDefinition> eggsRequired(UserMonsterId, EggInventory) const = 0;
    virtual std::vector<int> eggsHeld(UserMonsterId, EggInventory) const = 0;
    // Whether two definitions stand for the same kind of egg.
    virtual bool sameEgg(const EggDefinition&, const EggDefinition&) const = 0;
    // Tells the player that no more monsters of the species can evolve.
    virtual void notifyMaxEvolutions(MonsterTypeId) = 0;
};

namespace msg {

struct MsgSoulLinkRemoved {
    static constexpr Name type = "game::msg::MsgSoulLinkRemoved";
};

struct MsgSoulLinkAdded {
    static constexpr Name type = "game::msg::MsgSoulLinkAdded";
    UserMonsterId userMonsterId = UserMonsterId::None;
};

// A box monster's eggs have changed.
struct MsgShowUpdatedBoxedMonsters {
    static constexpr Name type = "game::msg::MsgShowUpdatedBoxedMonsters";
};

struct MsgMonsterUpdated {
    static constexpr Name type = "game::msg::MsgMonsterUpdated";
    UserMonsterId id = UserMonsterId::None;
};

// The monster has a new name.
struct MsgRequestNameMonster {
    static constexpr Name type = "game::msg::MsgRequestNameMonster";
    UserMonsterId id = UserMonsterId::None;
};

struct MsgMonsterTrainingStatusUpdated {
    static constexpr Name type = "game::msg::MsgMonsterTrainingStatusUpdated";
    UserMonsterId monsterId = UserMonsterId::None;
    bool isTraining = false;
};

} // namespace msg

} // namespace menus
