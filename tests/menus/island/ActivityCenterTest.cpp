/*
 * Drives the activity center on a test screen and checks its grid, its slide, its news badge and
 * its calendar button. The tests change the world, tap, call the center, post a message or let
 * time pass, then read the outcome from element properties, settings and the trace. Badge and
 * ALERT settings go together: opening the center marks news as seen, and a later poll or message
 * can make it count again. Expected distances are computed from the world's metrics, so they
 * follow the screen's scales.
 */
#include "menus/island/ActivityCenter.h"

#include "support/ScreenTest.h"
#include <numbers>

namespace {

class ActivityCenterTest : public ScreenTest {
protected:
    ActivityCenterTest() { world = activitiesWorld(); }

    ActivityCenter& center() { return at("ActivityCenter").as<ActivityCenter>(); }
    bool isOpen() { return at("ActivityCenter").getBool("IsOpen"); }
    double panelX() { return at("ActivityCenter/Panel").getFloat("xOffset"); }
    bool badge() { return at("ActivityButton/Alert/Sprite").isVisible(); }
    std::string setting(const std::string& key) { return world.settings[key]; }
    // Border and gap follow different scales, menuScaleX and hudScale. The factors are repeated
    // here, not read from the center, so a change of its layout must be made in both places.
    double border() { return 12.5 * world.metrics.menuScaleX; }
    double gap() { return 4 * world.metrics.hudScale; }
    // Hides the panel's children first, so that buttons shown by the world cannot add to the grid.
    // It only writes isVisible: a test that measures the grid runs sort() afterwards. The order of
    // the names does not decide the places in the grid.
    void showOnly(std::initializer_list<const char*> buttons)
    {
        for (const Element button : at("ActivityCenter/Panel").children())
            button.setInt("isVisible", 0);
        for (const char* name : buttons)
            at(name).setInt("isVisible", 1);
    }
};

TEST_F(ActivityCenterTest, TheGridTakesThreeButtonsARow)
{
    const Element panel = at("ActivityCenter/Panel");
    const double width = at("MemoryGame").width();
    // The label below a button belongs to its cell, so a row step is cell + gap() while a column
    // step is width + gap().
    const double cell = at("MemoryGame").height() + ActivityCenter::BOTTOM_LABEL_SIZE;

    showOnly({"MemoryGame"});
    act([&] { center().sort(); });
    EXPECT_DOUBLE_EQ(panel.width(), width + 2 * border());
    EXPECT_DOUBLE_EQ(panel.height(), cell + 2 * border());
    EXPECT_TRUE(center().canDisplay());

    showOnly({"CurrencyScratch", "BreedingScratch", "MemoryGame", "CalendarButton"});
    act([&] { center().sort(); });
    EXPECT_DOUBLE_EQ(panel.width(), 3 * width + 2 * gap() + 2 * border());
    EXPECT_DOUBLE_EQ(panel.height(), 2 * cell + gap() + 2 * border());
    // MemoryGame is third, two steps right in the first row. CalendarButton is fourth and wraps to
    // the left border, one row step down.
    EXPECT_EQ(at("MemoryGame").offset(), (Point{border() + 2 * (width + gap()), border()}));
    EXPECT_EQ(at("CalendarButton").offset(), (Point{border(), border() + cell + gap()}));

    showOnly({});
    act([&] { center().sort(); });
    // With no buttons the gaps must vanish too: counting them as buttons minus one would make the
    // panel narrower than its two borders.
    EXPECT_DOUBLE_EQ(panel.width(), 2 * border());
    EXPECT_DOUBLE_EQ(panel.height(), 2 * border());
    EXPECT_FALSE(center().canDisplay());

    showOnly({"MemoryGame"});
    world.paintMode = true;
    EXPECT_FALSE(center().canDisplay());
    world.paintMode = false;
    world.tutorial.disablesActivityButton = true;
    EXPECT_FALSE(center().canDisplay());
    tap("ActivityButton");
    EXPECT_FALSE(isOpen());
}

TEST_F(ActivityCenterTest, ItSlidesOutAndTakesTapsOnlyOnceOpen)
{
    // The panel stands at its open offset before the first opening, so this value is the slide's
    // target. The closed offset lies one panel width to the left.
    const double open = panelX();
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(at("CalendarButton/Touch").isEnabled());

    tap("ActivityButton");
    EXPECT_TRUE(isOpen());
    const double closed = open - at("ActivityCenter/Panel").width();
    // At 0.1 s the panel is between both ends and refuses taps; after 0.25 s in all it has arrived
    // exactly.
    wait(0.1);
    EXPECT_GT(panelX(), closed);
    EXPECT_LT(panelX(), open);
    EXPECT_FALSE(canTap("CalendarButton"));
    wait(0.15);
    EXPECT_DOUBLE_EQ(panelX(), open);
    EXPECT_DOUBLE_EQ(at("ActivityCenter/Arrow").getFloat("rotation"), std::numbers::pi);
    EXPECT_TRUE(canTap("CalendarButton"));

    // A touch beside the panel closes it, and reaches what lies beneath.
    tap("GoalsButton");
    EXPECT_FALSE(isOpen());
    frame();
    EXPECT_FALSE(at("CalendarButton/Touch").isEnabled());
    act([&] { center().Show(); }); // ignored while it closes
    wait(0.2);
    EXPECT_FALSE(isOpen());
    EXPECT_DOUBLE_EQ(panelX(), closed);
}

TEST_F(ActivityCenterTest, HideReversesAnOpeningAndBlocksShowForItsFade)
{
    act([&] { center().Show(); });
    wait(0.1);
    // The slide turns round where it is: 0.05 s after Hide the panel must already be left of this
    // point.
    const double halfWay = panelX();
    act([&] { center().Hide(); });
    wait(0.05);
    EXPECT_LT(panelX(), halfWay);
    wait(0.2);

    // A closed center told to hide still runs its fade.
    act([&] { center().Hide(); });
    wait(0.1);
    act([&] { center().Show(); });
    EXPECT_FALSE(isOpen());
    // Counted from the Hide, the Show at 0.1 s falls into the fade and is dropped, while the one
    // at 0.25 s opens the center.
    wait(0.15);
    act([&] { center().Show(); });
    EXPECT_TRUE(isOpen());
}

TEST_F(ActivityCenterTest, SeenNewsCountsAgainOnlyOnceItHasGoneAndComeBack)
{
    EXPECT_TRUE(badge());
    EXPECT_EQ(setting("ALERT_CALENDAR_VIEWED"), "");

    tap("ActivityButton");
    wait(0.3);
    tap("GoalsButton");
    frame();
    EXPECT_EQ(setting("ALERT_CALENDAR_VIEWED"), "true");
    EXPECT_EQ(setting("ALERT_SPIN_VIEWED"), "false");
    EXPECT_FALSE(badge());

    // The day is collected; the next one comes due, and the poll sees it within 10 s.
    world.dailyLogin.nextCollectMilliseconds = world.startMilliseconds + 20'000;
    wait(10.1);
    // News that goes away leaves its seen mark alone. Only its return sets the mark back to
    // "false".
    EXPECT_EQ(setting("ALERT_CALENDAR_VIEWED"), "true");
    world.dailyLogin.nextCollectMilliseconds = world.startMilliseconds;
    // About 10.4 s have passed (0.3 + 10.1, and a frame). Another 9.4 s ends near 19.8 s, short of
    // the poll at 20 s, which the next 0.3 s crosses.
    wait(9.4); // the polls come 10 s apart, from the start
    EXPECT_FALSE(badge());
    wait(0.3);
    EXPECT_EQ(setting("ALERT_CALENDAR_VIEWED"), "false");
    EXPECT_TRUE(badge());
}

TEST_F(ActivityCenterTest, TheSpinIndicatorCountsAtOnceUnlessItsButtonIsHidden)
{
    world.dailyLogin.calendarId = 0;
    world.settings["ALERT_SPIN_VIEWED"] = "true";
    EXPECT_TRUE(traced({"request requestSpinIndicator", "request requestScratchIndicator"}));
    frame();
    EXPECT_FALSE(badge());

    // Going from hidden to visible is what makes the indicator news again, so the seen mark drops
    // without waiting for a poll.
    post(msg::MsgUpdateCurrencyScratchIndicator{.visible = false});
    post(msg::MsgUpdateCurrencyScratchIndicator{.visible = true});
    EXPECT_EQ(setting("ALERT_SPIN_VIEWED"), "false");
    EXPECT_TRUE(badge());

    act([&] { at("CurrencyScratch").run("setInvisible"); });
    post(msg::MsgUpdateCurrencyScratchIndicator{.visible = true});
    EXPECT_FALSE(badge());
    act([&] { at("CurrencyScratch").run("setVisible"); });
    act([&] { at("ActivityButton/Alert").run("Hide"); });
    EXPECT_FALSE(badge());
    act([&] { at("ActivityButton/Alert").run("Show"); });
    EXPECT_TRUE(badge());
}

TEST_F(ActivityCenterTest, TheBadgePulsesButALongFrameOnlyAdvancesThePoll)
{
    const Element sprite = at("ActivityButton/Alert/Sprite");
    const double rest = 0.6 * world.metrics.hudScale;
    frame(0.1);
    frame(0.1);
    EXPECT_NEAR(sprite.getFloat("size"), rest * 1.1, 1e-9);
    // Three frames of 0.1 s bring the size to 1.1 and then 1.2 times its rest. The 0.6 s frame
    // between them adds nothing to the pulse.
    frame(0.6);
    frame(0.1);
    EXPECT_NEAR(sprite.getFloat("size"), rest * 1.2, 1e-9);

    world.miniGames.showsFreeFlip = true;
    // Twelve frames of 0.9 s make 10.8 s, more than one poll interval, so the free flip must have
    // been found through long frames alone.
    for (int frames = 0; frames < 12; ++frames)
        frame(0.9);
    EXPECT_EQ(setting("ALERT_MEMORY_VIEWED"), "false");
}

TEST_F(ActivityCenterTest, TheBattleNewsComesFromTheCampaigns)
{
    world.dailyLogin.calendarId = 0;
    world.battles = {.showsBattleButton = true, .versusCampaignId = 4, .lastSeenVersusCampaignId = 4};
    EXPECT_FALSE(badge());

    // Campaign 4 is also the last one seen, yet its versus data is enough to light the badge.
    world.versusData.insert(4);
    start();
    EXPECT_TRUE(badge());
}

TEST_F(ActivityCenterTest, TheCalendarButtonNeedsTheIslandsCalendarAndItsAwakener)
{
    const struct {
        int playerCalendar;
        bool tutorial;
        bool shown;
    } cases[] = {{1, false, true}, {0, false, false}, {1, true, false}};
    for (const auto& row : cases) {
        world = activitiesWorld();
        world.calendars[2] = {.id = 2, .island = 2};
        world.dailyLogin.calendarId = row.playerCalendar;
        world.tutorial.active = row.tutorial;
        start();
        EXPECT_EQ(at("CalendarButton").getInt("isVisible"), row.shown);
        EXPECT_EQ(at("CalendarButton").getInt("hidden"), !row.shown);
    }

    // A level-up finds a newly reached calendar.
    world.dailyLogin.calendarId = 2;
    world.currentIsland = 2;
    world.tutorial.active = false;
    post(msg::MsgLevelChanged{});
    EXPECT_EQ(at("CalendarButton").getInt("isVisible"), 1);
    EXPECT_EQ(at("CalendarButton/icon").color(), color::grey);
}

TEST_F(ActivityCenterTest, WithoutAnAwakenerTheCalendarButtonOnlyExplains)
{
    world.structures.clear();
    tap("ActivityButton");
    wait(0.3);
    EXPECT_EQ(at("CalendarButton/icon").color(), color::grey);
    tap("CalendarButton");
    EXPECT_TRUE(
        traced({"notify Build the awakener on " + host().text.translate("ISLAND_1") + " to open its calendar."}));
    EXPECT_EQ(topPopupName(), "MenuReduxElement_Root");
    EXPECT_FALSE(isOpen());
    // The tap ends in a notification instead of the calendar, and the button must not stay pressed
    // behind it.
    EXPECT_EQ(at("CalendarButton").get<ButtonState>("ButtonState"), ButtonState::Released);
}

TEST_F(ActivityCenterTest, TheCalendarButtonOpensTheCalendarFromTheDefaultContext)
{
    select("mossback");
    tap("ActivityButton");
    wait(0.3);
    tap("CalendarButton");
    EXPECT_TRUE(traced({"request deselect", "analytics activity_center button=conundrum level=12 island_id=1"}));
    EXPECT_EQ(topPopupName(), "daily_cumulative_login");
    EXPECT_FALSE(isOpen());
    frame();
    EXPECT_EQ(context(), "DEFAULT");
}

} // namespace
