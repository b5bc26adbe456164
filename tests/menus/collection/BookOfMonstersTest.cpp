/*
 * Tests the unpaged collector's book, the popup book_o_monsters, with one case on its paged
 * sibling: how the collage is scaled, zoomed and dragged, how the spotlight runs, and where
 * closing leads. Several geometry tests shrink the book to one species at a known place and work
 * out which scale and offsets must follow. The spotlight tests write values on the open popup and
 * let time pass: the cell glows and flies home, its counter goes up, the book closes and may ask
 * the host for another popup.
 */
#include "BookTest.h"

#include "menus/collection/book/BookOfMonsters.h"

#include <cmath>

namespace {

class BookOfMonstersTest : public BookTest {
protected:
    // Half the side of a cell's image as the layout builds it.
    double halfImage() { return 15 * world.metrics.hudScale; }

    // A book of one species at that place.
    void onlySpeciesAt(double x, double y)
    {
        // Replaces the island's whole list, so the extent of the collage depends on this one cell.
        world.bookPages[1] = {puffling};
        entry(puffling).position = {.x = x, .y = y};
    }

    double expectedStartScale(double x, double y)
    {
        // With hudScale 1 and a cell at (600, 40), 600 / 1.35 + 15 is about 459 and 40 / 1.35 + 15
        // about 45, so the collage spans about 919 by 89. The doubling covers both sides of the
        // centre. The tighter of the two ratios, times 0.75, is the scale; the cap at one is left
        // to the caller.
        const double maxX = std::abs(x) / 1.35 + halfImage();
        const double maxY = std::abs(y) / 1.35 + halfImage();
        return 0.75 * std::min(spaceX() / (2 * maxX), spaceY() / (2 * maxY));
    }

    Element swiper() { return at("book_o_monsters/MonsterList/Swiper"); }

    // Needs an open book_o_monsters and takes effect on the next frame, so callers go on with
    // frame or wait. Costume 3 comes back as the last number of the popup request at the end, and
    // (100, 200) is where the cell starts on the screen.
    void startSpotlight(MonsterTypeId species, int crucible = 0)
    {
        const Element book = at("book_o_monsters");
        book.set({{"SpotlightMonster", raw(species)},
                  {"SpotlightCostume", 3},
                  {"SpotlightStartX", 100.0},
                  {"SpotlightStartY", 200.0},
                  {"isCrucibleEvolve", crucible}});
    }
};

TEST_F(BookOfMonstersTest, TheStartScaleFitsTheCollageAndNeverExceedsOne)
{
    world.metrics.deviceMarginY = 10; // the room below grows by the margin
    // The place (100, 0) makes a small collage whose fitting scale passes one. The plain book
    // stops at 1 there, while the paged book takes the computed scale as it is.
    const struct {
        std::string_view popup;
        double x, y;
        bool capped;
    } cases[] = {
        {"book_o_monsters", 600, 40, false},
        {"book_o_monsters", 100, 0, true},
        {"book_o_monsters_paged", 100, 0, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(std::string(expected.popup) + " at " + std::to_string(expected.x));
        onlySpeciesAt(expected.x, expected.y);
        const Element book = openBook(expected.popup);
        const double scale = expected.capped ? 1 : expectedStartScale(expected.x, expected.y);

        EXPECT_NEAR(book.script<BookOfMonsters>()->startScale(), scale, 1e-9);
        // The start scale is also the lower end of the zoom and twice that the upper, so the
        // player can zoom in but not out past the first view.
        EXPECT_NEAR(at("MonsterList/Zoomer").getFloat("minZoom"), scale, 1e-9);
        EXPECT_NEAR(at("MonsterList/Zoomer").getFloat("maxZoom"), 2 * scale, 1e-9);
        EXPECT_EQ(at("MonsterList").getInt("NumMonsters"), 1);
    }
}

TEST_F(BookOfMonstersTest, ABookWithoutSpeciesIsTinyButNotNegative)
{
    world.bookPages[1].clear();
    const Element book = openBook();

    // With no species to measure, each half of the extent counts as 99999: a room of 768 gives
    // 0.75 * 768 / 199998, about 0.0029. The tolerance is tighter than elsewhere because the value
    // itself is so small.
    EXPECT_NEAR(book.script<BookOfMonsters>()->startScale(), 0.75 * std::min(spaceX(), spaceY()) / (2 * 99999), 1e-12);
    EXPECT_EQ(at("MonsterList").getInt("NumMonsters"), 0);
}

TEST_F(BookOfMonstersTest, APinchGrowsTheScrollAroundThePinchedPoint)
{
    onlySpeciesAt(600, 40);
    const double scale = expectedStartScale(600, 40);
    // The pinch's share of the screen width becomes its share of the scroll range: at the left
    // edge none, in the middle half, at the right edge all of spaceX. The sign is negative because
    // the content moves left.
    const struct {
        double pinchX;
        double offsetX;
    } cases[] = {
        {0, 0},                                         // the collage's left part shows
        {world.metrics.screenWidth / 2, -spaceX() / 2}, // its middle
        {world.metrics.screenWidth - 1e-6, -spaceX()},  // its right part
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.pinchX);
        openBook();
        // At the start scale nothing drags.
        EXPECT_EQ(swiper().getFloat("scrollSize"), 0);
        EXPECT_EQ(swiper().getFloat("scrollSizeY"), 0);
        EXPECT_NEAR(at(cell(puffling)).offset().x, 600 * scale, 1e-9);
        EXPECT_NEAR(at(cell(puffling)).offset().y, 40 * scale, 1e-9);

        // A factor of 3 asks for more than the zoom allows, so it ends at the upper limit, 2 *
        // scale. What filled one room at the start now fills two, which leaves one room, spaceX by
        // spaceY, to scroll.
        act([&] { engine().input.pinch({expected.pinchX, world.metrics.screenHeight / 2}, 3); });
        frame();

        EXPECT_NEAR(swiper().getFloat("scrollSize"), spaceX(), 1e-9);
        EXPECT_NEAR(swiper().getFloat("scrollSizeY"), spaceY(), 1e-9);
        const Point offset = engine().components.scrollPosition(swiper().id());
        EXPECT_NEAR(offset.x, expected.offsetX, 1e-3);
        EXPECT_NEAR(offset.y, -spaceY() / 2, 1e-3);
        const double zoom = 2 * scale;
        EXPECT_NEAR(at(image(puffling)).getFloat("size"), zoom, 1e-9);
        // The cell stands at its layout position times the zoom, shifted by the scroll and half
        // the room. In the middle case -spaceX() / 2 and spaceX() / 2 cancel, and the offset is
        // just 600 * zoom.
        EXPECT_NEAR(at(cell(puffling)).offset().x, 600 * zoom + offset.x + spaceX() / 2, 1e-3);
        EXPECT_NEAR(at(cell(puffling)).offset().y, 40 * zoom + offset.y + spaceY() / 2, 1e-3);
    }
}

// A number that has no cell is passed over: the cells after it are placed all the same.
TEST_F(BookOfMonstersTest, ACellThatHasGoneIsPassedOverWhenTheCellsArePlaced)
{
    openBook();
    // Three cells are the least that leave one on each side of the gap once monsterEntry1 is
    // removed.
    ASSERT_GE(at("MonsterList").getInt("NumMonsters"), 3);
    act([&] { at("MonsterList/monsterEntry1").remove(); });
    // The pinch changes the zoom and so makes the book place its cells anew; without it the sizes
    // from the opening would still stand.
    act([&] { engine().input.pinch({world.metrics.screenWidth / 2, world.metrics.screenHeight / 2}, 3); });
    frame();
    const double zoom = engine().components.zoom(at("MonsterList/Zoomer").id());
    EXPECT_NEAR(at("MonsterList/monsterEntry0/CharacterImage/Sprite").getFloat("size"), zoom, 1e-9);
    // This cell would keep its old size if the placing stopped at the gap.
    EXPECT_NEAR(at("MonsterList/monsterEntry2/CharacterImage/Sprite").getFloat("size"), zoom, 1e-9);
}

TEST_F(BookOfMonstersTest, ADragPansTheZoomedCollageBothWays)
{
    onlySpeciesAt(600, 40);
    openBook();
    // The zoom has to come first, as the scroll size at the start scale is 0 and the drag would
    // move nothing.
    act([&] { engine().input.pinch({world.metrics.screenWidth / 2, world.metrics.screenHeight / 2}, 3); });
    frame();
    const Point before = at(cell(puffling)).offset();
    drag("MonsterList", {-80, -30});
    wait(0.5);

    // Half of the dragged 80 and 30 is enough here: the test is about both directions following
    // the drag, not about the exact distance.
    EXPECT_LT(at(cell(puffling)).offset().x, before.x - 40);
    EXPECT_LT(at(cell(puffling)).offset().y, before.y - 15);
}

TEST_F(BookOfMonstersTest, TheSpotlightFliesTheNewSpeciesHomeCountsItAndHandsOver)
{
    entry(thornbill).collected = true; // the host has it already
    openBook();
    // Both places are read before the start, while the cell still stands at home: the offset to
    // check the landing, the point on the screen to measure the flight.
    const Point home = at(cell(thornbill)).offset();
    const Point homeOnScreen = at(cell(thornbill)).rect().center();
    clearTrace();
    startSpotlight(thornbill);
    frame();

    // The cell sets off from the opener's point on the screen, and has gone a little way home in the first frame.
    const auto distance = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
    const Point opener{100, 200};
    EXPECT_LT(distance(at(cell(thornbill)).rect().center(), opener), 0.05 * distance(homeOnScreen, opener));
    // The image starts at one and a half times its normal side of 30 * hudScale, so 45 at a
    // hudScale of 1.
    EXPECT_NEAR(at(image(thornbill)).rect().width, 1.5 * 30 * world.metrics.hudScale, 0.5);

    EXPECT_FALSE(shown("BackButton/Overlay"));
    EXPECT_FALSE(at("MonsterList/Touch").isEnabled());
    EXPECT_FALSE(at("MonsterList/Zoomer").isEnabled());
    // The Thornbill makes five collected, but the counter holds it back until it lands and only
    // then turns to 5/8.
    EXPECT_EQ(at("CommonCount/Text").getString("text"), "4/8");
    EXPECT_EQ(programOf(image(thornbill)), "ShaderColorize");
    EXPECT_EQ(uniform("ShaderColorize", "u_TargetColor")[1], 1);
    EXPECT_FALSE(at(image(grumbler)).isEnabled());
    // Priority 0 brings the flying cell to the front; after the landing it takes its place among
    // the others again, at 4.
    EXPECT_EQ(at(cell(thornbill)).priority(), 0);

    wait(2.1); // the glow is over
    EXPECT_EQ(programOf(image(thornbill)), "");
    // The uniform lives in the program and not in the cell, so a factor left over would reach the
    // next thing drawn with it.
    EXPECT_EQ(uniform("ShaderColorize", "u_Factor")[0], 0);
    wait(1); // and so is the flight
    EXPECT_EQ(at(cell(thornbill)).offset(), home);
    EXPECT_EQ(at("CommonCount/Text").getString("text"), "5/8");
    EXPECT_EQ(trace("particles particles/particle_diamond_get.psi").size(), 2U);
    EXPECT_EQ(at(cell(thornbill)).priority(), 4);

    wait(3.5);
    EXPECT_TRUE(traced({"request showHud", "remove book_o_monsters", "request showHatchPopup 7 3"}));
    EXPECT_EQ(context(), world.eggHoldingContext);
}

TEST_F(BookOfMonstersTest, TheSpotlightCountsOnTheCounterOfItsClass)
{
    // The species' flags and the book's island choose the counter together: a seasonal has
    // SeasonalCount on an ordinary island but counts with the commons on the seasonal one. The
    // species in flight is left out, so a single seasonal reads 0/1.
    const struct {
        std::string_view name;
        bool seasonal, adult, elder;
        IslandKind book;
        std::string_view counter, text;
    } cases[] = {
        {"a seasonal off its island", true, false, false, IslandKind::Ordinary, "SeasonalCount", "0/1"},
        {"a seasonal at home, counted with the commons", true, false, false, IslandKind::Seasonal, "CommonCount",
         "4/8"},
        {"a celestial elder", false, false, true, IslandKind::Celestial, "EpicCount", "0/1"},
        {"a celestial adult", false, true, false, IslandKind::Celestial, "RareCount", "-1/1"},
        {"a celestial youth", false, false, false, IslandKind::Celestial, "CommonCount", "4/8"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        world = collectorWorld();
        entry(thornbill).collected = true;
        species(thornbill).seasonal = expected.seasonal;
        species(thornbill).adult = expected.adult;
        species(thornbill).elder = expected.elder;
        world.islands[1].kind = expected.book;
        openBook();
        startSpotlight(thornbill);
        frame();
        EXPECT_EQ(at(expected.counter).find("Text").getString("text"), expected.text);
    }
}

TEST_F(BookOfMonstersTest, OnlyAnOrdinaryHatchAsksForTheHatchPopup)
{
    // An evolution wins over the dipster rule: its row has dipster set and still gets the evolve
    // popup.
    const struct {
        std::string_view name;
        int crucible;
        bool dipster;
        IslandKind current;
        std::string_view popup, context;
    } cases[] = {
        {"a dipster", 0, true, IslandKind::Ordinary, "", "DEFAULT"},
        {"on an underling island", 0, false, IslandKind::Underling, "", "DEFAULT"},
        {"on a celestial island", 0, false, IslandKind::Celestial, "", "DEFAULT"},
        {"an evolution", 1, true, IslandKind::Ordinary, "request showEvolvePopup 7 3", "DEFAULT"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        world = collectorWorld();
        species(thornbill).dipster = expected.dipster;
        openBook();
        // Set after the opening, so the book is built as an ordinary one and the current island's
        // kind decides about the popup at the end.
        world.islands[1].kind = expected.current;
        clearTrace();
        startSpotlight(thornbill, expected.crucible);
        // Longer than the whole run, which takes about 3 s to the landing and at most 3.5 s more
        // until the book goes.
        wait(7);

        EXPECT_THAT(trace("request showHatchPopup"), IsEmpty());
        if (!expected.popup.empty()) {
            EXPECT_TRUE(traced({std::string(expected.popup)}));
        }
        EXPECT_EQ(context(), expected.context);
    }
}

TEST_F(BookOfMonstersTest, ASpotlightWithoutItsCellStartsOnceAndStillEnds)
{
    openBook();
    clearTrace();
    // No cell has type 99, so there is nothing to fly. The spotlight still starts, as the hidden
    // overlay shows, and still closes the book: it is up at 2.9 s and gone at 3.5 s.
    startSpotlight(MonsterTypeId{99});
    wait(2.9);
    EXPECT_FALSE(shown("BackButton/Overlay"));
    EXPECT_EQ(topPopupName(), "book_o_monsters");
    wait(0.6);

    EXPECT_TRUE(traced({"remove book_o_monsters"}));
    EXPECT_EQ(context(), "DEFAULT");
}

TEST_F(BookOfMonstersTest, ASpotlightWithoutItsGlowProgramStillFliesAndGrows)
{
    openBook();
    ASSERT_EQ(programOf(image(pebblit)), "ShaderDesaturate");
    // Turned on only after the opening, so the desaturating program is already in use and it is
    // the glow program that fails.
    engine().shaders.failLinks = true;
    startSpotlight(pebblit);
    frame();

    // The cell keeps the look it had, and the glow's growth still plays.
    EXPECT_EQ(programOf(image(pebblit)), "ShaderDesaturate");
    EXPECT_NEAR(at(image(pebblit)).rect().width, 1.5 * 30 * world.metrics.hudScale, 0.5);
    wait(7);
    EXPECT_TRUE(traced({"remove book_o_monsters"}));
}

TEST_F(BookOfMonstersTest, ClosingReturnsToTheIslandOrToTheCarousel)
{
    // Closing leads to the carousel only if mapVersion is 1 and FromWorld is 0. If the carousel
    // already lies beneath, it is not pushed a second time and the context stays BLANK.
    const struct {
        std::string_view name;
        int mapVersion, fromWorld;
        bool carouselBeneath;
        std::string_view context;
        std::size_t carouselPushes;
    } cases[] = {
        {"on the world map", 2, 0, false, "DEFAULT", 0},
        {"from the island", 1, 1, false, "DEFAULT", 0},
        {"from the carousel", 1, 0, false, "ISLAND_MAP", 1},
        {"over the carousel", 1, 0, true, "BLANK", 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        world.mapVersion = expected.mapVersion;
        start();
        // Starts from a context other than DEFAULT, so a DEFAULT afterwards must have been set by
        // the closing.
        enter("BLANK");
        if (expected.carouselBeneath)
            open("island_select");
        const Element book = open("book_o_monsters");
        // openBook always writes 1 here, so this test opens the popup itself.
        book.setInt("FromWorld", expected.fromWorld);
        wait(0.1);
        // Clears what opening a carousel beneath has traced, so the count below holds only pushes
        // made by the closing.
        clearTrace();
        close();
        wait(0.1);

        EXPECT_FALSE(book);
        EXPECT_EQ(context(), expected.context);
        EXPECT_EQ(trace("push island_select").size(), expected.carouselPushes);
        // This uniform is shared by all that the desaturating program draws, so the book has to
        // leave it at 0.
        EXPECT_EQ(uniform("ShaderDesaturate", "blackIntensity")[0], 0);
    }
}

} // namespace
