#pragma once

#include "standin/StandIn.h"
#include "standin/game/SampleWorlds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Tests speak the vocabulary of both sides.
using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;

// The fixture of every test that runs the layer. Change `world` first; the island screen is entered when the test first
// needs it. A fault that the test has not expected fails it.
class ScreenTest : public testing::Test {
protected:
    ScreenTest();
    ~ScreenTest() override;

    // Enters the island screen, or leaves and enters it afresh: for each case of a table.
    void start();
    // Leaves and enters afresh on this world, changed first if a change is given: for a row of a table that edits the
    // world it starts on.
    void restart(World fresh, void (*change)(World&) = nullptr);
    // Popups, templates or contexts for this test alone: the content of a <Layouts> or of a <Contexts> tag.
    void addLayouts(const std::string& xml);
    void addContexts(const std::string& xml);
    // Popups or templates of this test alone in place of the source tree's: the content of a <Layouts> tag. A popup
    // built from a replaced template must be replaced too.
    void replaceLayouts(const std::string& xml);

    StandIn& standIn();
    Engine& engine() { return standIn().engine; }
    Menus& layer() { return standIn().layer; }
    const Host& host() { return layer().host(); }

    // What only a host does. Each is one of its outermost callbacks.
    Element open(std::string_view popup);
    // Opens a popup made of these parts.
    Element openLayout(const std::string& parts);
    void close();
    void enter(std::string_view context);
    void post(const Message& message) { engine().post(message); }
    void act(const Callback<void()>& action) { standIn().act(action); }

    // What a player does; StandIn has the rest, and describes paths.
    void select(std::string_view label) { standIn().select(label); }
    void tap(std::string_view path) { standIn().tap(path); }
    void drag(std::string_view path, Point distance) { standIn().drag(path, distance); }
    void answer(bool choice) { standIn().answer(choice); }
    void frame(double seconds = frameSeconds) { standIn().frame(seconds); }
    void wait(double seconds) { standIn().wait(seconds); }

    // What there is to see.
    Element at(std::string_view path) { return standIn().at(path); }
    Element find(std::string_view path) { return standIn().find(path); }
    bool shown(std::string_view path) { return standIn().isShown(path); }
    bool canTap(std::string_view path) { return standIn().canTap(path); }
    std::string_view context() { return engine().contexts.current(); }
    std::string_view topPopupName() { return engine().popups.topName(); }
    std::vector<std::string> shownButtons() { return engine().contexts.shownButtons(); }
    // The name of the program that a component is drawn with, or "".
    std::string programOf(std::string_view path);

    // The trace since it was last cleared, or only its lines that start with the given words.
    std::vector<std::string> trace(std::string_view words = {});
    // Whether lines that start with these words stand in it in this order; others may lie between.
    testing::AssertionResult traced(const std::vector<std::string>& lines);
    void clearTrace() { engine().trace.lines.clear(); }
    // Takes the faults that contain the text; there must be one.
    void expectFault(std::string_view text);

    World world = homeWorld();

private:
    void stop();

    Layouts layouts_;
    bool ownLayouts_ = false; // some of the source tree's are replaced, or contexts added
    std::unique_ptr<StandIn> standIn_;
};

// The layouts of the source tree, read once.
const Layouts& sharedLayouts();
