/*
 * Fills the picker's list with the monsters of a given gene count and handles taps on its rows.
 * Each monster is tested for whether it can make a monster of one gene more, and whether one such
 * result stays within the instability limit; the two answers decide its place and whether it is
 * disabled. A tap on an enabled row passes the monster to the popup's Synthesizing script, while a
 * tap on a disabled one repeats the tests to pick the message.
 */
#include "menus/structures/SynthesizingMonsterSelectUI.h"

#include "menus/host/Components.h"
#include "menus/host/Contexts.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Monsters.h"
#include "menus/host/Structures.h"
#include "menus/structures/Synthesizing.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/ScrollingListHelper.h"

#include <algorithm>

namespace menus {

namespace {

namespace lists = ScrollingListHelper;

constexpr double entrySpacing = 12; // times the menu's vertical scale

} // namespace

void SynthesizingMonsterSelectUI::describe(HandlerTable& handlers)
{
    handlers.add("Show", &SynthesizingMonsterSelectUI::Show);
    handlers.add("Hide", &SynthesizingMonsterSelectUI::Hide);
    handlers.add("ListPopulate", &SynthesizingMonsterSelectUI::ListPopulate);
    handlers.add("ListSelectNewEntry", &SynthesizingMonsterSelectUI::ListSelectNewEntry);
    handlers.add("ListSelectDisabledEntry", &SynthesizingMonsterSelectUI::ListSelectDisabledEntry);
}

void SynthesizingMonsterSelectUI::onInit()
{
    initPicker({.direction = SwipeDirection::Vertical, .spacing = entrySpacing * metrics().menuScaleY});
}

void SynthesizingMonsterSelectUI::ListPopulate(int genes)
{
    const Element entries = list();
    lists::ListClear(entries);
    const int required = genes + 1;
    // Kept on the list for ListSelectDisabledEntry, which runs later and must test with the same
    // count: for monsters of 3 genes, 4.
    entries.setInt("RequiredMonsterGenes", required);

    // Each monster's two tests are made once, before the sort.
    struct Candidate {
        UserMonsterId id;
        MonsterTypeId type;
        bool stable;
        bool makesMore;
    };
    std::vector<Candidate> candidates;
    for (const UserMonsterId id : host().monsters.withGeneCount(genes)) {
        const UserMonster* monster = host().monsters.find(id);
        candidates.push_back({.id = id,
                              .type = monster ? monster->type : MonsterTypeId::None,
                              .stable = hasStableCombination(id, required),
                              .makesMore = canMakeMore(id, required)});
    }
    // Rows that pass both tests come first, then those that are only stable, then those that can
    // only make more, then the rest. Within a group the lower type number leads, and monsters of
    // the same type keep the host's order.
    std::ranges::stable_sort(candidates, [](const Candidate& left, const Candidate& right) {
        if (left.stable != right.stable)
            return left.stable;
        if (left.makesMore != right.makesMore)
            return left.makesMore;
        return raw(left.type) < raw(right.type);
    });

    lists::ListPopulate(entries, static_cast<int>(candidates.size()), [&](int index, const std::string& name) {
        const Candidate& candidate = candidates[index];
        const Element entry = entries.create("template_monster_synthesizing_entry", name);
        entry.setInt("MonsterID", raw(candidate.id));
        entry.setString("List", "List");
        entry.setString("Layer", "MidFrontPopUps");
        return entry;
    });
    // The list initialises each entry as it places it, and an entry's initialisation may draw its enabled look: only
    // then is it disabled.
    MenuHelpers::ForEachEntry(entries, [&](Element entry, int index) {
        // The index is used to look up the candidate again, so the rows must still stand in the
        // sorted order here. Failing either test is enough to disable a row.
        if (const Candidate& candidate = candidates[index]; !candidate.makesMore || !candidate.stable)
            entry.run("setDisabled");
        entry.setInt("selected", 0);
    });
}

// With the synthesizer's mode genes, from the monster's genes.
bool SynthesizingMonsterSelectUI::hasStableCombination(UserMonsterId id, int genes) const
{
    const Structures& synthesizer = host().structures;
    for (const MonsterTypeId species : synthesizer.creatableMonsters(genesOf(id), genes)) {
        const MonsterType* type = host().monsters.type(species);
        // A species' instability is the product of its genes' values, and one species within the
        // limit is enough. With values 2, 1.5 and 1 the product is 3, which passes a limit of 3
        // but not one of 2.5. A gene without a record leaves the product unchanged.
        double product = 1;
        for (const char code : type ? type->genes : std::string()) {
            if (const AttunerGene* record = synthesizer.attunerGene({&code, 1}))
                product *= record->instability;
        }
        if (product <= synthesizer.maxInstability())
            return true;
    }
    return false;
}

bool SynthesizingMonsterSelectUI::canMakeMore(UserMonsterId id, int genes) const
{
    return host().structures.canCreateMonster(genesOf(id), genes, false);
}

std::string SynthesizingMonsterSelectUI::genesOf(UserMonsterId id) const
{
    const MonsterType* type = host().monsters.typeOf(id);
    return type ? type->genes : std::string();
}

void SynthesizingMonsterSelectUI::ListSelectNewEntry()
{
    const auto chosen = list().get<UserMonsterId>("NewSelectedEntryID");
    // The script sits on the popup's root, not on this picker. The picker closes even when no such
    // script is found.
    if (Synthesizing* synthesizer = self().root().script<Synthesizing>())
        synthesizer->MonsterSelected(chosen);
    self().run("hide");
}

void SynthesizingMonsterSelectUI::ListSelectDisabledEntry() const
{
    const int required = list().getInt("RequiredMonsterGenes");
    const auto monster = list().get<UserMonsterId>("NewDisabledEntryID");
    // The order decides the message: a monster that fails both tests is reported as having no
    // combination, and the stability message is left for those that have one.
    if (!canMakeMore(monster, required))
        host().dialogs.notify("NOTIFICATION_NO_MONSTER_SYNTHESIZER_COMBO");
    else if (!hasStableCombination(monster, required))
        host().dialogs.notify("NOTIFICATION_NO_STABLE_SYNTHESIZER_COMBO");
}

// With nothing to scroll, or no room for the marker to move, the list goes back to its top.

} // namespace menus
