/*
 * Tests the two pickers built on one kind of list, for the language and for the screen size. A tap
 * merely marks a row and stores the choice, and closing the popup compares it with the current
 * setting and applies it, so the cases tap, close and then read the trace of requests and
 * analytics. The other cases cover scrolling, a list that fits and a layout that lacks the scroll
 * marker.
 */
#include "menus/toolkit/SelectScreenSizeUI.h"
#include "support/ScreenTest.h"

namespace {

class SettingsPickerTest : public ScreenTest {
protected:
    // The popup gets half a second to finish opening. The trace is cleared afterwards, so that a
    // case sees just what its own actions cause.
    void show(std::string_view popup)
    {
        open(popup);
        wait(0.5);
        clearTrace();
    }
    double offset() { return at("SMP_LIST").getFloat("scrollOffset"); }
    double scrollSize() { return at("SMP_LIST/Swiper").getFloat("scrollSize"); }
    void repopulate()
    {
        act([&] { at("SMP_LIST").run("populate"); });
    }
};

TEST_F(SettingsPickerTest, ChoosingTheCurrentLanguageAgainChangesNothing)
{
    show("popup_select_language");
    // Rows 0 to 2 are en, fr and de. Choosing de and then en again leaves the setting as it was,
    // so closing has nothing to report or request.
    tap("SMP_LIST/entry2");
    EXPECT_EQ(at("BG").getString("NewSelectedLanguage"), "de");
    EXPECT_EQ(at("entry0/Sprite").getString("spriteName"), "button");
    EXPECT_EQ(at("entry2/Sprite").getString("spriteName"), "button_yes");
    EXPECT_FALSE(canTap("SMP_LIST/entry8"));
    tap("SMP_LIST/entry0");
    close();
    EXPECT_THAT(trace("analytics"), IsEmpty());
    EXPECT_THAT(trace("request"), IsEmpty());
}

TEST_F(SettingsPickerTest, AChoiceThatNamesNoRowIsIgnored)
{
    const Element picker = open("popup_select_language");
    wait(0.5);
    const std::string current = at("SMP_LIST").getString("CurrentSelectedEntry");
    // An empty name would turn the path checked further down into one without a row, so the case
    // stops here if nothing is selected.
    ASSERT_FALSE(current.empty());
    act([&] {
        at("SMP_LIST").setString("NewSelectedEntry", "entry99");
        picker.run("ListSelectNewEntry");
    });
    EXPECT_EQ(at("SMP_LIST").getString("CurrentSelectedEntry"), current);
    EXPECT_EQ(at("SMP_LIST/" + current + "/Sprite").getString("spriteName"), "button_yes");
    EXPECT_EQ(at("BG").getString("NewSelectedLanguage"), "en");
}

// Opening starts at the top even when the current language is far down the list, while a later
// populate scrolls to its row.
TEST_F(SettingsPickerTest, PopulatingBringsALateRowIntoViewButShowReturnsToTheTop)
{
    act([&] { host().text.setLanguage("ja"); });
    show("popup_select_language");
    EXPECT_EQ(offset(), 0);
    // With nothing to scroll, the end and the top would be the same offset and the check below
    // would prove nothing.
    ASSERT_GT(scrollSize(), 0);
    repopulate();
    frame();
    EXPECT_DOUBLE_EQ(offset(), -scrollSize());

    act([&] { host().text.setLanguage("de"); });
    repopulate();
    EXPECT_EQ(offset(), 0);
}

TEST_F(SettingsPickerTest, TheMarkerScrollsFromEndToEnd)
{
    show("popup_select_language");
    const double top = at("SMP_SCROLLMARKER").y();
    const double length = at("SMP_SCROLLBAR").height();
    drag("SMP_SCROLLMARKER", {0, length});
    wait(0.1);
    EXPECT_DOUBLE_EQ(offset(), -scrollSize());
    EXPECT_GT(at("SMP_SCROLLMARKER").y(), top + length / 2);
    EXPECT_TRUE(canTap("SMP_LIST/entry8"));
    drag("SMP_SCROLLMARKER", {0, -length});
    wait(0.1);
    EXPECT_EQ(offset(), 0);

    // The finger counts from two margins below the bar's top, over the bar less both margins and the marker.
    const Element marker = at("SMP_SCROLLMARKER");
    const double margin = marker.getInt("originalYOffset");
    ASSERT_GT(margin, 0);
    const double travel = length - 2 * margin - marker.height();
    const double middle = at("SMP_SCROLLBAR").y() + 2 * margin + travel / 4;
    // No time passes before the check, so it reads the offset that the drag leaves on the marker
    // itself, not the list's, which the other cases read after a wait. A quarter of the travel
    // gives a quarter of the scroll size.
    drag("SMP_SCROLLMARKER", {0, middle - marker.rect().center().y});
    EXPECT_DOUBLE_EQ(marker.getFloat("scrollOffset"), -scrollSize() / 4);
}

TEST_F(SettingsPickerTest, RowsThatFitStayAtTheTop)
{
    // The shorter list of languages must be in place before the popup opens, because its rows are
    // made from it. Three rows fit, so neither a populate nor a drag may move them.
    static_cast<Localisation&>(host().text).languages = {"fr", "de", "en"};
    show("popup_select_language");
    repopulate();
    EXPECT_EQ(offset(), 0);
    drag("SMP_SCROLLMARKER", {0, 200});
    EXPECT_EQ(at("SMP_SCROLLMARKER").getFloat("scrollOffset"), 0);
    EXPECT_EQ(offset(), 0);
}

TEST_F(SettingsPickerTest, OnlyAChosenSizeThatIsStillAllowedIsSetAndOnlyOnce)
{
    struct Case {
        std::vector<const char*> taps;
        WindowSize displayAtClose;
        std::vector<std::string> requests;
    };
    // In the third case the display shrinks to 1280 by 800 between the tap and the close, and the
    // chosen size is dropped. In the fourth the later tap replaces the earlier one.
    const Case cases[] = {{{}, {1600, 900}, {}},
                          {{"entry2"}, {1600, 900}, {}},
                          {{"entry3"}, {1280, 800}, {}},
                          {{"entry1", "entry0"}, {1600, 900}, {"request setWindowSize 1024 768"}}};
    for (const Case& each : cases) {
        // Restored for each case, since the previous one may have left a smaller display behind.
        world.displaySize = {1600, 900};
        start();
        show("popup_select_screen_size");
        EXPECT_EQ(at("entry1/Text").getString("text"), "1280 x 800");
        for (const char* row : each.taps)
            tap(row);
        world.displaySize = each.displayAtClose;
        close();
        // The second close must not repeat the request.
        close();
        EXPECT_EQ(trace("request"), each.requests);
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<ScreenResolutions>(layer().loadModule("screenResolutions")));
}

// A client's layout that lacks the marker: the miss is reported once, not every frame, and the picker still chooses
// and applies.
TEST_F(SettingsPickerTest, AMissingMarkerIsReportedOnceAndThePickerWorksWithoutIt)
{
    replaceLayouts(R"(
      <Popup name="popup_select_language" script="SelectLanguageUI" layer="FrontPopUps">
        <Element name="Fade" template="template_fader" duration="0.4"/>
        <Element name="BG" script="BasicPanel" anchor="center" y="H" startY="=H * hud" endY="0" duration="0.4"
                 width="260" height="260">
          <on name="onDoneHide"><remove/></on>
        </Element>
        <Element name="SMP_LIST" relativeTo="BG" anchor="top" y="38" width="200" height="208">
          <Touch name="Touch"/>
          <Swipe name="Swiper"/>
        </Element>
        <Element name="SMP_SCROLLBAR" template="template_scroll_bar" relativeTo="SMP_LIST" height="208"/>
      </Popup>)");
    start();
    show("popup_select_language");
    wait(1);
    // erase_if returns how many faults it removed, so this counts the reports about the marker and
    // takes them off the list, leaving other faults in place.
    EXPECT_EQ(
        std::erase_if(engine().trace.faults,
                      [](const std::string& fault) { return fault.find("SMP_SCROLLMARKER") != std::string::npos; }),
        1U);

    tap("SMP_LIST/entry1");
    close();
    EXPECT_THAT(trace("analytics"), ElementsAre("analytics set_language prev_lang=en new_lang=fr"));
}

} // namespace
