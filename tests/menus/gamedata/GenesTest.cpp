/*
 * Checks how gene icons are chosen, laid out and kept in step with the row that holds them. Most
 * tests open a row from its template with variables spliced in, then compare sprite names or
 * rectangles. Genes can come from a string or from a monster type, and the string wins. One test
 * instead builds the icons directly inside an ordinary element, which must not be resized.
 */
#include "menus/gamedata/Genes.h"

#include "support/ScreenTest.h"

namespace {

class GenesTest : public ScreenTest {
protected:
    Element openRow(const std::string& variables)
    {
        // Starting again for each row lets a test open several in turn, all under the same name.
        start();
        return openLayout(R"(<Element name="Row" template="template_gene_row" anchor="center" )" + variables +
                          "/>")["Row"];
    }
    static std::vector<std::string> sprites(Element row)
    {
        std::vector<std::string> names;
        for (const Element icon : row.children())
            names.push_back(icon["Sprite"].getString("spriteName"));
        return names;
    }
};

TEST_F(GenesTest, TheStringComesBeforeTheSpeciesAndTheSigilBeforeTheFixedIcon)
{
    world.monsterTypes[MonsterTypeId{815}] = {};
    world.monsterTypes[MonsterTypeId{816}] = {};
    world.monsterTypes[MonsterTypeId{832}] = {.seasonalSigil = "gene_xmas"};
    // Species 5 alone gives two genes, but a string replaces them even when it is empty. A letter
    // without a sprite still takes a place: "DXA" makes three icons, the middle one with an empty
    // sprite name.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"(MonsterId="5")", {"gene_air", "gene_plant"}},
        {R"(MonsterId="5" GeneString="DXA")", {"gene_water", "", "gene_air"}},
        {R"(MonsterId="5" GeneString="")", {}},
        {R"(MonsterId="815")", {"gene_titansoul"}},
        {R"(MonsterId="816")", {}},
        {R"(MonsterId="832")", {"gene_xmas"}},
    };
    for (const auto& [variables, expected] : cases) {
        const Element row = openRow(variables);
        EXPECT_EQ(sprites(row), expected) << variables;
        // The row counts as populated even when it ends up without icons; it stays at zero when
        // neither variable is given.
        EXPECT_EQ(row.getInt("populated"), 1) << variables;
    }
    EXPECT_EQ(openRow("").getInt("populated"), 0);

    // Without a sigil the two control species show their fixed icon.
    world.monsterTypes[MonsterTypeId{832}] = {};
    world.monsterTypes[MonsterTypeId{833}] = {};
    for (const char* variables : {R"(MonsterId="832")", R"(MonsterId="833")"})
        EXPECT_THAT(sprites(openRow(variables)), ElementsAre("gene_control")) << variables;
}

TEST_F(GenesTest, TheRowIsCentredAndShrinksAboveFourGenes)
{
    Element row = openRow(R"(GeneString="ABCD" Spacing="6")");
    const double width = row["entry0"].width();
    ASSERT_GT(width, 0);
    EXPECT_DOUBLE_EQ(row["entry0"].getFloat("Size"), 0.5 * world.metrics.hudScale);
    // Four icons have three gaps of 6, which makes the 18; the spacing is not scaled.
    EXPECT_NEAR(row.width(), 4 * width + 18, 1e-6);
    EXPECT_NEAR(row["entry0"].x(), row.x(), 1);
    EXPECT_NEAR(row["entry3"].rect().right(), row.rect().right(), 1);

    row = openRow(R"(GeneString="ABCDE" useFlags="1")");
    // Above four genes each icon shrinks to 0.8, so five take the room of four full ones. No
    // spacing is given here, and none is added.
    EXPECT_NEAR(row.width(), 5 * 0.8 * width, 1e-6);
    EXPECT_EQ(row["entry4"]["Sprite"].getString("sheetName"), "xml_resources/flags01.xml");
}

TEST_F(GenesTest, NewIconsTakeTheRowsStateAndOnlyRepopulatingRemovesOldOnes)
{
    const Element row = openRow(R"(GeneString="AB" visible="0" alpha="0.25")");
    EXPECT_FALSE(row["entry1"]["Sprite"].isVisible());
    EXPECT_EQ(row["entry1"]["Sprite"].getFloat("alpha"), 0.25);

    // Making the row visible before repopulating lets the new icon start visible; disabling must
    // come last, as it greys the icons that exist at that moment.
    act([&] {
        row.setString("GeneString", "C");
        row.run("setVisible");
        row.run("repopulate");
        row.run("disable");
    });
    EXPECT_TRUE(shown("Row/entry0/Sprite"));
    EXPECT_EQ(row["entry0"]["Sprite"].color(), color::grey);
    act([&] { row.run("populate"); });
    // Repopulating removed the icons of "AB", whereas populating put a second "C" beside the
    // first.
    EXPECT_THAT(sprites(row), ElementsAre("gene_earth", "gene_earth"));
}

TEST_F(GenesTest, AForeignParentKeepsItsSize)
{
    const Element cell = openLayout(R"(<Element name="Cell" width="200" height="100"/>)")["Cell"];
    const Rect before = cell.rect();
    act([&] {
        Genes::InitForMonsterId(MonsterTypeId{5}, cell,
                                {.layer = "PopUps", .prefix = "gene", .vAnchor = VAnchor::Bottom, .offsetY = -8});
    });
    EXPECT_EQ(cell.rect(), before);
    // Two genes are centred as a pair, so the second one's left edge falls on the middle of the
    // cell.
    EXPECT_NEAR(cell["gene1"].x(), before.center().x, 1);
    // The offset counts from the cell's bottom edge to the icon's centre, not to its lower edge.
    EXPECT_NEAR(cell["gene1"].rect().center().y, before.bottom() - 8, 1e-6);
    EXPECT_EQ(cell["gene0"]["Sprite"].getString("layer"), "PopUps");
}

TEST_F(GenesTest, NewIconsTakeTheRowsClip)
{
    const Element row = openRow(R"(GeneString="AB")");
    const Rect first = row["entry0"].rect();
    act([&] {
        // Half of the first icon stays inside the clip and the second is wholly outside it.
        row.set({{"clipX", first.x}, {"clipY", first.y}, {"clipW", first.width / 2}, {"clipH", first.height}});
        row.run("repopulate");
    });
    EXPECT_TRUE(shown("Row/entry0/Sprite"));
    EXPECT_FALSE(shown("Row/entry1/Sprite"));
}

} // namespace
