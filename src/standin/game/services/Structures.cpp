/*
 * Answers questions about structures, breeding, the crucible, synthesis and critters from the
 * shared world, and passes the game's orders to request. Queries read the world as it stands and
 * fall back to null, zero or an empty value when a lookup finds nothing. Orders put in their
 * request first and then, where the game has to see an effect, change the world. Plain flags
 * change at once, while attuning and synthesis reach the structure only on the next frame. Orders
 * without an id, such as lighting a torch or fuzing, act on the world's selected object, so the
 * selection has to be right before they are called.
 */
#include "standin/game/Backend.h"
#include "standin/game/Services.h"

#include <algorithm>

namespace standin {

namespace {

// Put on the structure's countdown when attuning or synthesis starts: one hour, whichever of the
// two it is.
constexpr double secondsOfAProcess = 3600;

// True when each letter of the second list occurs somewhere in the first, in any order. An empty
// second list is always satisfied, and repeats are not counted: "AA" is found in "AB".
bool hasAll(std::string_view genes, std::string_view of)
{
    return std::ranges::all_of(of, [genes](char code) { return genes.find(code) != std::string_view::npos; });
}

class StructureService final : public Serves<Structures> {
public:
    explicit StructureService(Backend& owner) : Serves(owner)
    {
        // The callback holds a pointer to this service, so the service has to live as long as the
        // backend runs frames. The cooldown stops at zero: 0.25 left and a frame of 0.5 gives 0,
        // not -0.25.
        backend.everyFrame(
            [this](double seconds) { world.fiveGeneCooldown = std::max(0.0, world.fiveGeneCooldown - seconds); });
    }

    const Structure* find(UserStructureId id) const override { return findIn(world.structures, id); }

    std::optional<MonsterTypeId> nurseryEgg(int index) const override
    {
        // The index is tested while it is still signed, because the cast below would turn a
        // negative one into a huge position. With two eggs, 0 and 1 answer and 2 gives nullopt.
        if (index < 0 || index >= static_cast<int>(world.nurseryEggs.size()))
            return std::nullopt;
        return world.nurseryEggs[static_cast<std::size_t>(index)];
    }

    const Structure* awakener() const override { return onIsland(EntityKind::Awakener); }
    void setAwakeStatus(UserStructureId id, int status) override
    {
        // The request goes out even for an id that no structure has; only the change of state
        // needs a match. Status 1 alone means awake, so 0 and 2 both clear the flag.
        request("setAwakeStatus", id, status);
        if (Structure* awakener = findIn(world.structures, id))
            awakener->awake = status == 1;
    }
    const Structure* fuzer() const override { return onIsland(EntityKind::Fuzer); }

    // The node plays no part here: the request carries just the structure's id. The same holds for
    // the buddy tint below.
    void applyTorchState(UserStructureId id, NodeId) override { request("applyTorchState", id); }
    void applyBuddyTint(UserStructureId id, NodeId) override { request("applyBuddyTint", id); }
    void rebake() override { request("rebake"); }
    int availableBakeries() const override { return world.availableBakeries; }
    std::int64_t rebakePrice() const override { return world.rebakePrice; }

    const StructureOffers& offers() const override { return world.structureOffers; }

    void fuzeBuddies() override { request("fuzeBuddies", world.selected); }
    void markFuzingNoticeShown() override
    {
        request("markFuzingNoticeShown");
        // offers() hands out this same record by reference, so whoever asks again sees that the
        // notice is no longer due.
        world.structureOffers.fuzingNoticeDue = false;
    }

    void lightTorch() override { request("lightTorch", world.selected); }
    void lightTorchForGood() override { request("lightTorchForGood", world.selected); }
    void unlightTorch() override { request("unlightTorch", world.selected); }
    void buyAnotherTorch() override { request("buyAnotherTorch"); }
    void setTorchFlag(bool flagged) override
    {
        request("setTorchFlag", flagged ? "on" : "off");
        // Kept on the island rather than on the selected torch, so one flag covers all torches
        // there.
        world.island().torchFlagged = flagged;
    }

    // The breed button of the breeding menu's bar is the menu's own.
    void breed() override
    {
        request("breed", world.selected);
        // The menu's own handler runs only when the breeding menu is the topmost popup, since
        // fromTop(0) would otherwise address a different one. With another popup on top, the
        // request is all that happens.
        if (engine.popups.topName() == "breeding")
            engine.layer().element(engine.popups.fromTop(0)).run("breed");
    }
    // Takes the pair by id and only makes the request, unlike the overload above, which goes by
    // the selection and may run the menu.
    void breed(UserMonsterId left, UserMonsterId right) override { request("breedMonsters", left, right); }
    void markBreedingPromotionShown() override
    {
        request("markBreedingPromotionShown");
        world.structureOffers.breedingPromotionDue = false;
    }
    void reopenBreedingMenu() override { request("reopenBreedingMenu"); }

    void setTimeWarp(bool on) override
    {
        request("setTimeWarp", on ? "on" : "off");
        world.timeWarp = on;
    }

    void saveWarpSpeed() override { request("saveWarpSpeed"); }

    const CrucibleState& crucible() const override { return world.crucible; }
    std::string checkCrucible() const override { return world.crucibleError; }
    void runCrucibleTutorialCheck() override { request("runCrucibleTutorialCheck"); }

    void dissipateHeat() override
    {
        request("dissipateHeat");
        world.crucible.hasHeat = false;
    }

    std::vector<UserMonsterId> crucibleMonsters() const override
    {
        // The ids keep the order of the offers, and a monster offered twice appears twice.
        std::vector<UserMonsterId> ids;
        for (const CrucibleOffer& offer : world.crucibleOffers)
            ids.push_back(offer.monster);
        return ids;
    }

    bool crucibleCanEvolve(MonsterTypeId type) const override { return world.crucibleEvolvable.contains(type); }

    CrucibleHeatRange crucibleHeatRange(UserMonsterId id) const override
    {
        const CrucibleOffer* offer = crucibleOffer(id);
        // A monster without an offer gets a default range, so callers may ask about any id.
        return offer ? offer->heat : CrucibleHeatRange{};
    }

    std::int64_t heatRelicCost(int heat, bool salePrice) const override
    {
        // Heat is itself the position in the cost table, so the first entry belongs to heat 0. A
        // heat outside the table costs 0. std::ssize is signed, which keeps the comparison with an
        // int free of conversion surprises.
        if (heat < 0 || heat >= std::ssize(world.heatRelicCosts))
            return 0;
        const std::int64_t regular = world.heatRelicCosts[static_cast<std::size_t>(heat)];
        // The discount is a flat amount, not a percentage, and cannot push the price below zero:
        // with a discount of 2, a cost of 5 becomes 3 and a cost of 1 becomes 0. The type is
        // spelled out for std::max because the literal 0 is an int.
        return salePrice ? std::max<std::int64_t>(0, regular - world.heatSaleDiscount) : regular;
    }

    std::int64_t crucibleKeyCost(UserMonsterId id, int heat) const override
    {
        const CrucibleOffer* offer = crucibleOffer(id);
        // Grows evenly with the heat: at 3 keys per heat, heat 4 costs 12. A monster without an
        // offer costs 0 at every heat.
        return offer ? offer->keysPerHeat * heat : 0;
    }

    bool crucibleGuarantees(UserMonsterId id, int heat) const override
    {
        const CrucibleOffer* offer = crucibleOffer(id);
        // The threshold itself counts: with guaranteedFrom at 3, heat 2 is not guaranteed and heat
        // 3 is. Without an offer nothing is.
        return offer && heat >= offer->guaranteedFrom;
    }

    bool startCrucibleEvolution(UserMonsterId id, int heat) override
    {
        request("startCrucibleEvolution", id, heat);
        // Refusal is one switch in the world, the same for every monster and heat. It is read
        // after the request, so a refused start leaves a request too. No process is put on the
        // structure here.
        return !world.crucibleRefuses;
    }

    bool crucibleFlagActive(int flag) const override { return world.crucibleFlags.contains(flag); }

    bool crucibleGeneFlagged(MonsterTypeId type, int gene) const override
    {
        // Flags belong to a type and a gene together, so the same gene can be flagged for one type
        // and not for another.
        return world.crucibleFlaggedGenes.contains({type, gene});
    }

    Rarity nucleusHighestRarity() const override { return world.nucleusHighestRarity; }

    int nucleusCount(int genes, Rarity rarity) const override
    {
        // The key is the pair of gene count and rarity, in that order.
        const int* count = findIn(world.nucleusCounts, std::pair{genes, rarity});
        return count ? *count : 0;
    }

    int nucleusSetSize(int genes) const override
    {
        const int* size = findIn(world.nucleusSetSizes, genes);
        return size ? *size : 0;
    }

    int nucleusMaxSets() const override { return world.nucleusMaxSets; }

    std::vector<LootType> nucleusRewardTypes(int sets) const override
    {
        const std::vector<LootType>* types = findIn(world.nucleusRewards, sets);
        return types ? *types : std::vector<LootType>{};
    }

    void collectNucleusReward() override { request("collectNucleusReward"); }

    bool canRepeatSynthesis() const override { return world.canRepeatSynthesis; }

    std::string_view critterGenes() const override { return world.critterGenes; }

    int critters(std::string_view gene) const override
    {
        const int* count = findIn(world.critters, gene);
        return count ? *count : 0;
    }

    int allCritters() const override
    {
        // Sums all entries of the map, not only the genes named by critterGenes().
        int all = 0;
        for (const auto& [gene, count] : world.critters)
            all += count;
        return all;
    }

    std::string critterImage(std::string_view gene) const override
    {
        // Gene "A" gives "critter_A". An empty gene means an unattuned critter, the same reading
        // that startAttuning uses.
        return gene.empty() ? "critter_unattuned" : "critter_" + std::string(gene);
    }

    // The flag has no effect: the same list comes back either way.
    std::vector<AttunerGene> attunerGenes(bool) const override { return world.attunerGenes; }

    const AttunerGene* attunerGene(std::string_view gene) const override
    {
        const auto found = std::ranges::find(world.attunerGenes, gene, &AttunerGene::geneLetter);
        // Points into the world's own list, so do not keep the pointer across a change to that
        // list. Null when no entry has the letter.
        return found != world.attunerGenes.end() ? &*found : nullptr;
    }

    // One price for all genes; the argument is not looked at.
    std::int64_t attunePrice(std::string_view) const override { return world.attunePrice; }
    IslandId attunedIsland() const override { return world.attunedIsland; }
    std::string attunerDefaultGene() const override { return world.attunerDefaultGene; }

    void clearAttunerDefaultGene() override
    {
        request("clearAttunerDefaultGene");
        world.attunerDefaultGene.clear();
    }

    void startAttuning(std::string_view from, std::string_view to) override
    {
        request("startAttuning", from.empty() ? "unattuned" : from, to);
        // The genes are only named in the request. What changes in the world is the selected
        // structure, one frame later.
        startProcess(Process::Attuning);
    }

    double maxInstability() const override { return world.maxInstability; }

    double synthesisBasePercent(int genes) const override
    {
        const double* percent = findIn(world.synthesisBasePercent, genes);
        return percent ? *percent : 0;
    }

    double synthesisChanceVariable() const override { return world.synthesisChanceVariable; }

    std::int64_t synthesisCost(int genes) const override
    {
        const std::int64_t* cost = findIn(world.synthesisCosts, genes);
        return cost ? *cost : 0;
    }

    int crittersRequired(int genes) const override
    {
        const int* count = findIn(world.crittersRequired, genes);
        // A gene count without an entry requires 0, and hasCrittersFor then passes without any
        // critters.
        return count ? *count : 0;
    }

    double fiveGeneCooldown() const override { return world.fiveGeneCooldown; }

    // The stand-in's rule: a species of that many genes that has each of them. The flag changes nothing here.
    std::vector<MonsterTypeId> creatableMonsters(std::string_view genes, int count) const override
    {
        std::vector<MonsterTypeId> species;
        for (const auto& [id, type] : world.monsterTypes) {
            // Box monsters and dipsters stay out even when their genes fit. For genes "AB" and
            // count 3, a species "ABC" is listed, "AB" is too short and "ACD" lacks the B. With no
            // genes given, the count alone decides.
            if (std::ssize(type.genes) == count && !type.boxMonster && !type.dipster && hasAll(type.genes, genes))
                species.push_back(id);
        }
        return species;
    }

    bool canCreateMonster(std::string_view genes, int count, bool) const override
    {
        // Asks the list itself, so the two answers cannot drift apart if the rule above changes.
        return !creatableMonsters(genes, count).empty();
    }

    LastSynthesis lastSynthesis() const override { return world.lastSynthesis; }

    bool hasCrittersFor(std::string_view genes, UserMonsterId monster) const override
    {
        const MonsterType* type = findIn(world.monsterTypes, monsterType(monster));
        const std::string_view monsterGenes = type ? std::string_view(type->genes) : "";
        // The number needed depends on the genes the monster would end up with: 2 of its own and 1
        // added looks up the entry for 3. An unknown monster brings none, so just the added ones
        // count.
        const int required = crittersRequired(static_cast<int>(monsterGenes.size() + genes.size()));
        // critters() takes a gene as text, so each letter is wrapped in a view of length 1 that
        // lasts for the call. All letters are held to the same number.
        return std::ranges::all_of(genes, [&](char code) { return critters({&code, 1}) >= required; });
    }

    void startSynthesis(std::string_view genes, UserMonsterId monster) override
    {
        // An empty gene list goes into the request as a dash instead of an empty word.
        request("startSynthesis", genes.empty() ? "-" : genes, monster);
        // Replaces the whole record, so nothing from the previous synthesis remains. The genes are
        // copied because the caller's text need not outlive this call.
        world.lastSynthesis = {.monster = monster, .genes = std::string(genes)};
        startProcess(Process::Synthesizing);
    }

    void testBreeding() override { request("testBreeding"); }
    void testCostumeBreeding() override { request("testCostumeBreeding"); }
    void testCrucibleEvolution() override { request("testCrucibleEvolution"); }

    void testSynthesis(std::string_view genes, UserMonsterId monster, bool mercy) override
    {
        request("testSynthesis", genes, monster, mercy ? "mercy" : "plain");
    }

    void testNucleus() override { request("testNucleus"); }

private:
    // The lookup behind the heat range, key cost and guarantee queries. The first offer for the
    // monster wins, and null means there is none.
    const CrucibleOffer* crucibleOffer(UserMonsterId id) const
    {
        const auto found = std::ranges::find(world.crucibleOffers, id, &CrucibleOffer::monster);
        return found != world.crucibleOffers.end() ? &*found : nullptr;
    }

    MonsterTypeId monsterType(UserMonsterId id) const
    {
        const UserMonster* monster = findIn(world.monsters, id);
        return monster ? monster->type : MonsterTypeId::None;
    }

    // As the server answers: the selected structure gets busy.
    void startProcess(Process process)
    {
        // The label is copied now, so the process goes to the object selected when the order came,
        // even if the selection changes before the next frame. The object is looked up only then,
        // and if it is gone nothing happens.
        backend.nextFrame([this, process, label = world.selected] {
            if (IslandObject* object = findIn(world.objects, label)) {
                object->process = process;
                object->secondsLeft = secondsOfAProcess;
            }
        });
    }

    // The current island's first structure of the kind.
    const Structure* onIsland(EntityKind kind) const
    {
        // First means first in the map's own order. A structure whose entity is unknown is
        // skipped, and that test has to come before its kind is read.
        for (const auto& [id, structure] : world.structures) {
            const Entity* entity = findIn(world.entities, structure.entity);
            if (structure.island == world.currentIsland && entity && entity->kind == kind)
                return &structure;
        }
        return nullptr;
    }
};

} // namespace

Structures& serveStructures(Backend& backend)
{
    return backend.add<StructureService>();
}

} // namespace standin
