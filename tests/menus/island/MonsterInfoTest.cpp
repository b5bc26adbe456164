/*
 * Drives the bars and panels of a selected monster or structure and checks what the player can see
 * and do. A test prepares the world, by hand or through startOn for a table row, enters a context
 * by name, and then reads the bar, the top popup and the trace of requests. The tables call
 * startOn for each row before entering the context, since entering is what fits the buttons to the
 * world. Where only the effects of one tap matter, clearTrace comes between entering and tapping.
 */
#include "menus/island/MonsterBarTest.h"

namespace {

using namespace monsterbar;
using MonsterInfoTest = MonsterBarTest;

// Feeding drops out by level, by food, by tutorial or on the nexus, while the sell image follows
// island and object together: on the amber island a monster gives button_sell_relics but a
// decoration plain button_sell, whereas on an ethereal island both give button_sell_shard.
TEST_F(MonsterInfoTest, TheInfoBarFitsTheSelectedObject)
{
    const struct {
        const char* name;
        IslandId island;
        // A plain function pointer, to which a lambda converts only when it captures nothing. A
        // row can therefore reach the world only through the argument it is given.
        void (*change)(World&);
        const char* selected;
        Ids shown;
        // Compared even where no sell button shows: the bakery and the trophy expect btn_close
        // alone and still the image button_sell.
        const char* sellImage;
    } cases[] = {
        {"a monster", 1, [](World&) {}, "mossback", {"btn_close", "btn_sell", "btn_feed"}, "button_sell"},
        {"on an ethereal island",
         ethereal,
         [](World&) {},
         "mossback",
         {"btn_close", "btn_sell", "btn_feed"},
         "button_sell_shard"},
        {"on the amber island",
         amberIslandId,
         [](World&) {},
         "mossback",
         {"btn_close", "btn_sell", "btn_feed"},
         "button_sell_relics"},
        {"at the host's highest level, below 20",
         1,
         [](World& w) {
             // Level 15 meets the host's limit of 15, so btn_feed goes. If the limit were fixed at
             // 20, the button would stay and this row would fail.
             w.monsterRules.maxLevel = 15;
             w.monster("mossback").level = 15;
         },
         "mossback",
         {"btn_close", "btn_sell"},
         "button_sell"},
        {"needing no food",
         1,
         [](World& w) { w.monster("mossback").nextFeedingFood = 0; },
         "mossback",
         {"btn_close", "btn_sell"},
         "button_sell"},
        {"with feeding disabled",
         1,
         [](World& w) { w.tutorial.disablesFeedButton = true; },
         "mossback",
         {"btn_close", "btn_sell"},
         "button_sell"},
        {"on the magical nexus", nexus, [](World&) {}, "mossback", {"btn_close", "btn_sell"}, "button_sell"},
        {"a bakery", 1, [](World&) {}, "bakery", {"btn_close"}, "button_sell"},
        {"a decoration on the amber island",
         amberIslandId,
         [](World& w) { w.addStructure("flag", EntityKind::Decoration, "DEFAULT"); },
         "flag",
         {"btn_close", "btn_sell"},
         "button_sell"},
        {"a decoration on an ethereal island",
         ethereal,
         [](World& w) { w.addStructure("flag", EntityKind::Decoration, "DEFAULT"); },
         "flag",
         {"btn_close", "btn_sell"},
         "button_sell_shard"},
        {"a battle trophy",
         1,
         [](World& w) { w.addStructure("trophy", EntityKind::Decoration, "DEFAULT").battleTrophy = true; },
         "trophy",
         {"btn_close"},
         "button_sell"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        startOn(row.island, row.change, {}, row.selected);
        enter("MONSTER_INFO");
        EXPECT_EQ(topPopupName(), "object_info");
        EXPECT_EQ(shownButtons(), row.shown);
        EXPECT_EQ(imageOf("btn_sell"), row.sellImage);
        // The string_view makes this a comparison of characters; two const char pointers would be
        // compared by address. The info element is expected for the monster, and not for a bakery,
        // flag or trophy.
        EXPECT_EQ(shown("ContextBar/InfoElement"), std::string_view(row.selected) == "mossback");
    }
}

TEST_F(MonsterInfoTest, TheBarsShowFeedingAndHappinessAsFractions)
{
    // Three feedings fill 0.75 of the level bar, which makes four to a level. A happiness of 45
    // counts out of 100, both for the fill of 0.45 and for the text 45%.
    world.monster("mossback").timesFed = 3;
    world.monster("mossback").happiness = 45;
    world.selected = "mossback";
    enter("MONSTER_INFO");
    EXPECT_DOUBLE_EQ(at("ContextBar/InfoElement/level").getFloat("fill"), 0.75);
    EXPECT_DOUBLE_EQ(at("ContextBar/InfoElement/happiness").getFloat("fill"), 0.45);
    EXPECT_EQ(at("ContextBar/InfoElement/happiness/Text").getString("text"), "45%");
}

TEST_F(MonsterInfoTest, SellingIsLockedForTheLastMonsterAndWhileTheMonsterIsBusy)
{
    // The monster has to go before its object, because its key is read from that object. Erased
    // the other way round, there would be no object left to ask.
    world.monsters.erase(world.object("drizzle").monster);
    world.objects.erase("drizzle");
    world.selected = "mossback";
    enter("MONSTER_INFO");
    // A locked button is disabled but not deaf: the tap below still reaches it and brings a notice
    // in place of a sale.
    EXPECT_FALSE(at("btn_sell").isEnabled());
    tap("btn_sell");
    EXPECT_TRUE(traced({"notify SELL_MONSTER_LOCKED_MESSAGE"}));
    EXPECT_FALSE(traced({"request sell"}));
    answer(true);

    // The three causes lock different neighbours. A tutorial without its back button blocks
    // btn_close and leaves feeding open; evolving or synthesizing blocks feeding and leaves
    // btn_close open. Selling is blocked in all three, so it needs no column.
    const struct {
        void (*change)(World&);
        bool canClose;
        bool canFeed;
    } cases[] = {
        {[](World& w) { w.tutorial.disablesBackButton = true; }, false, true},
        {[](World& w) { w.monster("mossback").beingEvolved = true; }, true, false},
        {[](World& w) { w.monster("mossback").beingSynthesized = true; }, true, false},
    };
    for (const auto& row : cases) {
        startOn(1, row.change);
        enter("MONSTER_INFO");
        EXPECT_EQ(canTap("btn_close"), row.canClose);
        EXPECT_FALSE(canTap("btn_sell"));
        EXPECT_EQ(canTap("btn_feed"), row.canFeed);
    }
}

// Fitting the buttons goes together with pushing the panel. If object_info is up beforehand,
// entering the context pushes no second one and leaves the bar as laid out, so btn_feed is still
// there at level 20.
TEST_F(MonsterInfoTest, AnInfoContextEditsNothingWhileItsPanelIsAlreadyUp)
{
    world.monster("mossback").level = 20;
    world.selected = "mossback";
    open("object_info");
    // Opening the panel by hand may leave a push of its own in the trace, so the trace is emptied
    // before the context is entered.
    clearTrace();
    enter("MONSTER_INFO");
    EXPECT_EQ(shownButtons(), (Ids{"btn_close", "btn_sell", "btn_feed"}));
    EXPECT_EQ(trace("push"), Ids{});
}

TEST_F(MonsterInfoTest, TheOtherInfoContextsPushTheirOwnPanels)
{
    const struct {
        // The opener does not settle the context by itself: show_box_info leads to UNDERLING_INFO
        // on the celestial island but to MONSTER_BOX_INFO on an ethereal one. The context in turn
        // decides the panel and the buttons.
        const char* opener;
        IslandId island;
        const char* context;
        const char* popup;
        Ids shown;
        // Empty for a friend's monster, whose bar has no sell button to take an image from. The
        // nexus differs from the first table too: NEXUS_INFO shows button_sell_shard where
        // MONSTER_INFO shows button_sell.
        const char* sellImage;
    } cases[] = {
        {"show_underling_info",
         amberIslandId,
         "UNDERLING_INFO",
         "object_info_underling",
         {"btn_close", "btn_sell", "btn_feed"},
         "button_sell_relics"},
        {"show_nexus_info", nexus, "NEXUS_INFO", "object_info_nexus", {"btn_close", "btn_sell"}, "button_sell_shard"},
        {"show_box_info",
         celestials,
         "UNDERLING_INFO",
         "object_info_underling",
         {"btn_close", "btn_sell", "btn_feed"},
         "button_sell"},
        {"show_box_info", ethereal, "MONSTER_BOX_INFO", "object_info", {"btn_close", "btn_sell"}, "button_sell_shard"},
        {"friend_show_info", 1, "FRIEND_MONSTER_INFO", "object_info", {"btn_close"}, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.opener);
        startOn(row.island);
        enter("MONSTER");
        run(row.opener);
        // The context is read one frame after the opener has run, not straight after the call.
        frame();
        EXPECT_EQ(context(), row.context);
        // The openers start from MONSTER, and that name must be kept as the way back, whichever
        // info context follows.
        EXPECT_EQ(host().contexts.returnContext(), "MONSTER");
        EXPECT_EQ(topPopupName(), row.popup);
        EXPECT_EQ(shownButtons(), row.shown);
        EXPECT_EQ(imageOf("btn_sell"), row.sellImage);
    }
}

TEST_F(MonsterInfoTest, SellingAsksTheHostToCloseThePanelAndThenToSell)
{
    world.selected = "mossback";
    enter("MONSTER_INFO");
    // Entering pushes the panel, so the trace starts again here and holds just what the tap
    // causes: first the close, then the request naming the object.
    clearTrace();
    tap("btn_sell");
    EXPECT_TRUE(traced({"close object_info", "request sell mossback"}));
    // The tap only asks for the sale. Whether the object has left the world is checked after a
    // frame has passed.
    frame();
    EXPECT_FALSE(world.objects.contains("mossback"));
}

// Two kinds of link, two outcomes. A monster that is soul linked can be sold after a confirmation,
// which removes the link first; a titansoul with even one link gets a notice and nothing more.
TEST_F(MonsterInfoTest, ALinkedMonsterIsUnlinkedFirstAndATitansoulWithLinksIsNotSold)
{
    world.monster("mossback").soulLinked = true;
    world.selected = "mossback";
    enter("MONSTER_INFO");
    clearTrace();
    tap("btn_sell");
    // Comparing the whole trace shows that the tap does nothing but ask. No link is removed and no
    // panel closed until the answer comes.
    EXPECT_EQ(trace(), Ids{"confirm CONFIRM_SOUL_UNLINK_SELL Remove the soul link of mossback?"});
    answer(true);
    // Two frames pass before the trace is read, because the sale comes at the end of a chain: the
    // link is removed, the panel closes, and only then is the sale requested.
    frame();
    frame();
    EXPECT_TRUE(traced({"request removeSoulLink 1001", "close object_info", "request sell mossback"}));

    startOn(1, [](World& w) {
        speciesOf(w).titansoul = true;
        w.monster("mossback").soulLinkCount = 1;
    });
    enter("MONSTER_INFO");
    clearTrace();
    tap("btn_sell");
    // The exact comparison also rules out a confirmation or a sale beside the notice. A link count
    // of 1 is the smallest that refuses.
    EXPECT_EQ(trace(), Ids{"notify NOTIFCATION_UNLINK_MONSTERS_TO_SELL"});
}

// The monster may be sold while its panel still shows: the bar that comes back finds nothing selected.
TEST_F(MonsterInfoTest, EveryMonsterBarBearsAnEmptySelection)
{
    // The contexts are taken from the layouts themselves, so one that is added later is tried here
    // without a change to the test.
    for (const auto& [name, record] : sharedLayouts().contexts) {
        // The choice goes by the text of the init handler, not by the context's name, and is
        // case-sensitive. A context whose handler contains none of these four words is passed
        // over.
        const bool isMonsters = record.oninit.find("monster") != std::string::npos ||
                                record.oninit.find("underling") != std::string::npos ||
                                record.oninit.find("info") != std::string::npos ||
                                record.oninit.find("box") != std::string::npos;
        if (!isMonsters)
            continue;
        SCOPED_TRACE(name);
        // Cleared in every round and before entering, because the init handler must already meet
        // the empty selection.
        world.selected.clear();
        enter(name);
        EXPECT_EQ(context(), name);
        EXPECT_THAT(engine().trace.faults, IsEmpty());
        // No sale tag offers anything for a monster that is not there.
        for (const char* tag : {"btn_costume/attachedTemplate", "btn_mega/attachedTemplate"}) {
            // Not every bar has both buttons, so a missing tag is skipped; one that exists has to
            // be hidden.
            if (find(tag)) {
                EXPECT_FALSE(shown(tag)) << tag;
            }
        }
        close();
    }
}

// Closing does not go back to an earlier context but picks one from the island, the selection, the
// box state and the species. The rows fix which of these wins when several apply: with nothing
// selected, for example, the underling island gives DEFAULT.
TEST_F(MonsterInfoTest, ClosingTheInventoryChoosesTheMonsterContextAfresh)
{
    const struct {
        const char* name;
        IslandId island;
        void (*change)(World&);
        const char* context;
    } cases[] = {
        {"gold, evolvable and active", goldIslandId,
         [](World& w) {
             speciesOf(w).evolvable = true;
             w.monster("mossback").box.state = BoxState::Active;
         },
         "GOLD_EVOLVING_MONSTER"},
        {"gold, evolvable and inactive", goldIslandId,
         [](World& w) {
             speciesOf(w).evolvable = true;
             w.monster("mossback").box.state = BoxState::Inactive;
         },
         "GOLD_BOX_MONSTER"},
        {"nothing selected", underlings, [](World& w) { w.selected.clear(); }, "DEFAULT"},
        {"a structure selected among underlings", underlings,
         [](World& w) {
             // A nursery is no monster, so there is neither box nor species to judge by, and the
             // choice falls back to the context an awake monster gets there.
             w.addStructure("nursery", EntityKind::Nursery, "BLANK");
             w.selected = "nursery";
         },
         "UNDERLING_ACTIVE"},
        {"inactive among underlings", celestials,
         [](World& w) {
             // The species is evolvable as well, which shows the order of the rules: the inactive
             // box is considered first, and so no evolving context is chosen.
             speciesOf(w).evolvable = true;
             w.monster("mossback").box.state = BoxState::Inactive;
         },
         "UNDERLING_INACTIVE"},
        {"an evolvable underling", underlings, [](World& w) { speciesOf(w).evolvable = speciesOf(w).underling = true; },
         "EVOLVING_UNDERLING_HAPPINESS"},
        {"evolvable on the underling island", underlings, [](World& w) { speciesOf(w).evolvable = true; },
         "EVOLVING_UNDERLING"},
        {"evolvable on the amber island", amberIslandId, [](World& w) { speciesOf(w).evolvable = true; },
         "EVOLVING_CELESTIAL"},
        {"an underling among celestials", celestials, [](World& w) { speciesOf(w).underling = true; },
         "UNDERLING_ACTIVE_HAPPINESS"},
        {"awake among underlings", underlings, [](World&) {}, "UNDERLING_ACTIVE"},
        {"anywhere else", ethereal, [](World& w) { speciesOf(w).evolvable = true; }, "BOX_MONSTER"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        startOn(row.island, row.change);
        enter("BOX_INVENTORY_MENU");
        EXPECT_EQ(topPopupName(), "box_inventory");
        // The close button is tapped rather than the context changed by name, since the choice
        // under test belongs to closing.
        tap("btn_close");
        frame();
        EXPECT_EQ(context(), row.context);
        EXPECT_EQ(topPopupName(), "MenuReduxElement_Root");
    }
}

// Eggs are counted against a minimum of 4 and a full box of 6. Below 4 the button buys the missing
// ones. From 4 on, an inactive box is woken and an active evolvable one evolves, is awakened or is
// unlocked, depending on the island. An active box that cannot evolve offers the purchase even at
// 4.
TEST_F(MonsterInfoTest, ThePowerUpButtonFitsTheBox)
{
    struct Box {
        int eggs;
        BoxState state;
        // The flags are filled by position, so their order matters to the rows: {3, Active, false,
        // true, true} means no zap, but evolvable and vezodo.
        bool zap = false;
        bool evolvable = false;
        bool vezodo = false;
        bool unlocked = false;
    };
    const struct {
        const char* name;
        IslandId island;
        Box box;
        // Image, label and handler in one string, parted by spaces. Rows 9 and 10 share the image
        // button_ascension and differ in the other two, so comparing the image alone would miss
        // the lock.
        std::string look;
        const char* tag; // the attached indicator's visibility: "shown", "hidden" or "none"
    } cases[] = {
        {"1 short, inactive zap",
         underlings,
         {3, BoxState::Inactive, true},
         "button_fill_wild CONTEXTBAR_PURCHASE_BOX_FILL_LABEL purchase_fill_box",
         "shown"},
        {"2 short, inactive",
         underlings,
         {3, BoxState::Inactive},
         "button_buy_all CONTEXTBAR_PURCHASE_BOX_FILL_LABEL purchase_fill_box",
         "shown"},
        {"3 short, active evolvable",
         underlings,
         {3, BoxState::Active, false, true},
         "button_fill_wild CONTEXTBAR_PURCHASE_BOX_FILL_LABEL purchase_fill_box",
         "shown"},
        {"4 short, active vezodo",
         underlings,
         {3, BoxState::Active, false, true, true},
         "button_buy_all CONTEXTBAR_PURCHASE_BOX_FILL_LABEL purchase_fill_box",
         "shown"},
        {"5 inactive zap, celestial",
         celestials,
         {5, BoxState::Inactive, true},
         "button_revive WAKE_UP_CELESTIAL powerup_box",
         "shown"},
        {"6 inactive zap, amber",
         amberIslandId,
         {4, BoxState::Inactive, true},
         "button_to_nursery CONTEXTBAR_INCUBATE_LABEL powerup_box",
         "shown"},
        {"7 inactive zap, underlings",
         underlings,
         {4, BoxState::Inactive, true},
         "button_wakeup WAKE_UP_UNDERLING powerup_box",
         "shown"},
        {"8 inactive",
         celestials,
         {4, BoxState::Inactive},
         "button_power_up CONTEXTBAR_POWERUP_LABEL powerup_box",
         "shown"},
        {"9 evolvable, celestial, unlocked",
         celestials,
         {4, BoxState::Active, false, true, false, true},
         "button_ascension CONTEXTBAR_AWAKEN_LABEL powerup_box",
         "hidden"},
        {"10 evolvable, celestial, locked",
         celestials,
         {4, BoxState::Active, false, true},
         "button_ascension UNLOCK_UNDERLING_EVOLUTION unlockCelestialPowerup",
         "shown"},
        {"11 evolvable, gold",
         goldIslandId,
         {4, BoxState::Active, false, true},
         "button_power_up CONTEXTBAR_POWERUP_LABEL powerup_box",
         "hidden"},
        {"12 evolvable, elsewhere",
         underlings,
         {6, BoxState::Active, false, true},
         "button_evolve EVOLVE_VEZORA powerup_box",
         "hidden"},
        {"13 otherwise",
         underlings,
         {4, BoxState::Active},
         "button_buy_all CONTEXTBAR_PURCHASE_BOX_FILL_LABEL purchase_fill_box",
         "shown"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        startOn(row.island);
        // The box is replaced as a whole, so a field not named here takes its default. Zap,
        // evolvable and vezodo belong to the species and are set separately below; all of it must
        // be in place before the menu is entered.
        world.monster("mossback").box = {.state = row.box.state,
                                         .eggs = row.box.eggs,
                                         .minimumEggs = 4,
                                         .fullEggs = 6,
                                         .celestialPowerupUnlocked = row.box.unlocked};
        speciesOf(world).zap = row.box.zap;
        speciesOf(world).evolvable = row.box.evolvable;
        speciesOf(world).vezodo = row.box.vezodo;
        enter("BOX_INVENTORY_MENU");
        EXPECT_EQ(lookOf("btn_powerup"), row.look);
        EXPECT_EQ(shown("btn_powerup/attachedTemplate"), std::string_view(row.tag) == "shown");
    }
}

// The slot needs a celestial island and an unlocked evolution. With those, 5 of 6 eggs keep
// early_awaken and 6 of 6 remove it, unless early awakening is disabled: then even the full box
// keeps the slot, with the handler earlyAwakenDisabled.
TEST_F(MonsterInfoTest, AnAwakeCelestialKeepsItsEarlyWakingUntilTheBoxIsFull)
{
    const struct {
        IslandId island;
        int eggs;
        bool evolutionUnlocked;
        bool enabled;
        const char* earlyWaken; // the handler in its slot, "" once it has gone
    } cases[] = {
        {celestials, 5, true, true, "early_awaken"},
        {celestials, 6, true, true, ""},
        {celestials, 6, true, false, "earlyAwakenDisabled"},
        {celestials, 5, false, true, ""},
        {underlings, 5, true, true, ""},
    };
    for (const auto& row : cases) {
        // Since row refers into the array, subtracting its start gives the row's index as the
        // trace label.
        SCOPED_TRACE(std::to_string(&row - cases));
        startOn(row.island, [](World& w) { speciesOf(w).evolvable = true; });
        world.monster("mossback").box = {.state = BoxState::Active,
                                         .eggs = row.eggs,
                                         .minimumEggs = 4,
                                         .fullEggs = 6,
                                         .evolutionUnlocked = row.evolutionUnlocked,
                                         .earlyAwakenEnabled = row.enabled};
        enter("BOX_INVENTORY_MENU");
        EXPECT_EQ(host().contexts.buttonLook("early_waken").handler, row.earlyWaken);
    }

    // The inventory's own copy of the rule may remove it again: as the last slot, that takes nothing.
    act([&] { host().contexts.removeButton("early_waken"); });
    // The last row was on the underling island, where the slot had already gone. Removing it once
    // more must not cost btn_powerup, which now stands last.
    EXPECT_EQ(shownButtons(), (Ids{"btn_close", "btn_powerup"}));
}

TEST_F(MonsterInfoTest, APowerUpThatTheHostCarriesOutLeavesTheInventory)
{
    // With a minimum of 4 eggs, 3 are too few and the menu stays. The context to return to depends
    // on the island, GOLD_MONSTER or MONSTER, and powerup_gold_box leaves the menu only on the
    // gold island.
    const struct {
        IslandId island;
        const char* handler;
        int eggs;
        const char* context; // after the tap
    } cases[] = {
        {underlings, "powerup_box", 4, "MONSTER"},
        {goldIslandId, "powerup_box", 4, "GOLD_MONSTER"},
        {underlings, "powerup_box", 3, "BOX_INVENTORY_MENU"},
        {goldIslandId, "powerup_gold_box", 4, "GOLD_MONSTER"},
        {1, "powerup_gold_box", 4, "BOX_INVENTORY_MENU"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(&row - cases));
        startOn(row.island);
        world.monster("mossback").box = {.state = BoxState::Inactive, .eggs = row.eggs, .minimumEggs = 4};
        enter("BOX_INVENTORY_MENU");
        clearTrace();
        run(row.handler);
        frame();
        EXPECT_EQ(context(), row.context);
        // The closes follow the eggs, not the context: the last row has 4 eggs and expects one
        // close although its context stays the same.
        EXPECT_EQ(trace("close").size(), row.eggs == 4 ? 1U : 0U);
    }
    // The trace is cleared in each row, so this line comes from the last one, powerup_gold_box on
    // island 1. The log is written there even though the context does not change.
    EXPECT_TRUE(traced({"log powerup gold box"}));
}

TEST_F(MonsterInfoTest, TheInventoryOpensOnlyForASelection)
{
    world.selected = "mossback";
    enter("GOLD_BOX_MONSTER");
    tap("btn_inventory");
    frame();
    EXPECT_EQ(context(), "BOX_INVENTORY_MENU");
    EXPECT_TRUE(traced({"log view gold box inventory"}));

    // The same button without a selection: the tap must leave the context as it was.
    world.selected.clear();
    enter("BOX_MONSTER");
    tap("btn_inventory");
    frame();
    EXPECT_EQ(context(), "BOX_MONSTER");

    world.selected = "mossback";
    enter("BOX_INVENTORY_MENU");
    clearTrace();
    // With mossback's box as the fixture sets it up, the power-up button is the one that buys, and
    // the request names the selected monster.
    tap("btn_powerup");
    EXPECT_TRUE(traced({"request buyMissingEggs mossback"}));
}

} // namespace
