/*
 * Puts the cells of all three rarities into one collage and turns a page by showing one rarity's
 * cells and disabling the rest. Control starts in build(), which takes filter, rarity and
 * spotlight from the host's book, and goes on in setUp() when the list reports its onPostInit.
 * After that step() and onMonsterFilterSelected() change the state and hand over to RefreshPage(),
 * which writes it to the cells. page_ and rarity_ must change together, and both must be set
 * before anyPasses() is asked, because it looks only at cells of rarity_.
 */
#include "menus/collection/book/BookOfMonstersPaged.h"

#include "menus/collection/book/BOMEntry.h"
#include "menus/host/Audio.h"
#include "menus/host/Components.h"
#include "menus/host/Text.h"
#include "menus/toolkit/MenuHelpers.h"

#include <algorithm>

namespace menus {

namespace {

// Ties a page to its counter part and its texts. The two labels are translation keys, and the
// celestial one takes the place of the other in the page title on a celestial island.
struct RarityRow {
    Rarity rarity;
    std::string_view pageSprite; // of the button that leads to the page
    Name counter;
    std::string_view label;
    std::string_view celestialLabel;
};

// In page order: the page number is the row's index from 1.
constexpr RarityRow rarityRows[] = {
    {Rarity::Common, "button_monsters", "CollectedCommons", "COMMONS_LABEL", "YOUTH_LABEL"},
    {Rarity::Rare, "button_monstersrares", "CollectedRares", "RARES_LABEL", "ADULT_LABEL"},
    {Rarity::Epic, "button_monstersepics", "CollectedEpics", "EPICS_LABEL", "ELDER_LABEL"},
};
constexpr int firstPage = 1;
// Must equal the number of rows above: rowOf() clamps to it and pageOf() takes it as the bound for
// the rarity's raw value.
constexpr int lastPage = 3;

constexpr Name specialFilter = "MonsterSpecialFilter";
constexpr Name filterButtons[] = {"MonsterSingleGeneFilter", "MonsterDoubleGeneFilter", "MonsterTripleGeneFilter",
                                  "MonsterQuadGeneFilter",   "MonsterFiveGeneFilter",   specialFilter};

// The screen takes touches again this long after the book has stood up.
constexpr double touchEnableSeconds = 0.066;
constexpr double filteredAlpha = 0.25;
// Between the filter buttons, which overlap a little.
constexpr double filterSpacing = -1;

// Clamps instead of failing, so page 0 gives the commons row and page 4 the epics row.
const RarityRow& rowOf(int page)
{
    return rarityRows[std::clamp(page, firstPage, lastPage) - 1];
}

// A rarity outside the three rows counts as common.
int pageOf(Rarity rarity)
{
    // The raw value serves as the row index, so the table has to follow the order of the enum's
    // values. A raw value of 2 gives page 3, while 3 or -1 gives page 1.
    const int value = raw(rarity);
    return value >= 0 && value < lastPage ? value + 1 : firstPage;
}

Name showOrHide(bool show)
{
    return show ? Name("Show") : Name("Hide");
}

std::string countText(BookCount count)
{
    return std::to_string(count.collected) + "/" + std::to_string(count.total);
}

} // namespace

void BookOfMonstersPaged::describe(HandlerTable& handlers)
{
    BookOfMonsters::describe(handlers);
    handlers.add("RefreshPage", &BookOfMonstersPaged::RefreshPage);
    handlers.add("UpdateRarityInfo", &BookOfMonstersPaged::UpdateRarityInfo);
    handlers.add("PreviousPage", &BookOfMonstersPaged::PreviousPage);
    handlers.add("NextPage", &BookOfMonstersPaged::NextPage);
    handlers.add("onMonsterFilterSelected", &BookOfMonstersPaged::onMonsterFilterSelected);
    handlers.add("UpdateCounters", &BookOfMonstersPaged::UpdateCounters);
}

void BookOfMonstersPaged::onInit()
{
    // Touch goes off before the base class builds anything. onTick() turns it on again when the
    // delay has run out, or onDestroy() if the book goes first.
    host().components.setTouchInput(false);
    BookOfMonsters::onInit();
    // setUp() walks buttons_, so the list's onPostInit must not come before the loop below has
    // filled it.
    handle(list(), "onPostInit", [this] { setUp(); });

    buttons_.clear();
    for (const Name name : filterButtons) {
        // A filter button that the layout lacks is left out here, so the loops over buttons_ need
        // no check of their own.
        if (const Element button = self().find(name))
            buttons_.push_back(button);
    }
}

void BookOfMonstersPaged::onPostInit()
{
    touchEnableDelay = touchEnableSeconds;
}

void BookOfMonstersPaged::onTick(double seconds)
{
    // Zero still counts as running and only a negative value is idle. With limited steps of 0.03 s
    // the delay goes 0.066, 0.036, 0.006, -0.024, so the fourth value turns touch on. Setting it
    // to -1 then keeps this from happening a second time.
    if (touchEnableDelay >= 0) {
        touchEnableDelay -= limitStep(seconds);
        if (touchEnableDelay < 0) {
            touchEnableDelay = -1;
            host().components.setTouchInput(true);
        }
    }
    BookOfMonsters::onTick(seconds);
}

void BookOfMonstersPaged::onDestroy()
{
    // A book that goes before its delay has run out must not leave the screen deaf.
    if (touchEnableDelay >= 0) {
        touchEnableDelay = -1;
        host().components.setTouchInput(true);
    }
    BookOfMonsters::onDestroy();
}

// Goes through the page and back, so an unknown rarity ends as page 1 with rarity_ common and the
// two fields agree.
void BookOfMonstersPaged::takeRarity(Rarity rarity)
{
    page_ = pageOf(rarity);
    rarity_ = rowOf(page_).rarity;
}

// --- Building ---

void BookOfMonstersPaged::build()
{
    Book& book = host().book;
    filter_ = book.filter();
    book.setFilter(BookFilter::None);
    takeRarity(book.rarity());
    book.setRarity(Rarity::Common);
    paged_ = book.usesPages();

    book.refreshCount();
    const MonsterTypeId spotlight = book.spotlight();
    if (raw(spotlight) > 0) {
        const MonsterType* type = host().monsters.type(spotlight);
        // The spotlight's rarity wins over the one the book asked for, because its cell is only
        // shown on its own page. A spotlight without a record leaves the page as it was.
        if (type && type->rarity != rarity_)
            takeRarity(type->rarity);
    }

    Box box;
    // Runs on across the rarities: with 10 commons and 5 rares, the first epic is number 15.
    int number = 0;
    for (const RarityRow& row : rarityRows) {
        const std::span<const MonsterTypeId> listed = book.species(row.rarity);
        // A span only views the book's storage, so the loop walks a copy that holds whatever
        // addCell() leads to.
        const std::vector<MonsterTypeId> species(listed.begin(), listed.end());
        for (const MonsterTypeId id : species)
            addCell(number++, id, box, row.rarity);
    }
    // capStartScale() returns its argument unchanged in this class, so scaleFor() alone decides.
    // The box is shared by the cells of all three rarities, not just those of the page shown.
    startScale_ = capStartScale(scaleFor(box));
    finishBuild(number);
}

void BookOfMonstersPaged::setUp()
{
    // The filter taken from the book may match nothing on the opening page. It is dropped before
    // the buttons are selected and the cells drawn, or the whole page would come up dimmed.
    if (!anyPasses(filter_)) {
        filter_ = BookFilter::None;
        deselectAll();
    }
    for (const Element& button : buttons_) {
        if (button.get<BookFilter>("filterName") == filter_)
            button.run("select");
    }
    RefreshPage();
    filterRow();

    const Book& book = host().book;
    const IslandKind kind = bookIslandKind();
    const bool seasonalBook = kind == IslandKind::Seasonal;
    const Element collected = self()["Collected"];
    for (const RarityRow& row : rarityRows)
        collected[row.counter]["Text"].setText(countText(book.count(row.rarity, seasonalBook)));

    // Only the first two counters get an icon here; the epics counter has none written.
    const bool celestial = kind == IslandKind::Celestial;
    collected["CollectedCommons"].setString("spriteName", celestial ? "map_celestial_icon" : "map_common_icon");
    collected["CollectedRares"].setString("spriteName", celestial ? "map_ascension_icon" : "map_rare_icon");
    self()["CollectedSeasonals"].run(showOrHide(book.showsSeasonalCount()));
    self()["CollectedCostumes"].run(showOrHide(kind != IslandKind::Gold));
    UpdateRarityInfo(page_);
}

// --- Filters ---

bool BookOfMonstersPaged::isSpecial(const MonsterType& type) const
{
    // A rare or epic needs the keyword on its common form as well as on itself. One that has the
    // keyword but no common form is logged and fails.
    if (!type.hasKeyword("special"))
        return false;
    if (type.rarity == Rarity::Common)
        return true;
    if (raw(type.commonForm) <= 0) {
        host().log.write("no common monster does this make sense?");
        return false;
    }
    const MonsterType* common = host().monsters.type(type.commonForm);
    return common && common->hasKeyword("special");
}

bool BookOfMonstersPaged::passes(MonsterTypeId id, BookFilter filter) const
{
    const MonsterType* type = host().monsters.type(id);
    // A species without a record still shows when no filter is set, but no real filter matches it.
    if (!type)
        return filter == BookFilter::None;
    const auto genes = static_cast<int>(type->genes.size());
    switch (filter) {
    case BookFilter::Special: return isSpecial(*type);
    // A seasonal species passes here whatever its gene count, so one with three genes answers to
    // both OneGene and ThreeGenes.
    case BookFilter::OneGene: return genes == 1 || type->seasonal;
    case BookFilter::TwoGenes: return genes == 2;
    case BookFilter::ThreeGenes: return genes == 3;
    case BookFilter::FourGenes: return genes == 4;
    case BookFilter::FiveGenes: return genes == 5;
    case BookFilter::None: break;
    }
    return true;
}

// Compares each cell's MonsterRarity and not its visible flag, so the answer is right for a new
// rarity_ even before RefreshPage() has shown that page.
bool BookOfMonstersPaged::anyPasses(BookFilter filter) const
{
    bool found = false;
    MenuHelpers::ForEachElement(list(),
                                [&](Element cell) {
                                    const BOMEntry* entry = cell.script<BOMEntry>();
                                    // Once found is true the test short-circuits, so the cells
                                    // that remain cost no call to passes().
                                    found = found || (entry && entry->MonsterRarity == rarity_ &&
                                                      passes(entry->MonsterID, filter));
                                },
                                {.entryName = "monsterEntry"});
    return found;
}

void BookOfMonstersPaged::deselectAll() const
{
    for (const Element& button : buttons_)
        button.run("deselect");
}

// Runs again on each page step, since a filter is offered only if some monster of the current
// rarity passes it.
void BookOfMonstersPaged::filterRow()
{
    const IslandKind kind = bookIslandKind();
    if (kind == IslandKind::Ethereal) {
        // For the rest of the book's life.
        std::erase_if(buttons_, [](const Element& button) {
            // The button is hidden inside the predicate because this is the last time it is
            // reached through buttons_; the loops below no longer see it.
            if (!(Name(button.name()) == specialFilter))
                return false;
            button.run("setInvisible");
            return true;
        });
    }
    const bool offersFilters =
        kind != IslandKind::Celestial && kind != IslandKind::Seasonal && kind != IslandKind::Underling;
    // Every button adds a spacer but only a visible one adds itself: six buttons with three
    // visible make a row of six spacers and three buttons. Each spacer has a negative width, which
    // pulls its neighbours together.
    MenuHelpers::Row row;
    for (const Element& button : buttons_) {
        // Also before a button that stays hidden.
        row.push_back(MenuHelpers::CreateSpacer(filterSpacing * metrics().menuScaleX, 0));
        if (offersFilters && anyPasses(button.get<BookFilter>("filterName"))) {
            button.run("setVisible");
            row.emplace_back(button);
        } else {
            button.run("setInvisible");
        }
    }
    MenuHelpers::CenterHorizontally(row);
}

void BookOfMonstersPaged::onMonsterFilterSelected(std::string_view button, int value)
{
    const auto tapped = static_cast<BookFilter>(value);
    const Element pressed = self().find(Name(button));
    // Tapping the filter in force turns it off; tapping another replaces it, so at most one is
    // selected. filterRow() need not run, because which buttons are offered depends on the rarity
    // and not on filter_.
    if (tapped == filter_) {
        filter_ = BookFilter::None;
        pressed.run("deselect");
    } else {
        filter_ = tapped;
        deselectAll();
        pressed.run("select");
    }
    RefreshPage();
}

// --- Pages ---

void BookOfMonstersPaged::RefreshPage()
{
    const Element next = self()["NextButton"];
    const Element previous = self()["PreviousButton"];
    // An unpaged book gets nothing more from here: its title, cells, priorities and counters stay
    // untouched.
    if (!paged_) {
        next.run("hide");
        previous.run("hide");
        return;
    }

    const Book& book = host().book;
    const IslandKind kind = bookIslandKind();
    const RarityRow& row = rowOf(page_);
    const std::string_view label = kind == IslandKind::Celestial ? row.celestialLabel : row.label;
    const Text& text = host().text;
    self()["IslandName"]["Text"].setText(text.translate(book.islandNameKey(kind)) + " - " + text.translate(label));

    matched_.clear();
    unmatched_.clear();
    MenuHelpers::ForEachElement(
        list(),
        [&](Element cell) {
            BOMEntry* entry = cell.script<BOMEntry>();
            if (!entry)
                return;
            const Element image = entry->image();
            const Element silhouette = entry->silhouette();
            // Cells of other rarities are disabled and join neither list, so they keep their old
            // alpha and priority until their page comes up.
            const bool shown = entry->MonsterRarity == rarity_;
            entry->visible = shown;
            image.setEnabled(shown);
            silhouette.setEnabled(shown);
            if (shown) {
                const bool passing = passes(entry->MonsterID, filter_);
                entry->FilteredOut = !passing;
                image.setAlpha(passing ? 1 : filteredAlpha);
                silhouette.setAlpha(passing ? 1 : filteredAlpha);
                (passing ? matched_ : unmatched_).push_back({cell, book.position(entry->MonsterID).z});
            }
            entry->Refresh();
        },
        {.entryName = "monsterEntry"});

    // The matched cells stand in front of the others; lower priorities are drawn in front.
    const auto byDepth = [](const Placed& left, const Placed& right) { return left.z < right.z; };
    // The sort is stable, so cells at equal depth keep the order of the list and don't swap places
    // between refreshes.
    std::stable_sort(matched_.begin(), matched_.end(), byDepth);
    std::stable_sort(unmatched_.begin(), unmatched_.end(), byDepth);
    // Counts on from the matched into the unmatched cells: two matched and one unmatched get 0, 2
    // and 4.
    double priority = 0;
    for (const std::vector<Placed>* cells : {&matched_, &unmatched_}) {
        for (const Placed& placed : *cells) {
            placed.cell.setPriority(priority);
            priority += 2;
        }
    }

    // With no epics in the book, page 2 is the last one offered. step() checks only the page
    // range, so hiding the button is what applies this rule.
    const bool noEpics = book.count(Rarity::Epic, true).total == 0;
    if (page_ == lastPage || (page_ + 1 == lastPage && noEpics)) {
        next.run("hide");
    } else {
        next.run("show");
        next["Rarity"].setString("spriteName", rowOf(page_ + 1).pageSprite);
    }
    if (page_ == firstPage) {
        previous.run("hide");
    } else {
        previous.run("show");
        previous["Rarity"].setString("spriteName", rowOf(page_ - 1).pageSprite);
    }

    self()["CollectedSeasonals"]["Text"].setText(countText(book.seasonalCount(rarity_)));
    self()["CollectedCostumes"]["Text"].setText(countText(book.costumeCount(rarity_)));
    self()["CollectedLayoutHelper"].run("Refresh");
}

// The argument is a page number from 1, not an index from 0. A value outside 1 to 3 hides all
// three counters.
void BookOfMonstersPaged::UpdateRarityInfo(int row)
{
    const Element collected = self()["Collected"];
    for (int page = firstPage; page <= lastPage; ++page)
        collected[rowOf(page).counter].run(showOrHide(page == row));
    self()["CollectedLayoutHelper"].run("Refresh");
}

void BookOfMonstersPaged::step(int rows)
{
    // A step past either end does nothing at all, not even the click sound.
    const int page = page_ + rows;
    if (page < firstPage || page > lastPage)
        return;
    page_ = page;
    rarity_ = rowOf(page_).rarity;
    // Tested after rarity_ has changed, so it asks about the new page. A filter that matches there
    // is carried over, any other is dropped.
    if (!anyPasses(filter_)) {
        filter_ = BookFilter::None;
        deselectAll();
    }
    RefreshPage();
    UpdateRarityInfo(page_);
    filterRow();
    host().audio.playSound("audio/sfx/menu_click.wav");
}

void BookOfMonstersPaged::PreviousPage()
{
    step(-1);
}

void BookOfMonstersPaged::NextPage()
{
    step(1);
}

// --- The spotlight ---

void BookOfMonstersPaged::UpdateCounters(int offset)
{
    const MonsterType* type = host().monsters.type(self().get<MonsterTypeId>("SpotlightMonster"));
    if (!type)
        return;
    const Book& book = host().book;
    // A seasonal species counts toward the seasonals of the page's rarity, not of its own. Any
    // other goes to the counter that counterRarity() picks, and pageOf() sends an unknown rarity
    // to the commons.
    if (type->seasonal) {
        showCounter(self()["CollectedSeasonals"], book.seasonalCount(rarity_), offset);
        return;
    }
    const Rarity rarity = counterRarity(*type, bookIslandKind() == IslandKind::Celestial);
    showCounter(self()["Collected"][rowOf(pageOf(rarity)).counter], book.count(rarity, false), offset);
}

void BookOfMonstersPaged::hideButtonsForSpotlight()
{
    BookOfMonsters::hideButtonsForSpotlight();
    self()["PreviousButton"].run("hide");
    self()["NextButton"].run("hide");
    // Goes by name and not through buttons_, from which filterRow() drops the special button on an
    // ethereal island.
    for (const Name name : filterButtons)
        self()[name].run("setInvisible");
}

void BookOfMonstersPaged::onFlightEnded()
{
    // build() reads the spotlight from the host, so one left in place would also decide the page
    // of the next book.
    host().book.setSpotlight(noSpotlight);
}

bool BookOfMonstersPaged::mayShowHatchPopup() const
{
    return !host().islands.current().is(IslandKind::Gold);
}

} // namespace menus
