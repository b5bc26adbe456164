/*
 * Answers the menus' questions about monsters, their types, eggs and soul links from the shared
 * world. Lookups by id return pointers into the world's maps or a neutral value such as 0 or an
 * empty list, and list queries walk all monsters with a filter. Soul links are the part that
 * changes most state: a link is recorded in the titansoul's set, in the titan's link count and in
 * the linked monster's flag, and the three must change together. Those changes run in the next
 * frame and end with a message on the bus.
 */
#include "standin/game/Backend.h"
#include "standin/game/Services.h"

#include <algorithm>

namespace standin {

namespace {

// Maps the letter of a gene to its text key. The letters U, V, W and Y have no entry and so read
// as unknown in geneName.
constexpr std::pair<char, std::string_view> geneNames[] = {
    {'A', "gene_air"},       {'B', "gene_plant"},       {'C', "gene_earth"},       {'D', "gene_water"},
    {'E', "gene_cold"},      {'F', "gene_electricity"}, {'G', "gene_ecto_plasma"}, {'H', "gene_shadow"},
    {'I', "gene_mech"},      {'J', "gene_crystal"},     {'K', "gene_toxic"},       {'L', "gene_fire"},
    {'M', "gene_light"},     {'N', "gene_psychic"},     {'O', "gene_fairy"},       {'P', "gene_mythical"},
    {'Q', "gene_bone"},      {'R', "gene_celestial"},   {'S', "gene_dipster"},     {'T', "gene_dream"},
    {'X', "gene_nightmare"}, {'Z', "gene_legendary"}};

class MonsterService final : public Serves<Monsters> {
public:
    using Serves::Serves;

    const MonsterType* type(MonsterTypeId id) const override { return findIn(world.monsterTypes, id); }
    const UserMonster* find(UserMonsterId id) const override { return findIn(world.monsters, id); }

    MonsterTypeId goldEpicVezodoBase() const override { return world.goldEpicVezodoBase; }

    // The types are keyed by their own id, so finding one by entity takes a walk through all of
    // them. The result is null when no type has the entity.
    const MonsterType* typeOfEntity(EntityId entity) const override
    {
        for (const auto& [id, type] : world.monsterTypes) {
            if (type.entity == entity)
                return &type;
        }
        return nullptr;
    }

    std::span<const MonsterTypeId> bookPage(IslandId island) const override
    {
        const auto* page = findIn(world.bookPages, island);
        // The span views the world's list without copying it, so it holds only while that page is
        // unchanged. An island without a page gives an empty span.
        return page ? *page : std::span<const MonsterTypeId>();
    }

    std::string_view geneName(char code) const override
    {
        for (const auto& [known, name] : geneNames) {
            if (known == code)
                return name;
        }
        return "gene_unknown";
    }

    const MonsterRules& rules() const override { return world.monsterRules; }

    // Every monster that stands on the current island.
    std::span<const UserMonsterId> breedingCandidates() const override
    {
        // The returned span views this member, which is refilled by each call. A caller that needs
        // the ids beyond the next call has to copy them.
        candidates_.clear();
        for (const auto& [id, monster] : world.monsters) {
            if (monster.island == world.currentIsland)
                candidates_.push_back(id);
        }
        return candidates_;
    }
    int count() const override { return static_cast<int>(world.monsters.size()); }
    int countOnIsland(IslandId island, MonsterTypeId type) const override
    {
        return static_cast<int>(std::count_if(world.monsters.begin(), world.monsters.end(), [&](const auto& entry) {
            return entry.second.island == island && entry.second.type == type;
        }));
    }

    bool hasRoomForBoxEgg(EntityId entity) const override
    {
        const MonsterType* species = typeOfEntity(entity);
        // There is room unless a monster of the same type with an inactive box already stands on
        // the current island. An entity that belongs to no monster type counts as having room.
        return check("boxEggRoom",
                     !species || std::none_of(world.monsters.begin(), world.monsters.end(),
                                              [&](const auto& entry) {
                                                  const UserMonster& monster = entry.second;
                                                  return monster.type == species->id &&
                                                         monster.island == world.currentIsland &&
                                                         monster.box.isInactive();
                                              }),
                     entity);
    }

    void unmute(UserMonsterId id) override
    {
        request("unmuteMonster", raw(id));
        if (UserMonster* monster = findIn(world.monsters, id))
            monster->muted = false;
    }

    void playSelectSound(MonsterTypeId id, int variant) override { request("playSelectSound", raw(id), variant); }

    int evolveUnlockCount(MonsterTypeId id) const override
    {
        const int* unlocks = findIn(world.evolveUnlocks, id);
        return unlocks ? *unlocks : 0;
    }

    bool canEvolveMore(MonsterTypeId id) const override
    {
        // With a limit of 5, a type unlocked 4 times can evolve and one unlocked 5 times cannot. A
        // type without an entry counts as 0.
        return evolveUnlockCount(id) < rules().maxRareUnderlingsOfType;
    }
    bool isEarlyAwakenPending() const override { return world.earlyAwakenPending; }
    // One cost applies to all monsters, so the id is ignored.
    TransposeCost transposeCost(UserMonsterId) const override { return world.transposeCost; }

    bool hasCostumeEvent(UserMonsterId id) const override
    {
        const UserMonster* monster = find(id);
        return monster && world.costumeEvents.contains(monster->type);
    }

    // Looks across all islands but takes only monsters owned by the player, whereas countOnIsland
    // looks at one island and ignores ownership.
    std::vector<UserMonsterId> ofType(MonsterTypeId type) const override
    {
        std::vector<UserMonsterId> found;
        for (const auto& [id, monster] : world.monsters) {
            if (monster.ownedByPlayer && monster.type == type)
                found.push_back(id);
        }
        return found;
    }

    MonsterTypeId islandVersion(MonsterTypeId type) const override
    {
        const MonsterTypeId* version = findIn(world.islandVersions, type);
        // A type without a version of its own for the island stands for itself, so the result can
        // be used without a check.
        return version ? *version : type;
    }

    std::vector<UserMonsterId> withGeneCount(int genes) const override
    {
        std::vector<UserMonsterId> found;
        for (const auto& [id, monster] : world.monsters) {
            const MonsterType* type = findIn(world.monsterTypes, monster.type);
            // std::ssize gives a signed size, which compares with the int argument without a sign
            // conversion. Monsters of unknown type are left out.
            if (monster.ownedByPlayer && type && std::ssize(type->genes) == genes)
                found.push_back(id);
        }
        return found;
    }

    std::string soulLinkRemovalText(UserMonsterId id) const override
    {
        const UserMonster* monster = find(id);
        return monster ? "Remove the soul link of " + monster->name + '?' : "";
    }

    void notifyMaxEvolutions(MonsterTypeId id) override
    {
        request("notifyMaxEvolutions", id);
        engine.dialogs.notify("No more of these can evolve.");
    }

    void removeSoulLink(UserMonsterId id) override
    {
        request("removeSoulLink", id);
        // Captures the id rather than a pointer, and looks the monster up again when the frame
        // runs, since it may be gone by then.
        backend.nextFrame([this, id] {
            if (UserMonster* monster = findIn(world.monsters, id))
                monster->soulLinked = false;
            // The monster does not record which titan holds it, so every set of every titansoul is
            // searched. The titan's count drops by one for each set that held the id.
            for (auto& [titan, soul] : world.titansouls) {
                for (SoulLinkSet& set : soul.sets) {
                    // Uses at(), so each titansoul that loses a link must also be present among
                    // the monsters, or an exception is thrown.
                    if (std::erase(set.monsters, id) > 0)
                        --world.monsters.at(titan).soulLinkCount;
                }
            }
            // Posted last, so that listeners reading the world find the link already gone.
            engine.bus.post(msg::MsgSoulLinkRemoved{});
        });
    }

    // To the selected titansoul, in the set of the monster's rarity.
    void addSoulLink(UserMonsterId id) override
    {
        request("addSoulLink", id);
        const IslandObject* selected = world.selectedObject();
        // The titan is taken from the selection now, because the selection may be different when
        // the frame runs. With nothing selected it is None.
        const UserMonsterId titan = selected ? selected->monster : UserMonsterId::None;
        backend.nextFrame([this, id, titan] {
            Titansoul* soul = findIn(world.titansouls, titan);
            const MonsterType* species = typeOf(id);
            // When the target is no titansoul or the monster's type is unknown, nothing changes
            // and no message is posted.
            if (!soul || !species)
                return;
            // The rarity's numeric value is the index of the set, so sets needs an entry for each
            // rarity that can be linked.
            soul->sets[static_cast<std::size_t>(species->rarity)].monsters.push_back(id);
            ++world.monsters.at(titan).soulLinkCount;
            world.monsters.at(id).soulLinked = true;
            engine.bus.post(msg::MsgSoulLinkAdded{id});
        });
    }

    // The player's monsters of the rarity that are linked to nothing yet, titansouls aside.
    std::vector<UserMonsterId> soulLinkCandidates(Rarity rarity) const override
    {
        std::vector<UserMonsterId> found;
        for (const auto& [id, monster] : world.monsters) {
            const MonsterType* species = type(monster.type);
            // Titansouls are excluded twice: by the flag of their type and by having an entry of
            // their own in world.titansouls.
            if (species && species->rarity == rarity && !species->titansoul && !monster.soulLinked &&
                !world.titansouls.contains(id))
                found.push_back(id);
        }
        return found;
    }

    std::span<const SongLevel> songLevels() const override { return world.songLevels; }

    std::int64_t resourceRate(UserMonsterId id) const override
    {
        const std::int64_t* rate = findIn(world.resourceRates, id);
        return rate ? *rate : 0;
    }
    std::string_view resourceRateUnitKey() const override { return world.resourceRateUnit; }

    // Walks the same slots in the same order as eggsHeld, so entry i of one list belongs to entry
    // i of the other. A monster without slots in this inventory gives two empty lists.
    std::vector<EggDefinition> eggsRequired(UserMonsterId id, EggInventory inventory) const override
    {
        std::vector<EggDefinition> eggs;
        if (const auto* slots = findIn(world.eggSlots, std::pair{id, inventory})) {
            for (const EggSlot& slot : *slots)
                eggs.push_back(slot.egg);
        }
        return eggs;
    }

    std::vector<int> eggsHeld(UserMonsterId id, EggInventory inventory) const override
    {
        std::vector<int> held;
        if (const auto* slots = findIn(world.eggSlots, std::pair{id, inventory})) {
            for (const EggSlot& slot : *slots)
                held.push_back(slot.held);
        }
        return held;
    }

    bool sameEgg(const EggDefinition& left, const EggDefinition& right) const override
    {
        // Only the type decides; other fields of the definitions may differ.
        return left.type == right.type;
    }

private:
    mutable std::vector<UserMonsterId> candidates_;
};

} // namespace

Monsters& serveMonsters(Backend& backend)
{
    return backend.add<MonsterService>();
}

} // namespace standin
