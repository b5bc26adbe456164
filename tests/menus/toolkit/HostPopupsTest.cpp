/*
 * Drives the host's popups and the loading overlay with keys and frames of chosen length, and
 * checks their placement, callbacks and answers. A popup slides in for a third of a second, slides
 * out again after a close or Enter, is removed and then answers, so the tests let time pass before
 * they look for an answer. The slide helper is also ticked by hand to see the order of its hooks.
 */
#include "standin/game/HostPopups.h"
#include "menus/toolkit/SlideIn.h"
#include "menus/toolkit/template_load_overlay.h"
#include "support/ScreenTest.h"

namespace {

class HostPopupsTest : public ScreenTest {
protected:
    void openEntry(std::string_view text, int limit)
    {
        act([&] { openTextEntry(engine(), "ID", text, limit); });
    }
    void type(std::string_view text) { engine().input.type(text); }
    void key(Key pressed, Modifier modifier = Modifier::None) { engine().input.pressKey(pressed, modifier); }
    std::string typed() { return at("TextEntry/Text").getString("text"); }
};

TEST_F(HostPopupsTest, ASlidePlacesForThePreviousFrameAndKeepsACloseRequest)
{
    const double width = world.metrics.screenWidth;
    open("popup_collect_all");
    frame(0.1);
    EXPECT_LE(at("bg").rect().right(), 0);
    EXPECT_EQ(at("FadedBG/Sprite").getFloat("alpha"), 0);
    frame(0.1);
    // 0.1 s is 0.3 of the slide's third of a second. The dimmer therefore has 0.3 of its 0.5, and
    // the panel stands at width / 2 - (width / 2) / 0.3, a term that reaches 0 when the share is
    // 1.
    EXPECT_NEAR(at("bg").offset().x, width / 2 - width / 2 / 0.3, 1e-6);
    EXPECT_NEAR(at("FadedBG/Sprite").getFloat("alpha"), 0.15, 1e-9);
    frame(0.4);
    EXPECT_EQ(at("bg").offset().x, 0);
    EXPECT_EQ(at("FadedBG/Sprite").getFloat("alpha"), 0.5);

    close();
    frame(0);
    // 0.33 s falls just short of a third of a second and the next 0.01 s passes it.
    frame(0.33);
    EXPECT_THAT(trace("answer"), IsEmpty());
    frame(0.01);
    EXPECT_TRUE(traced({"remove popup_collect_all", "answer COLLECT_ALL no"}));
}

TEST_F(HostPopupsTest, ASlideMovesEachPanelAndDoesItsWorkInOrder)
{
    const Element popup = openLayout(R"(<Element name="Left"/><Element name="Right"/>)");
    std::string work;
    SlideIn slide{
        .popup = popup,
        .panels = {{.name = "Left", .restingOffset = -7, .mirrored = true}, {.name = "Right", .restingOffset = 9}},
        .offsetFactor = 0.35,
        .dimmed = false,
        .afterPlacing = [&] { work += "place "; },
        .onArrival = [&] { work += "arrive "; },
        .beforeRemoval = [&] { work += popup ? "before " : "late "; },
        .afterRemoval = [&] { work += popup ? "early" : "after"; }};

    EXPECT_TRUE(slide.Tick(1));
    EXPECT_TRUE(slide.Tick(1));
    // With a factor of 0.35 a panel rests 0.5 - 0.35 = 0.15 of the screen width from the middle.
    // Mirroring turns the sign of that share but not of the resting offset, hence -0.15 * width -
    // 7 on the left.
    EXPECT_NEAR(at("Left").offset().x, -0.15 * world.metrics.screenWidth - 7, 1e-6);
    EXPECT_NEAR(at("Right").offset().x, 0.15 * world.metrics.screenWidth + 9, 1e-6);
    slide.Close();
    EXPECT_FALSE(slide.Tick(1));
    EXPECT_FALSE(slide.Tick(1));
    EXPECT_EQ(work, "place place arrive place before after");
}

TEST_F(HostPopupsTest, EditingCountsCharactersAndStopsAtEnter)
{
    world.clipboard = "x\nyz!";
    openEntry("", 5);
    // The limit of 5 counts characters and not bytes: the three that stay take nine bytes in
    // UTF-8. The tab is dropped.
    type("é\t€😀");
    EXPECT_EQ(typed(), "é€😀");
    // V without Control pastes nothing. The first paste skips the line break and has room for x
    // and y, after which the q and the second paste find the text full.
    key(Key::V);
    key(Key::V, Modifier::Control);
    type("q");
    key(Key::V, Modifier::Control);
    EXPECT_EQ(typed(), "é€😀xy");
    // A held key works like repeated presses and removes whole characters: y, x and the emoji.
    for (int repeat = 0; repeat < 3; ++repeat)
        post(msg::MsgKeyRepeat{Key::Backspace});
    key(Key::Enter);
    type("a");
    key(Key::Backspace);
    frame(1);
    EXPECT_TRUE(traced({"remove popup_text_entry", "answer ID yes é€"}));
}

TEST_F(HostPopupsTest, ACloseFromOutsideAnswersNoUnlessEnterFollows)
{
    // The popup still takes keys while it slides out after a close, so the b lands in the text,
    // and an Enter in that time turns the no into a yes.
    for (const bool enters : {false, true}) {
        openEntry("a", 5);
        frame(1);
        close();
        type("b");
        if (enters)
            key(Key::Enter);
        frame(1);
    }
    EXPECT_THAT(trace("answer"), ElementsAre("answer ID no ab", "answer ID yes ab"));
}

TEST_F(HostPopupsTest, TheCursorBlinksAndStandsBehindTrailingBlanks)
{
    openEntry("", 9);
    frame(0.49);
    EXPECT_TRUE(shown("TextEntry/Cursor"));
    frame(0.02);
    // A Backspace sets a shorter wait of 0.2 s, even on an empty text: the cursor is still hidden
    // after 0.19 s and back after 0.21 s.
    key(Key::Backspace);
    frame(0.19);
    EXPECT_FALSE(shown("TextEntry/Cursor"));
    frame(0.02);
    EXPECT_TRUE(shown("TextEntry/Cursor"));

    frame(0.5);
    type("a b   ");
    EXPECT_TRUE(shown("TextEntry/Cursor"));
    const Rect text = at("TextEntry/Text").rect();
    const Rect cursor = at("TextEntry/Cursor").rect();
    // The text's rectangle leaves out the three trailing blanks, so their width of 24 has to be
    // added before the cursor is placed.
    EXPECT_NEAR(cursor.x - text.right(), 24 - 4, 1);
    EXPECT_NEAR((text.x + cursor.right() + 4) / 2, at("TextEntry").rect().center().x, 1);
}

// The generic entry leaves to its layout whether the entry text is translated; the monster-name entry marks it
// untranslated, since a name is never a key. Without a limit the generic one keeps its 20 characters.
TEST_F(HostPopupsTest, ASetUpTakesTheDefaultTextWholeAndKeepsItsLimit)
{
    for (const auto& [popupName, untranslated] :
         {std::pair{"popup_text_entry", 0}, std::pair{"popup_monster_name", 1}}) {
        SCOPED_TRACE(popupName);
        start();
        const Element popup = open(popupName);
        at("TextEntry/Text").setInt("noTranslate", 0);
        // The default text has 21 characters, one more than the limit of 20, and must not be cut;
        // the limit applies to typing.
        act([&] { popup.run("setup", "ID", "Title", "Words", "TWENTY_ONE_CHARACTERS"); });
        EXPECT_EQ(typed(), "TWENTY_ONE_CHARACTERS");
        EXPECT_EQ(at("TextEntry/Text").getInt("noTranslate"), untranslated);
        EXPECT_EQ(at("TextEntry/Text").getInt("autoScale"), 1);
    }

    const Element popup = open("popup_text_entry");
    act([&] { popup.run("setup", "ID", "Title", "Words", ""); });
    type("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(typed(), "abcdefghijklmnopqrst");
}

TEST_F(HostPopupsTest, TheTickThatRemovesTheTextEntryBlinksNoMore)
{
    const Element popup = open("popup_text_entry");
    const Element cursor = at("TextEntry/Cursor");
    frame(0.4);
    close();
    act([&] {
        // 0.4 s and 1 s together pass the half-second blink, so a tick that went on after the
        // removal would hide the cursor.
        popup.run("onTick", 1.0);
        EXPECT_FALSE(popup);
        EXPECT_TRUE(cursor.isVisible());
    });
}

// A client's text request without the dimmer and the cursor: each miss is reported once, however many frames blink
// and slide, and the request is still answered.
TEST_F(HostPopupsTest, ATextEntryThatLacksItsCursorAndDimmerReportsEachOnce)
{
    replaceLayouts(R"(
      <Popup name="popup_text_entry" script="PopupTextEntry">
        <Element name="bg" anchor="center" width="320" height="190">
          <Element name="TitleLabel"><Text name="Text"/></Element>
          <Element name="Description"><Text name="Text"/></Element>
          <Element name="TextEntry" width="270" height="32"><Text name="Text" noTranslate="1"/></Element>
        </Element>
      </Popup>)");
    start();
    openEntry("ab", 9);
    for (int count = 0; count < 90; ++count)
        frame(1.0 / 60);
    type("cd");
    key(Key::Backspace);
    frame(0.6);
    key(Key::Enter);
    frame(1);
    EXPECT_TRUE(traced({"remove popup_text_entry", "answer ID yes abc"}));

    for (const std::string_view part : {"\"Cursor\"", "\"FadedBG\""}) {
        SCOPED_TRACE(part);
        // erase_if returns how many faults it took out, so this counts the reports about the part
        // and clears them from the trace in one go.
        EXPECT_EQ(std::erase_if(engine().trace.faults,
                                [&](const std::string& fault) { return fault.find(part) != std::string::npos; }),
                  1U);
    }
}

TEST_F(HostPopupsTest, EachCollectAllSetUpShowsAndPlacesItsRows)
{
    const double hud = world.metrics.hudScale;
    const auto rowsOf = [&](std::string_view setup) {
        start();
        act([&] { openCollectAll(engine(), setup); });
        frame(1);
        std::string rows;
        for (const std::string row : {"Coin", "Food", "Eth", "Diamonds", "Keys", "MysteryCoin"})
            rows += shown(row + "Amount/Icon") && shown(row + "Amount/Text") ? row : "";
        return rows + (shown("PlusBonus/PlusText") && shown("PlusBonus/Text") ? "+" : "");
    };

    EXPECT_EQ(rowsOf("setCoinOnly"), "Coin");
    EXPECT_NEAR(at("CoinAmount").y(), at("Notification").rect().bottom() + 20 * hud, 1e-6);
    EXPECT_EQ(rowsOf("setCoinAndBonus"), "Coin+");
    EXPECT_NEAR(at("CoinAmount").rect().right(), at("PlusBonus").x() + 16 * hud, 1e-6);
    EXPECT_EQ(rowsOf("setRandomCurrencyUnderling"), "FoodEthDiamondsMysteryCoin");
    EXPECT_EQ(at("FoodAmount").offset(), (Point{0, 20 * hud}));
    EXPECT_EQ(rowsOf("setRandomCurrencyCelestial"), "FoodEthDiamondsKeysMysteryCoin");
    // Without the keys the food row is centred. With them it moves right by half the width of the
    // keys' icon and text.
    EXPECT_NEAR(at("FoodAmount").offset().x, (at("KeysAmount/Icon").width() + at("KeysAmount/Text").width()) / 2, 1);
}

TEST_F(HostPopupsTest, TheOverlayBlocksTouchesUntilItHasFadedOut)
{
    openLayout(R"(<Element name="Overlay" template="template_load_overlay"/>)");
    auto& overlay = at("Overlay").as<template_load_overlay>();
    std::vector<bool> told;
    const auto tell = [&](bool value) { told.push_back(value); };
    EXPECT_TRUE(canTap("btn_market"));

    overlay.setVisible(true, false, tell);
    EXPECT_THAT(told, ElementsAre(true));
    EXPECT_EQ(at("TopElement/blackout").getFloat("alpha"), 0.5);
    EXPECT_EQ(at("TopElement/blackout").width(), world.metrics.screenWidth);
    // The completion is held between 0 and 1 before it sets the mask's width: -0.5 gives an empty
    // bar and 1.7 a full one.
    for (const auto& [completion, share] : {std::pair{-0.5, 0.0}, {0.25, 0.25}, {1.7, 1.0}}) {
        overlay.updateLoader(completion);
        EXPECT_EQ(at("LoaderElement/Loader").getFloat("maskW"), share * at("LoaderElement/Loader").width());
    }

    // The hide overtakes the show, so told gains a single false. Touches stay blocked while the
    // fade runs, which ends between 0.15 and 0.25 s.
    overlay.setVisible(true, true, tell);
    overlay.setVisible(false, true, tell);
    wait(0.15);
    EXPECT_FALSE(canTap("btn_market"));
    wait(0.1);
    EXPECT_TRUE(canTap("btn_market"));
    EXPECT_THAT(told, ElementsAre(true, false));

    // The handler shows the overlay again from inside the hide, so the hide must have nothing left
    // to do after calling it, or it would undo the new show.
    overlay.setVisible(false, false, [&] { overlay.setVisible(true); });
    EXPECT_TRUE(shown("LoaderElement/LoaderBG"));
}

TEST_F(HostPopupsTest, AnOverlayShownBeforeItsPostInitialisationStaysInSight)
{
    const Element overlay = openLayout("").create("template_load_overlay", "Overlay");
    overlay.init();
    bool told = false;
    // The handler hears back at once although a fade was asked for, as no frame runs before the
    // check. postInit() must then leave the overlay shown.
    overlay.run("setVisible", true, true, makeHandler([&](bool value) { told = value; }));
    EXPECT_TRUE(told);
    overlay.postInit();
    EXPECT_TRUE(shown("LoaderElement/LoaderBG"));
    EXPECT_EQ(at("LoaderElement/LoaderBG").getFloat("alpha"), 1);
}

} // namespace
