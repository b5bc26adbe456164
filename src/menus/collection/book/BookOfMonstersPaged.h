#pragma once

#include "menus/collection/book/BookOfMonsters.h"

#include <array>

namespace menus {

// The book of monsters with a page for each rarity: commons, rares and epics (youths, adults and elders on a celestial
// island). The collage holds the cells of every rarity, and a page only hides the others. Page buttons step between
// the pages, a row of filter buttons picks out the species of one gene count or the special ones, and the counters
// show what the player has collected of the page's rarity, of its seasonals and of its costumes.
//
// It takes the host's book filter, rarity and spotlight species once, as it builds, and puts the first two back to
// none and common. The screen takes no touches until a moment after the build.
//
// The popup "book_o_monsters_paged". Its layout contract is the book's (BookOfMonsters.h), but for the counters, and
// this. Parts: the page buttons "PreviousButton" and "NextButton", with the template handlers "show" and "hide" and a
// child "Rarity" whose "spriteName" it writes; "IslandName" with its "Text"; "Collected", holding "CollectedCommons",
// "CollectedRares" and "CollectedEpics" (a "Text" each, and the icon's "spriteName"); "CollectedSeasonals" and
// "CollectedCostumes" (a "Text" each); these five answer the template handlers "Show" and "Hide", and
// "CollectedLayoutHelper" answers "Refresh", which lays the shown counters out again. The filter buttons
// "MonsterSingleGeneFilter", "MonsterDoubleGeneFilter", "MonsterTripleGeneFilter", "MonsterQuadGeneFilter",
// "MonsterFiveGeneFilter" and "MonsterSpecialFilter" carry their filter in "filterName" and answer "select",
// "deselect", "setVisible" and "setInvisible".
// Layout data binds `PreviousPage` and `NextPage` to the page buttons and `onMonsterFilterSelected` (the button and its
// filter) to the filter buttons. Each cell's BOMEntry gets its species' rarity and whether the filter hides it (its
// fields `MonsterRarity` and `FilteredOut`, not variables), and it runs "Refresh" on each cell as a page shows.
// Of the host, beyond the book's: touch input off and on (`Components::setTouchInput`), the book filter, rarity and
// spotlight, the species by rarity, gene counts and keywords, seasonal and costume counts, the island's name; plays
// "audio/sfx/menu_click.wav" on a page step.
class BookOfMonstersPaged : public BookOfMonsters {
public:
    using BookOfMonsters::BookOfMonsters;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;
    void onDestroy() override;

    void RefreshPage();
    void UpdateRarityInfo(int row);
    void PreviousPage();
    void NextPage();
    // Layout data passes the tapped button's name and its "filterName".
    void onMonsterFilterSelected(std::string_view button, int value);
    void UpdateCounters(int offset) override;

    BookFilter filter() const { return filter_; }
    Rarity rarity() const { return rarity_; }
    int page() const { return page_; }

    // Whether the species passes the filter.
    bool passes(MonsterTypeId, BookFilter) const;

protected:
    void build() override;
    double capStartScale(double scale) const override { return scale; }
    void hideButtonsForSpotlight() override;
    void onFlightEnded() override;
    bool mayShowHatchPopup() const override;

private:
    void setUp();
    void filterRow();
    bool anyPasses(BookFilter) const;
    bool isSpecial(const MonsterType&) const;
    void deselectAll() const;
    void step(int rows);
    void takeRarity(Rarity);

    BookFilter filter_ = BookFilter::None;
    Rarity rarity_ = Rarity::Common;
    int page_ = 1; // the row index too, 1 to 3
    bool paged_ = false;
    std::vector<Element> buttons_;
    double touchEnableDelay = -1; // seconds; -1 when idle

    // Kept for their capacity: a page turn allocates nothing once the first has run.
    struct Placed {
        Element cell;
        double z = 0;
    };
    std::vector<Placed> matched_;
    std::vector<Placed> unmatched_;
};

} // namespace menus
