#include "menus/structures/SynthesizingMonsterSelectUI.h"

#include "menus/host/Components.h"
#include "menus/host/Contexts.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Monsters.h"
#include "menus/host/Structures.h"
#include "menus/structures/Synthesizing.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/ScrollTrack.h"
#include "menus/toolkit/ScrollingListHelper.h"

#include <algorithm>

namespace menus {

namespace {

namespace slide = MenuElementPositionOffsetTransition;
namespace lists = ScrollingListHelper;

constexpr double slideSeconds = 0.66;
constexpr double dimmedAlpha = 0.5;
constexpr double panelRestingY = 6; // times the HUD scale
constexpr double entrySpacing = 12; // times the menu's vertical scale

const lists::CommonListSwiper listSwiper{.scrollBarName = "ScrollBar", .scrollMarkerName = "ScrollMarker"};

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
    self().setInt("IsShowing", 0);
    self().setInt("Refresh", 0);
    list().setFloat("scrollOffset", 0);

    const Element dimmer = self()["Fade"];
    dimmer["Touch"].setEnabled(false);
    fade_ = {.duration = slideSeconds,
             .maxFade = dimmedAlpha,
             .onUpdate = [dimmer](double alpha, FadeTransition&) { dimmer["Sprite"].setAlpha(alpha); },
             .onDoneHide = [dimmer](FadeTransition&) { dimmer["Touch"].setEnabled(false); }};
    fade_.SetAlpha(0);

    const double belowScreen = 2 * metrics().screenHeight;
    slide::OnInit(panel(),
                  {.duration = slideSeconds, .startY = belowScreen, .endY = panelRestingY * metrics().hudScale});
    panel().setOffset({0, belowScreen});

    lists::ListInit(list(), {.direction = SwipeDirection::Vertical, .spacing = entrySpacing * metrics().menuScaleY});
    list().setString("NewSelectedEntry", "");
    list().setInt("NewSelectedEntryID", 0);
    listSwiper.attachTo(list()["Swiper"]);

    const Element marker = self()["ScrollMarker"];
    ScrollTrack::initMarker(marker);
    handle(marker["Touch"], "onTouchDrag", &SynthesizingMonsterSelectUI::dragMarker);
}

void SynthesizingMonsterSelectUI::onTick(double seconds)
{
    fade_.Tick(seconds);
    slide::OnTick(panel(), seconds, slide_);
    if (self().getInt("Refresh") == 1) {
        list().run("populate");
        self().setInt("Refresh", 0);
    }
    lists::ListTick(list());
    MenuHelpers::clipEntries(list());
}

void SynthesizingMonsterSelectUI::Show()
{
    self().setInt("IsShowing", 1);
    self()["Fade"]["Touch"].setEnabled(true);
    host().contexts.setButtonEnabled("btn_close", false);
    fade_.Show();

    list().setFloat("scrollOffset", 0);
    const Element marker = self()["ScrollMarker"];
    marker.setFloat("scrollOffset", 0);
    list()["Swiper"].run("setScrollOffsetToMarker");

    slide::Show(panel());
    self()["CloseButton"]["Touch"].setEnabled(true);
}

void SynthesizingMonsterSelectUI::Hide()
{
    if (self().getInt("IsShowing") != 1)
        return;
    self().setInt("IsShowing", 0);
    fade_.Hide();
    slide::Hide(panel());
    host().contexts.setButtonEnabled("btn_close", true);
}

void SynthesizingMonsterSelectUI::ListPopulate(int genes)
{
    const Element entries = list();
    lists::ListClear(entries);
    const int required = genes + 1;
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
        // The list initialises it as it places it.
        if (!candidate.makesMore || !candidate.stable)
            entry.run("setDisabled");
        entry.setInt("selected", 0);
        return entry;
    });
}

// With the synthesizer's mode genes, from the monster's genes.
bool SynthesizingMonsterSelectUI::hasStableCombination(UserMonsterId id, int genes) const
{
    const Structures& synthesizer = host().structures;
    for (const MonsterTypeId species : synthesizer.creatableMonsters(genesOf(id), genes)) {
        const MonsterType* type = host().monsters.type(species);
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
    if (Synthesizing* synthesizer = self().root().script<Synthesizing>())
        synthesizer->MonsterSelected(chosen);
    self().run("hide");
}

void SynthesizingMonsterSelectUI::ListSelectDisabledEntry() const
{
    const int required = list().getInt("RequiredMonsterGenes");
    const auto monster = list().get<UserMonsterId>("NewDisabledEntryID");
    if (!canMakeMore(monster, required))
        host().dialogs.notify("NOTIFICATION_NO_MONSTER_SYNTHESIZER_COMBO");
    else if (!hasStableCombination(monster, required))
        host().dialogs.notify("NOTIFICATION_NO_STABLE_SYNTHESIZER_COMBO");
}

// With nothing to scroll, or no room for the marker to move, the list goes back to its top.
void SynthesizingMonsterSelectUI::dragMarker(const Touch& touch) const
{
    const Element marker = self()["ScrollMarker"];
    const Element swiper = list()["Swiper"];
    const ScrollTrack track{.bar = self()["ScrollBar"], .marker = marker};
    marker.setFloat("scrollOffset", track.draggedOffset(touch.position, lists::overflow(list())).value_or(0));
    swiper.run("setScrollOffsetToMarker");
}

} // namespace menus
