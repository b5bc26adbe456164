/*
 * Sets up a species in `world`, opens the book and checks how its cell behaves. Two tests read the
 * look: whether picture and silhouette show, which shader program is attached and which colour the
 * silhouette takes. The other two tap a cell and read the popup on top, the book's stored
 * selection, the traced sounds and requests, and whether the collage still takes touches. Edits to
 * the world come before openBook(), and clearTrace() comes after it, so that the trace holds the
 * tap alone.
 */
#include "BookTest.h"

namespace {

class BOMEntryTest : public BookTest {};

TEST_F(BOMEntryTest, TheLookSaysWhetherTheSpeciesIsOwnedCanBeGotOrIsLocked)
{
    // The first row also sets the limited flag and unlock level 40, so being owned has to win over
    // both: the picture alone, with no program. In the third row level 15 hides the picture
    // although the species is available. Where both forms of drawing are expected, the picture
    // stands together with its silhouette.
    const struct {
        std::string_view name;
        bool collected, available, second, limited;
        int unlockLevel;
        IslandKind book;
        bool imageShown, silhouetteShown;
        std::string_view program;
    } cases[] = {
        {"owned, whatever else holds", true, false, false, true, 40, IslandKind::Ordinary, true, false, ""},
        {"in neither form", false, false, false, false, 0, IslandKind::Ordinary, false, true, ""},
        {"below its unlock level", false, true, false, false, 15, IslandKind::Ordinary, false, true, ""},
        {"to be got", false, true, false, false, 0, IslandKind::Ordinary, true, true, "ShaderDesaturate"},
        {"in the second form only", false, false, true, false, 0, IslandKind::Ordinary, true, true, "ShaderDesaturate"},
        {"for a limited time", false, true, false, true, 0, IslandKind::Ordinary, true, true,
         "ShaderDesaturateAndFade"},
        {"for a limited time on gold", false, true, false, true, 0, IslandKind::Gold, true, true, "ShaderDesaturate"},
        {"for a limited time on the nexus", false, true, false, true, 0, IslandKind::MagicalNexus, true, true,
         "ShaderDesaturate"},
    };
    // Without their programs the cases show and hide the same, with nothing attached.
    for (const bool programs : {true, false})
        for (const auto& expected : cases) {
            SCOPED_TRACE(expected.name);
            SCOPED_TRACE(programs ? "with the programs" : "without them");
            // Each row runs in both passes, so the world is built anew before every opening. The
            // reset has to come first, since it would wipe the failing shaders and the flags set
            // below.
            world = collectorWorld();
            if (!programs)
                world.failingShaders = {"shaders/frag_desaturate.glsl", "shaders/frag_desaturate_alpha.glsl",
                                        "shaders/frag_desaturateAndFade.glsl"};
            entry(pebblit).collected = expected.collected;
            entry(pebblit).available = expected.available;
            entry(pebblit).availableInSecondForm = expected.second;
            entry(pebblit).limited = expected.limited;
            world.entities[species(pebblit).entity].unlockLevel = expected.unlockLevel;
            // With the same limited flags an ordinary island expects ShaderDesaturateAndFade,
            // while gold and the nexus expect ShaderDesaturate.
            world.islands[1].kind = expected.book;
            openBook();

            EXPECT_EQ(shown(image(pebblit)), expected.imageShown);
            EXPECT_EQ(shown(silhouette(pebblit)), expected.silhouetteShown);
            EXPECT_EQ(programOf(image(pebblit)), programs ? expected.program : "");
        }
}

TEST_F(BOMEntryTest, AnUnownedSilhouetteTakesTheColourOfItsClass)
{
    // Seasonal and epic hold at once, so the single colour expected below also fixes which of the
    // two classes wins.
    species(pebblit).seasonal = true;
    species(pebblit).rarity = Rarity::Epic;
    openBook();

    // The colour stands in parentheses because the macro would otherwise split its braces at the
    // commas.
    EXPECT_EQ(at(silhouette(pebblit)).color(), (Color{0.859, 0.529, 0.49}));
    EXPECT_EQ(at(silhouette(rareMossback)).color(), (Color{0.529, 0.89, 0.757}));
    // A common one keeps the layout's.
    EXPECT_EQ(at(silhouette(grumbler)).color(), (Color{0.45, 0.45, 0.5}));
}

TEST_F(BOMEntryTest, ATapNamesTheSpeciesStopsTheCollageAndOpensItsInfoPopup)
{
    entry(mudlark).collected = true;
    entry(mudlark).paranormalOnly = true;
    const struct {
        MonsterTypeId species;
        std::string_view popup;
        bool bookSound;
    } cases[] = {
        {puffling, "monster_book_info_owned", true},
        {mudlark, "monster_book_info_unowned_avail", false}, // owned only in a form that the popups leave aside
        {pebblit, "monster_book_info_unowned_avail", false},
        {grumbler, "monster_book_info_unowned_unavail", false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.popup);
        const Element book = openBook();
        clearTrace();
        tap(cell(expected.species));

        EXPECT_EQ(topPopupName(), expected.popup);
        EXPECT_EQ(book["SelectedMonsterView"].getInt("selectedMonst"), raw(expected.species));
        EXPECT_FALSE(book["MonsterList"]["Swiper"].isEnabled());
        EXPECT_FALSE(book["MonsterList"]["Zoomer"].isEnabled());
        EXPECT_TRUE(traced({"sound audio/sfx/menu_click_small.wav"}));
        // The count is exact, so a sound requested twice for an owned species fails as well.
        EXPECT_EQ(trace("request playBookSound").size(), expected.bookSound ? 1U : 0U);

        // Its close gives the collage back its touches.
        close();
        EXPECT_TRUE(book["MonsterList"]["Swiper"].isEnabled());
        EXPECT_TRUE(book["MonsterList"]["Zoomer"].isEnabled());
    }
}

TEST_F(BOMEntryTest, ATapWhileItsPopupIsOnTopPushesNothingMore)
{
    const Element book = openBook();
    // Opening, closing and opening again shows that the close leaves the cell able to push its
    // popup a second time.
    tap(cell(puffling));
    close();
    tap(cell(puffling));
    clearTrace();
    // The handler is run directly because the popup now lies on top of the book. It still clicks
    // and leaves the zoomer off, but pushes nothing.
    act([&] { book["MonsterList"][cell(puffling)].run("touch"); });

    EXPECT_THAT(trace("push"), IsEmpty());
    EXPECT_THAT(trace("request playBookSound"), IsEmpty());
    EXPECT_TRUE(traced({"sound audio/sfx/menu_click_small.wav"}));
    EXPECT_FALSE(book["MonsterList"]["Zoomer"].isEnabled());
}

} // namespace
