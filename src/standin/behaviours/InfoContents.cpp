// What the info panels leave to layout data: which stats fit the selected object, their values, and the likes list.

#include "menus/host/Host.h"
#include "menus/host/Monsters.h"
#include "menus/host/Processes.h"
#include "menus/host/Selection.h"
#include "standin/behaviours/Behaviours.h"
#include "standin/engine/Engine.h"

namespace standin {

namespace {

// Ties a kind of selected object to the root handler that adds its rows and, where there is one,
// to the process whose remaining time a "time" row shows.
struct TimedKind {
    EntityKind kind;
    Name populate;
    // Empty for the mine, so a "time" row there gets no countdown from statValue.
    std::optional<Process> process;
};

constexpr TimedKind timedKinds[] = {
    {.kind = EntityKind::Mine, .populate = "populateMineStats"},
    {.kind = EntityKind::Bakery, .populate = "populateBakeryStats", .process = Process::Baking},
    {.kind = EntityKind::Fuzer, .populate = "populateFuzerStats", .process = Process::Fuzing},
    {.kind = EntityKind::Breeding, .populate = "populateBreedingStats", .process = Process::Breeding},
    {.kind = EntityKind::Nursery, .populate = "populateNurseryStats", .process = Process::Hatching},
};

// The result points into the constant table, so it stays valid; it is null for a kind without an
// entry.
const TimedKind* timedKindOf(const Selection& selection)
{
    for (const TimedKind& timed : timedKinds) {
        if (timed.kind == selection.kind())
            return &timed;
    }
    return nullptr;
}

// Picks the rows by what is selected, in two stages: castle or monster rows on "onInit", then
// those of a timed kind on "onPostInit". With no species selected, the monster stage adds nothing.
void statsList(const Behaviour& list)
{
    const Element self = list.self;
    list.on("populateMonsterStats", [self] {
        const MonsterType* species = self.host().selection.monsterType();
        // Tested first because a titansoul also has a species and would otherwise get the ordinary
        // five rows. Its handler is on the root, not on this list.
        if (species && species->titansoul)
            self.root().run("populateTitansoulStats");
        else if (species)
            self.run("populateStatsArr", "template_stat_species", "template_stat_class", "template_stat_level",
                     "template_stat_happiness", "template_stat_beds");
    });

    // The rows stand before the panel shows its first tab.
    list.on("onInit", [self] {
        self.subscribe(msg::MsgMonsterUpdated::type, "gotMsgMonsterUpdated");
        if (self.host().selection.kind() == EntityKind::Castle)
            self.run("populateCastleStats");
        else
            self.run("populateMonsterStats");
    });

    // A time row waits until the cover and the fade sprite have been set up.
    list.on("onPostInit", [self] {
        if (const TimedKind* timed = timedKindOf(self.host().selection))
            self.root().run(timed->populate);
    });
}

// Chooses the text by the row's "Shows". A countdown is tried first, as it needs no monster;
// whatever finds no match ends at the row's own "Sample".
std::string statValue(Element row)
{
    // Indexed by the raw rarity, so the order here must follow the enum's values, and a new rarity
    // needs its own entry.
    constexpr std::string_view rarities[] = {"Common", "Rare", "Epic"};
    const Host& host = row.host();
    const std::string& shows = row.getString("Shows");

    // Time left below zero counts as zero: -3 seconds is formatted as 0.
    if (const TimedKind* timed = timedKindOf(host.selection); shows == "time" && timed && timed->process)
        return host.text.timeLeft(std::max(0.0, host.processes.secondsLeft(*timed->process)));

    const UserMonster* monster = host.selection.monster();
    const MonsterType* species = host.selection.monsterType();
    const Entity* entity = host.selection.entity();
    // All three must be present, since the branches below read from each of them without a further
    // check.
    if (monster && species && entity) {
        if (shows == "species")
            return entity->nameKey;
        if (shows == "class")
            return std::string(rarities[raw(species->rarity)]);
        if (shows == "level")
            return std::to_string(monster->level);
        if (shows == "happiness")
            return std::to_string(monster->happiness) + '%';
    }
    return row.getString("Sample");
}

// The value is worked out only when "repopulate" runs, so a row keeps its old text until told
// again.
void statRow(const Behaviour& row)
{
    row.on("repopulate", [self = row.self] { self["Value"].setText(statValue(self)); });
}

void likesList(const Behaviour& list)
{
    list.on("onInit", [self = list.self] {
        const MonsterType* species = self.host().selection.monsterType();
        if (!species)
            return;

        // Serves as both the entry's number and its row: with entries 40 high, numbers 0, 1 and 2
        // sit at 0, 40 and 80. It rises only once the offset has been taken.
        int count = 0;
        for (const EntityId liked : species->likes) {
            const Entity* item = self.host().entities.find(liked);
            const Element entry = self.create("template_likes_entry", {"likeEntry", count});
            // An id that the host doesn't know still gets a row, labelled "?". Variables and place
            // are set before the launch, so the entry starts with them.
            entry.set({{"EntityId", liked}, {"Label", item ? item->nameKey : "?"}});
            entry.place({.offset = {0, count++ * entry.height()}});
            entry.launch();
        }
    });
}

// Hears of a monster's new name.
void renameTitle(const Behaviour& title)
{
    title.on("onInit",
             [self = title.self] { self.subscribe(msg::MsgRequestNameMonster::type, "gotMsgRequestNameMonster"); });
}

} // namespace

void addInfoContentBehaviours(Behaviours& behaviours)
{
    behaviours["statsList"] = statsList;
    behaviours["statRow"] = statRow;
    behaviours["likesList"] = likesList;
    behaviours["renameTitle"] = renameTitle;
}

} // namespace standin
