/*
 * Checks where each help handler leads: to a page of the support FAQ when the world offers it, or
 * else to an in-game help context whose news list is loaded into a popup. A case sets the FAQ
 * offers, the island and the selection in the world, calls start() so that the screen begins with
 * them and a fresh trace, then taps a button or runs a handler by name. The expectations read the
 * current context, the popup stack and the traced requests. Many cases run twice, with and without
 * the FAQ, to cover both routes of the same handler.
 */
#include "menus/host/Placements.h"
#include "support/ScreenTest.h"

namespace {

using Lines = std::vector<std::string>;

class HelpRoutingTest : public ScreenTest {
protected:
    // Runs a handler on the context bar by name, so a test can reach it even when the current
    // context shows no button for it.
    void run(std::string_view handler)
    {
        act([&] { at("ContextBar").run(Name(handler)); });
    }

    // The trace's lines that start with the text, even within a word.
    Lines startingWith(std::string_view text)
    {
        // Needed where several requests share a beginning: "request openFaq" here also finds
        // openFaqTag and openFaqSection, so an empty result rules out every one of them.
        Lines lines = trace();
        std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(text); });
        return lines;
    }

    // Sets both offers at once, so a call also withdraws an offer made by an earlier one. The
    // tests call start() afterwards.
    void withFaq(bool byTag, bool bySection)
    {
        world.offersSupportFaq = byTag;
        world.offersSupportFaqSections = bySection;
    }

    // Adds the composer island's mirrors, which the home world lacks.
    void onIsland(IslandId id)
    {
        // An island already in the world keeps its own kind; only a missing id, such as a mirror,
        // is added as a composer island.
        if (!world.islands.contains(id))
            world.islands[id] = {.id = id, .kind = IslandKind::Composer};
        world.currentIsland = id;
    }

    // Writes the selection straight into the world instead of selecting on screen, so that a
    // following start() begins with the structure selected.
    void selectStructure(EntityKind kind)
    {
        world.addStructure("structure", kind, "BLANK");
        world.selected = "structure";
    }

    // Popups that other rooms define; each is plain here.
    void addPopupsOfOtherRooms()
    {
        for (const char* popup : {"breeding", "crucible_menu", "costumes_popup"}) {
            // The layouts are shared, so the check keeps a repeated call, or a popup defined
            // elsewhere, from adding the same name twice.
            if (!sharedLayouts().popups.contains(popup))
                addLayouts(std::string("<Popup name='") + popup + "' template='plain_popup'/>");
        }
        if (!sharedLayouts().contexts.contains("COSTUME_MENU"))
            addContexts("<Context name='COSTUME_MENU'/>");
    }
};

TEST_F(HelpRoutingTest, TheIslandHelpOpensTheFaqOnlyWhereBothItsWaysAreOffered)
{
    // With both offers made, some islands lead to a tag and others to a section. Island 110 has
    // neither: it opens nothing and does not fall back to the list either, so the info stays.
    const struct {
        IslandId island;
        const char* faq; // null: nothing is opened
    } cases[] = {
        {1, "openFaqSection GAMEPLAY"},
        {7, "openFaqTag ethereal"},
        {9, "openFaqSection TRIBAL_ISLAND"},
        {107, "openFaqSection COMPOSER_ISLAND"},
        {116, "openFaqSection MIRROR_ISLANDS"},
        {25, "openFaqSection MAGICAL_NEXUS"},
        {23, "openFaqTag mythical"},
        {110, nullptr},
    };
    withFaq(true, true);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.island);
        onIsland(row.island);
        start();
        tap("btn_info");
        tap("btn_help");
        if (row.faq) {
            EXPECT_TRUE(traced({std::string("request ") + row.faq}));
        } else {
            EXPECT_THAT(startingWith("request openFaq"), IsEmpty());
        }
        // The first-time tutorial ends for every island, including one for which no FAQ page
        // opens.
        EXPECT_TRUE(traced({"request endFirstTimeTutorial " + std::to_string(row.island)}));
        EXPECT_EQ(context(), "ISLAND_INFO");
    }

    // A tag alone is not enough, even for an island whose page is a tag.
    withFaq(true, false);
    onIsland(7);
    start();
    tap("btn_info");
    tap("btn_help");
    EXPECT_EQ(context(), "ISLAND_HELP");
    EXPECT_THAT(startingWith("request openFaq"), IsEmpty());
}

TEST_F(HelpRoutingTest, WithoutTheFaqTheIslandHelpListsTheIslandsNewsAndLetsThePlayerLeave)
{
    // Islands without a list of their own share the default one. Island 110, which gets nothing
    // when the FAQ is offered, gets help_island_default here.
    const struct {
        IslandId island;
        const char* list;
    } cases[] = {
        {1, "help_island_plant"},     {9, "help_island_tribal"}, {107, "help_island_composer"},
        {116, "help_island_mirror"},  {14, "help_island_fire2"}, {8, "help_island_shuga"},
        {110, "help_island_default"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.island);
        onIsland(row.island);
        start();
        tap("btn_info");
        tap("btn_help");
        wait(0.5); // the info slides out
        EXPECT_EQ(context(), "ISLAND_HELP");
        EXPECT_EQ(topPopupName(), "help_newslist");
        // The root and the list: the island info must be gone, not merely covered.
        EXPECT_EQ(engine().popups.count(), 2U);
        EXPECT_TRUE(
            traced({"close popup_island_info", "push help_newslist", std::string("request loadNewsFlash ") + row.list,
                    "request endFirstTimeTutorial " + std::to_string(row.island)}));
        // Counting instead of only searching also proves that the arrow request is absent on the
        // other islands.
        EXPECT_EQ(trace("request hideTribalTutorialArrow").size(), row.island == tribalIslandId ? 1U : 0U);

        // Back in the info, whose close must not lead into the info again.
        tap("btn_close");
        EXPECT_EQ(context(), "ISLAND_INFO");
        tap("btn_close");
        EXPECT_EQ(context(), "DEFAULT");
    }

    // Entering the help again while its list is on top loads nothing again.
    enter("ISLAND_HELP");
    clearTrace();
    enter("ISLAND_HELP");
    EXPECT_THAT(trace("request"), IsEmpty());
}

TEST_F(HelpRoutingTest, TheStructureHelpFitsTheStructureAndItsIsland)
{
    // The island matters for some kinds only: a castle is gold on 6, composer on 108 and 11, and
    // plain on 1, while a nursery has its own help on 25 and a hotel on 20. The obstacle has
    // neither tag nor list, so the FAQ opens without a tag and the in-game popup opens without
    // loading anything.
    const struct {
        EntityKind kind;
        IslandId island;
        const char* tag;  // null: the FAQ at its start
        const char* list; // null: no list
    } cases[] = {
        {EntityKind::Castle, 6, "castle-gold", "help_castle_gold"},
        {EntityKind::Castle, 108, "castle-composer", "help_castle_composer"},
        {EntityKind::Castle, 11, "castle-composer", "help_castle_composer"},
        {EntityKind::Castle, 1, "castle", "help_castle"},
        {EntityKind::Nursery, 25, "stair-shaper", "help_stairshaper"},
        {EntityKind::Nursery, 2, "nursery", "help_nursery"},
        {EntityKind::Hotel, 20, "mess-hall", "help_messhall"},
        {EntityKind::Hotel, 1, "hotel", "help_hotel"},
        {EntityKind::Fuzer, 1, "fuzer", "help_fuzor"},
        {EntityKind::Awakener, 1, "coloss-eye", "help_awakener"},
        {EntityKind::Warehouse, 1, "storage-shed", "help_warehouse"},
        {EntityKind::Obstacle, 1, nullptr, nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.list ? row.list : "other");
        onIsland(row.island);

        // The offer by tag is enough for structures, unlike the island help, which needs both
        // offers.
        withFaq(true, false);
        selectStructure(row.kind);
        start();
        run("show_structure_help");
        EXPECT_TRUE(traced({row.tag ? std::string("request openFaqTag ") + row.tag : "request openFaq"}));
        // Counts the plain, tag and section forms together, so a second FAQ request of another
        // form would fail too.
        EXPECT_EQ(startingWith("request openFaq").size(), 1U);

        withFaq(false, false);
        start();
        enter("STRUCTURE_HELP");
        EXPECT_EQ(topPopupName(), "help_newslist");
        // The popup is pushed in any case; only the load depends on the kind having a list.
        EXPECT_EQ(trace("request loadNewsFlash").size(), row.list ? 1U : 0U);
        if (row.list) {
            EXPECT_TRUE(traced({std::string("request loadNewsFlash ") + row.list}));
        }
    }
}

TEST_F(HelpRoutingTest, AnOpenCrucibleMenuMakesWayForItsHelp)
{
    addPopupsOfOtherRooms();
    selectStructure(EntityKind::Crucible);
    open("crucible_menu");
    enter("STRUCTURE_HELP");
    // The menu has to close before the list is pushed. The two popups counted next are then the
    // root and the list.
    EXPECT_TRUE(traced({"close crucible_menu", "push help_newslist", "request loadNewsFlash help_crucible"}));
    EXPECT_EQ(engine().popups.count(), 2U);
}

TEST_F(HelpRoutingTest, OffTheDesktopTheIllustratedHelpIsFetchedOnceUnderTheLock)
{
    addPopupsOfOtherRooms();
    // Each of these kinds has a placement of its own to fetch. Both handlers lead to the same
    // fetch, so they are mixed in the runs below.
    for (const auto& [kind, placement] : {std::pair{EntityKind::Breeding, "help_breedingv2"},
                                          {EntityKind::Synthesizer, "help_synthesizerv2"},
                                          {EntityKind::Attuner, "help_attunerv2"}}) {
        SCOPED_TRACE(placement);
        selectStructure(kind);
        start();
        for (const char* handler : {"show_structure_help", "show_structure_guide", "show_structure_help"})
            run(handler);
        // Three runs give one request, because the fetch is still pending. Meanwhile allowClick is
        // 0 and the context stays DEFAULT, since this help opens no context of its own.
        EXPECT_EQ(trace(std::string("request loadNewsFlash ") + placement).size(), 1U);
        EXPECT_EQ(at("ContextBar").getInt("allowClick"), 0);
        EXPECT_EQ(context(), "DEFAULT");

        // The message for the requested placement ends the wait and sets allowClick back to 1.
        post(msg::MsgPlacementInfo{placement});
        EXPECT_EQ(at("ContextBar").getInt("allowClick"), 1);
    }

    // Other kinds: the help opens its context, the guide asks for nothing.
    selectStructure(EntityKind::Bakery);
    start();
    run("show_structure_guide");
    EXPECT_EQ(context(), "DEFAULT");
    run("show_structure_help");
    EXPECT_EQ(context(), "STRUCTURE_HELP");
    EXPECT_EQ(host().contexts.returnContext(), "DEFAULT");
    // The exact list proves two things: the guide requested nothing for the bakery, and the
    // fetches of the earlier kinds are gone from the trace since start().
    EXPECT_THAT(startingWith("request loadNewsFlash help_"), ElementsAre("request loadNewsFlash help_bakery"));

    // On the desktop both go to the in-game help, and the guide closes the breeding menu on its way.
    world.device.platform = "pc";
    selectStructure(EntityKind::Breeding);
    start();
    run("show_structure_help");
    EXPECT_EQ(context(), "STRUCTURE_HELP");
    // Starts afresh so that the context and push traced below come from the guide and not from the
    // help before it.
    start();
    open("breeding");
    run("show_structure_guide");
    EXPECT_TRUE(traced({"close breeding", "context STRUCTURE_HELP", "push help_newslist"}));
    EXPECT_THAT(trace("request loadNewsFlash help_breedingv2"), IsEmpty());
}

TEST_F(HelpRoutingTest, TheBoxHelpFitsTheIslandAndTheMonster)
{
    // The island decides first, and zap then splits the amber island: with it the monster gets the
    // amber tag and help_vessel, without it the vezora tag and help_box_underling. On island 1 a
    // zap type still gets the ordinary monster help.
    const struct {
        IslandId island;
        bool zap;
        const char* tag;
        const char* context;
        const char* list;
    } cases[] = {
        {12, true, "celestial", "UNDERLING_HELP", "help_celestial"},
        {amberIslandId, true, "amber", "UNDERLING_HELP", "help_vessel"},
        {10, true, "vezora", "UNDERLING_HELP", "help_underling"},
        {amberIslandId, false, "vezora", "BOX_UNDERLING_HELP", "help_box_underling"},
        {1, true, "vezodo", "BOX_MONSTER_HELP", "help_box_monster"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.tag + std::string(" ") + row.context);
        world.currentIsland = row.island;
        world.monsterTypes[MonsterTypeId{2}].zap = row.zap;
        world.selected = "mossback";

        withFaq(true, false);
        start();
        run("show_box_help");
        EXPECT_TRUE(traced({std::string("request openFaqTag ") + row.tag}));

        withFaq(false, false);
        start();
        run("show_box_help");
        EXPECT_EQ(context(), row.context);
        EXPECT_TRUE(traced({std::string("request loadNewsFlash ") + row.list}));
    }
}

TEST_F(HelpRoutingTest, EveryOtherHelpOpensItsTagOrItsListAndReturns)
{
    // A null tag means that the help has no FAQ page, so show_titansoul_help opens its in-game
    // list even with both offers made. The two evolution rows share a handler and a context but
    // differ in tag and list by island.
    const struct {
        const char* handler;
        IslandId island;
        const char* tag;
        const char* context;
        const char* list;
    } cases[] = {
        {"show_underling_evolution_help", 12, "ascend-celestial", "EVOLUTION_HELP", "help_ascend_celestial"},
        {"show_underling_evolution_help", 10, "evolve-vezora", "EVOLUTION_HELP", "help_evolve_underling"},
        {"show_box_gold_help", 6, "gold", "BOX_GOLD_HELP", "help_box_gold"},
        {"show_friend_help", 1, "friends", "FRIEND_HELP", "help_friends"},
        {"show_time_machine_help", 1, "time-machine", "TIME_MACHINE_HELP", "help_time_machine"},
        {"map_show_help", 1, "map", "MAP_HELP", "help_map"},
        {"show_titansoul_help", 1, nullptr, "TITANSOUL_HELP", "help_titansoul"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.context);
        world.currentIsland = row.island;

        withFaq(true, true);
        start();
        run(row.handler);
        if (row.tag) {
            EXPECT_TRUE(traced({std::string("request openFaqTag ") + row.tag}));
        }
        // Opening a FAQ page leaves the context alone; only the in-game route changes it.
        EXPECT_EQ(context(), row.tag ? "DEFAULT" : row.context);

        withFaq(false, false);
        start();
        run(row.handler);
        EXPECT_EQ(context(), row.context);
        EXPECT_TRUE(traced({std::string("request loadNewsFlash ") + row.list}));
        tap("btn_close");
        EXPECT_EQ(context(), "DEFAULT");
        // With the root on top again, closing has removed the list as well as restored the
        // context.
        EXPECT_EQ(topPopupName(), "MenuReduxElement_Root");
    }

    // The tribal help needs only the FAQ by section.
    withFaq(false, true);
    start();
    run("show_tribal_help");
    EXPECT_TRUE(traced({"request openFaqSection TRIBAL_ISLAND"}));
    // The reverse offer: a tag alone does not serve the tribal help, so it falls back to its list.
    withFaq(true, false);
    start();
    run("show_tribal_help");
    EXPECT_EQ(context(), "TRIBAL_HELP");
    EXPECT_TRUE(traced({"request loadNewsFlash help_island_tribal"}));
}

TEST_F(HelpRoutingTest, TheMapHelpPointsTheMapsTutorialArrowAtItsButton)
{
    tap("btn_map");
    frame();
    tap("btn_help");
    EXPECT_EQ(context(), "MAP_HELP");
    // The arrow is updated before the context changes, and closing leads back to the map's own
    // context rather than to DEFAULT.
    EXPECT_TRUE(traced({"request updateMapTutorialArrow", "context MAP_HELP", "push help_newslist"}));
    tap("btn_close");
    EXPECT_EQ(context(), "MAP_DEFAULT");
}

TEST_F(HelpRoutingTest, TheCostumeHelpGoesBackToTheCostumeMenu)
{
    addPopupsOfOtherRooms();
    open("costumes_popup");
    // A value other than DEFAULT makes an overwrite visible. This help must leave the return
    // context alone, because its close leads to COSTUME_MENU by a handler of its own.
    host().contexts.setReturnContext("FRIENDS");
    run("show_costume_help");
    EXPECT_EQ(context(), "COSTUME_HELP");
    EXPECT_EQ(host().contexts.returnContext(), "FRIENDS");
    EXPECT_TRUE(traced(
        {"close costumes_popup", "context COSTUME_HELP", "push help_newslist", "request loadNewsFlash help_costumes"}));

    tap("btn_close");
    // The help list is removed before the costume menu is pushed again, so the stack holds just
    // the root and the menu.
    EXPECT_TRUE(traced({"remove help_newslist", "push costumes_popup", "context COSTUME_MENU"}));
    EXPECT_EQ(engine().popups.count(), 2U);

    // With the menu on top already, only the context changes.
    clearTrace();
    run("close_costume_help");
    EXPECT_THAT(trace("push"), IsEmpty());
    EXPECT_TRUE(traced({"context COSTUME_MENU"}));

    withFaq(true, false);
    start();
    run("show_costume_help");
    EXPECT_TRUE(traced({"request openFaqTag costumes"}));
    EXPECT_EQ(context(), "DEFAULT");
}

// A help context entered again while its list is on top pushes nothing, so it loads no list again.
TEST_F(HelpRoutingTest, AHelpListLoadsOnlyWithARealPush)
{
    // A bakery has a list, help_bakery, so the structure handler would have something to load.
    // With a kind that has none, the empty trace would prove nothing.
    selectStructure(EntityKind::Bakery);
    start();
    open("help_newslist");
    clearTrace();
    for (const char* oninit : {"friend_help_oninit", "island_help_list_oninit", "structure_help_list_oninit"}) {
        run(oninit);
        EXPECT_THAT(trace("request loadNewsFlash"), IsEmpty()) << oninit;
        EXPECT_THAT(trace("push"), IsEmpty()) << oninit;
    }
}

TEST_F(HelpRoutingTest, MailNotificationsAndNewsLoadTheirListsOnlyWhenTheyOpen)
{
    world.hasNewMail = true;
    tap("btn_mail");
    EXPECT_TRUE(traced({"request markMailRead", "context MAIL", "push mail", "request loadNewsFlash mailbox"}));
    // Entering again while the mail is on top must not load the mailbox a second time; the count
    // covers both entries.
    enter("MAIL");
    EXPECT_EQ(trace("request loadNewsFlash mailbox").size(), 1U);
    tap("btn_close");
    EXPECT_TRUE(traced({"request closeMail"}));

    for (const bool battleTutorial : {true, false}) {
        // The mailbox is disabled in both rounds, so neither opens it or marks mail as read. The
        // battle tutorial only decides whether the player is told why.
        world.tutorial = {.battleTutorialActive = battleTutorial, .disablesMailbox = true};
        start();
        run("show_mail");
        EXPECT_EQ(context(), "DEFAULT");
        EXPECT_EQ(trace("notify NOTIFICATION_FINISH_BATTLE_TUTORIAL").size(), battleTutorial ? 1U : 0U);
        EXPECT_THAT(trace("request markMailRead"), IsEmpty());
    }

    // Each menu is entered twice in a row, so the counts of one below show that the second entry
    // checks, pushes and loads nothing.
    for (const char* menu : {"NOTIFICATIONS", "NOTIFICATIONS", "NEWSFLASH", "NEWSFLASH"})
        enter(menu);
    EXPECT_EQ(trace("request checkNotificationSettings").size(), 1U);
    EXPECT_EQ(trace("push notifications").size(), 1U);
    EXPECT_THAT(trace("request loadNewsFlash news_on_launch"),
                ElementsAre("request loadNewsFlash news_on_launch 1 0 1"));
}

TEST_F(HelpRoutingTest, PlainHelpTextsAndTheSupportMenu)
{
    for (const auto& [handler, notification] : {std::pair{"goals_help", "GOALS_HELP_DESC"},
                                                {"show_rank_help", "RANK_HELP_DESC"},
                                                {"show_key_info", "KEY_MENU_HELP_DESC"}}) {
        run(handler);
        EXPECT_TRUE(traced({std::string("notify ") + notification}));
        // Answers the notice so that the next handler does not run under an open dialog.
        answer(true);
    }

    enter("OPTIONS");
    tap("btn_support");
    EXPECT_EQ(topPopupName(), "help");
    run("show_support");
    run("show_gold_help");
    run("show_gold_help");
    // Trace texts match whole words, so "push help" does not count "push help_gold". Each popup is
    // requested twice but pushed once.
    EXPECT_EQ(trace("push help").size(), 1U);
    EXPECT_EQ(trace("push help_gold").size(), 1U);
    run("close_help");
    EXPECT_TRUE(traced({"close help_gold", "context OPTIONS"}));
}

} // namespace
