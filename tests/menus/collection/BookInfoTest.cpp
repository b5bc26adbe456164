/*
 * Checks the info popup that opens for a species that is not owned: its genes, its buy button and
 * price, and the countdown of a limited offer. A test usually shapes `world`, calls openInfo() to
 * open the book and tap the cell, and then reads the popup's elements by path. The popup learns
 * its species from selectedMonst on the book's SelectedMonsterView, which the last two tests write
 * by hand before the popup starts. When an offer ends, control runs the other way: the popup
 * closes and the cell in the book changes its look.
 */
#include "BookTest.h"

namespace {

// Serves both as the path of the popup's element and as the name under which it is pushed.
constexpr std::string_view availablePopup = "monster_book_info_unowned_avail";

class BookInfoTest : public BookTest {
protected:
    // Opens the book on the book island and taps the species' cell.
    void openInfo(MonsterTypeId species)
    {
        openBook();
        tap(cell(species));
    }

    // Asks for visibility, not presence. Where an element must be missing altogether, as with the
    // gene items, the tests use find() instead.
    bool buyingShown() { return at("InfoFrame/Buy").isVisible(); }
};

TEST_F(BookInfoTest, ALockedSpeciesShowsNeitherGenesNorBuying)
{
    // The kind of island changes only the description: gold reads MONSTER_BOOK_AVAILABLE_DESC, an
    // ordinary island MYSTERY_MONSTER_LOCKED_DESC. Everything else checked is the same for both.
    for (const IslandKind book : {IslandKind::Ordinary, IslandKind::Gold}) {
        SCOPED_TRACE(static_cast<int>(book));
        world = collectorWorld();
        world.islands[1].kind = book;
        openInfo(mudlark);

        const Element popup = at(availablePopup);
        EXPECT_EQ(popup.getInt("selectedMonster"), raw(mudlark));
        EXPECT_EQ(popup.getInt("numGenes"), 0);
        EXPECT_FALSE(find("ImageFrame/geneItem0"));
        EXPECT_FALSE(buyingShown());
        EXPECT_EQ(at("Animation/Sprite").getString("spriteName"), "monster_silhouette");
        EXPECT_EQ(at("InfoTitle/Title").getString("text"), "MISSING_MONSTER_TITLE");
        EXPECT_EQ(at("InfoContent/Text").getString("text"),
                  book == IslandKind::Gold ? "MONSTER_BOOK_AVAILABLE_DESC" : "MYSTERY_MONSTER_LOCKED_DESC");
        EXPECT_TRUE(at("ImageFrame/Chains").isVisible());
    }
}

TEST_F(BookInfoTest, AnUnlockedSpeciesShowsItsGeneRow)
{
    // A collected species would open the owned popup, so the flag is cleared first.
    entry(MonsterTypeId{5}).collected = false;
    openInfo(MonsterTypeId{5});
    // Two genes fill geneItem0 and geneItem1, which makes geneItem2 the first that must not exist.
    EXPECT_EQ(at(availablePopup).getInt("numGenes"), 2);
    EXPECT_TRUE(find("ImageFrame/geneItem1"));
    EXPECT_FALSE(find("ImageFrame/geneItem2"));
    EXPECT_TRUE(buyingShown());
}

TEST_F(BookInfoTest, NineRulesHideBuying)
{
    // Each row holds a lambda without captures, which converts to the plain function pointer. The
    // first row changes nothing and shows buying, so a hidden button in a later row comes from
    // that row's change.
    const struct {
        std::string_view name;
        void (*change)(World&);
        bool shown;
    } cases[] = {
        {"nothing holds", [](World&) {}, true},
        {"the book of another island kind", [](World& w) { w.bookIsland = 21; }, false},
        {"a box monster on amber",
         [](World& w) {
             w.islands[1].kind = IslandKind::Amber;
             w.monsterTypes[pebblit].boxMonster = true;
         },
         false},
        {"a box monster while the bar offers boxes",
         [](World& w) {
             w.monsterTypes[pebblit].boxMonster = true;
             w.showsBoxMonsterButton = true;
         },
         false},
        {"a box monster without room",
         [](World& w) {
             // The monster's own box stands inactive on the island, and that alone takes the room.
             w.monsterTypes[pebblit].boxMonster = true;
             w.addMonster("box", pebblit, "MONSTER").box.state = BoxState::Inactive;
         },
         false},
        {"a zap monster with room elsewhere",
         [](World& w) {
             // The box flag and the bar's button are set as in the row that hides buying; the zap
             // flag added here brings it back.
             w.monsterTypes[pebblit].boxMonster = true;
             w.monsterTypes[pebblit].zap = true;
             w.showsBoxMonsterButton = true;
         },
         true},
        {"an evolved form", [](World& w) { w.monsterTypes[pebblit].evolvedForm = true; }, false},
        {"a rare on amber",
         [](World& w) {
             w.islands[1].kind = IslandKind::Amber;
             w.monsterTypes[pebblit].rarity = Rarity::Rare;
         },
         false},
        {"the gold island", [](World& w) { w.islands[1].kind = IslandKind::Gold; }, false},
        {"the magical nexus", [](World& w) { w.islands[1].kind = IslandKind::MagicalNexus; }, false},
        {"a titansoul that can come",
         [](World& w) {
             // All three settings are needed. The last row sets the titansoul flag alone and
             // expects no buying.
             w.monsterTypes[pebblit].titansoul = true;
             w.monsterTypes[pebblit].titansoulIsland = 1;
             w.awakenableKinds = {IslandKind::Ordinary};
         },
         true},
        {"a titansoul already here",
         [](World& w) {
             w.monsterTypes[pebblit].titansoul = true;
             w.monsterTypes[pebblit].titansoulIsland = 1;
             w.awakenableKinds = {IslandKind::Ordinary};
             w.addMonster("titan", pebblit, "MONSTER");
         },
         false},
        {"a titansoul's egg in a nursery",
         [](World& w) {
             // The egg is mudlark's, not pebblit's, so the egg of another titansoul is enough to
             // hide buying. The None before it makes the search go past an entry without a
             // species.
             w.monsterTypes[pebblit].titansoul = true;
             w.monsterTypes[mudlark].titansoul = true;
             w.monsterTypes[pebblit].titansoulIsland = 1;
             w.awakenableKinds = {IslandKind::Ordinary};
             w.nurseryEggs = {MonsterTypeId::None, mudlark};
         },
         false},
        {"a titansoul whose island cannot awaken", [](World& w) { w.monsterTypes[pebblit].titansoul = true; }, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        world = collectorWorld();
        expected.change(world);
        // The second row opens the book of island 21, which needs pebblit's cell on its page for
        // the tap. The copy follows the reset, which would discard it.
        world.bookPages[21] = world.bookPages[1];
        openInfo(pebblit);
        EXPECT_EQ(buyingShown(), expected.shown);
    }
}

TEST_F(BookInfoTest, ThePriceIsInTheFirstCurrencyThatSellsTheSpecies)
{
    world.islands[1].currencyIcon = "plant_coin";
    // The price text is the one from before the sale and the tag carries the reduced one: relics
    // at 15, now 10, read "15" and "10". Equal prices mean no sale, written as an empty string. In
    // the last row diamonds are priced too, but a species available only in its second form sells
    // for its 300 starpower.
    const struct {
        std::string_view name;
        BookPrices now, before;
        bool available;
        std::string_view icon, price, sale;
    } cases[] = {
        {"relics before diamonds, on sale",
         {.relics = 10, .diamonds = 40},
         {.relics = 15, .diamonds = 40},
         true,
         "relic",
         "15",
         "10"},
        {"keys", {.keys = 3, .medals = 9}, {.keys = 3, .medals = 9}, true, "key", "3", ""},
        {"medals", {.medals = 9}, {.medals = 9}, true, "medal", "9", ""},
        {"the island's own", {.islandCurrency = 700}, {.islandCurrency = 700}, true, "plant_coin", "700", ""},
        {"starpower for the second form",
         {.diamonds = 5, .starpower = 300},
         {.diamonds = 5, .starpower = 300},
         false,
         "star",
         "300",
         ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        // The world is not rebuilt between the rows, so every row writes all four fields and
        // nothing carries over from the one before.
        entry(pebblit).prices = expected.now;
        entry(pebblit).pricesBeforeSale = expected.before;
        entry(pebblit).available = expected.available;
        entry(pebblit).availableInSecondForm = !expected.available;
        openInfo(pebblit);

        EXPECT_EQ(at("Price/CurrencySprite").getString("spriteName"), expected.icon);
        EXPECT_EQ(at("Price/CurrencySprite").getString("sheetName"), "xml_resources/currencies.xml");
        EXPECT_EQ(at("Price/Text").getString("text"), expected.price);
        const bool onSale = !expected.sale.empty();
        EXPECT_EQ(at("SaleTag/Text").isVisible(), onSale);
        EXPECT_EQ(at("SaleTag/Sprite").isVisible(), onSale);
        EXPECT_EQ(at("Strikeout/Sprite").isVisible(), onSale);
        if (onSale) {
            EXPECT_EQ(at("SaleTag/Text").getString("text"), expected.sale);
        }
    }
}

TEST_F(BookInfoTest, AnOfferThatRunsOutClosesThePopupAndRefreshesTheCell)
{
    openInfo(thornbill);
    EXPECT_EQ(at("TimeRemaining").getInt("PrevTimedAvail"), 1);
    wait(0.5);
    // The seconds are read after the wait, so the text is compared with the time left now and not
    // with that at the opening.
    EXPECT_EQ(at("TimeRemaining/Text").getString("text"), host().text.timeLeft(entry(thornbill).secondsAvailable));

    entry(thornbill).available = false; // what the host decides as the offer ends
    wait(4);
    EXPECT_EQ(topPopupName(), "book_o_monsters");
    // The book was not opened again, so the cell's new look comes from a refresh as the offer
    // ended.
    EXPECT_FALSE(shown(image(thornbill)));
    EXPECT_TRUE(shown(silhouette(thornbill)));
}

// Without the species' cell the countdown's end still closes the popup; a species of -1 keeps it from counting.
TEST_F(BookInfoTest, TheCountdownClosesWithoutACellAndStopsForNoSpecies)
{
    openInfo(thornbill);
    act([&] { at("book_o_monsters/MonsterList/" + cell(thornbill)).remove(); });
    // Here the offer ends by its seconds reaching zero, while the test above ends it through the
    // available flag.
    entry(thornbill).secondsAvailable = 0;
    wait(0.5);
    EXPECT_EQ(topPopupName(), "book_o_monsters");

    const Element book = at("book_o_monsters");
    // The popup is pushed by hand because a tap would select a real species. The -1 has to be in
    // place before the push.
    act([&] {
        book.find("SelectedMonsterView").setInt("selectedMonst", -1);
        engine().popups.push(availablePopup);
    });
    // The flag is set to 1, its value while an offer runs. Popup, flag and text must then all
    // outlast the wait, which shows that nothing is counted for a species of -1.
    at("TimeRemaining").setInt("PrevTimedAvail", 1);
    const std::string before = at("TimeRemaining/Text").getString("text");
    wait(0.5);
    EXPECT_EQ(topPopupName(), availablePopup);
    EXPECT_EQ(at("TimeRemaining").getInt("PrevTimedAvail"), 1);
    EXPECT_EQ(at("TimeRemaining/Text").getString("text"), before);
}

// A host may place the info popup inside the book's own tree, where the popup finds the book's selection from its root
// and the book's cells through its parent.
TEST_F(BookInfoTest, APopupPlacedInTheBooksTreeFindsTheBookThere)
{
    // The layout has to be added before create() names its template. It gives the script the paths
    // that the test reads, and hands setBuyInvis from the root down to the buy element.
    addLayouts(R"(
        <Template name="template_info_in_book" template="template_book_info" script="BOMUnownedAvail"
                  TitleKey="MONSTER_BOOK_AVAILABLE_TITLE" DescriptionKey="MONSTER_BOOK_AVAILABLE_DESC">
          <Element name="ImageFrame">
            <Element name="TimeRemaining" behaviour="timedAvailability" anchor="top" y="6" width="120" height="18">
              <Text name="Text" size="=0.22 * hud" noTranslate="1"/>
            </Element>
          </Element>
          <Element name="InfoFrame">
            <Element name="LimitedTimeLabel" anchor="top" y="110" width="180" height="16" visible="0">
              <Text name="Text" text="LIMITED_TIME_LABEL" size="=0.22 * hud"/>
            </Element>
            <Element name="Buy" template="template_book_buy"/>
          </Element>
          <on name="setBuyInvis"><run target="InfoFrame/Buy" name="setBuyInvis"/></on>
        </Template>)");
    const Element book = openBook();
    entry(thornbill).prices = {.diamonds = 40};
    entry(thornbill).pricesBeforeSale = {.diamonds = 40};
    act([&] {
        // The selection is written before launch(), so that the popup finds thornbill when it
        // starts and can fill in the price of 40.
        book.find("SelectedMonsterView").setInt("selectedMonst", raw(thornbill));
        book.create("template_info_in_book", "Info").launch();
    });
    const Element info = at("Info");
    EXPECT_EQ(info.getInt("selectedMonster"), raw(thornbill));
    EXPECT_EQ(at("Info/ImageFrame/TimeRemaining").getInt("PrevTimedAvail"), 1);
    EXPECT_EQ(at("Info/InfoFrame/Buy/Price/Text").getString("text"), "40");

    // The countdown's end refreshes the book's cell and closes the info popup alone.
    entry(thornbill).available = false;
    wait(4);
    EXPECT_FALSE(find("Info"));
    EXPECT_EQ(topPopupName(), "book_o_monsters");
    EXPECT_TRUE(shown(silhouette(thornbill)));
}

} // namespace
