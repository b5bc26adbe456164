/*
 * Opens the box inventory popup on the monster thornbill and checks its egg cells, counts, layout,
 * evolution ladder and the power-up button. A test shapes the shared world first, through box(),
 * slots() and the type entry of boxType, then calls openInventory() and reads the result back by
 * element path. Tests of live updates edit the world again and post MsgShowUpdatedBoxedMonsters,
 * which makes the open popup take up the new counts. Table tests restart the screen for each row,
 * so that one row's state does not reach the next.
 */
#include "menus/structures/BoxInventory.h"
#include "menus/host/Monsters.h"
#include "support/ScreenTest.h"

namespace {

// Has to be thornbill's type in boxEggsWorld(): the tests change this type's entry to switch the
// layout of the inventory that thornbill opens.
constexpr MonsterTypeId boxType{7};

// One slot asks for one egg, so a requirement of two eggs of a type takes two slots; held is 0 or
// 1 throughout these tests.
EggSlot slot(int type, int held, bool zapSized = false)
{
    return {.egg = {.type = MonsterTypeId{type}, .zapSized = zapSized}, .held = held};
}

class BoxInventoryTest : public ScreenTest {
protected:
    BoxInventoryTest() { world = boxEggsWorld(); }

    UserMonster& box() { return world.monster("thornbill"); }
    // Returns a reference into the world, so assigning to it or popping from it edits what the
    // popup will count. The key pairs the monster with the kind of inventory; the zap list test
    // fills the Underling kind instead.
    std::vector<EggSlot>& slots() { return world.eggSlots[{box().id, EggInventory::Box}]; }

    // A failed ASSERT_EQ returns from this helper but not from the test that called it, so the
    // checks that follow would still run and fail on missing elements.
    void openInventory()
    {
        select("thornbill");
        tap("btn_inventory");
        ASSERT_EQ(topPopupName(), "box_inventory");
    }

    BoxInventoryEggList& list() { return at("box_inventory/EggList").as<BoxInventoryEggList>(); }
    Element cell(int index) { return at("box_inventory/monsterEntry" + std::to_string(index)); }
    // The Done mark is visible when a cell holds as many eggs as it requires, so this tells a full
    // cell from a partly filled one.
    bool met(int index) { return shown("box_inventory/monsterEntry" + std::to_string(index) + "/Done"); }

    // As a celestial whose stage is the entity, awake or asleep.
    void makeLadderBox(EntityId entity, BoxState state)
    {
        MonsterType& type = world.monsterTypes[boxType];
        // The copy reads the old entity through type.entity, so it has to come before that field
        // is pointed at the new id.
        world.entities[entity] = world.entities.at(type.entity);
        world.entities[entity].id = entity;
        type.entity = entity;
        // The next stage is taken as the following id: a box made with entity 1527 evolves into
        // 1528.
        type.evolvesInto = EntityId{raw(entity) + 1};
        box().box.state = state;
    }

    const Metrics& metrics() { return host().metrics; }
};

TEST_F(BoxInventoryTest, EqualEggsShareACellThatSumsTheirSlots)
{
    // Three slots but two types: the type 1 slots merge into cell 0, with 2 required and 1 held,
    // and type 2 gets cell 1, with 1 of 1.
    slots() = {slot(1, 1), slot(2, 1), slot(1, 0)};
    openInventory();

    BoxInventoryEggList& eggs = list();
    ASSERT_EQ(eggs.allReqDefs.size(), 2U);
    EXPECT_EQ(cell(0).getInt("required"), 2);
    EXPECT_EQ(cell(0).getInt("possessed"), 1);
    EXPECT_FALSE(met(0));
    EXPECT_EQ(cell(1).getInt("required"), 1);
    EXPECT_TRUE(met(1));
    // NumPossessed counts full cells, not eggs. Two eggs are held here, but cell 0 still lacks
    // one, so the count is 1.
    EXPECT_EQ(eggs.NumPossessed, 1);
    EXPECT_EQ(at("box_inventory/EggList").getInt("NumDistinctMonsters"), 2);
    EXPECT_EQ(at("box_inventory/EggList").getInt("isUnderling"), 0);
}

// Cells of 100 by 85 at the window scale, in ceil(n / 2) columns of two rows, the first row filled first.
TEST_F(BoxInventoryTest, TheCellsFillTwoRowsAndTheListTakesTheGridsSize)
{
    const struct {
        int eggs;
        int columns;
        int rows;
    } rows[] = {{1, 1, 1}, {2, 1, 2}, {5, 3, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.eggs);
        restart(boxEggsWorld(), nullptr);
        slots().clear();
        // Each egg gets a type of its own, since equal types would share a cell and the grid would
        // hold fewer cells than row.eggs.
        for (int type = 1; type <= row.eggs; ++type)
            slots().push_back(slot(type, 0));
        openInventory();

        // The scaled size is cut to a whole number before it is multiplied by the columns, so the
        // expected grid size must be built from the truncated cell and not from the exact product.
        const int width = static_cast<int>(100 * metrics().windowScaleX);
        const int height = static_cast<int>(85 * metrics().windowScaleY);
        const Element eggs = at("box_inventory/EggList");
        EXPECT_EQ(eggs.width(), row.columns * width);
        EXPECT_EQ(eggs.height(), row.rows * height);
        const Element last = cell(row.eggs - 1);
        const int lastIndex = row.eggs - 1;
        EXPECT_EQ(last.getInt("actualWidth"), width);
        // The centre of the cell's rectangle, not its corner, lies on the grid point. With 5 eggs
        // in 3 columns the last index is 4, which gives column 4 % 3 = 1 and row 4 / 3 = 1.
        EXPECT_DOUBLE_EQ(last.rect().x + last.width() / 2, eggs.x() + (lastIndex % row.columns) * width);
        EXPECT_DOUBLE_EQ(last.rect().y + last.height() / 2, eggs.y() + (lastIndex / row.columns) * height);
    }
}

TEST_F(BoxInventoryTest, AZapSizedEggTakesTheWideCellOnlyInTheBoxLayout)
{
    // One zap-sized egg beside an ordinary one shows that the width is chosen per cell, 108
    // against 100 units, and not for the whole list.
    slots() = {slot(1, 0, true), slot(2, 0)};
    openInventory();
    EXPECT_EQ(cell(0).getInt("actualWidth"), static_cast<int>(108 * metrics().windowScaleX));
    EXPECT_EQ(cell(1).getInt("actualWidth"), static_cast<int>(100 * metrics().windowScaleX));
    EXPECT_EQ(at("box_inventory/monsterEntry0/Bg").getString("spriteName"), "egg_slot_wide");

    // A zap monster and a seasonal type take the egg layout, which has no wide cells.
    const World base = world;
    // The unary plus turns each lambda into a plain function pointer; without it the two lambdas
    // have different types and the braced list could not be deduced.
    for (void (*change)(MonsterType&) :
         {+[](MonsterType& type) { type.zap = true; }, +[](MonsterType& type) { type.seasonal = true; }}) {
        // Each change starts from an untouched copy, so the seasonal case is not also a zap case
        // and each condition is shown to suffice by itself.
        World fresh = base;
        change(fresh.monsterTypes[boxType]);
        restart(fresh);
        openInventory();
        // isUnderling marks the egg layout, and it is 1 here although the popup was still opened
        // on a box.
        EXPECT_EQ(at("box_inventory/EggList").getInt("isUnderling"), 1);
        EXPECT_EQ(cell(0).getInt("actualWidth"), static_cast<int>(100 * metrics().windowScaleX));
        EXPECT_NE(at("box_inventory/monsterEntry0/Bg").getString("spriteName"), "egg_slot_wide");
    }
}

// A tap on an egg asks the host to place one of its kind, and the host's update shows it; a full cell takes none.
TEST_F(BoxInventoryTest, ATapOnAnEggPlacesOneWhereASlotIsFree)
{
    openInventory();
    // Drops what opening the popup recorded, so the request found below must come from the tap.
    clearTrace();
    tap("box_inventory/monsterEntry3"); // the drizzle, 0 of 1
    wait(0.1);
    // The 4 is the drizzle's type, not its position: the cell tapped has index 3.
    EXPECT_TRUE(traced({"request placeBoxEgg thornbill 4"}));
    EXPECT_EQ(cell(3).getInt("possessed"), 1);
    EXPECT_TRUE(met(3));
    EXPECT_EQ(at("box_inventory/EggsRequired/Text").getString("text"), "4/5");

    tap("box_inventory/monsterEntry1"); // the mossback, already 1 of 1
    wait(0.1);
    EXPECT_EQ(cell(1).getInt("possessed"), 1);
    EXPECT_EQ(at("box_inventory/EggsRequired/Text").getString("text"), "4/5");
}

// A slot that the fresh counts lack holds nothing; the cells keep their order and their requirements.
TEST_F(BoxInventoryTest, AnUpdateRecountsTheCellsAndTheEggsText)
{
    slots()[4].held = 1; // the drizzle
    openInventory();
    ASSERT_EQ(list().NumPossessed, 3);
    ASSERT_TRUE(met(3));

    // The second puffling arrives, and the counts lack the drizzle's slot; the definitions stay those fetched at build
    // time.
    slots()[2].held = 1;
    // The drizzle's slot is the last one, so this removes it from the counts while its cell stays
    // on screen and must fall back to 0.
    slots().pop_back();
    // The eggs text follows the box's own count, which is separate from the slots: they hold four
    // eggs after the edits above, yet the text must read 5/5.
    box().box.eggs = 5;
    post(msg::MsgShowUpdatedBoxedMonsters{});

    EXPECT_EQ(cell(0).getInt("possessed"), 2);
    EXPECT_EQ(at("box_inventory/monsterEntry0/PossessedNum/Text").getString("text"), "2");
    EXPECT_EQ(at("box_inventory/monsterEntry0/RequiredNum/Text").getString("text"), "2");
    EXPECT_TRUE(met(0));
    EXPECT_EQ(cell(3).getInt("possessed"), 0);
    EXPECT_FALSE(met(3));
    // Still 3, but for other cells: the puffling's cell has become full while the drizzle's has
    // lost its egg.
    EXPECT_EQ(list().NumPossessed, 3);
    EXPECT_EQ(at("box_inventory/EggsRequired/Text").getString("text"), "5/5");

    // A hidden eggs text is left as it stands.
    at("box_inventory/EggsRequired/Text").setVisible(false);
    // The count has to differ from the one displayed, or an unwanted write to the hidden text
    // would go unnoticed.
    box().box.eggs = 4;
    post(msg::MsgShowUpdatedBoxedMonsters{});
    EXPECT_EQ(at("box_inventory/EggsRequired/Text").getString("text"), "5/5");

    // The wildcard counter is refreshed by the player message, while the egg counts above follow
    // the box message.
    world.balances[Currency::EggWildcards] = 7;
    post(msg::MsgPlayerUpdated{});
    EXPECT_EQ(at("box_inventory/WildcardCounter/Text").getString("text"), "7");
}

TEST_F(BoxInventoryTest, TheFirstRowThatHoldsSetsThePowerupButton)
{
    // The rows run in order of precedence. A box short of eggs offers to fill whatever its state;
    // with enough eggs a sleeping box offers to wake or power up, and an active one to evolve.
    // Within each group the more specific island or type comes before the general case.
    const struct {
        const char* name;
        void (*change)(World&);
        IslandId island;
        std::string_view image;
        std::string_view handler;
    } rows[] = {
        {"zap, short, though active",
         [](World& w) {
             // Sets up a zap box that is also active, so the row shows that missing eggs outrank
             // both an awakening and an evolution.
             w.monsterTypes[boxType].zap = true;
             w.monster("thornbill").box.state = BoxState::Active;
         },
         1, "button_fill_wild", "purchase_fill_box"},
        {"short", [](World&) {}, 1, "button_buy_all", "purchase_fill_box"},
        {"asleep zap, celestial", [](World& w) { w.monsterTypes[boxType].zap = true; }, 12, "button_revive",
         "powerup_box"},
        {"asleep zap, amber", [](World& w) { w.monsterTypes[boxType].zap = true; }, amberIslandId, "button_to_nursery",
         "powerup_box"},
        {"asleep zap", [](World& w) { w.monsterTypes[boxType].zap = true; }, 1, "button_wakeup", "powerup_box"},
        {"asleep", [](World&) {}, 1, "button_power_up", "powerup_box"},
        {"evolving, gold", [](World& w) { w.monster("thornbill").box.state = BoxState::Active; }, goldIslandId,
         "button_power_up", "powerup_box"},
        {"evolving", [](World& w) { w.monster("thornbill").box.state = BoxState::Active; }, 1, "button_evolve",
         "powerup_box"},
        {"evolving, celestial, unlocked",
         [](World& w) {
             // The unlocked flag changes the handler and the label but not the image: the locked
             // row below also shows button_ascension.
             w.monster("thornbill").box.state = BoxState::Active;
             w.monster("thornbill").box.celestialPowerupUnlocked = true;
         },
         12, "button_ascension", "powerup_box"},
        {"evolving, celestial, locked", [](World& w) { w.monster("thornbill").box.state = BoxState::Active; }, 12,
         "button_ascension", "unlockCelestialPowerup"},
    };
    // The label, and what becomes of the attached tag: shown, hidden, or left as it is (-1), of each row in turn.
    const struct {
        std::string_view label;
        // A row that expects the tag untouched needs the -1, since a plain 0 or 1 could not tell a
        // deliberate change from none.
        int tag;
    } looks[] = {{"CONTEXTBAR_PURCHASE_BOX_FILL_LABEL", 1},
                 {"CONTEXTBAR_PURCHASE_BOX_FILL_LABEL", 1},
                 {"WAKE_UP_CELESTIAL", 0},
                 {"CONTEXTBAR_INCUBATE_LABEL", 0},
                 {"WAKE_UP_UNDERLING", 0},
                 {"CONTEXTBAR_POWERUP_LABEL", 0},
                 {"CONTEXTBAR_POWERUP_LABEL", 0},
                 {"EVOLVE_VEZORA", 0},
                 {"CONTEXTBAR_AWAKEN_LABEL", 0},
                 {"UNLOCK_UNDERLING_EVOLUTION", -1}};
    // The two tables are matched by index alone, so a row added to one without the other has to
    // stop the build.
    static_assert(std::size(looks) == std::size(rows));
    for (std::size_t index = 0; index < std::size(rows); ++index) {
        const auto& row = rows[index];
        SCOPED_TRACE(row.name);
        World fresh = boxEggsWorld();
        // Every row can evolve, which leaves the state, the island, the zap flag and the egg count
        // to decide the outcome.
        fresh.monsterTypes[boxType].evolvable = true;
        fresh.currentIsland = row.island;
        fresh.monster("thornbill").island = row.island;
        row.change(fresh);
        // The egg count is derived from the expected handler: rows that offer a fill get 3 eggs,
        // which is short, and the others 5, which is enough.
        const bool short_ = std::string_view(row.handler) == "purchase_fill_box";
        fresh.monster("thornbill").box.eggs = short_ ? 3 : 5;
        restart(fresh);
        openInventory();
        const Element tag = at("btn_powerup/attachedTemplate");
        // The tag starts opposite to what the row expects, so that the update has to act: an
        // expected 1 starts hidden and an expected 0 starts shown. For -1 it starts shown and must
        // stay so.
        const int before = looks[index].tag == 1 ? 0 : 1;
        tag.setVisible(before);
        post(msg::MsgShowUpdatedBoxedMonsters{});
        const ButtonLook look = host().contexts.buttonLook("btn_powerup");
        EXPECT_EQ(look.image, row.image);
        EXPECT_EQ(look.handler, row.handler);
        EXPECT_EQ(look.label, looks[index].label);
        EXPECT_EQ(at("btn_powerup/attachedTemplate").isVisible(), looks[index].tag == -1 ? before : looks[index].tag);
    }
}

// The early-awakening button goes with the locked celestial power-up, once, and never takes a button in its place.
TEST_F(BoxInventoryTest, TheLockedCelestialPowerupTakesTheEarlyAwakeningAwayOnce)
{
    world.currentIsland = 12;
    UserMonster& thorn = box();
    thorn.island = 12;
    world.monsterTypes[boxType].evolvable = true;
    // The five eggs reach the minimum of 5 but not the full 6. celestialPowerupUnlocked is not
    // named, so it keeps its default, and the power-up counts as locked.
    thorn.box = {.state = BoxState::Active,
                 .eggs = 5,
                 .minimumEggs = 5,
                 .fullEggs = 6,
                 .evolutionUnlocked = true,
                 .earlyAwakenEnabled = true};
    openInventory();
    // Opening alone leaves the early-awakening button in place; it goes with the update posted
    // below.
    ASSERT_THAT(shownButtons(), ElementsAre("btn_close", "btn_powerup", "early_waken"));

    // The button goes by its id, whatever image the host's table gives it.
    act([&] { host().contexts.setButtonImage("early_waken", "button_wake_early", ""); });
    post(msg::MsgShowUpdatedBoxedMonsters{});
    EXPECT_THAT(shownButtons(), ElementsAre("btn_close", "btn_powerup"));
    EXPECT_TRUE(find("btn_powerup/attachedTemplate"));
    // By now the button is gone, so a second removal that went by position would take btn_powerup
    // or btn_close instead.
    post(msg::MsgShowUpdatedBoxedMonsters{});
    EXPECT_THAT(shownButtons(), ElementsAre("btn_close", "btn_powerup"));
}

TEST_F(BoxInventoryTest, AnUpdateInAnotherContextLeavesTheBarAlone)
{
    openInventory();
    enter("MONSTER");
    // Read after the switch of context, so that it is the look the update must not disturb.
    const ButtonLook before = host().contexts.buttonLook("btn_powerup");
    // Five eggs would turn the fill button into a power-up button in the box's own context, so an
    // update that reached the bar would show.
    box().box.eggs = 5;
    post(msg::MsgShowUpdatedBoxedMonsters{});
    EXPECT_EQ(host().contexts.buttonLook("btn_powerup").image, before.image);
    EXPECT_EQ(at("box_inventory/EggsRequired/Text").getString("text"), "5/5");
}

TEST_F(BoxInventoryTest, TheLadderShowsTheEpicBoxsStages)
{
    // Both rows use the same entity, so the state makes the difference: an active box has three
    // stages behind it and the fourth next, a sleeping one has the first stage next.
    const struct {
        EntityId entity;
        BoxState state;
        std::vector<std::string> looks;
    } rows[] = {
        {EntityId{1527}, BoxState::Active, {"done", "done", "done", "next", "out"}},
        {EntityId{1527}, BoxState::Inactive, {"next", "out", "out", "out", "out"}},
    };
    for (const auto& row : rows) {
        restart(boxEggsWorld());
        makeLadderBox(row.entity, row.state);
        openInventory();

        std::vector<std::string> looks;
        // The first entry starts 28 HUD units below the top of the panel, and each later one
        // starts where the one before ends, without a gap.
        double top = at("box_inventory/EvolutionProgress").y() + 28 * metrics().hudScale;
        for (int stage = 0; stage < 5; ++stage) {
            const Element cell = at("box_inventory/EvolutionProgress/entry" + std::to_string(stage));
            const auto& entry = cell.as<BoxInventoryEvolutionProgressEntry>();
            const std::string tip =
                at("box_inventory/EvolutionProgress/entry" + std::to_string(stage) + "/ToolTip/Text").getString("text");
            // The stage is read from the end of its tooltip: 01 means done, 02 means next,
            // anything else means out of reach. isCompleted must agree with done and with neither
            // of the others.
            looks.push_back(tip.ends_with("01") ? "done" : tip.ends_with("02") ? "next" : "out");
            EXPECT_EQ(entry.isCompleted, looks.back() == "done");
            EXPECT_DOUBLE_EQ(cell.y(), top);
            top += cell.height();
        }
        EXPECT_EQ(looks, row.looks);
        EXPECT_EQ(at("box_inventory/EvolutionProgress/entry4").as<BoxInventoryEvolutionProgressEntry>().icon,
                  "gene_earth");
    }

    // It moves the background, and the clip follows.
    const Element background = at("box_inventory/EggListBg");
    EXPECT_DOUBLE_EQ(background.getFloat("xOffset"), 30 * metrics().windowScaleX);
    EXPECT_DOUBLE_EQ(at("box_inventory/EggListBg/Sprite").width(), 400 * metrics().windowScaleX);
    // The clip is given in device pixels. It is inset by 20 menu units on each side, hence the 40
    // off the width, and its height is a fixed 360 menu units and not that of the frame.
    const Rect frame = background.rect();
    EXPECT_EQ(engine().stage.layerClip("Clipping"),
              (Rect{(frame.x + 20 * metrics().menuScaleX) * metrics().deviceScaleX, frame.y * metrics().deviceScaleY,
                    (frame.width - 40 * metrics().menuScaleX) * metrics().deviceScaleX,
                    360 * metrics().menuScaleY * metrics().deviceScaleY}));
}

TEST_F(BoxInventoryTest, AnotherEntityHidesTheLadderAndLeavesTheBackground)
{
    openInventory();
    EXPECT_FALSE(find("box_inventory/EvolutionProgress/entry0"));
    EXPECT_FALSE(shown("box_inventory/EvolutionProgress/Sprite"));
    EXPECT_EQ(at("box_inventory/EvolutionProgress/Touch").getInt("active"), 0);
    // An offset that was not set and one of zero both count as an unmoved background.
    EXPECT_FALSE(at("box_inventory/EggListBg").has("xOffset") &&
                 at("box_inventory/EggListBg").getFloat("xOffset") != 0);
    EXPECT_FALSE(find("box_inventory/EggListBg/qaComplete"));
}

TEST_F(BoxInventoryTest, TestersGetTheirTemplateOnACelestialThatCanEvolve)
{
    // The template needs all of these together: a tester build, the celestial island for both
    // player and monster, and a type that can evolve.
    world.build.qa = true;
    world.currentIsland = 12;
    box().island = 12;
    world.monsterTypes[boxType].evolvable = true;
    openInventory();
    EXPECT_TRUE(find("box_inventory/EggListBg/qaComplete"));
}

TEST_F(BoxInventoryTest, TheZapListBuildsForTheUnderlingItsParentNames)
{
    const UserMonsterId underling = world.monster("drizzle").id;
    // Two filled type 1 slots merge into one full cell, and the zap-sized type 3 stays empty,
    // which gives two cells with one full.
    world.eggSlots[{underling, EggInventory::Underling}] = {slot(1, 1), slot(1, 1), slot(3, 0, true)};
    addLayouts(R"(<Popup name="test_zap"><Element name="Holder" monsterUid=")" + std::to_string(raw(underling)) +
               R"("><Element name="Eggs" script="ZapInventoryEggList"/></Element></Popup>)");
    // Thornbill is selected while the holder element names the drizzle, so the right counts prove
    // that the list takes its monster from its parent and not from the selection.
    select("thornbill");
    open("test_zap");
    const auto& eggs = at("test_zap/Eggs").as<BoxInventoryEggList>();
    EXPECT_EQ(eggs.numDistinctEggs, 2);
    EXPECT_EQ(eggs.NumPossessed, 1);
    // The egg layout never widens a cell.
    EXPECT_EQ(at("test_zap/monsterEntry1").getInt("actualWidth"), static_cast<int>(100 * metrics().windowScaleX));
}

} // namespace
