/*
 * Checks the context bar from its table of contexts to its frame by frame behavior: that handlers
 * exist and are used, that entering a context builds the right buttons, and that ticks and
 * messages then change them. The tests set the world, enter a context, let frames pass or post a
 * message, and compare the visible buttons, the bar's counters and the trace. Handlers with
 * effects of their own are replaced by spies that only write to the trace. An accepted soul unlink
 * spans several steps, so confirmation, context change, selection and report are ordered with care
 * in those tests.
 */
#include "menus/island/ContextBar.h"
#include "menus/host/Placements.h"
#include "menus/script/Registry.h"
#include "support/ScreenTest.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using Ids = std::vector<std::string>;

class ContextBarTest : public ScreenTest {
protected:
    // Replaces a handler that belongs to another topic by one that only says that it ran.
    void spyOn(const std::string& handler)
    {
        // The name is captured by value because the handler runs long after this call has
        // returned. Its run appears in the trace as "log ran" and the name. Starting the screen
        // again brings back the original, so a spy must be set after start().
        at("ContextBar").setHandler(handler, [this, handler] { host().log("ran", handler); });
    }

    // Keeps the context's own oninit out of the way.
    void enterBare(std::string_view name)
    {
        // The name has to stand in the shared context table, since the result of find() is used
        // directly. The spy must be in place before enter(), which runs the oninit.
        if (const std::string& oninit = sharedLayouts().contexts.find(name)->second.oninit; !oninit.empty())
            spyOn(oninit);
        enter(name);
    }

    // The buttons that an action hides.
    Ids hiddenBy(const Callback<void()>& action)
    {
        // Compares before and after: buttons that were not shown at the start are never reported,
        // and those shown must still exist after the action to be looked up. The result is sorted,
        // so expected lists are written in alphabetical order.
        Ids ids = shownButtons();
        action();
        std::erase_if(ids, [&](const std::string& id) { return at(id).isVisible(); });
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(ContextBarTest, EveryHandlerOfTheContextTableResolves)
{
    const Element bar = at("ContextBar");
    const Layouts& layouts = sharedLayouts();
    // A context or button may go without a handler, so an empty name counts as resolved.
    const auto resolves = [&](const std::string& name) { return name.empty() || bar.hasHandler(name); };

    for (const auto& [name, context] : layouts.contexts) {
        EXPECT_TRUE(resolves(context.oninit)) << context.where;
        for (const BarButtonRecord& button : context.buttons) {
            EXPECT_TRUE(resolves(button.handler)) << context.where << ' ' << button.id;
            EXPECT_TRUE(button.attachedTemplate.empty() || layouts.templates.contains(button.attachedTemplate))
                << context.where << ' ' << button.id;
        }
    }
}

// A bar handler that neither the context table nor any other handler names is dead: no tap can reach it. Another
// handler names one by its text, to run it or to put it on a button, so its name stands in the library's source beside
// its registration; layout data names one in a file of the layouts.
TEST_F(ContextBarTest, EveryBarHandlerIsNamedByAContextOrAnotherHandler)
{
    std::set<std::string, std::less<>> named;
    for (const auto& [name, context] : sharedLayouts().contexts) {
        named.insert(context.oninit);
        for (const BarButtonRecord& button : context.buttons)
            named.insert(button.handler);
    }
    const auto textBelow = [](const std::filesystem::path& folder) {
        std::string text;
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            if (file.is_regular_file()) {
                std::ostringstream content;
                content << std::ifstream(file.path()).rdbuf();
                text += content.str();
            }
        }
        return text;
    };
    // The library's source is found from the layout folder, two levels up and then down into
    // menus, so this test needs the source tree beside the layouts when it runs.
    const std::filesystem::path layoutFolder = Layouts::defaultFolder();
    const std::string source = textBelow(layoutFolder.parent_path().parent_path() / "menus");
    const std::string layoutText = textBelow(layoutFolder);
    const auto count = [](std::string_view text, const std::string& quoted) {
        int found = 0;
        // Searching on from the next character finds every occurrence. Since the name is searched
        // with its quotes, a handler whose name merely contains it does not count.
        for (std::size_t at = text.find(quoted); at != std::string_view::npos; at = text.find(quoted, at + 1))
            ++found;
        return found;
    };
    // These names are exempt from the check; the loop below skips them before any counting.
    const std::set<std::string, std::less<>> callbacks{"onInit",      "onPostInit", "onTick",
                                                       "onDestroy",   "queuePop",   "onTouchDown",
                                                       "onTouchDrag", "onTouchUp",  "onTouchRelease"};

    const ScriptClass* bar = layer().registry().script("ContextBar");
    ASSERT_NE(bar, nullptr);
    // Keeps the loop from passing on an empty or nearly empty registry.
    ASSERT_GT(bar->handlers.names().size(), 300U);
    for (const std::string& name : bar->handlers.names()) {
        if (callbacks.contains(name))
            continue;
        const std::string quoted = '"' + name + '"';
        // One occurrence in the source is the registration itself, so a second one is needed to
        // show a use. Layout data holds no registrations, so a single occurrence is enough there.
        const bool reached = named.contains(name) || count(source, quoted) >= 2 || count(layoutText, quoted) >= 1;
        EXPECT_TRUE(reached) << name << " is named by nothing";
    }
}

TEST_F(ContextBarTest, ARebuildLeavesExactlyTheNewContextsButtons)
{
    addContexts(R"(<Context name="TWO"><Button id="btn_a" image="a" handler="basic_close" key="Enter"/>
        <Button id="btn_b" image="b"/></Context><Context name="NONE" oninit="own_oninit"/>)");
    const Element bar = at("ContextBar");
    // Cleared so that the rebuild can be seen to allow clicks again.
    bar.setInt("allowClick", 0);

    enter("TWO");
    EXPECT_EQ(bar.children().size(), 3U);
    // Both buttons are created, but btn_b has no handler and is therefore not shown.
    EXPECT_THAT(shownButtons(), ElementsAre("btn_a"));
    EXPECT_EQ(bar["barItem0"].getString("ButtonMapping"), "Enter");
    EXPECT_EQ(bar["barItem0"].getFloat("ButtonScale"), world.metrics.hudScale);
    EXPECT_EQ(bar.getInt("allowClick"), 1);

    // The added context names a handler that the bar does not have, so the spy provides it before
    // the context is entered.
    spyOn("own_oninit");
    enter("NONE");
    EXPECT_THAT(bar.children(), IsEmpty());
    EXPECT_TRUE(traced({"log ran own_oninit"}));
}

TEST_F(ContextBarTest, TheDefaultBarHidesWhatIsNotOpenYet)
{
    // Each change is a plain function on the world, applied after a restart so that rows do not
    // add up. The first row is the limit that still hides nothing: level 4, and without island 2.
    // Level 3 loses friends and mail. Losing island 2 hides the map only in the row that also
    // raises the map's unlock level to 13.
    const struct {
        void (*change)(World&);
        Ids hidden;
    } cases[] = {
        {[](World& w) { w.player.level = 4, w.islands[2].owned = false; }, {}},
        {[](World& w) { w.player.level = 3; }, {"btn_friends", "btn_mail"}},
        {[](World& w) { w.unlockLevels.map = 13, w.islands[2].owned = false; }, {"btn_book", "btn_map"}},
        {[](World& w) { w.tutorial.disablesExtraFeatures = true; }, {"btn_book", "btn_friends", "btn_mail", "btn_map"}},
        {[](World& w) { w.island().kind = IslandKind::Composer; }, {"btn_book"}},
        {[](World& w) { w.collectAll.unlocked = false; }, {"btn_collect_all"}},
    };
    for (const auto& row : cases) {
        restart(homeWorld());
        row.change(world);
        // The bar is entered a second time, so the difference is between the full home bar and the
        // one built for the changed world.
        EXPECT_EQ(hiddenBy([&] { enter("DEFAULT"); }), row.hidden);
    }
}

TEST_F(ContextBarTest, TheDefaultBarLocksTheMarketDisablesTheMailAndSetsItsTags)
{
    world.tutorial = {.disablesMarket = true, .disablesMailbox = true};
    world.island().hasActiveEvent = true;
    spyOn("show_market");

    EXPECT_FALSE(canTap("btn_mail"));
    EXPECT_FALSE(at("btn_market").isEnabled());
    EXPECT_FALSE(at("btn_market").getBool("ReactToTouches"));
    // The lock stops touches only as far as the button goes: the device's market key still runs
    // the handler, which then has to deal with the locked market itself.
    engine().input.pressKey(world.device.marketKey);
    EXPECT_TRUE(traced({"log ran show_market"}));
    EXPECT_TRUE(shown("btn_market/attachedTemplate"));
    EXPECT_FALSE(shown("btn_info/attachedTemplate"));
}

TEST_F(ContextBarTest, CollectAllFollowsTheHostFromFrameToFrame)
{
    const Element bar = at("ContextBar");
    const auto state = [&] {
        return std::vector{bar.getInt("collectAllVisible"), bar.getInt("collectAllEnabled"),
                           bar.getInt("showingTimer")};
    };
    // -1 means that nothing has been decided yet. It differs from the 0 that entering the bar with
    // a locked button gives.
    EXPECT_THAT(state(), ElementsAre(-1, -1, -1));

    // The timer value is taken only when the button turns from enabled to disabled. The third step
    // asks for a timer while the button is already disabled and stays at 0; after the fourth step
    // enables it, the fifth disables it with the timer and gives 1.
    const std::pair<CollectAllStatus, std::vector<int>> steps[] = {
        {{.unlocked = false}, {-1, -1, -1}},
        {{.unlocked = true, .disabled = true}, {1, 0, 0}},
        {{.unlocked = true, .disabled = true, .showTimer = true}, {1, 0, 0}},
        {{.unlocked = true}, {1, 1, 0}},
        {{.unlocked = true, .disabled = true, .showTimer = true}, {1, 0, 1}},
    };
    for (const auto& [status, expected] : steps) {
        world.collectAll = status;
        frame();
        EXPECT_EQ(state(), expected);
        // Disabled is a look here: the tap must arrive in every state.
        EXPECT_TRUE(canTap("btn_collect_all"));
    }
}

// Hidden while it was locked, the button shows as soon as it unlocks, also when it unlocks disabled.
TEST_F(ContextBarTest, AnUnlockedCollectAllShowsFromHidden)
{
    world.collectAll = {.unlocked = false};
    enter("DEFAULT");
    ASSERT_FALSE(shown("btn_collect_all"));
    ASSERT_EQ(at("ContextBar").getInt("collectAllVisible"), 0);

    world.collectAll = {.unlocked = true, .disabled = true};
    frame();
    EXPECT_TRUE(shown("btn_collect_all"));
    EXPECT_TRUE(canTap("btn_collect_all"));
    // Shown and tappable, yet disabled for the host: the three are separate states.
    EXPECT_FALSE(host().contexts.isButtonEnabled("btn_collect_all"));
}

// No pulses at all, however long the bar stands; and a bounce stands still while collect-all is disabled.
TEST_F(ContextBarTest, TheBounceNeedsPulsesAndAnEnabledButton)
{
    // A count of 0 must not be taken for a finished bounce either, so the host is not told that it
    // was seen.
    world.collectAll = {.unlocked = true, .showBounce = true, .bounceCount = 0};
    start();
    const auto size = [&] { return at("btn_collect_all/ButtonImage").getFloat("size"); };
    const double rest = size();
    wait(4);
    EXPECT_EQ(size(), rest);
    EXPECT_EQ(at("ContextBar").getInt("flyUpEase"), 0);
    EXPECT_FALSE(traced({"request markBounceSeen"}));

    world.collectAll = {.unlocked = true, .showBounce = true, .bounceCount = 1};
    start();
    // The empty frame starts the bounce, and the next one carries it 0.2 s into its first phase.
    frame(0);
    frame(0.2);
    const double midFlight = size();
    world.collectAll.disabled = true;
    wait(3);
    EXPECT_EQ(size(), midFlight);
    // The clock stops with the image: 3 s of waiting add nothing to the 0.2 s already run, so the
    // bounce goes on from there once the button is enabled.
    EXPECT_NEAR(at("ContextBar").getFloat("curEaseTime"), 0.2, 1e-9);
    world.collectAll.disabled = false;
    frame(0.1);
    frame(0.1);
    EXPECT_GT(size(), midFlight);
}

TEST_F(ContextBarTest, TheBounceRunsItsCyclesAndTheFrameThatEndsAPhaseAppliesNothing)
{
    world.collectAll = {.unlocked = true, .showBounce = true, .bounceCount = 2};
    const double label = at("btn_collect_all/ButtonLabel").getFloat("size");
    // Dividing by the HUD scale lets the expected sizes be plain numbers.
    const auto sizeAfter = [&](double seconds) {
        frame(seconds);
        return at("btn_collect_all/ButtonImage").getFloat("size") / world.metrics.hudScale;
    };

    frame(0);
    // Each cycle has two phases. The first grows from 0.5 at 0.2 s to 0.596875 at 0.4 s; the 5 s
    // frame then ends it without touching the size, so the last value stays instead of a final
    // one. The second phase reaches 0.6 after 1.2 s, and one more frame ends the cycle. The check
    // at the top shows that after one of two cycles the bounce is not yet reported as seen.
    for (int cycle = 0; cycle < 2; ++cycle) {
        EXPECT_FALSE(traced({"request markBounceSeen"}));
        EXPECT_DOUBLE_EQ(sizeAfter(0.2), 0.5);
        EXPECT_DOUBLE_EQ(sizeAfter(0.2), 0.596875);
        EXPECT_DOUBLE_EQ(sizeAfter(5), 0.596875);
        EXPECT_DOUBLE_EQ(sizeAfter(1.2), 0.6);
        frame();
    }
    EXPECT_TRUE(traced({"request markBounceSeen"}));
    // When the cycles are over the image is set to 0.5, and the label has the size that was read
    // before the bounce began.
    EXPECT_DOUBLE_EQ(sizeAfter(0.1), 0.5);
    EXPECT_DOUBLE_EQ(at("btn_collect_all/ButtonLabel").getFloat("size"), label);
}

TEST_F(ContextBarTest, AnEndlessBounceEndsOnlyWithAPress)
{
    world.collectAll = {.unlocked = true, .showBounce = true, .bounceCount = -1};
    // Long enough for several cycles of a counted bounce to end, if -1 were taken for a number of
    // cycles.
    wait(4);
    EXPECT_FALSE(traced({"request markBounceSeen"}));
    standIn().press("btn_collect_all");
    frame();
    EXPECT_TRUE(traced({"request markBounceSeen"}));
}

TEST_F(ContextBarTest, AProcessesButtonsGoWhenItEnds)
{
    // With 2 seconds left, the first frame leaves 1 and hides nothing, and the second leaves 0.
    // The rows marked endsAtZero lose their buttons at that point, the others one frame later,
    // when the time has gone below zero. The frame that must hide nothing is checked in both kinds
    // of rows.
    const struct {
        const char* context;
        Process process;
        bool endsAtZero;
        Ids hidden;
    } cases[] = {
        {"NURSERY_OCCUPIED", Process::Hatching, true, {"btn_hatch", "btn_reduceTime"}},
        {"BREEDING_OCCUPIED", Process::Breeding, true, {"btn_finish", "btn_mute", "btn_reduceTime"}},
        {"SYNTHESIZER_SYNTHESIZING", Process::Synthesizing, true, {"btn_finish", "btn_reduceTime"}},
        {"ATTUNER_ATTUNING", Process::Attuning, true, {"btn_finish", "btn_mute", "btn_reduceTime"}},
        {"DESTRUCTABLE_OBJECT", Process::ObstacleRemoval, false, {"btn_reduceTime", "btn_remove"}},
        {"BAKERY", Process::Baking, false, {"btn_finish", "btn_reduceTime"}},
        {"BUILDING_OBJECT", Process::Building, false, {"btn_reduceTime", "btn_speedup"}},
    };
    // One structure plays every process. It is selected by assignment, because the context comes
    // from the row and not from the structure.
    world.selected = "bakery";
    for (const auto& row : cases) {
        SCOPED_TRACE(row.context);
        world.object("bakery").process = row.process;
        world.object("bakery").secondsLeft = 2;
        enterBare(row.context);
        EXPECT_EQ(hiddenBy([&] { frame(1); }), Ids{});
        EXPECT_EQ(hiddenBy([&] { frame(1); }), row.endsAtZero ? row.hidden : Ids{});
        EXPECT_EQ(hiddenBy([&] { frame(1); }), row.endsAtZero ? Ids{} : row.hidden);
    }
}

TEST_F(ContextBarTest, ATorchThatGoesOutSwitchesTheContext)
{
    world.selected = "bakery";
    enterBare("TORCH_DAILY_LIT");
    frame();
    EXPECT_EQ(context(), "TORCH_DAILY_LIT");
    // Nothing announces the change: the bar has to notice it in its own tick.
    world.structure("bakery").torchTurnsUnlit = true;
    frame();
    EXPECT_EQ(context(), "TORCH_UNLIT");
}

TEST_F(ContextBarTest, TheTrainingBarsFollowTheMonster)
{
    UserMonster& monster = world.monster("mossback");
    monster.training = true;
    monster.trainingSecondsLeft = 30;
    world.selected = "mossback";
    enterBare("BATTLE_MONSTER");

    // The message is sent for all monsters, so one about drizzle must not move the bar of
    // mossback.
    post(msg::MsgMonsterTrainingStatusUpdated{world.monster("drizzle").id, true});
    EXPECT_EQ(context(), "BATTLE_MONSTER");
    post(msg::MsgMonsterTrainingStatusUpdated{monster.id, true});
    ASSERT_EQ(context(), "BATTLE_MONSTER_TRAINING");

    // A disabled speed-up brings both back, through the video gate.
    world.unavailablePlacements = {"speed_up_video"};
    host().contexts.setButtonVisible("btn_speedup", false);
    host().contexts.setButtonEnabled("btn_speedup", false);
    frame();
    EXPECT_TRUE(shown("btn_speedup"));
    EXPECT_FALSE(canTap("btn_reduceTime"));

    world.tutorial.battleTutorialActive = true;
    // The tutorial takes away the video button alone; the end of the time then takes the speed-up
    // as well.
    EXPECT_THAT(hiddenBy([&] { frame(); }), ElementsAre("btn_reduceTime"));
    monster.trainingSecondsLeft = 0;
    EXPECT_THAT(hiddenBy([&] { frame(); }), ElementsAre("btn_speedup"));
    // The time at 0 only hid buttons. The switch back to the monster's bar waits for this message.
    post(msg::MsgMonsterTrainingStatusUpdated{monster.id, false});
    EXPECT_EQ(context(), "BATTLE_MONSTER");

    world.gymMonster = monster.id;
    enterBare("BATTLE_GYM_INVENTORY_SELECTED");
    frame();
    EXPECT_EQ(at("btn_finish/ButtonImage").getString("spriteName"), "button_yes");
}

TEST_F(ContextBarTest, OnlyAYesInTheRightContextIsFollowedUpAndResumedOnce)
{
    // A yes counts only in the context that asked for it: the sale is confirmed in MONSTER_INFO,
    // so the same id in MONSTER does nothing. The unlink rows go through the removal of the soul
    // link first and run the spied handler when the removal is reported.
    const struct {
        const char* context;
        const char* id;
        bool choice;
        const char* outcome;
    } cases[] = {
        {"CASTLE", "CASTLE_UPGRADE_PERFORMANCE", true, "request upgrade"},
        {"CASTLE", "CASTLE_UPGRADE_PERFORMANCE", false, nullptr},
        {"BAKERY_IDLE_NO_UPGRADE", "REBAKERY_PURCHASE", true, "request rebake"},
        {"MONSTER", "CONFIRM_SOUL_UNLINK_SELL", true, nullptr},
        {"MONSTER_INFO", "CONFIRM_SOUL_UNLINK_SELL", true, "log ran sell_object"},
        {"MONSTER", "CONFIRM_SOUL_UNLINK_TELEPORT", true, "log ran show_teleport_menu"},
        {"MONSTER", "CONFIRM_SOUL_UNLINK_TRANSPOSE", true, "log ran show_transpose_menu"},
        {"MOVE_VOLUME_MENU", "CONFIRM_SOUL_UNLINK_STORAGE", true, "log ran storage_object"},
    };
    for (const char* handler : {"sell_object", "show_teleport_menu", "show_transpose_menu", "storage_object"})
        spyOn(handler);

    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.context) + ' ' + row.id);
        world.selected = "mossback";
        enterBare(row.context);
        clearTrace();
        post(msg::MsgConfirmationSubmission{row.id, row.choice});
        // The frame lets the host's own report of the removal arrive. The report posted after it
        // must find nothing waiting, so the action is counted once.
        frame();
        post(msg::MsgSoulLinkRemoved{});
        // Rows without an outcome demand an entirely empty trace, which also rules out a request
        // to remove the link.
        EXPECT_EQ(row.outcome ? trace(row.outcome).size() : trace().size(), row.outcome ? 1U : 0U);
    }
}

// The report of an accepted unlink may never come, and the host reports removals that nobody asked for: an action
// resumes only for the monster that it waited for, and the wait ends with the next report either way.
TEST_F(ContextBarTest, AnActionResumesOnlyForTheMonsterThatItWaitedFor)
{
    const struct {
        const char* context;
        const char* id;
        const char* action;
    } cases[] = {
        {"MONSTER_INFO", "CONFIRM_SOUL_UNLINK_SELL", "sell_object"},
        {"MONSTER", "CONFIRM_SOUL_UNLINK_TELEPORT", "show_teleport_menu"},
        {"MONSTER", "CONFIRM_SOUL_UNLINK_TRANSPOSE", "show_transpose_menu"},
        {"MOVE_VOLUME_MENU", "CONFIRM_SOUL_UNLINK_STORAGE", "storage_object"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.id);
        // The new start drops an action still waiting from the row before, and the spies with it,
        // so the spy is set again in each row.
        start();
        spyOn(row.action);
        world.selected = "mossback";
        enterBare(row.context);
        clearTrace();
        post(msg::MsgConfirmationSubmission{row.id, true});
        // The selection changes between the yes and the report. The first report therefore resumes
        // nothing and ends the wait; the second finds mossback selected again and must still do
        // nothing.
        world.selected = "drizzle";
        post(msg::MsgSoulLinkRemoved{});
        world.selected = "mossback";
        post(msg::MsgSoulLinkRemoved{});
        EXPECT_TRUE(traced({"request removeSoulLink"}));
        EXPECT_THAT(trace("log ran"), IsEmpty());
    }
}

TEST_F(ContextBarTest, OnlyStorageResumesAfterTheContextHasChanged)
{
    world.selected = "mossback";
    spyOn("sell_object");
    spyOn("storage_object");
    for (const auto& [name, id] :
         {std::pair{"MONSTER_INFO", "CONFIRM_SOUL_UNLINK_SELL"}, {"MOVE_VOLUME_MENU", "CONFIRM_SOUL_UNLINK_STORAGE"}}) {
        enterBare(name);
        post(msg::MsgConfirmationSubmission{id, true});
        // The context changes before the frame that brings the report. Selling looks at the
        // context again when it resumes and is dropped, while storing goes ahead from any bar.
        enter("DEFAULT");
        frame();
    }
    EXPECT_FALSE(traced({"log ran sell_object"}));
    EXPECT_TRUE(traced({"log ran storage_object"}));

    // Teleporting and transposing resume only in the monster's own bar.
    for (const auto& [id, action] : {std::pair{"CONFIRM_SOUL_UNLINK_TELEPORT", "show_teleport_menu"},
                                     std::pair{"CONFIRM_SOUL_UNLINK_TRANSPOSE", "show_transpose_menu"}}) {
        SCOPED_TRACE(id);
        spyOn(action);
        enterBare("MONSTER");
        post(msg::MsgConfirmationSubmission{id, true});
        // Even MONSTER_INFO, a bar of the same monster, is not the one that asked. The trace is
        // cleared after entering it, so only what the frame resumes is left.
        enterBare("MONSTER_INFO");
        clearTrace();
        frame();
        EXPECT_THAT(trace("log ran"), IsEmpty());
    }
}

TEST_F(ContextBarTest, TransposingPutsTheCollectButtonBackBeforeMute)
{
    world.selected = "mossback";
    spyOn("show_transpose_menu");
    enterBare("MONSTER");
    // The button is removed and then given the image of the mute button. Transposing has to bring
    // it back with its own handler and template, and a search by that image must lead to btn_mute.
    host().contexts.removeButton("btn_collect");
    host().contexts.setButtonImage("btn_collect", "button_unmute", {});

    post(msg::MsgConfirmationSubmission{"CONFIRM_SOUL_UNLINK_TRANSPOSE", true});
    frame();
    EXPECT_EQ(host().contexts.buttonLook("btn_collect").handler, "collect_currency");
    EXPECT_TRUE(find("btn_collect/attachedTemplate"));
    EXPECT_EQ(host().contexts.findButtonByImage("button_unmute"), "btn_mute");
}

// The video gate, the fuzer's video and the spin wheel treat a host without the placement check as having them all.
TEST_F(ContextBarTest, WithoutThePlacementCheckEveryVideoIsOffered)
{
    world = structuresWorld();
    // Without the check the list below has no effect. In the training test, where the check is
    // offered, the same speed_up_video entry makes btn_reduceTime refuse taps.
    world.offersPlacementCheck = false;
    world.unavailablePlacements = {"speed_up_video", "spin_wheel"};
    world.structure("fuzer").fuzing = true;
    start();

    enterBare("BUILDING_OBJECT");
    act([&] { at("ContextBar").run("hide_video_oninit"); });
    EXPECT_TRUE(host().contexts.isButtonEnabled("btn_reduceTime"));

    select("fuzer");
    EXPECT_TRUE(host().contexts.isButtonEnabled("btn_create"));

    world.miniGames.freeSpin = false;
    enter("SPIN_WHEEL");
    EXPECT_TRUE(at("btn_watch_ad").isEnabled());
}

TEST_F(ContextBarTest, PlacementHelpAnswersOnlyForTheSelectedKind)
{
    world.addStructure("attuner", EntityKind::Attuner, "BLANK");
    select("attuner");
    at("ContextBar").setInt("allowClick", 0);
    clearTrace();

    // The selected attuner answers only to its own help id. Reports for the breeding structure and
    // the synthesizer arrive at the same bar and must leave no trace.
    post(msg::MsgPlacementInfo{"help_breedingv2"});
    post(msg::MsgPlacementInfoFail{"help_synthesizerv2"});
    EXPECT_THAT(trace(), IsEmpty());

    post(msg::MsgPlacementInfo{"help_attunerv2"});
    EXPECT_EQ(at("ContextBar").getInt("allowClick"), 1);
    // The fetched help has already asked for its news flash. When the image then fails, the bar
    // falls back to the STRUCTURE_HELP context and keeps BLANK as the one to return to.
    post(msg::MsgPlacementImageFail{"help_attunerv2"});
    EXPECT_TRUE(traced({"request showNewsFlash help_attunerv2 0", "context STRUCTURE_HELP"}));
    EXPECT_EQ(host().contexts.returnContext(), "BLANK");
}

TEST_F(ContextBarTest, WithoutNewsFlashesAFetchedPlacementHelpOnlyAllowsTapsAgain)
{
    world.offersPlacementNewsFlashes = false;
    world.addStructure("attuner", EntityKind::Attuner, "BLANK");
    select("attuner");
    at("ContextBar").setInt("allowClick", 0);
    clearTrace();

    post(msg::MsgPlacementInfo{"help_attunerv2"});
    EXPECT_EQ(at("ContextBar").getInt("allowClick"), 1);
    // There is neither a flash nor a switch to the help context, but taps must come back, or the
    // bar would stay blocked.
    EXPECT_THAT(trace(), IsEmpty());
}

TEST_F(ContextBarTest, ABreedingHelpThatFailedClosesTheBreedingPopupFirst)
{
    addLayouts("<Popup name='other'/>");
    world.addStructure("breeder", EntityKind::Breeding, "BLANK");
    select("breeder");
    // Each call enters BLANK again, since the call before ended in STRUCTURE_HELP. The trace is
    // cleared after the popup opens, so it holds only the answer to the failure.
    const auto failWith = [&](std::string_view top) {
        enter("BLANK");
        open(top);
        clearTrace();
        post(msg::MsgPlacementInfoFail{"help_breedingv2"});
    };

    failWith("breeding");
    EXPECT_TRUE(traced({"close breeding", "context STRUCTURE_HELP"}));
    failWith("other");
    // Only the breeding popup is closed. Another popup on top stays, and the help context is
    // entered all the same.
    EXPECT_FALSE(traced({"close"}));
    EXPECT_EQ(context(), "STRUCTURE_HELP");
}

TEST_F(ContextBarTest, ItFollowsTheTutorialAndTheFriendsPermission)
{
    start();
    world.tutorial.disablesExtraFeatures = true;
    EXPECT_THAT(hiddenBy([&] { post(msg::MsgTutorialInitialized{}); }),
                ElementsAre("btn_book", "btn_friends", "btn_mail", "btn_map"));
    // Another default bar with the same buttons is left as it is.
    enterBare("GOLD_DEFAULT");
    EXPECT_THAT(hiddenBy([&] { post(msg::MsgTutorialInitialized{}); }), IsEmpty());
    enter("DEFAULT");

    // Neither a refusal nor a grant of another permission may open the friends bar; it takes the
    // right name together with a yes.
    post(msg::MsgPermission{"FRIENDS", false});
    post(msg::MsgPermission{"CAMERA", true});
    EXPECT_EQ(context(), "DEFAULT");
    post(msg::MsgPermission{"FRIENDS", true});
    EXPECT_EQ(context(), "FRIENDS");
}

} // namespace
