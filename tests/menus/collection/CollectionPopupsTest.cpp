/*
 * Tests four popups through one fixture: the naming popup, the level-up grid, the avatar picker
 * and the moniker chooser. A helper for each of the first three prepares the world, opens the
 * popup and, where needed, runs its set-up script as the host would. The tests then type, tap,
 * post messages or let time pass, and check the elements and the trace of host requests. Timing
 * matters throughout the closing checks: a popup slides out first, and a new name or avatar is
 * asked of the host only when that slide has ended.
 */
#include "menus/host/Keys.h"
#include "menus/host/Metrics.h"
#include "menus/host/Selection.h"
#include "support/ScreenTest.h"

#include <cmath>

namespace {

class CollectionPopupsTest : public ScreenTest {
protected:
    void type(std::string_view text) { engine().input.type(text); }
    void key(Key pressed) { engine().input.pressKey(pressed, Modifier::None); }
    std::string typed() { return at("TextEntry/Text").getString("text"); }

    // As the host opens it for the selected mossback, once it has slid in.
    Element openName(std::string_view name = "Moss")
    {
        start();
        select("mossback");
        const Element popup = open("popup_monster_name");
        // The first argument is the ID that a MsgTextEntrySubmission must carry to be taken, and
        // 16 is the most characters that can be typed.
        act([&] { popup.run("setup", "MONSTER_NAME", "Name it", "Any name will do.", name, 16); });
        wait(0.4);
        return popup;
    }

    // The host writes the moniker, then has the grid built.
    Element openLevelUp(int islands, std::string_view moniker = "")
    {
        // Empties the unlocks first, so a test that opens the popup several times gets just the
        // islands counted from 1.
        world.levelUnlocks = {};
        for (IslandId id = 1; id <= islands; ++id)
            world.levelUnlocks.islands.push_back(id);
        start();
        const Element popup = open("popup_levelup");
        act([&] {
            // The moniker has to be written before buildEntries runs, which reads it: a moniker
            // that is not empty takes cell 0 and moves the islands on by one.
            popup.setString("moniker", moniker);
            popup.run("buildEntries");
        });
        return popup;
    }
    // Cells are numbered from 0 in the order of the grid; without a part the path is that of the
    // cell itself.
    static std::string cell(int index, std::string_view part = "")
    {
        const std::string path = "unlock" + std::to_string(index);
        return part.empty() ? path : path + "/" + std::string(part);
    }
    // The cells exist as soon as the grid is built, so their presence says nothing about the
    // reveal; a cell has had its turn when its name text shows.
    bool revealed(int index) { return shown(cell(index, "NameFrame/Text")); }
    double columnStep() { return 128.3 * host().metrics.menuScaleX; }
    // Follows menuScaleX like the column step, though it is a vertical distance, so the grid keeps
    // its proportions; restingY follows menuScaleY.
    double rowStep() { return 105.3 * host().metrics.menuScaleX; }
    double restingY() { return -10 * host().metrics.menuScaleY; }

    Element openAvatars(int portraits)
    {
        world.avatarPortraits.clear();
        // The IDs run on from 1000, so the twentieth portrait is 1019.
        for (int id = 1000; id < 1000 + portraits; ++id)
            world.avatarPortraits.push_back(id);
        start();
        const Element popup = open("popup_select_avatar");
        wait(0.5);
        return popup;
    }
    // The infos of the page's cells, in order.
    std::vector<std::string> page()
    {
        std::vector<std::string> infos;
        // Stops at the first number without a cell, where find gives an Element that tests false;
        // a cell after a gap would be missed.
        for (int index = 0; const Element entry = find("BG/entry" + std::to_string(index)); ++index)
            infos.push_back(entry.getString("Info"));
        return infos;
    }
};

// Both ends are included: portraits(1000, 1018) gives 19 IDs.
std::vector<std::string> portraits(int first, int last)
{
    std::vector<std::string> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(std::to_string(id));
    return ids;
}

// --- The naming popup ---

TEST_F(CollectionPopupsTest, ANameIsGivenOnlyOnceAConfirmedPopupHasSlidOut)
{
    // Without Enter, closing discards the text; with it, the same close call lets the confirmation
    // stand.
    for (const bool enters : {false, true}) {
        openName();
        type("y!");
        if (enters)
            key(Key::Enter);
        close(); // after Enter this still confirms
        // Typed while the popup slides out. The name given is Mossy! without this letter, so input
        // has already ended.
        type("z");
        // At 0.3 s the popup is still sliding and at 0.4 s it is gone, so a request sent too early
        // would fail the check for an empty trace.
        frame(0.3);
        EXPECT_THAT(trace("request rename"), IsEmpty());
        frame(0.1);
        EXPECT_TRUE(traced({"remove popup_monster_name"}));
        EXPECT_EQ(trace("request rename"),
                  enters ? std::vector<std::string>{"request rename mossback Mossy!"} : std::vector<std::string>{});
        // The name is read one frame after the request, which leaves the host time to apply it.
        frame();
        EXPECT_EQ(world.monster("mossback").name, enters ? "Mossy!" : "mossback");
    }
}

TEST_F(CollectionPopupsTest, TextsFromOutsideAreTakenWholeWhileOthersAreIgnored)
{
    openName();
    // None of these three may reach the text: the first is cancelled, the second carries another
    // ID, and the third has the right ID but a refused choice.
    post(msg::MsgKeyboardEntryResult{.cancelled = true, .text = "Nope"});
    post(msg::MsgTextEntrySubmission{.messageID = "MOTTO", .text = "Nope", .choice = true});
    post(msg::MsgTextEntrySubmission{.messageID = "MONSTER_NAME", .text = "Nope", .choice = false});
    EXPECT_EQ(typed(), "Moss");

    // This text has 27 characters, well over the 16 of the set-up, and stays whole, as the limit
    // holds for typing.
    post(msg::MsgKeyboardEntryResult{.text = "A name of more than sixteen"});
    EXPECT_EQ(typed(), "A name of more than sixteen");
    // The new name is derived from the text shown at that moment, so the test finds the same one
    // by passing that text to randomName.
    tap("RandomButton");
    EXPECT_EQ(typed(), host().selection.randomName("A name of more than sixteen"));

    // Input stops at Enter, but the on-screen keyboard's answer still comes in, and is the name given.
    key(Key::Enter);
    type("x");
    post(msg::MsgTextEntrySubmission{.messageID = "MONSTER_NAME", .text = "Late", .choice = true});
    EXPECT_EQ(typed(), "Late");
    wait(0.4);
    EXPECT_TRUE(traced({"remove popup_monster_name", "request rename mossback Late"}));
}

TEST_F(CollectionPopupsTest, WithoutASetUpTwentyCharactersMayBeTyped)
{
    start();
    open("popup_monster_name");
    // setup has not run, so the popup's own limit applies, and the last five of the 25 letters are
    // dropped.
    type(std::string(25, 'a'));
    EXPECT_EQ(typed(), std::string(20, 'a'));
}

// --- The level-up popup ---

TEST_F(CollectionPopupsTest, ShortGridsAreCentredUnderTheMoniker)
{
    struct Case {
        int islands;
        std::string moniker;
        std::vector<double> columns; // of each cell's centre, in column steps from the grid's
        bool lowered;                // half a row down
    };
    // A row holds three cells. The fourth starts a new row at the left column, -1, while a lone
    // short row is centred, two cells at -0.5 and 0.5. A moniker has the first row to itself, so
    // the islands begin in the second. Only a single row without a moniker is lowered.
    const Case cases[] = {
        {1, "", {0}, true},
        {2, "", {-0.5, 0.5}, true},
        {3, "", {-1, 0, 1}, true},
        {4, "", {-1, 0, 1, -1}, false},
        {0, "Sprout", {0}, false},
        {1, "Sprout", {0, 0}, false},
        {2, "Sprout", {0, -0.5, 0.5}, false},
        {4, "Sprout", {0, -1, 0, 1, -1}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.islands << " islands, moniker " << row.moniker);
        openLevelUp(row.islands, row.moniker);
        const double centre = at("UnlockedEntities").rect().center().x;
        for (std::size_t index = 0; index < row.columns.size(); ++index)
            EXPECT_NEAR(at(cell(int(index))).rect().center().x - centre, row.columns[index] * columnStep(), 1);
        // The number after the last expected cell must find nothing, or the grid would hold more
        // than the case lists.
        EXPECT_FALSE(find(cell(int(row.columns.size()))));
        // With menuScaleX 1 half a row is 52.65, which is cut to 52.
        EXPECT_EQ(at(cell(0)).getFloat("yOffset"), row.lowered ? std::trunc(rowStep() / 2) : 0);
        EXPECT_EQ(at(cell(0)).getInt("IsMoniker"), row.moniker.empty() ? 0 : 1);
    }
}

// Each kind of cell says what it shows; the clip runs from the top fade to the bottom of the lower one, in pixels.
TEST_F(CollectionPopupsTest, EachCellSaysItsKindAndTheClipSpansBothFades)
{
    // Two different factors, neither of them 1, so that swapped axes or a forgotten scale show in
    // the clip.
    world.metrics.deviceScaleX = 2;
    world.metrics.deviceScaleY = 3;
    world.levelUnlocks = {.islands = {2}, .monsters = {MonsterTypeId{2}}};
    const EntityId structure = world.addStructure("bakery", EntityKind::Bakery, "BAKERY").entity;
    const EntityId decoration = world.addStructure("statue", EntityKind::Decoration, "DECORATION").entity;
    world.levelUnlocks.structures = {structure};
    world.levelUnlocks.decorations = {decoration};
    start();
    const Element popup = open("popup_levelup");
    act([&] {
        popup.setString("moniker", "Sprout");
        popup.run("buildEntries");
    });
    // The grid's order is moniker, islands, monsters, structures, decorations. A decoration does
    // not count as a structure: its three flags are 0 like an island's, and the animation file
    // tells the two apart.
    const struct {
        int monster, structure, moniker;
        std::string_view animationFile;
    } kinds[] = {{0, 0, 1, ""},
                 {0, 0, 0, "islands.bin"},
                 {1, 0, 0, "monster_B.bin"},
                 {0, 1, 0, "bakery.bin"},
                 {0, 0, 0, "statue.bin"}};
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        const Element unlocked = at(cell(index));
        EXPECT_EQ(unlocked.getInt("IsMonster"), kinds[index].monster);
        EXPECT_EQ(unlocked.getInt("IsStructure"), kinds[index].structure);
        EXPECT_EQ(unlocked.getInt("IsMoniker"), kinds[index].moniker);
        EXPECT_EQ(unlocked.getString("AnimationFile"), kinds[index].animationFile);
    }
    // The island's ID picks the animation, so island 2 plays island2.
    EXPECT_EQ(at(cell(1)).getString("AnimationName"), "island2");

    // Waits out the slide, so that the rects and the clip are compared at rest.
    wait(0.5);
    const Rect top = at("FadeSprite").rect();
    // For example, a top fade at y 10 and a lower one at y 100 with height 20 span 110, which
    // makes a clip 330 pixels high at deviceScaleY 3.
    const Rect bottom = at("BotFadeSprite").rect();
    EXPECT_EQ(engine().stage.layerClip("Clipping"),
              (Rect{top.x * 2, top.y * 3, top.width * 2, (bottom.y + bottom.height - top.y) * 3}));
}

TEST_F(CollectionPopupsTest, SevenCellsShowSixInPlaceThenScrollARowAndEaseBack)
{
    // Seven cells make rows of 3, 3 and 1. Two rows are in view, so the last cell can be revealed
    // only after a scroll.
    openLevelUp(7);
    EXPECT_EQ(context(), "BLANK");
    EXPECT_EQ(at(cell(1)).getString("AnimationName"), "island2");

    // The slide ends at a third of a second; the first cell follows 0.3 s later.
    wait(0.6);
    EXPECT_EQ(trace("particles particles/particle_growup.psi").size(), 3U);
    EXPECT_FALSE(revealed(0));
    // Now 0.65 s have passed, just over the 0.63 s at which the first cell is due.
    wait(0.05);
    EXPECT_TRUE(revealed(0));
    EXPECT_FALSE(revealed(1));

    // 3.6 s in, the first six cells are out and the grid has not moved yet. The cells take no
    // touches until the whole reveal is over.
    wait(2.95);
    EXPECT_TRUE(revealed(5));
    EXPECT_FALSE(revealed(6));
    EXPECT_EQ(at(cell(0)).getFloat("yOffset"), restingY());
    EXPECT_FALSE(at(cell(5)).isEnabled() && at(cell(5, "Touch")).isEnabled());

    // The seventh cell waits for its row to scroll into view.
    wait(0.35);
    EXPECT_FALSE(revealed(6));
    EXPECT_LT(at(cell(0)).getFloat("yOffset"), restingY());
    wait(0.25);
    EXPECT_TRUE(revealed(6));
    // With both menu scales at 1 this is -10 - 105.3, so -115.3, rounded up to -115: one row up
    // from rest.
    EXPECT_EQ(at(cell(0)).getFloat("yOffset"), std::ceil(restingY() - rowStep()));
    EXPECT_FALSE(shown("ScrollBar/Sprite"));

    // By now the grid is back at rest and the player has control: the cells take touches, the
    // background no longer does, and the scroll bar appears.
    wait(0.85);
    EXPECT_EQ(at(cell(0)).getFloat("yOffset"), restingY());
    EXPECT_TRUE(at(cell(6, "Touch")).isEnabled());
    EXPECT_FALSE(at("bg/Touch").isEnabled());
    EXPECT_TRUE(shown("ScrollBar/Sprite"));
    EXPECT_TRUE(shown("ScrollMarker/Marker"));

    // The marker, dragged past the bar's end, scrolls the grid to its end, and comes to rest one margin short of it.
    const double scrollSize = at("UnlockedEntities/Swiper").getFloat("scrollSize");
    EXPECT_GT(scrollSize, 0);
    drag("ScrollMarker", {0, 1000});
    frame();
    EXPECT_NEAR(at(cell(0)).getFloat("yOffset"), restingY() - scrollSize, 1e-9);
    // The marker's starting offset serves as its margin at the lower end of the bar as well.
    const double margin = at("ScrollMarker").getFloat("originalYOffset");
    EXPECT_NEAR(at("ScrollMarker").rect().bottom(), at("ScrollBar").rect().bottom() - margin, 1);
}

TEST_F(CollectionPopupsTest, AGridThatFitsKeepsItsScrollBarHidden)
{
    openLevelUp(2);
    // A single row leaves nothing to scroll, so the swiper is switched off and not merely given a
    // range of 0.
    EXPECT_EQ(at("UnlockedEntities/Swiper").getInt("mode"), static_cast<int>(SwipeMode::Disabled));
    EXPECT_EQ(at("UnlockedEntities/Swiper").getFloat("scrollSize"), 0);
    // Waits until the reveal is over, the moment at which a longer grid shows its bar; the
    // disabled bg/Touch tells that it has come.
    wait(2.5);
    EXPECT_FALSE(at("bg/Touch").isEnabled());
    EXPECT_FALSE(shown("ScrollBar/Sprite"));
    EXPECT_FALSE(shown("ScrollMarker/Marker"));
}

TEST_F(CollectionPopupsTest, ALevelThatUnlocksNothingStillEndsItsReveal)
{
    openLevelUp(0);
    EXPECT_FALSE(find(cell(0)));
    // With no cell to wait for, the reveal must still reach its end, or bg/Touch would stay on.
    wait(1.5);
    EXPECT_FALSE(at("bg/Touch").isEnabled());
    // An empty grid has nothing to scroll.
    EXPECT_FALSE(shown("ScrollBar/Sprite"));
    EXPECT_FALSE(shown("ScrollMarker/Marker"));
    tap("OkayButton");
    wait(0.4);
    EXPECT_TRUE(traced({"remove popup_levelup", "context DEFAULT"}));
}

TEST_F(CollectionPopupsTest, OkOrACloseRequestEndsThePopupAtAnyTime)
{
    // During the reveal: the cells still hidden are never shown.
    openLevelUp(5);
    wait(1);
    ASSERT_TRUE(revealed(0));
    clearTrace();
    // Ok stops the reveal at once: in the 0.3 s that follow no small click sounds and cell 1 stays
    // hidden, while the popup is still on its way out.
    tap("OkayButton");
    EXPECT_EQ(at("ContinueLabel/Text").color(), color::white);
    wait(0.3);
    EXPECT_THAT(trace("sound audio/sfx/menu_click_small.wav"), IsEmpty());
    EXPECT_FALSE(revealed(1));
    wait(0.1);
    EXPECT_TRUE(traced({"remove popup_levelup", "context DEFAULT"}));

    // During the opening the slide turns back from where it is.
    openLevelUp(5);
    // Closed 0.1 s into a slide of a third of a second, the popup needs about 0.1 s for the way
    // back: it is still up after 0.08 s and gone after 0.13 s.
    wait(0.1);
    close();
    wait(0.08);
    EXPECT_EQ(topPopupName(), "popup_levelup");
    wait(0.05);
    EXPECT_TRUE(traced({"remove popup_levelup", "context DEFAULT"}));
}

// --- The avatar picker ---

TEST_F(CollectionPopupsTest, PagesHoldTheDefaultAvatarFirstAndTwentyCellsEach)
{
    struct Case {
        int portraits;
        std::vector<std::vector<std::string>> pages;
    };
    // Works on its own copy of the list and puts the default avatar's info, 0, in front.
    const auto withDefault = [](std::vector<std::string> ids) {
        ids.insert(ids.begin(), "0");
        return ids;
    };
    // The default avatar takes one of the twenty cells, so the first page has room for 19
    // portraits. 45 portraits make 19 + 20 + 6; with 19 the single page is exactly full, and one
    // more opens a second page for 1019.
    const Case cases[] = {
        {45, {withDefault(portraits(1000, 1018)), portraits(1019, 1038), portraits(1039, 1044)}},
        {19, {withDefault(portraits(1000, 1018))}},
        {20, {withDefault(portraits(1000, 1018)), {"1019"}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.portraits);
        const Element picker = openAvatars(row.portraits);
        const auto count = std::to_string(row.pages.size());
        for (std::size_t number = 0; number < row.pages.size(); ++number) {
            EXPECT_EQ(page(), row.pages[number]);
            EXPECT_EQ(at("BG/PageText").getString("text"), std::to_string(number + 1) + "/" + count);
            // Each page, once built, has the host lay out the panel again.
            EXPECT_EQ(trace("layout popup_select_avatar/BG").size(), number + 1);
            // An arrow can be tapped only where a page lies in its direction, so a single page has
            // neither.
            EXPECT_EQ(canTap("BG/LeftButton"), number > 0);
            EXPECT_EQ(canTap("BG/RightButton"), number + 1 < row.pages.size());
            if (number + 1 < row.pages.size())
                tap("BG/RightButton");
        }
        // A step beyond the last page does nothing.
        act([&] { picker.run("NextPage"); });
        // NextPage was run directly, since the right button cannot be tapped on the last page; the
        // same cells must still be there.
        EXPECT_EQ(page(), row.pages.back());
    }
}

TEST_F(CollectionPopupsTest, ThePickerOpensOnThePageOfTheAvatar)
{
    struct Case {
        Avatar avatar;
        std::string firstCell;
        bool marked = true; // the avatar's cell
    };
    // 1018 is the last portrait that fits on the first page, and 1019 opens the second. An info
    // that is empty, not a number, too large for a 32-bit int or not among the portraits leads to
    // the first page with no cell marked. So does 1019 when the avatar's first field is 1.
    const Case cases[] = {
        {{0, "1019"}, "1019"}, // the twentieth portrait
        {{0, "1018"}, "0"},
        {{0, "0"}, "0"},
        {{0, ""}, "0", false},
        {{0, "abc"}, "0", false},
        {{0, "99999999999"}, "0", false},
        {{0, "77"}, "0", false},
        {{1, "1019"}, "0", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.avatar.info);
        world.player.avatar = row.avatar;
        openAvatars(45);
        EXPECT_EQ(page().front(), row.firstCell);
        // Empty when no cell is marked, so it can be used as a path only in the marked cases.
        const std::string marked = at("BG").getString("CurrentSelectedEntryName");
        EXPECT_EQ(marked.empty(), !row.marked);
        if (row.marked) {
            EXPECT_EQ(at("BG/" + marked).getString("Info"), row.avatar.info);
        }
    }
}

TEST_F(CollectionPopupsTest, TheChoiceIsAppliedOnceAndOnlyWhenItDiffers)
{
    openAvatars(30);
    tap("BG/entry3");
    EXPECT_EQ(at("BG/entry3/Frame").getString("spriteName"), "avatar_frame_selected");
    EXPECT_EQ(at("BG/entry0/Frame").getString("spriteName"), "avatar_frame");
    // Ends on the avatar the player had from the start, so nothing is asked of the host although
    // another cell was chosen in between.
    tap("BG/entry0");
    close();
    wait(0.5);
    EXPECT_THAT(trace("request setAvatar"), IsEmpty());
    EXPECT_TRUE(traced({"remove popup_select_avatar"}));

    openAvatars(30);
    tap("BG/RightButton");
    // The second page begins with 1019 in entry0, so entry1 is 1020.
    tap("BG/entry1");
    close();
    // A second close while the popup is already going must not send the request again; the single
    // entry in ElementsAre checks that.
    close();
    wait(0.5);
    EXPECT_THAT(trace("request setAvatar"), ElementsAre("request setAvatar 0 1020"));
    EXPECT_EQ(world.player.avatar, (Avatar{0, "1020"}));
}

// A name that names no cell of the page, and the cell already chosen, change nothing.
TEST_F(CollectionPopupsTest, AChoiceThatNamesNoCellChangesNothing)
{
    const Element picker = openAvatars(30);
    tap("BG/entry3");
    const std::string chosen = at("BG").getString("SelectedAvatarInfo");
    // A page has no cell beyond entry19, so entry42 names none, and neither does the empty name;
    // entry3 is the choice already made.
    for (const char* name : {"entry42", "", "entry3"}) {
        SCOPED_TRACE(name);
        act([&] {
            // OnEntrySelected takes its cell from NewSelectedEntryName, so the name has to be
            // written before the script runs.
            at("BG").setString("NewSelectedEntryName", name);
            picker.run("OnEntrySelected");
        });
        EXPECT_EQ(at("BG").getString("SelectedAvatarInfo"), chosen);
        EXPECT_EQ(at("BG").getString("CurrentSelectedEntryName"), "entry3");
        EXPECT_EQ(at("BG/entry3/Frame").getString("spriteName"), "avatar_frame_selected");
    }
}

// --- The moniker chooser ---

TEST_F(CollectionPopupsTest, TheMonikerChooserPutsTheBarAwayWhileItIsUp)
{
    start();
    open("popup_select_moniker");
    // Opening hides the bar. Closing brings it back at once, as the check after close runs without
    // a wait, while the popup itself goes only after its slide.
    EXPECT_TRUE(traced({"sound audio/sfx/menu_slide.wav", "bar hidden", "sound audio/sfx/menu_slide.wav"}));
    wait(0.5);
    close();
    EXPECT_TRUE(traced({"sound audio/sfx/menu_slide.wav", "bar shown"}));
    wait(0.5);
    EXPECT_TRUE(traced({"remove popup_select_moniker"}));
}

} // namespace
