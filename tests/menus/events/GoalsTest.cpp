/*
 * Checks the goals popup: the order of its quests, the build of its rows in slices, its tabs,
 * scroll bar and marker, helping and collecting, and the filling of descriptions. The screen tests
 * bring the popup up over a sample world, act through taps, posted messages or direct calls, and
 * then read elements or the trace. What the first build must see is written to `world` before
 * opening; later quests are put into `world` first and reach the rows through a message that
 * carries just their id. Where a tap or a measurement needs the popup at rest, a wait lets the
 * slide finish first. The order of quests and the description filler are tested without opening
 * the popup.
 */
#include "menus/events/Goals.h"
#include "menus/events/FillQuestDescription.h"
#include "menus/events/GoalEntries.h"
#include "menus/events/GoalEntry.h"
#include "menus/script/Registry.h"
#include "menus/toolkit/Swiper.h"

#include "support/ScreenTest.h"

#include <functional>

namespace {

class GoalsTest : public ScreenTest {
protected:
    GoalsTest() { world = goalsWorld(); }

    Element goals() { return at("goals"); }
    Goals& popup() { return goals().as<Goals>(); }
    GoalEntries& list() { return at("goals/GoalEntries").as<GoalEntries>(); }
    // Sorts the rows by their vertical offset, so the result is the order seen on screen and not
    // the order in which the children were made. Rows are named by their quest id.
    std::vector<std::string> rowsInOrder()
    {
        std::vector<std::pair<double, std::string>> rows;
        for (const Element child : at("goals/GoalEntries").children())
            rows.emplace_back(child.offset().y, child.name());
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> names;
        for (const auto& [y, name] : rows)
            names.push_back(name);
        return names;
    }
    // Uses `at`, so an unknown id throws instead of quietly adding an empty quest.
    QuestData& quest(int id) { return world.quests.at(QuestId{id}); }
    // Each further quest is 0.01 more complete, so later ids are listed first: of 40 quests from
    // 1000 on, 1039 has 0.39 and leads. The ids are appended to the list without a check, so
    // `firstId` must keep clear of those already there.
    void addQuests(int count, int firstId = 1000)
    {
        for (int i = 0; i < count; ++i) {
            const QuestId id{firstId + i};
            world.quests[id] = {.quest = {.id = id, .description = "Quest", .completion = 0.01 * i}};
            world.questLists[2].push_back(id);
        }
    }
};

Quest questOf(int id, double completion, int priority = 0)
{
    return {.id = QuestId{id}, .completion = completion, .priority = priority};
}

TEST(QuestOrderTest, CompleteNewHelpableFurtherPriorityAndId)
{
    // The result is set in advance, because the comparison reads the stored answer and does not
    // ask `canHelp` itself.
    QuestHandlers helpable{.canHelpResult = true};
    Quest a = questOf(1, 0.1);
    a.complete = true;
    Quest b = questOf(2, 0.9);
    b.isNew = true;
    Quest c = questOf(3, 0.5);
    c.handlers = &helpable;
    const Quest d = questOf(6, 0.9, 3);
    const Quest e = questOf(4, 0.9, -1);
    const Quest f = questOf(5, 0.9, 3);

    // Starts well out of order, with 6 ahead of 5, so the stable sort cannot get that tie right
    // merely by leaving it alone.
    std::vector<const Quest*> quests{&e, &d, &c, &f, &b, &a};
    std::stable_sort(quests.begin(), quests.end(),
                     [](const Quest* x, const Quest* y) { return GoalEntries::questCompare(*x, *y); });
    std::vector<int> ids;
    for (const Quest* quest : quests)
        ids.push_back(static_cast<int>(raw(quest->id)));
    // 1 is complete, 2 new and 3 helpable, which outranks completion: 1 leads with only 0.1. The
    // others tie at 0.9, where priority 3 goes before -1, and 5 before 6 by id.
    EXPECT_THAT(ids, ElementsAre(1, 2, 3, 5, 6, 4));

    // -1 yields to any priority, but a higher completion never yields to priority.
    EXPECT_TRUE(GoalEntries::questCompare(questOf(8, 0.5, 7), questOf(7, 0.5, -1)));
    // Completion 0.3 against 0.2 decides before priority or id is looked at; the lower id alone
    // would have put 7 first.
    EXPECT_TRUE(GoalEntries::questCompare(questOf(8, 0.3, 9), questOf(7, 0.2, 1)));
}

TEST_F(GoalsTest, SlidesInFromTheLeftWhileTheBackgroundDims)
{
    const double width = world.metrics.screenWidth;
    open("goals");
    // No time has passed since opening, so these are the starting values: one screen width to the
    // left, with a clear background.
    EXPECT_DOUBLE_EQ(goals().getFloat("xOffset"), -width);
    EXPECT_DOUBLE_EQ(at("goals/FadedBG/Sprite").getFloat("alpha"), 0);
    EXPECT_TRUE(traced({"request setLastGoalTab TabAll", "sound audio/sfx/quest_icon_open.wav"}));

    wait(0.35);
    EXPECT_DOUBLE_EQ(goals().getFloat("xOffset"), 0);
    EXPECT_DOUBLE_EQ(at("goals/FadedBG/Sprite").getFloat("alpha"), 0.5);
    // The tabs work but stay hidden.
    EXPECT_FALSE(at("goals/TabAll/Sprite").isVisible());
    // With their touch switched off the tabs cannot be tapped, which is why the tests call
    // `selectTab` directly.
    EXPECT_FALSE(at("goals/TabMain/Touch").isEnabled());
}

TEST_F(GoalsTest, AClosingRequestWhileOpeningRunsTheWholeWayBack)
{
    open("goals");
    wait(0.1);
    act([&] { engine().popups.closeTop(); });
    // Closing ends the build at once, so no further rows are made while the popup slides out.
    EXPECT_FALSE(list().isBuilding());
    frame();
    // One frame later the popup is still off to the left and still there; it goes only when the
    // way back is done, and by then the read quests have been committed.
    EXPECT_LT(goals().getFloat("xOffset"), 0);
    wait(0.4);
    EXPECT_FALSE(find("goals"));
    EXPECT_TRUE(traced({"request commitReadQuests"}));
}

TEST_F(GoalsTest, ListsTheVisibleQuestsInTheQuestOrder)
{
    open("goals");
    // 107 waits for a higher level; 105 is weekly and new, so it is read before the build.
    EXPECT_THAT(rowsInOrder(), ElementsAre("101", "102", "105", "106", "103", "104"));
    EXPECT_TRUE(traced({"request markQuestRead 105", "request updateQuestBadges"}));
    // The list keeps the names of its first and last row as properties, and they have to agree
    // with the order above.
    EXPECT_EQ(at("goals/GoalEntries").getString("FirstGoal"), "101");
    EXPECT_EQ(at("goals/GoalEntries").getString("LastGoal"), "104");
    EXPECT_TRUE(at("goals/ScrollBar/Sprite").isVisible());

    // Selecting again leaves no row of the previous build behind.
    act([&] { popup().selectTab(at("goals/TabAll")); });
    EXPECT_EQ(at("goals/GoalEntries").children().size(), 6u);
}

TEST_F(GoalsTest, TheMainTabAdmitsTheCompleteAndTheFirstIncompleteQuests)
{
    // The limit counts incomplete quests only: 101 and 102 are complete and come in regardless,
    // and 105 takes the single place left.
    world.maxMainQuests = 1;
    open("goals");
    act([&] { popup().selectTab(at("goals/TabMain")); });
    EXPECT_THAT(rowsInOrder(), ElementsAre("101", "102", "105"));
}

TEST_F(GoalsTest, EachTabTakesItsSelectedOrDeselectedLook)
{
    struct Look {
        double priority;
        Color sprite;
        Color text;
    };
    // Colours are compared with a tolerance, since the dimmed ones are products and need not be
    // exact.
    const auto expectLook = [&](std::string_view tab, const Look& look) {
        const Element element = at("goals/" + std::string(tab));
        EXPECT_EQ(element.priority(), look.priority) << tab;
        for (const auto& [part, expected] : {std::pair{"Sprite", look.sprite}, {"Text", look.text}}) {
            const Color shown = element[part].color();
            EXPECT_NEAR(shown.red, expected.red, 1e-9) << tab << ' ' << part;
            EXPECT_NEAR(shown.green, expected.green, 1e-9) << tab << ' ' << part;
            EXPECT_NEAR(shown.blue, expected.blue, 1e-9) << tab << ' ' << part;
        }
    };
    const Color dimmed{0.9, 0.9, 0.9};
    open("goals");
    expectLook("TabAll", {-2, color::white, {0.31, 0.94, 0.26}});
    // A deselected tab has its sprite at 0.9 and its text at 0.75 of the selected colour: green
    // 0.9 * 0.75 = 0.675 here, and 0.94 * 0.75 = 0.705 for TabAll below. Selecting a tab turns its
    // priority negative, so TabMain goes from 1 to -1 and TabAll from -2 to 2.
    expectLook("TabMain", {1, dimmed, {0.75, 0.675, 0.0675}});
    act([&] { popup().selectTab(at("goals/TabMain")); });
    expectLook("TabAll", {2, dimmed, {0.2325, 0.705, 0.195}});
    expectLook("TabMain", {-1, color::white, {1, 0.9, 0.09}});

    // A tab that layout data adds has no look of its own: deselecting dims its sprite and leaves the rest.
    act([&] {
        const Element extra = goals().create("goal_tab", "TabExtra");
        extra.setPriority(5);
        extra["Sprite"].setColor(color::white);
        extra["Text"].setColor({0.1, 0.2, 0.3});
        goals().run("deselectTabs");
    });
    expectLook("TabExtra", {5, dimmed, {0.1, 0.2, 0.3}});
    // TabMain was the selected tab, so the same operation also brings it back to its deselected
    // look and priority.
    expectLook("TabMain", {1, dimmed, {0.75, 0.675, 0.0675}});
}

TEST_F(GoalsTest, ALongListIsBuiltTwelveMillisecondsAtATime)
{
    world.quests.clear();
    world.questLists[2].clear();
    addQuests(40);
    // The clock moves only when it is read, so the 12 millisecond budget comes to exactly 12 rows
    // however fast the machine is.
    world.wallMillisecondsPerRead = 1; // each row takes a millisecond
    open("goals");
    EXPECT_EQ(list().questCount(), 12);
    EXPECT_TRUE(list().isBuilding());
    EXPECT_TRUE(at("goals/ScrollBar/Sprite").isVisible());

    // A message between slices acts on the rows built so far.
    post(msg::MsgRemoveQuest{QuestId{1039}}); // the furthest along: listed first
    EXPECT_EQ(list().questCount(), 11);
    frame();
    // 12 rows less the removed one are 11, and the next slice adds 12. The build goes on from
    // where it stopped, so a removal neither skips nor repeats a quest: the end count is 40 - 1 =
    // 39.
    EXPECT_EQ(list().questCount(), 23);
    wait(0.1);
    EXPECT_FALSE(list().isBuilding());
    EXPECT_EQ(list().questCount(), 39);
}

TEST_F(GoalsTest, CanHelpIsAskedOncePerQuestAndBuildNotInTheOrder)
{
    int asked = 0;
    // The handlers are replaced before opening, because the first question comes while the quests
    // are put in order. Two quests, asked once for the order and once for the arrow, make the 4
    // expected below.
    for (int id : {103, 104})
        quest(id).handlers->canHelp = [&asked](QuestHandlers&, const QuestHelpContext&) -> std::optional<bool> {
            ++asked;
            return std::nullopt; // no answer is no
        };
    // A quest without handlers has to pass through sorting and row building as it is; the last
    // check makes sure that none were created for it on the way.
    quest(106).handlers.reset();
    open("goals");
    // Each row asks once more for its arrow.
    EXPECT_EQ(asked, 4);
    EXPECT_FALSE(at("goals/103/HelpArrow/Sprite").isVisible());
    EXPECT_FALSE(world.quests.at(QuestId{106}).quest.handlers);
}

TEST_F(GoalsTest, TutorialLimitsAllowNoHelp)
{
    world.tutorial.disablesExtraFeatures = true;
    open("goals");
    EXPECT_FALSE(at("goals/103/HelpArrow/Sprite").isVisible());
    // `value` throws on an empty result, so this also proves that the refusal was stored and not
    // merely left unanswered.
    EXPECT_FALSE(quest(103).handlers->canHelpResult.value());
}

TEST_F(GoalsTest, ATapOnAHelpableRowClosesThePopupThenSelects)
{
    enter("GOALS");
    wait(0.4);
    // Collecting 102 needs a yes and 101 does not. With both complete rows gone, 103 moves up the
    // list before it is tapped.
    tap("goals/102/CollectButton");
    answer(true);
    wait(0.1);
    tap("goals/101/CollectButton");
    wait(0.1);
    clearTrace();
    tap("goals/103");
    // The object is selected while the popup is still closing. The context is checked after the
    // wait, once the popup is gone.
    EXPECT_TRUE(traced({"request updateQuestBadges", "close goals", "request selectObject 2001"}));
    wait(0.5);
    EXPECT_EQ(context(), "BAKERY_IDLE");
    EXPECT_FALSE(find("goals"));
}

TEST_F(GoalsTest, ADragAcrossARowIsAScrollNotATap)
{
    open("goals");
    clearTrace();
    const Element touch = at("goals/103/Touch");
    // The two steps cancel out, so it is the distance travelled that counts and not where the
    // finger ends. 5.5 down and 5.5 up make 11, more than the 10 allowed, and the touch is a
    // scroll; 5 and 5 make exactly 10 and still count as a tap. 11 goes first, because the tap
    // closes the popup.
    for (const double distance : {11.0, 10.0}) {
        act([&] {
            layer().run(touch.id(), "onTouchDown", Touch{});
            layer().run(touch.id(), "onTouchDrag", Touch{.step = {0, distance / 2}});
            layer().run(touch.id(), "onTouchDrag", Touch{.step = {0, -distance / 2}});
            layer().run(touch.id(), "onTouchUp", Touch{});
        });
        EXPECT_EQ(trace("close goals").size(), distance > 10 ? 0u : 1u) << distance;
    }
}

TEST_F(GoalsTest, CollectingPlacesAnIslandObjectOnlyAfterAYes)
{
    open("goals");
    wait(0.4);
    tap("goals/102/CollectButton");
    EXPECT_TRUE(traced({"confirm CONFIRM_ENTITY_REWARD_ISLAND CONFIRM_PLACEMENT_NOMOVE"}));
    // After a no the quest is not completed and its row stays, so the same button can be tapped
    // again.
    answer(false);
    EXPECT_THAT(trace("request completeQuest"), IsEmpty());

    tap("goals/102/CollectButton");
    answer(true);
    EXPECT_TRUE(traced({"request completeQuest 102"}));
    wait(0.1);
    EXPECT_FALSE(find("goals/102"));
    // The row below closes the gap: 105 now starts one row height down, directly under 101.
    EXPECT_DOUBLE_EQ(at("goals/105").offset().y, at("goals/101").height());
}

TEST_F(GoalsTest, QuestsComeAndGo)
{
    open("goals");
    // Removing an id that has no row and adding one that already has a row both leave the list at
    // its 6 rows.
    post(msg::MsgRemoveQuest{QuestId{999}});
    post(msg::MsgAddQuest{QuestId{101}});
    EXPECT_EQ(list().questCount(), 6);

    // The message brings only the id, so the quest and its list entry have to be in the world
    // before it is posted. Being complete, 150 goes in behind 101 and 102 and ahead of the
    // incomplete ones.
    world.quests[QuestId{150}] = {.quest = {.id = QuestId{150}, .description = "New", .complete = true}};
    world.questLists[2].push_back(QuestId{150});
    post(msg::MsgAddQuest{QuestId{150}});
    EXPECT_EQ(list().questCount(), 7);
    EXPECT_THAT(rowsInOrder(), ElementsAre("101", "102", "150", "105", "106", "103", "104"));

    post(msg::MsgRemoveQuest{QuestId{102}});
    EXPECT_FALSE(find("goals/102"));
    EXPECT_THAT(rowsInOrder(), ElementsAre("101", "150", "105", "106", "103", "104"));
}

TEST_F(GoalsTest, ANewQuestIsReadOnceItsRowShowsInTheBand)
{
    world.quests.clear();
    world.questLists[2].clear();
    addQuests(8);
    world.quests.at(QuestId{1000}).quest.isNew = true; // the least along, and new: listed first
    world.quests.at(QuestId{1001}).quest.isNew = true;
    world.quests.at(QuestId{1001}).quest.completion = 1; // listed second
    for (int id = 1002; id < 1008; ++id)
        world.quests.at(QuestId{id}).quest.completion = 0.9;
    world.quests.at(QuestId{1000}).quest.priority = 0;
    open("goals");
    frame();
    // Both quests are new, so completion decides between them: 1001 at 1 is read before 1000 at 0.
    // The quests at 0.9 are not new and ask for nothing.
    EXPECT_THAT(trace("request markQuestRead"),
                ElementsAre("request markQuestRead 1001", "request markQuestRead 1000"));
}

TEST_F(GoalsTest, HelpOperationsFindCloseAndSelectInOrder)
{
    open("goals");
    const EntityId bakery = world.structure("bakery").entity;
    const StructureType bakeries{5};
    const StructureType missing{9};
    act([&] {
        Goals& help = popup();
        // An empty list matches nothing, while a single known type among unknown ones is enough
        // for a match.
        EXPECT_FALSE(help.hasStructure(std::span<const StructureType>{}));
        EXPECT_TRUE(help.hasStructure(std::array{missing, bakeries}));
        EXPECT_FALSE(help.hasStructureByEntity(EntityId{77}));
        // Entity ids of 0 and below are ignored, and so is a list with no known structure. In
        // these cases the popup stays open, as there is nothing to show behind it.
        help.selectEntity(0);
        help.selectEntity(-3);
        help.selectStructure(std::array{missing, missing});
    });
    EXPECT_THAT(trace("close"), IsEmpty());
    EXPECT_THAT(trace("request selectObject"), IsEmpty());

    // The unknown type is passed over and the first structure found is selected, after the popup
    // has been told to close.
    act([&] { popup().selectStructure(std::array{missing, bakeries}); });
    EXPECT_TRUE(traced({"close goals", "request selectObject 2001"}));

    world.storeEntities = {bakery};
    const std::vector<EntityId> offered{EntityId{77}, bakery};
    // The popup can still be called here, because no time has passed and it has not finished
    // closing. Entity 77 is not in the store, so the bakery is shown, with the category passed
    // along.
    act([&] { popup().viewInMarket(offered, "STRUCTURES"); });
    EXPECT_THAT(trace("request showStoreEntity"),
                ElementsAre("request showStoreEntity " + std::to_string(raw(bakery)) + " STRUCTURES"));
}

TEST_F(GoalsTest, ARowStacksItsRewardsAndHidesWhatDoesNotApply)
{
    open("goals");
    const Element rewards = at("goals/101/Rewards");
    std::vector<std::string> names;
    for (const Element entry : rewards.children())
        names.push_back(entry.name());
    EXPECT_THAT(names, ElementsAre("rewardEntryRewardCoins", "rewardEntryRewardDiamonds", "rewardEntryRewardRelics"));
    const Element coins = rewards["rewardEntryRewardCoins"];
    // Three rewards are stacked around the middle, so the first is raised by half a height for
    // each of the other two: 0.5 * 2 = 1 height. Each next reward starts where the one above it
    // ends.
    EXPECT_DOUBLE_EQ(coins.getFloat("yOffset"), -(coins.height() * 0.5 * 2));
    EXPECT_DOUBLE_EQ(rewards["rewardEntryRewardRelics"].rect().y, rewards["rewardEntryRewardDiamonds"].rect().bottom());
    EXPECT_EQ(coins.getString("RewardAmount"), "500");

    // Complete: the collect button instead of the progress; a single marker hides the progress too.
    EXPECT_FALSE(at("goals/101/Progress/ProgressBar").isVisible());
    EXPECT_TRUE(at("goals/101/CollectButton/UpSprite").isVisible());
    EXPECT_FALSE(at("goals/106/Progress/Label").isVisible());
    EXPECT_FALSE(at("goals/106/CollectButton/UpSprite").isVisible());
    EXPECT_EQ(at("goals/103/Progress/Label").getString("text"), "2/5");
    // The bar shows its progress through its mask: 2 of 5 is 0.4 of the full mask width.
    EXPECT_DOUBLE_EQ(at("goals/103/Progress/ProgressBar").getFloat("maskWidth"),
                     at("goals/103/Progress/ProgressBar").getFloat("FullMaskW") * 0.4);
    EXPECT_EQ(at("goals/106/geneItem1").getString("SpriteName"), "gene_cold");
}

// The description starts after the icon; then the host lays the row out again.
TEST_F(GoalsTest, FittingARowToAWidthAsksForItsLayout)
{
    open("goals");
    const Element row = at("goals/101");
    clearTrace();
    // The row is given the width it already has, and still the description is placed anew and a
    // layout is asked for.
    act([&] { row.run("updateWidth", row.width()); });
    EXPECT_DOUBLE_EQ(at("goals/101/GoalDesc").getFloat("xOffset"),
                     at("goals/101/GoalIcon").width() + 8 * world.metrics.menuScaleX);
    EXPECT_TRUE(traced({"layout goals/GoalEntries/101"}));
}

// Layout data may name the row's script by its class or by the template's own module.
TEST_F(GoalsTest, TheRowsScriptAnswersToItsModulesNameToo)
{
    // Both names have to lead to a script, since layout data that uses either of them would
    // otherwise give a row without behaviour.
    for (const char* name : {"GoalEntry", "template_goalentry"})
        EXPECT_NE(layer().registry().script(name), nullptr) << name;
    open("goals");
    EXPECT_TRUE(at("goals/101").script<GoalEntry>());
}

// A build that ends in its first slice still leaves the bar to the rows that stand, on every road that rebuilds.
TEST_F(GoalsTest, TheScrollBarFollowsTheRowsAfterEveryRebuild)
{
    // The request for repopulation is acted on only in privileged builds; without this flag the
    // first road would rebuild nothing.
    world.build.admin = true;
    open("goals");
    wait(0.5);
    const std::vector<std::pair<std::string, std::function<void()>>> rebuilds = {
        {"repopulation", [&] { post(msg::MsgRequestQuestRepopulation{}); }},
        {"tab", [&] { act([&] { popup().selectTab(at("goals/TabAll")); }); }},
    };
    for (const auto& [road, rebuild] : rebuilds) {
        rebuild();
        // No frame runs between the rebuild and these checks, so the bar and its marker must be
        // right as soon as the rebuild returns.
        EXPECT_FALSE(list().isBuilding()) << road;
        EXPECT_TRUE(at("goals/ScrollBar/Sprite").isVisible()) << road;
        EXPECT_TRUE(at("goals/ScrollMarker/Marker").isVisible()) << road;
    }
}

// Rows that come and go move the bar as a rebuild does: shown once they overflow, hidden once they fit again.
TEST_F(GoalsTest, TheScrollBarFollowsTheRowsThatComeAndGo)
{
    world.quests.clear();
    world.questLists[2].clear();
    addQuests(1);
    open("goals");
    wait(0.5);
    // Checks in passing that the marker is shown exactly when the bar is, so each use below covers
    // both.
    const auto barShown = [&] {
        const bool bar = at("goals/ScrollBar/Sprite").isVisible();
        EXPECT_EQ(at("goals/ScrollMarker/Marker").isVisible(), bar);
        return bar;
    };
    EXPECT_FALSE(barShown());

    // This changes the world only. The rows come and go one at a time with the messages, so the
    // bar has to be updated on each of them, without a rebuild.
    addQuests(8, 2000);
    for (int id = 2000; id < 2008; ++id)
        post(msg::MsgAddQuest{QuestId{id}});
    EXPECT_EQ(list().questCount(), 9);
    EXPECT_TRUE(barShown());

    for (int id = 2000; id < 2008; ++id)
        post(msg::MsgRemoveQuest{QuestId{id}});
    EXPECT_EQ(list().questCount(), 1);
    EXPECT_FALSE(barShown());
}

// The band in which rows show runs from the top edge's top to the bottom edge's bottom, in device pixels.
TEST_F(GoalsTest, TheRowsShowInTheBandBetweenTheEdges)
{
    open("goals");
    wait(0.5);
    const Metrics& m = world.metrics;
    const Rect top = at("goals/TopFadeSprite").rect();
    const Rect bottom = at("goals/BotFadeSprite").rect();
    // The band starts one device pixel below the scaled top, while its height is not shortened for
    // it. With a top edge at 100, a bottom edge at 500 that is 20 high, and a scale of 2, it
    // starts at 201 and is (520 - 100) * 2 = 840 high.
    EXPECT_EQ(engine().stage.layerClip("Clipping"),
              (Rect{top.x * m.deviceScaleX, top.y * m.deviceScaleY + 1, top.width * m.deviceScaleX,
                    (bottom.y + bottom.height - top.y) * m.deviceScaleY}));
}

// The marker travels the bar as the rows scroll, between its bookends.
TEST_F(GoalsTest, TheScrollMarkerFollowsTheScrollOffset)
{
    open("goals");
    wait(0.5);
    const Element swiper = at("goals/GoalEntries").component("Swiper");
    const Element marker = at("goals/ScrollMarker");
    const double bookend = marker.getFloat("originalYOffset");
    // The marker's own height and a bookend at each end are not available for travel. A bar of 300
    // with bookends of 10 and a marker of 40 leaves 240, so half the scroll range puts the marker
    // at 10 + 120 = 130.
    const double travel = at("goals/ScrollBar").height() - 2 * bookend - marker.height();
    const double range = Swiper(swiper).scrollSize();
    ASSERT_GT(range, 0);
    for (const double share : {0.5, 1.0, 0.0}) {
        // Scrolling down makes the offset negative, so the whole range lies between 0 and
        // `-range`. For a share of 0 the offset is set a hair below 0, far inside the tolerance of
        // the checks.
        act([&] { Swiper(swiper).setScrollOffset(-share * range - (share == 0 ? 1e-9 : 0)); });
        frame();
        EXPECT_NEAR(marker.getFloat("yOffset"), bookend + share * travel, 1e-6) << share;
        EXPECT_NEAR(at("goals/GoalEntries").offset().y, -share * range, 1e-6) << share;
    }
}

// Rows that fit leave nothing to scroll: wherever they are pulled, the marker keeps to its top bookend.
TEST_F(GoalsTest, WithoutAScrollRangeTheMarkerKeepsToItsBookend)
{
    world.quests.clear();
    world.questLists[2].clear();
    addQuests(1);
    open("goals");
    wait(0.5);
    const Element swiper = at("goals/GoalEntries").component("Swiper");
    const Element marker = at("goals/ScrollMarker");
    // With a range of 0 there is no share of the way to work out, so an offset of -40 must not
    // move the marker at all.
    ASSERT_EQ(Swiper(swiper).scrollSize(), 0);
    act([&] { Swiper(swiper).setScrollOffset(-40); });
    frame();
    EXPECT_DOUBLE_EQ(marker.getFloat("yOffset"), marker.getFloat("originalYOffset"));
}

// An empty list says so, and stops saying so once a quest comes.
TEST_F(GoalsTest, AnEmptyListShowsItsDescription)
{
    world.quests.clear();
    world.questLists[2].clear();
    open("goals");
    wait(0.5);
    EXPECT_TRUE(at("goals/Description/Text").isVisible());
    // Adds quest 1000, the id that the message then names.
    addQuests(1);
    post(msg::MsgAddQuest{QuestId{1000}});
    EXPECT_FALSE(at("goals/Description/Text").isVisible());
}

// A quest that can be helped but brings no help shows its arrow, and a tap on its row does nothing.
TEST_F(GoalsTest, AQuestThatCanBeHelpedWithoutHelpIgnoresTaps)
{
    // Only `canHelp` is given and the rest keeps its defaults. Its yes is enough for the arrow,
    // but there is no action for a tap to run, so the popup does not close either.
    world.quests.at(QuestId{105}).handlers =
        QuestHandlers{.canHelp = [](QuestHandlers&, const QuestHelpContext&) -> std::optional<bool> { return true; }};
    open("goals");
    wait(0.5);
    EXPECT_TRUE(at("goals/105/HelpArrow/Sprite").isVisible());
    clearTrace();
    tap("goals/105");
    EXPECT_THAT(trace("close"), IsEmpty());
    EXPECT_THAT(trace("request"), IsEmpty());
    EXPECT_TRUE(find("goals"));
}

// The help operations that select obstacles, structures by a list of entity ids, and a monster in the market.
TEST_F(GoalsTest, HelpSelectsObstaclesAndStructuresByEntityAndOpensAMonstersMarket)
{
    open("goals");
    const EntityId bakery = world.structure("bakery").entity;
    const MonsterTypeId missing{999};
    const MonsterTypeId offered = world.monster("mossback").type;
    // The operation takes monster types, while the store is asked by entity, so the type is
    // translated first. The unknown type 999 is passed over.
    const EntityId offeredEntity = world.monsterTypes.at(offered).entity;
    world.storeEntities = {offeredEntity};
    act([&] { popup().viewMonsterInMarket(std::array{missing, offered}); });
    EXPECT_THAT(trace("request showStoreEntity"),
                ElementsAre("request showStoreEntity " + std::to_string(raw(offeredEntity))));
    // Opening the market leaves the popup in place, unlike selecting an object, which closes it.
    EXPECT_TRUE(find("goals"));

    act([&] { popup().selectStructureByEntity(std::array{EntityId{77}, bakery}); });
    EXPECT_TRUE(traced({"close goals", "request selectObject 2001"}));

    const auto rock = world.addStructure("rock", EntityKind::Obstacle, "OBSTACLE").id;
    // The rock was added to the world after the screen had been opened, so everything is started
    // again from the changed world before the obstacle is looked for.
    restart(world);
    open("goals");
    clearTrace();
    act([&] { popup().selectObstacle(); });
    EXPECT_TRUE(traced({"close goals", "request selectObject " + std::to_string(raw(rock))}));
}

// The marker's drag is the layout's: it writes the marker's "scrollOffset" and runs the list's
// "setScrollOffsetToMarker". Dragged past the end of the bar, the list scrolls to its end; back past the top, to 0.
TEST_F(GoalsTest, DraggingTheMarkerScrollsTheList)
{
    world.build.admin = true;
    open("goals");
    wait(0.5);
    const Swiper swiper(at("goals/GoalEntries/Swiper"));
    ASSERT_GT(swiper.scrollSize(), 0);
    // A drag over the bar's full height is longer than the marker's travel, which is the bar less
    // its bookends and the marker itself. The list must therefore stop at its end and not follow
    // the whole drag.
    const double bar = at("goals/ScrollBar").height();
    drag("goals/ScrollMarker", {0, bar});
    EXPECT_DOUBLE_EQ(swiper.scrollOffset(), -swiper.scrollSize());
    drag("goals/ScrollMarker", {0, -2 * bar});
    EXPECT_DOUBLE_EQ(swiper.scrollOffset(), 0);
}

TEST_F(GoalsTest, TheCollectButtonAndTheProgressKeepTrackOfBeingShown)
{
    open("goals");
    // The reference stays good through the test because nothing here rebuilds the rows.
    const GoalEntry& complete = at("goals/101").as<GoalEntry>();
    EXPECT_TRUE(complete.collectButtonVisible());
    EXPECT_FALSE(complete.progressVisible());
    EXPECT_FALSE(at("goals/103").as<GoalEntry>().collectButtonVisible());

    // Each runs the button's own handler first.
    const Element button = at("goals/101/CollectButton");
    act([&] { button.run("setInvisible"); });
    EXPECT_FALSE(complete.collectButtonVisible());
    EXPECT_FALSE(button["UpSprite"].isVisible());
    act([&] { button.run("setVisible"); });
    EXPECT_TRUE(complete.collectButtonVisible());
    EXPECT_TRUE(button["UpSprite"].isVisible());
    // The row is complete, so its progress starts hidden. Showing it by hand has to change both
    // the flag and the bar itself.
    act([&] { at("goals/101/Progress").run("setVisible"); });
    EXPECT_TRUE(complete.progressVisible());
    EXPECT_TRUE(at("goals/101/Progress/ProgressBar").isVisible());
}

TEST_F(GoalsTest, AdminViewShowsControlsAndNoCollectButton)
{
    world.questAdminView = true;
    open("goals");
    EXPECT_FALSE(at("goals/101/CollectButton/UpSprite").isVisible());
    bool controls = false;
    // The controls are recognised by the quest id they carry as a property, so the test does not
    // depend on their names or their number.
    for (const Element child : at("goals/103").children())
        controls = controls || child.getString("Id") == "103";
    EXPECT_TRUE(controls);
}

TEST_F(GoalsTest, DebugBuildsShowDataIdsAndAdminsMayAskForARebuild)
{
    for (const bool privileged : {false, true}) {
        // Set before opening, because the descriptions are written while the rows are built. In a
        // privileged build the quest's data id goes in front of the text.
        world.build.debug = privileged;
        world.build.admin = privileged;
        open("goals");
        wait(0.5);
        EXPECT_EQ(at("goals/101/GoalDesc").getString("text"),
                  privileged ? "(Q_FEED)Feed your monsters 3 times" : "Feed your monsters 3 times");

        clearTrace();
        post(msg::MsgRequestQuestRepopulation{});
        // Marking all quests as read is the sign that a rebuild took place. The row count is 6
        // either way and would not show the difference.
        EXPECT_EQ(trace("request markAllQuestsRead").size(), privileged ? 1u : 0u) << privileged;
        EXPECT_EQ(list().questCount(), 6);
        // Closes the popup and waits until it is gone, so that the next round opens a new one
        // under the other flags.
        close();
        wait(0.5);
    }
}

TEST_F(GoalsTest, AnErrorInTheFirstStepReachesTheTabSelection)
{
    // The answer is needed for the order of the quests, so the exception is thrown while the popup
    // opens, before any later slice. The list must not be left in its building state by it.
    quest(103).handlers->canHelp = [](QuestHandlers&, const QuestHelpContext&) -> std::optional<bool> {
        throw std::runtime_error("broken help");
    };
    open("goals");
    expectFault("broken help");
    EXPECT_FALSE(list().isBuilding());
}

TEST_F(GoalsTest, TheDescriptionFillerReplacesEveryPlaceholderInOnePass)
{
    // A placeholder is a number, any colons and a name, with spaces allowed around them. Without a
    // colon the digits give one back for the name, so {12} is number 1 with name 2. A property
    // that is missing gives its name and number as text, with the digits as written. Without a
    // number or a name the braces stay. Filled text is not read again: {3:{0:num}} ends as
    // {3:500}.
    struct Case {
        std::string_view description;
        std::string_view filled;
    };
    constexpr Case cases[]{
        {"Collect {0:num} coins", "Collect 500 coins"},
        {"Collect { 0 : num } coins", "Collect 500 coins"},
        {"Collect {0num} coins", "Collect 500 coins"},
        {"Collect {0::num}{0:num}", "Collect 500500"},
        {"Breed {1:object}", "Breed Bakery"},
        {"{2:colour}", "'colour at 2'"},
        {"{02:x}", "'x at 02'"},
        {"{{0:num}}", "{500}"},
        {"{0:num", "{0:num"},
        {"{ :num} {x} {}", "{ :num} {x} {}"},
        {"{3:{0:num}}", "{3:500}"},
        {"{12}", "'2 at 1'"},
        {"{ 012 }", "'2 at 01'"},
        {"{12:}", "{12:}"},
    };
    const EntityId bakery = world.structure("bakery").entity;
    // An object property holds an entity id and is shown by that entity's name, so the bakery
    // needs one for the placeholder {1:object}.
    world.entities.at(bakery).nameKey = "Bakery";
    world.quests[QuestId{1}] = {.quest = {.id = QuestId{1}}, .properties = {{"0:num", 500}, {"1:object", raw(bakery)}}};
    const Quest* quest = host().quests.find(QuestId{1});
    for (const Case& each : cases)
        EXPECT_EQ(FillQuestDescription(host(), *quest, each.description), each.filled) << each.description;
}

} // namespace
