/*
 * Tests the paged collector's book, the popup book_o_monsters_paged: its rarity pages, gene
 * filters, counters and spotlight. A test first shapes the fixture's world, opens the book on it,
 * then taps or sets values and reads the result back from the popup's elements, sprites and shader
 * programs. That order matters, as the book picks up filter, rarity and spotlight from the world
 * when it opens. Pages exist just for the island kinds in world.pagedBooks, so tests that change
 * the kind of island 1 also put that kind in the list.
 */
#include "BookTest.h"

#include "menus/collection/book/BookOfMonstersPaged.h"

namespace {

constexpr std::string_view pagedBook = "book_o_monsters_paged";

// selectedButtons and shownButtons walk this array, so their results come in this order and an
// expected list must follow it. A button left out here would go unnoticed by both.
constexpr std::string_view filterButtons[] = {"MonsterSingleGeneFilter", "MonsterDoubleGeneFilter",
                                              "MonsterTripleGeneFilter", "MonsterQuadGeneFilter",
                                              "MonsterFiveGeneFilter",   "MonsterSpecialFilter"};

class BookOfMonstersPagedTest : public BookTest {
protected:
    // Looks the popup up by name on each call, so it must be open, and after a reopening the
    // answer is the new book.
    BookOfMonstersPaged& book() { return at(pagedBook).as<BookOfMonstersPaged>(); }
    Element openPaged() { return openBook(pagedBook); }

    // Judges by the sprite on the button and not by book().filter(), so a test can compare the two
    // and notice a button that falls out of step with the book.
    bool isSelected(std::string_view button)
    {
        return at(std::string(button) + "/UpSprite").getString("spriteName") == "button_filter_selected";
    }
    std::vector<std::string> selectedButtons()
    {
        std::vector<std::string> selected;
        for (const std::string_view button : filterButtons) {
            if (isSelected(button))
                selected.emplace_back(button);
        }
        return selected;
    }
    std::vector<std::string> shownButtons()
    {
        std::vector<std::string> visible;
        for (const std::string_view button : filterButtons) {
            if (at(button).isVisible())
                visible.emplace_back(button);
        }
        return visible;
    }
};

TEST_F(BookOfMonstersPagedTest, TheBookTakesTheHandedOverFilterRarityAndSpotlightOnce)
{
    // The page comes from the spotlight's rarity if there is a spotlight, and else from the
    // handed-over rarity: Common with epicMossback gives page 3. A rarity of 7 has no page and
    // falls back to page 1. FiveGenes is dropped at once, since nothing on the common page passes
    // it.
    const struct {
        std::string_view name;
        Rarity rarity;
        BookFilter filter;
        MonsterTypeId spotlight;
        int page;
        BookFilter taken;
    } cases[] = {
        {"a nucleus's choice", Rarity::Rare, BookFilter::OneGene, noSpotlight, 2, BookFilter::OneGene},
        {"a filter that nothing passes", Rarity::Common, BookFilter::FiveGenes, noSpotlight, 1, BookFilter::None},
        {"a spotlight of another rarity", Rarity::Common, BookFilter::None, epicMossback, 3, BookFilter::None},
        {"a rarity outside the rows", static_cast<Rarity>(7), BookFilter::None, noSpotlight, 1, BookFilter::None},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        // All three values are written in each round, because the world lives on from one case to
        // the next and the spotlight of the case before would otherwise decide the page.
        world.bookRarity = expected.rarity;
        world.bookFilter = expected.filter;
        world.bookSpotlight = expected.spotlight;
        openPaged();

        EXPECT_EQ(book().page(), expected.page);
        EXPECT_EQ(book().filter(), expected.taken);
        EXPECT_EQ(selectedButtons().size(), expected.taken == BookFilter::None ? 0U : 1U);
        // Opening uses the handover up: filter and rarity are back at their defaults, so the next
        // opening starts on the common page without a filter.
        EXPECT_EQ(world.bookFilter, BookFilter::None);
        EXPECT_EQ(world.bookRarity, Rarity::Common);
        // Only the page's rarity shows.
        EXPECT_EQ(shown(silhouette(rareMossback)), expected.page == 2);
        // On page 3 this check and the one above both expect a hidden cell, as neither species
        // belongs to the epics.
        EXPECT_EQ(shown(image(puffling)), expected.page == 1);
    }
}

TEST_F(BookOfMonstersPagedTest, AFilterPutsItsSpeciesInFrontAndFadesTheRest)
{
    // The Mudlark's small z puts it before type 5 among the species that pass, though its number
    // is higher, so the priorities below show sorting by depth and not by type. The Pebblit fails
    // the two-gene filter and lands behind them.
    entry(pebblit).position.z = 5;
    entry(mudlark).position.z = 1;
    openPaged();
    tap("MonsterDoubleGeneFilter");

    EXPECT_THAT(selectedButtons(), ElementsAre("MonsterDoubleGeneFilter"));
    // The Fernwing is owned, the Mudlark locked: both pass, at full alpha, in depth order.
    EXPECT_EQ(at(image(MonsterTypeId{5})).getFloat("alpha"), 1);
    EXPECT_EQ(at(cell(mudlark)).priority(), 0);
    EXPECT_EQ(at(cell(MonsterTypeId{5})).priority(), 2);
    // Behind them the others, faint; an unowned one that can be got takes the faint grey look, an owned one keeps
    // its colours.
    EXPECT_EQ(at(image(pebblit)).getFloat("alpha"), 0.25);
    EXPECT_GT(at(cell(pebblit)).priority(), 2);
    EXPECT_EQ(programOf(image(pebblit)), "ShaderDesaturateAlpha");
    EXPECT_EQ(programOf(image(puffling)), "");
    // The cells of the other pages stay as they were.
    EXPECT_FALSE(shown(silhouette(rareMossback)));

    // A tap on another button swaps the filter, as one at most is active; a second tap on the
    // active button clears it.
    tap("MonsterTripleGeneFilter");
    EXPECT_THAT(selectedButtons(), ElementsAre("MonsterTripleGeneFilter"));
    tap("MonsterTripleGeneFilter");
    EXPECT_THAT(selectedButtons(), IsEmpty());
    EXPECT_EQ(book().filter(), BookFilter::None);
    // Leaving the faint look for the greyed one takes the greyed program again.
    EXPECT_EQ(programOf(image(pebblit)), "ShaderDesaturate");
    EXPECT_EQ(at(image(pebblit)).getFloat("alpha"), 1);
}

TEST_F(BookOfMonstersPagedTest, TheFilterRowOffersWhatThePageHasWhereTheIslandAllowsFilters)
{
    // Gives the Special button something to offer. In the Ethereal case the button stays hidden
    // all the same, so there the island's kind decides. MonsterFiveGeneFilter is in none of the
    // lists, because no species on the page has five genes.
    species(pebblit).keywords = {"special"};
    const struct {
        IslandKind kind;
        std::vector<std::string> shown;
    } cases[] = {
        {IslandKind::Ordinary,
         {"MonsterSingleGeneFilter", "MonsterDoubleGeneFilter", "MonsterTripleGeneFilter", "MonsterQuadGeneFilter",
          "MonsterSpecialFilter"}},
        {IslandKind::Ethereal,
         {"MonsterSingleGeneFilter", "MonsterDoubleGeneFilter", "MonsterTripleGeneFilter", "MonsterQuadGeneFilter"}},
        {IslandKind::Celestial, {}},
        {IslandKind::Seasonal, {}},
        {IslandKind::Underling, {}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.kind));
        world.islands[1].kind = expected.kind;
        // Kind and page list change together; with its kind missing from pagedBooks the book would
        // open without pages.
        world.pagedBooks = {expected.kind};
        openPaged();
        EXPECT_EQ(shownButtons(), expected.shown);
    }
}

TEST_F(BookOfMonstersPagedTest, WhichSpeciesEachFilterPasses)
{
    species(MonsterTypeId{7}).seasonal = true; // three genes, but seasonal
    species(pebblit).keywords = {"special"};
    species(rareMossback).keywords = {"special"};
    // A rare or an epic passes Special through its common form: the Rare Mossback points to type
    // 2, which has the keyword, and passes. The Epic Mossback's own keyword does not help, as it
    // has no common form to ask.
    species(rareMossback).commonForm = MonsterTypeId{2};
    species(MonsterTypeId{2}).keywords = {"special"};
    species(epicMossback).keywords = {"special"}; // without a common form
    openPaged();

    // Type 8 has four genes, so it passes FourGenes and fails FiveGenes. A seasonal passes OneGene
    // even with more genes, as type 7 shows with three. The filter None lets a species through
    // untested.
    const struct {
        MonsterTypeId species;
        BookFilter filter;
        bool passes;
    } cases[] = {
        {puffling, BookFilter::OneGene, true},
        {MonsterTypeId{7}, BookFilter::OneGene, true},
        {MonsterTypeId{5}, BookFilter::OneGene, false},
        {MonsterTypeId{5}, BookFilter::TwoGenes, true},
        {MonsterTypeId{8}, BookFilter::FourGenes, true},
        {MonsterTypeId{8}, BookFilter::FiveGenes, false},
        {pebblit, BookFilter::Special, true},
        {MonsterTypeId{4}, BookFilter::Special, false},
        {rareMossback, BookFilter::Special, true},
        {epicMossback, BookFilter::Special, false},
        {MonsterTypeId{8}, BookFilter::None, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(std::to_string(raw(expected.species)) + " " + std::to_string(raw(expected.filter)));
        EXPECT_EQ(book().passes(expected.species, expected.filter), expected.passes);
    }
    // The Epic Mossback's row leaves this log line on its way to false.
    EXPECT_TRUE(traced({"log no common monster does this make sense?"}));
}

TEST_F(BookOfMonstersPagedTest, PagesStepThroughTheRaritiesAndDropAFilterThatMatchesNothing)
{
    openPaged();
    EXPECT_FALSE(shown("PreviousButton"));
    EXPECT_EQ(at("NextButton/Rarity").getString("spriteName"), "button_monstersrares");
    tap("MonsterDoubleGeneFilter");
    // Drops what the filter tap traced, so the click checked below can come from NextButton alone.
    clearTrace();
    tap("NextButton");

    EXPECT_EQ(book().page(), 2);
    // No rare has two genes. With the filter kept, each cell of page 2 would be faded, so the book
    // clears it and the button with it.
    EXPECT_EQ(book().filter(), BookFilter::None);
    EXPECT_THAT(selectedButtons(), IsEmpty());
    EXPECT_EQ(at("IslandName/Text").getString("text"), "Plant Island - Rares");
    EXPECT_EQ(at("PreviousButton/Rarity").getString("spriteName"), "button_monsters");
    EXPECT_EQ(at("NextButton/Rarity").getString("spriteName"), "button_monstersepics");
    EXPECT_TRUE(at("Collected/CollectedRares").isVisible());
    EXPECT_FALSE(at("Collected/CollectedCommons").isVisible());
    EXPECT_EQ(at("CollectedCostumes/Text").getString("text"), "0/2");
    EXPECT_TRUE(traced({"sound audio/sfx/menu_click.wav"}));

    tap("NextButton");
    EXPECT_EQ(book().page(), 3);
    EXPECT_FALSE(shown("NextButton"));
}

TEST_F(BookOfMonstersPagedTest, AnIslandWithoutEpicsEndsOnTheRarePage)
{
    // Without the epic, page 2 is the last: the number of pages follows from the species in
    // bookPages and is not a fixed three. Handing over the rarity opens the book straight on the
    // rares.
    std::erase(world.bookPages[1], epicMossback);
    world.bookRarity = Rarity::Rare;
    openPaged();
    EXPECT_FALSE(shown("NextButton"));
    EXPECT_TRUE(shown("PreviousButton"));
}

TEST_F(BookOfMonstersPagedTest, WithoutPagesEverySpeciesShowsAndTheFiltersChangeNoCell)
{
    // With no kind listed the book falls back to one sheet for all rarities, under a plain title
    // key.
    world.pagedBooks.clear();
    openPaged();
    EXPECT_FALSE(shown("NextButton"));
    EXPECT_FALSE(shown("PreviousButton"));
    EXPECT_EQ(at("IslandName/Text").getString("text"), "BOOK_OF_MONSTERS_TITLE");
    tap("MonsterDoubleGeneFilter");

    // The button reacts but the cells do not: the Pebblit, which the same filter fades to 0.25 in
    // a paged book, keeps alpha 1, and the Rare Mossback stays next to the common Puffling.
    EXPECT_TRUE(isSelected("MonsterDoubleGeneFilter"));
    EXPECT_TRUE(shown(silhouette(rareMossback)));
    EXPECT_TRUE(shown(image(puffling)));
    EXPECT_EQ(at(image(pebblit)).getFloat("alpha"), 1);
}

// Every cell at the middle with an image of no size gives the collage no extent to fit: it stands at its natural size,
// and zooming and panning it keep every offset a number.
TEST_F(BookOfMonstersPagedTest, ACollageWithoutExtentStandsAtItsNaturalSize)
{
    for (auto& [id, entry] : world.book)
        entry.position = {};
    // The image elements get width and height 0, as a collage with its cells all at the middle
    // would still be as large as one image. Positions and image size must both be zero to bring
    // the extent down to nothing.
    replaceLayouts(R"(
      <Template name="template_book_o_monsters_entry" script="BOMEntry" width="40" height="40" MonsterFlip="0">
        <Element name="Silhouette" anchor="center" width="0" height="0"><Sprite name="Sprite" size="1"/></Element>
        <Element name="CharacterImage" anchor="center" width="0" height="0"><Sprite name="Sprite" size="1"/></Element>
        <Touch name="Touch"><on name="onTouchUp"><run name="touch"/></on></Touch>
      </Template>)");
    openPaged();
    EXPECT_EQ(book().startScale(), 1);
    standIn().pinch("MonsterList", 1.5);
    wait(0.5);
    // A division by the missing extent would give infinity or NaN here, and isfinite fails for
    // both.
    EXPECT_TRUE(std::isfinite(at(cell(puffling)).getFloat("xOffset")));
    EXPECT_TRUE(std::isfinite(at("MonsterList").getFloat("xOffset")));
}

TEST_F(BookOfMonstersPagedTest, TheCountersShowWhatThePlayerHasCollected)
{
    // Hides the seasonal counter, while the costume counter has to stay.
    world.showsSeasonalCount = false;
    // On a celestial island the pages go by other names and icons: the first is titled Youths, and
    // the common and rare counters take the celestial and ascension icons.
    world.islands[1].kind = IslandKind::Celestial;
    world.pagedBooks = {IslandKind::Celestial};
    openPaged();

    EXPECT_EQ(at("CollectedCommons/Text").getString("text"), "4/8");
    EXPECT_EQ(at("CollectedEpics/Text").getString("text"), "1/1");
    EXPECT_EQ(at("CollectedCommons").getString("spriteName"), "map_celestial_icon");
    EXPECT_EQ(at("CollectedRares").getString("spriteName"), "map_ascension_icon");
    EXPECT_FALSE(at("CollectedSeasonals").isVisible());
    EXPECT_TRUE(at("CollectedCostumes").isVisible());
    EXPECT_EQ(at("CollectedCostumes/Text").getString("text"), "2/6");
    EXPECT_EQ(at("IslandName/Text").getString("text"), "Plant Island - Youths");
}

TEST_F(BookOfMonstersPagedTest, TheScreenTakesNoTouchesWhileTheBookStandsUp)
{
    start();
    // Pushes the popup directly, because openPaged also waits 0.1 s, and by then the touches are
    // back. Two frames of 0.033 s make 0.066 s and leave them off; the third brings 0.099 s and
    // returns them.
    act([&] { engine().popups.push(pagedBook); });
    EXPECT_FALSE(canTap("MonsterDoubleGeneFilter"));
    frame(0.033);
    frame(0.033);
    EXPECT_FALSE(canTap("MonsterDoubleGeneFilter"));
    frame(0.033);
    EXPECT_TRUE(canTap("MonsterDoubleGeneFilter"));

    // A book that goes before then gives the touches back.
    close();
    // This second book is closed without those three frames, so the bar's button can be tapped
    // only if closing releases the touches itself.
    act([&] { engine().popups.push(pagedBook); });
    close();
    EXPECT_TRUE(canTap("btn_book"));
}

TEST_F(BookOfMonstersPagedTest, TheSpotlightCountsOnThePageAndEndsTheHostsSpotlight)
{
    entry(rareMossback).collected = true;
    // The handed-over spotlight opens the book on the rare page, where the cell to fly is. The
    // popup's own SpotlightMonster, set after the opening, starts the flight on the next frame.
    world.bookSpotlight = rareMossback;
    world.islands[1].kind = IslandKind::Gold; // where no hatch popup follows
    world.pagedBooks = {IslandKind::Gold};
    const Element paged = openPaged();
    paged.set({{"SpotlightMonster", raw(rareMossback)}, {"isCrucibleEvolve", 0}});
    frame();

    // The Rare Mossback is already collected in the world but is held back while it flies: 1 less
    // 1 gives 0/1, and 1/1 once it has landed.
    EXPECT_EQ(at("CollectedRares/Text").getString("text"), "0/1");
    EXPECT_FALSE(shown("NextButton"));
    EXPECT_FALSE(at("MonsterSingleGeneFilter").isVisible());
    wait(3);
    EXPECT_EQ(at("CollectedRares/Text").getString("text"), "1/1");
    // The host's spotlight is cleared as well, so a later opening is not drawn to the rare page
    // again.
    EXPECT_EQ(world.bookSpotlight, noSpotlight);
    wait(3.5);
    // An Element handle turns false once what it points to is removed, so this says that the book
    // has closed by itself.
    EXPECT_FALSE(paged);
    EXPECT_THAT(trace("request showHatchPopup"), IsEmpty());
    EXPECT_EQ(context(), "DEFAULT");
}

TEST_F(BookOfMonstersPagedTest, TheSpotlightCountsSeasonalsOnTheirOwnCounterAndCommonsWithoutThem)
{
    // The Thornbill is spotlit both times. As the one seasonal it gives 1 less 1, so 0/1. As a
    // common, five are collected less the one in flight, 4, out of eight commons less the Pebblit,
    // 7.
    const struct {
        bool seasonal;
        std::string_view counter, text;
    } cases[] = {
        {true, "CollectedSeasonals", "0/1"},
        {false, "Collected/CollectedCommons", "4/7"}, // the seasonal Pebblit is not counted
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.counter);
        // Each case needs a fresh world, as the seasonal flags of the case before would change
        // both counters.
        world = collectorWorld();
        entry(thornbill).collected = true;
        species(thornbill).seasonal = expected.seasonal;
        species(pebblit).seasonal = !expected.seasonal;
        world.islands[1].kind = IslandKind::Seasonal;
        world.pagedBooks = {IslandKind::Seasonal};
        openPaged().setInt("SpotlightMonster", raw(thornbill));
        frame();
        EXPECT_EQ(at(std::string(expected.counter) + "/Text").getString("text"), expected.text);
    }
}

} // namespace
