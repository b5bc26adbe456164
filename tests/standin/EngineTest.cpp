/*
 * Drives the engine beneath the menus through the ScreenTest fixture: placement, name look-up,
 * ticks, touches, swipes, popups, contexts, keys and faults. The tests mostly build a small layout
 * in place, act on it through Element handles or the host's parts, then read back positions,
 * values, the trace or the logged faults. Many go through several steps on one screen, so a later
 * expectation rests on the state that the earlier steps left.
 */
#include "support/ScreenTest.h"

namespace {

using EngineTest = ScreenTest;

TEST_F(EngineTest, ALongChainFollowsItsHeadAndSurvivesTheLossOfALink)
{
    addLayouts("<Template name='link' width='10 * px' height='10 * px'/>");
    const Element root = openLayout("");
    Element last;
    for (int index = 0; index < 3000; ++index) {
        const Element link = root.create("link", {"entry", index});
        // The first link has no target and starts at the top; each later one hangs from the bottom
        // of the link before it. The last of 3000 links, each 10 high, is therefore at 2999 * 10 =
        // 29990, and an offset of 5 on the head alone moves it to 29995.
        link.place({.relativeTo = last, .targetAnchors = index == 0 ? anchor::topLeft : anchor::bottomLeft});
        last = link;
    }
    EXPECT_EQ(last.y(), 29990);
    root["entry0"].setFloat("yOffset", 5);
    EXPECT_EQ(last.y(), 29995);

    // entry2998 is what the last link hangs from. With its target gone the link keeps its bottom
    // anchor but falls back to the screen's bottom edge.
    act([&] { root["entry2998"].remove(); });
    EXPECT_EQ(last.y(), world.metrics.screenHeight);

    // This closes a loop, as entry5 already hangs from entry0 through the links between. entry9 is
    // outside the loop but leads into it, so working out its place must end in a fault and not run
    // on for ever.
    root["entry0"].setRelativeTo(root["entry5"]);
    root["entry9"].rect();
    expectFault("placed against itself");
}

// Past a few children, look-up goes through an index, which must keep the first child of each name, whether the name
// is given with its number or as one text.
TEST_F(EngineTest, ManySiblingsAreFoundByNameThroughRemovalsAndSharedNames)
{
    addLayouts("<Template name='cell' width='10 * px' height='10 * px'/>");
    const Element root = openLayout("");
    std::vector<Element> cells;
    // Numbers wrap at 200, so entry0 to entry99 have two children each and entry100 to entry199
    // have one.
    for (int index = 0; index < 300; ++index)
        cells.push_back(root.create("cell", {"entry", index % 200}));

    act([&] {
        for (int index = 0; index < 300; index += 3)
            cells[index].remove();
    });
    // The second child counts only once the first is gone. For entry3, cells[3] was removed and
    // cells[203] is found; for entry1, cells[1] stays and is found; for entry102, cells[102] was
    // removed and there is no second, so the look-up gives an empty Element.
    for (int index = 0; index < 200; ++index) {
        const bool firstStays = index % 3 != 0;
        const bool secondStays = index < 100 && (index + 200) % 3 != 0;
        const Element expected = firstStays ? cells[index] : secondStays ? cells[index + 200] : Element();
        EXPECT_EQ(root.find(Name("entry", index)), expected) << index;
        EXPECT_EQ(root.find(Name("entry" + std::to_string(index))), expected) << index;
    }
    EXPECT_EQ(root.find("entry200"), Element());
}

// A frame ticks parents first, in tree order and the bottom popup first. It ticks what was there when it began and
// answers "onTick" at its turn, so a node that starts answering during the frame ticks in it if its turn is to come.
TEST_F(EngineTest, AFrameTicksParentsFirstAndOnlyWhatWasThereWhenItBegan)
{
    addLayouts("<Template name='pulse'><on name='onTick'><set pulses='=$pulses + 1'/></on></Template>");
    const Element root = openLayout("<Element name='a'><Sprite name='S'/><Element name='a1'/></Element>"
                                    "<Element name='b'/><Element name='c'/><Element name='d'/>"
                                    "<Element name='p' template='pulse'/>");
    std::vector<std::string> ticked;
    const auto logTicks = [&ticked](Element element, std::function<void()> then = {}) {
        element.setHandler("onTick", [&ticked, element, then] {
            ticked.push_back(element.name());
            if (then)
                then();
        });
    };

    logTicks(root["a"]);
    logTicks(root["a"]["S"]);
    logTicks(root["a1"]);
    logTicks(root["d"]);
    // The flag is shared because the handler is kept as a std::function, whose copies must agree
    // that the changes below were already made.
    logTicks(root["b"], [&, once = std::make_shared<bool>(true)] {
        if (!std::exchange(*once, false))
            return;
        // Four changes in the middle of a frame, at b's turn. d goes before its turn and does not
        // tick; n is new and waits for the next frame; c's turn is still to come, so it ticks in
        // this one; the root's turn is past, so it starts with the next.
        root["d"].remove();
        logTicks(root.create("pulse", "n"));
        logTicks(root["c"]);
        logTicks(root);
    });
    const Element top = openLayout("<Element name='t'/>");
    logTicks(top["t"]);

    frame();
    EXPECT_THAT(ticked, ElementsAre("a", "S", "a1", "b", "c", "t"));

    ticked.clear();
    frame();
    EXPECT_THAT(ticked, ElementsAre(root.name(), "a", "S", "a1", "b", "c", "n", "t"));

    ticked.clear();
    // a1 now ticks after its new parent c, and S still ticks though its parent a no longer
    // answers.
    root["a1"].setParent(root["c"]);
    root["a"].clearHandler("onTick");
    top.remove();
    frame();
    EXPECT_THAT(ticked, ElementsAre(root.name(), "S", "b", "c", "a1", "n"));
    EXPECT_EQ(root["p"].getInt("pulses"), 3);
    EXPECT_EQ(root["n"].getInt("pulses"), 0) << "an installed handler hides the template's";
}

TEST_F(EngineTest, AFingerReachesOnlyTheFrontEnabledUnclippedTouch)
{
    // Both pads cover the same spot, and b is in front as the later sibling. Each step below
    // builds on the one before: a lower priority brings a forward, the Clipping layer puts b in
    // front again, and passthrough lets the finger reach a as well. At the end the layer's clip
    // leaves b outside.
    addLayouts("<Template name='pad' width='50' height='50'><Touch name='Touch'/></Template>");
    const Element root = openLayout("<Element name='a' template='pad'/><Element name='b' template='pad'/>");
    const auto reachable = [&] { return std::string(canTap("a") ? "a" : "") + (canTap("b") ? "b" : ""); };

    EXPECT_EQ(reachable(), "b");
    root["a"].setPriority(-1);
    EXPECT_EQ(reachable(), "a");
    root["b"].setString("layer", "Clipping");
    EXPECT_EQ(reachable(), "b");
    root["b"]["Touch"].setInt("passthrough", 1);
    EXPECT_EQ(reachable(), "ab");
    root["a"]["Touch"].setEnabled(false);
    EXPECT_EQ(reachable(), "b");
    host().tree.setLayerClip("Clipping", {500, 500, 10, 10});
    EXPECT_EQ(reachable(), "");
}

TEST_F(EngineTest, ASwipeFollowsTheFingerCoastsAndSpringsBackToItsBounds)
{
    const Element root = openLayout("<Touch name='Touch'/><Swipe name='Swiper'/>");
    const NodeId swipe = root["Swiper"].id();
    host().components.listenToTouches(swipe, root.id());
    host().components.setScrollSize(swipe, 300);

    drag("Touch", {-100, 0});
    wait(1);
    EXPECT_NEAR(host().components.scrollOffset(swipe), -100, 1e-9);
    // The offset runs from 0 down to -300. The finger alone brings it from -100 to -260, so the
    // coast must cover the rest, and it must come to rest exactly on the bound.
    standIn().drag("Touch", {-160, 0}, StandIn::Ending::Fling);
    wait(2);
    EXPECT_EQ(host().components.scrollOffset(swipe), -300);
}

TEST_F(EngineTest, ASwipeOnAnElementWithoutAnAreaHearsWhatLiesWithinIt)
{
    const Element root =
        openLayout("<Element name='List' anchor='top' y='40' width='200' height='0'>"
                   "<Swipe name='Swiper' direction='1'/>"
                   "<Element name='Row' anchor='top' width='200' height='40'><Touch name='Touch'/></Element>"
                   "</Element>"
                   "<Element name='Beside' anchor='bottom' width='200' height='40'>"
                   "<Touch name='Touch'/></Element>");
    const NodeId swipe = root["List"]["Swiper"].id();
    host().components.listenToTouches(swipe, root["List"].id());
    host().components.setScrollSize(swipe, 300);

    // List has no height, so its own area can't tell which touches belong to the swipe. Beside is
    // List's sibling and leaves the offset at 0, while Row lies within List and scrolls it.
    drag("Beside", {0, -50});
    wait(1);
    EXPECT_EQ(host().components.scrollOffset(swipe), 0);
    drag("Row", {0, -50});
    wait(1);
    EXPECT_NEAR(host().components.scrollOffset(swipe), -50, 1e-9);
}

TEST_F(EngineTest, ACloseRequestAsksAPopupThatCanAnswerAndNeverTakesTheRoot)
{
    const Element stubborn = openLayout("<on name='queuePop'><set asked='1'/></on>");
    const Element plain = openLayout("");
    close();
    plain.remove();
    close();
    // The popup's answer only sets a mark, so it stays open: the two popups counted are it and the
    // root.
    EXPECT_TRUE(stubborn.has("asked"));
    EXPECT_EQ(host().popups.count(), 2U);

    stubborn.remove();
    close();
    EXPECT_EQ(topPopupName(), "MenuReduxElement_Root");
}

TEST_F(EngineTest, APlainSwitchWaitsForTheCallbackAndAnyLaterSwitchDropsIt)
{
    act([&] {
        host().contexts.switchTo("BLANK");
        host().contexts.setBarVisible(false);
        EXPECT_EQ(context(), "DEFAULT");
    });
    EXPECT_EQ(context(), "BLANK");

    // From inside the tap of a button that the rebuild destroys.
    enter("DEFAULT");
    at("ContextBar").setHandler("collect_all", [&] {
        // This switch is still waiting when the next one comes. Had it not been dropped, the trace
        // would show BLANK after DEFAULT.
        host().contexts.switchTo("BLANK");
        host().contexts.switchNowFromTap("DEFAULT");
    });
    clearTrace();
    tap("btn_collect_all");
    EXPECT_THAT(trace("context"), ElementsAre("context DEFAULT"));
}

TEST_F(EngineTest, ShiftingMovesWholeButtonsWhileIdsStay)
{
    addContexts(R"(<Context name="ROW"><Button id="a" image="1" handler="basic_close"/>
        <Button id="b" image="2" handler="basic_close" attached="template_collectinfo"/>
        <Button id="c" image="3" handler="basic_close"/></Context>)");
    enter("ROW");
    Contexts& contexts = host().contexts;
    contexts.setButtonEnabled("b", false);
    contexts.setButtonVisible("c", false);

    // The others move down one id with their state: b's image, attachment and disabled state go to
    // a, and the hidden c becomes b. No button has the id c any more, so removing c changes
    // nothing. The insert below shifts them back up, which leaves b disabled again.
    contexts.removeButton("a");
    contexts.removeButton("c");
    EXPECT_THAT(shownButtons(), ElementsAre("a"));
    EXPECT_FALSE(contexts.isButtonEnabled("a"));
    EXPECT_TRUE(find("a/attachedTemplate"));
    EXPECT_EQ(contexts.findButtonByImage("1"), "");
    EXPECT_EQ(contexts.findButtonByImage("3"), "b");

    contexts.insertButton("a", {.image = "4", .handler = "basic_close"});
    EXPECT_THAT(shownButtons(), ElementsAre("a", "b"));
    EXPECT_EQ(contexts.findButtonByImage("3"), "c");
    EXPECT_TRUE(canTap("a"));
    EXPECT_FALSE(canTap("b"));
}

TEST_F(EngineTest, AComponentTakesNoChild)
{
    addLayouts("<Template name='part'/>");
    EXPECT_FALSE(openLayout("<Touch name='Touch'/>")["Touch"].create("part", "child"));
    expectFault("cannot have a child");
    close();
}

TEST_F(EngineTest, ABindingThatRunsItselfEndsTheCallbackWithAFault)
{
    // The fault ends the whole chain of runs, not just the innermost, so the set after the run is
    // never reached.
    const Element root = openLayout("<on name='loop'><run name='loop'/><set after='1'/></on>");
    layer().run(root.id(), "loop");
    expectFault("keep running each other");
    EXPECT_FALSE(root.has("after"));
}

TEST_F(EngineTest, AKeyDoesNotTapWhatItsOwnMessageHasPutInTheButtonsPlace)
{
    enter("FRIENDS");
    const Element bar = at("ContextBar");
    bar.setHandler("gotKey", [&] { host().contexts.switchTo("STRUCTURE_HELP"); });
    bar.subscribe(msg::MsgKeyDown::type, "gotKey");
    engine().input.pressKey(Key::Escape);
    EXPECT_EQ(context(), "STRUCTURE_HELP");
}

TEST_F(EngineTest, TypingDoesNotGetPastADialog)
{
    const Element root = openLayout("<on name='gotChar'><set typed='1'/></on>");
    root.subscribe(msg::MsgKeyChar::type, "gotChar");
    host().dialogs.notify("WAIT");
    engine().input.type("a");
    EXPECT_FALSE(root.has("typed"));
    // Once the dialog is answered the same key arrives, which shows that the dialog, not a lost
    // subscription, held back the first.
    answer(true);
    engine().input.type("a");
    EXPECT_TRUE(root.has("typed"));
}

TEST_F(EngineTest, WhatIsUnknownIsAFault)
{
    // The island starts in a context whose oninit the bar lacks.
    world.defaultContext = "FIRST";
    addContexts(R"(<Context name="FIRST" oninit="no_oninit"/>
        <Context name="ODD"><Button id="btn_odd" image="odd" handler="no_handler"/></Context>)");
    open("no_popup");
    enter("NO_CONTEXT");
    enter("ODD");
    tap("btn_odd");
    openLayout("<Element name='a' script='NoScript'/>").create("no_template", "b");
    // Each name belongs to one kind of look-up, so its fault shows which one failed. It also shows
    // that a fault does not stop the steps after it.
    for (const char* name : {"no_oninit", "no_popup", "NO_CONTEXT", "no_handler", "NoScript", "no_template"})
        expectFault(name);
}

} // namespace
