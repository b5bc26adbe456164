/*
 * Drives the modes in which an island object is moved, scaled, lit or painted, and checks the
 * resulting context, the state of the buttons and the trace of requests, pushes and closes. A case
 * prepares the world, starts the screen where needed, selects an object and enters a mode. move()
 * lets the move handler choose that mode, while enter() forces a named one. The trace grows until
 * it is cleared or the screen starts again, so a count or an absence holds only for that span.
 */
#include "support/ScreenTest.h"

namespace {

using Ids = std::vector<std::string>;

class EditModesTest : public ScreenTest {
protected:
    EditModesTest() { world = structuresWorld(); }

    // Selects the object and starts moving it, as its bar's move button does.
    void move(std::string_view label)
    {
        select(label);
        act([&] { layer().run(at("ContextBar").id(), "move_object"); });
    }
};

TEST_F(EditModesTest, AMoveEntersTheModeThatFitsTheObject)
{
    // Mossback shows how state changes the mode of one object: it normally gets the volume menu,
    // but training or evolving gives plain MOVE. An inactive box alone keeps the volume menu; only
    // together with the amber island does it give MOVE. A null change leaves the fresh world as
    // built.
    const struct {
        const char* label;
        void (*change)(World&);
        const char* context;
    } cases[] = {
        {"path", nullptr, "MOVE_PATH_MENU"},
        {"statue", nullptr, "MOVE_SCALE_MENU"},
        {"castle", nullptr, "MOVE"},
        {"mossback", nullptr, "MOVE_VOLUME_MENU"},
        {"mossback", [](World& w) { w.monster("mossback").training = true; }, "MOVE"},
        {"mossback", [](World& w) { w.monster("mossback").beingEvolved = true; }, "MOVE"},
        {"mossback", [](World& w) { w.monster("mossback").box.state = BoxState::Inactive; }, "MOVE_VOLUME_MENU"},
        {"mossback",
         [](World& w) {
             w.monster("mossback").box.state = BoxState::Inactive;
             w.currentIsland = amberIslandId;
         },
         "MOVE"},
        {"awakener", nullptr, "MOVE_VOLUME_MENU_AWAKENER"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.context);
        restart(structuresWorld(), row.change);
        move(row.label);
        EXPECT_EQ(context(), row.context);
        // Checks both directions: the log line must appear for the awakener and must be absent for
        // the other rows. The std::string makes this a comparison of text, not of pointers.
        EXPECT_EQ(row.context == std::string("MOVE_VOLUME_MENU_AWAKENER"), traced({"log moving awakener"}));
    }
}

TEST_F(EditModesTest, ARefusedMoveLeavesTheBar)
{
    world.refusesMoves = true;
    move("castle");
    // The request is still sent when the world refuses it. The refusal shows in the context, which
    // stays CASTLE instead of becoming MOVE.
    EXPECT_TRUE(traced({"request startMove castle"}));
    EXPECT_EQ(context(), "CASTLE");
}

TEST_F(EditModesTest, TheWarehouseButtonOfTheScaleModeSaysWhyItCannotBeUsed)
{
    // The three flags are independent. With no warehouse capacity the button is shown and disabled
    // but still takes taps, so that it can explain itself; on island 20 it is hidden and
    // untappable although its enabled state stays true. An object in storage or a new one gets a
    // visible button that is disabled and ignores taps.
    const struct {
        void (*change)(World&);
        bool shown, enabled, tappable;
    } cases[] = {
        {[](World&) {}, true, true, true},
        {[](World& w) { w.currentIsland = 20; }, false, true, false},
        {[](World& w) { w.island().warehouseCapacity = 0; }, true, false, true},
        {[](World& w) { w.editState.inStorage = true; }, true, false, false},
        {[](World& w) { w.editState.isNew = true; }, true, false, false},
    };
    for (const auto& row : cases) {
        restart(structuresWorld(), row.change);
        move("statue");
        ASSERT_EQ(context(), "MOVE_SCALE_MENU");
        EXPECT_EQ(shown("btn_storage"), row.shown);
        EXPECT_EQ(host().contexts.isButtonEnabled("btn_storage"), row.enabled);
        EXPECT_EQ(canTap("btn_storage"), row.tappable);
    }

    // The locked button's tap asks the host to explain.
    world.island().warehouseCapacity = 0;
    start();
    move("statue");
    tap("btn_storage");
    EXPECT_TRUE(traced({"request showNoWarehouseError"}));
    EXPECT_FALSE(traced({"request store"}));
}

TEST_F(EditModesTest, ARebuildUnderTheScalePopupKeepsTheTablesButtons)
{
    world.island().warehouseCapacity = 0;
    world.editState.placeable = false;
    move("statue");
    ASSERT_EQ(topPopupName(), "scale_popup");
    clearTrace();

    // The popup is already on top, so this second entry pushes nothing and sends no requests. The
    // storage button therefore ends up enabled despite the zero capacity, unlike after a first
    // entry, where the same capacity disables it.
    enter("MOVE_SCALE_MENU");
    EXPECT_TRUE(canTap("btn_confirm"));
    EXPECT_TRUE(host().contexts.isButtonEnabled("btn_storage"));
    EXPECT_THAT(trace("request"), IsEmpty());
    EXPECT_THAT(trace("push"), IsEmpty());
}

TEST_F(EditModesTest, TheHotelTellsTheFirstReasonWhyItTurnsAMonsterAway)
{
    // Rows with several reasons at once fix their priority: a bad island beats a new object, a new
    // object beats missing beds, missing beds beat being in storage already, and that beats the
    // tutorial. For example, a stored new object with zero beds is told only
    // MSG_HOTEL_NEW_OBJ_DISABLE.
    const struct {
        void (*change)(World&);
        const char* told; // empty: locked without a word; null: not locked
    } cases[] = {
        {[](World&) {}, nullptr},
        {[](World& w) { w.editState.isNew = true, w.currentIsland = goldIslandId; }, "MSG_HOTEL_BAD_ISLAND"},
        {[](World& w) { w.currentIsland = 25; }, "MSG_HOTEL_BAD_ISLAND"},
        {[](World& w) { w.monster("mossback").box.state = BoxState::Inactive, w.currentIsland = amberIslandId; },
         "MSG_HOTEL_NO_VESSELS"},
        {[](World& w) { w.editState = {.inStorage = true, .isNew = true}, w.island().hotelBeds = 0; },
         "MSG_HOTEL_NEW_OBJ_DISABLE"},
        {[](World& w) { w.editState.inStorage = true, w.island().hotelBeds = 0; }, "MSG_HOTEL_NONE"},
        {[](World& w) { w.editState.inStorage = true, w.tutorial.disablesCheckIn = true; },
         "MSG_HOTEL_ALREADY_IN_STORAGE"},
        {[](World& w) { w.tutorial.disablesCheckIn = true; }, "MSG_HOTEL_TUTORIAL_DISABLE"},
        {[](World& w) {
             w.monsterTypes[MonsterTypeId{2}].titansoul = true;
             w.monster("mossback").soulLinkCount = 1;
         },
         "MSG_HOTEL_TITANSOUL_UNLINK"},
        {[](World& w) { w.monsterTypes[MonsterTypeId{2}].titansoul = true; }, nullptr},
        {[](World& w) { w.monster("mossback").beingSynthesized = true; }, ""},
    };
    for (const auto& row : cases) {
        world = structuresWorld();
        row.change(world);
        // Must follow the row's change, which may have switched the current island; the monster
        // has to belong to the island that is current when it is selected.
        world.monster("mossback").island = world.currentIsland;
        start();
        select("mossback");
        // Entered directly because a real move would not always lead here: the row with an
        // inactive box on the amber island would get MOVE, as the first test shows.
        enter("MOVE_VOLUME_MENU");
        SCOPED_TRACE(row.told ? row.told : "free");
        EXPECT_EQ(host().contexts.isButtonEnabled("btn_storage"), !row.told);

        clearTrace();
        tap("btn_storage");
        // Null and the empty text both give false here, but only null means unlocked. With "" the
        // button is disabled, the tap stores nothing and no notice appears.
        const bool explains = row.told && *row.told;
        EXPECT_EQ(traced({"request store mossback"}), !row.told);
        EXPECT_EQ(traced({std::string("notify ") + (explains ? row.told : "")}), explains);
        EXPECT_EQ(trace("notify").size(), explains ? 1U : 0U);
        // Dismisses the notice so that no dialog is left open for the next row.
        if (engine().dialogs.isOpen())
            answer(true);
    }
}

TEST_F(EditModesTest, ALinkedMonsterIsUnlinkedBeforeItChecksIn)
{
    world.monster("mossback").soulLinked = true;
    move("mossback");
    tap("btn_storage");
    EXPECT_TRUE(traced({"confirm CONFIRM_SOUL_UNLINK_STORAGE"}));
    // Nothing may be stored while the question is open. Once it is answered with yes, the link is
    // removed before the monster is stored.
    EXPECT_FALSE(traced({"request store"}));

    answer(true);
    frame();
    EXPECT_TRUE(traced({"request removeSoulLink", "request store mossback"}));
}

TEST_F(EditModesTest, EachEndingClosesEndsAndSwitchesInItsOwnOrder)
{
    // Closing first undoes the edit, then ends it as rejected, and closes the popup last;
    // confirming closes the popup before ending the edit as accepted. For mossback, closing gives
    // setVolume 1, endMove rejected and then the close of volume_popup.
    const struct {
        const char* label;
        const char* context;
        const char* button;
        Ids steps;
    } cases[] = {
        {"castle", "MOVE", "btn_close", {"request endMove rejected", "close showgrid_popup"}},
        {"castle", "MOVE", "btn_confirm", {"close showgrid_popup", "request endMove accepted"}},
        {"statue",
         "MOVE_SCALE_MENU",
         "btn_close",
         {"request cancelDecorationScaling", "request endMove rejected", "close scale_popup"}},
        {"statue", "MOVE_SCALE_MENU", "btn_confirm", {"close scale_popup", "request endMove accepted"}},
        {"mossback",
         "MOVE_VOLUME_MENU",
         "btn_close",
         {"request setVolume 1", "request endMove rejected", "close volume_popup"}},
        {"mossback", "MOVE_VOLUME_MENU", "btn_confirm", {"close volume_popup", "request endMove accepted"}},
        {"buddy", "MOVE_BUDDY_MENU", "btn_close", {"request endBuddyLighting rejected", "close buddy_popup"}},
        {"buddy", "MOVE_BUDDY_MENU", "btn_confirm", {"close buddy_popup", "request endBuddyLighting accepted"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.context) + ' ' + row.button);
        select(row.label);
        enter(row.context);
        clearTrace();
        tap(row.button);
        EXPECT_TRUE(traced(row.steps));
        EXPECT_EQ(trace("close").size(), 1U);
        // The rows share one running screen, so each must end in DEFAULT before the next selects
        // its object.
        EXPECT_EQ(context(), "DEFAULT");
    }
}

TEST_F(EditModesTest, TestersSeeAMovedMonsterInItsOwnBar)
{
    // Without qa a confirmed move ends in DEFAULT. With it the monster's bar returns, chosen by
    // island: 1 gives MONSTER, 20 gives BATTLE_MONSTER. On island 10 the underling flag of the
    // type picks between the two UNDERLING_ACTIVE bars. The castle ends in DEFAULT even with qa.
    const struct {
        bool qa;
        const char* label;
        IslandId island;
        bool underling;
        const char* context;
    } cases[] = {
        {false, "mossback", 1, false, "DEFAULT"},
        {true, "mossback", 1, false, "MONSTER"},
        {true, "mossback", 20, false, "BATTLE_MONSTER"},
        {true, "mossback", goldIslandId, true, "GOLD_MONSTER"},
        {true, "mossback", 10, true, "UNDERLING_ACTIVE_HAPPINESS"},
        {true, "mossback", 10, false, "UNDERLING_ACTIVE"},
        {true, "mossback", 11, false, "COMPOSER_MONSTER"},
        {true, "castle", 1, false, "DEFAULT"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.context);
        world = structuresWorld();
        world.build.qa = row.qa;
        world.currentIsland = row.island;
        world.monsterTypes[MonsterTypeId{2}].underling = row.underling;
        start();
        select(row.label);
        enter("MOVE");
        tap("btn_confirm");
        EXPECT_EQ(context(), row.context);
        EXPECT_EQ(traced({"log confirm_move"}), row.qa && row.context != std::string("DEFAULT"));
    }
}

TEST_F(EditModesTest, BuddiesAreLitInTheirOwnMode)
{
    select("buddy");
    tap("btn_light");
    EXPECT_TRUE(traced({"request startBuddyLighting", "context MOVE_BUDDY_MENU", "push buddy_popup"}));
}

TEST_F(EditModesTest, PaintingRestoresASavedStateOrEntersThePaintMenu)
{
    world.savedPaint = true;
    select("path");
    tap("btn_paint");
    EXPECT_EQ(topPopupName(), "popup_paint_restore_save_confirm");
    EXPECT_FALSE(traced({"request enterPaintMode"}));
    close();

    world.savedPaint = false;
    // The refused request is still traced, but the bar of the path stays, so the same button can
    // be tapped again below.
    world.refusesPaintMode = true;
    tap("btn_paint");
    EXPECT_TRUE(traced({"request enterPaintMode false"}));
    EXPECT_EQ(context(), "PATH_TILE");

    world.refusesPaintMode = false;
    tap("btn_paint");
    EXPECT_TRUE(traced({"context PAINT_MENU", "request startDecorationScaling", "push paint_ui"}));
    enter("PAINT_MENU");
    // The trace still holds the first entry, so a count of one proves that entering again pushed
    // no second paint_ui.
    EXPECT_EQ(trace("push paint_ui").size(), 1U);
}

} // namespace
