/*
 * Exercises elements and the scripts, handlers and modules attached to them, through a small
 * script that logs its own life cycle. The fixture registers that script and a template using it,
 * so a test can create elements from the template, run handlers by name and compare the logged
 * lines in order. Removal is the recurring theme: an element stays readable until the running
 * callback ends, after which old handles do nothing, even if a new element has taken the same
 * name. Tests clear the trace when lines from their set-up would disturb the comparison.
 */
#include "menus/script/Registry.h"
#include "support/ScreenTest.h"

#include <cmath>

namespace {

// Logs its callbacks with its element's name.
class Probe : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable& handlers)
    {
        // These names are what run() looks up, and the look-up is case-sensitive: "Greet" finds
        // nothing.
        handlers.add("greet", &Probe::greet);
        handlers.add("vanish", &Probe::vanish);
        handlers.add("fail", &Probe::fail);
    }

    void onInit() override { host().log("init", self().name()); }
    void onPostInit() override { host().log("postInit", self().name()); }
    void onTick(double) override { host().log("tick", self().name()); }
    void onDestroy() override { host().log("destroy", self().name()); }

    void listen() { subscribe("gotMsgPermission", &Probe::gotMsgPermission); }
    // The handler sits on the other element but belongs to this script, so it goes when this
    // script's element is removed.
    void watch(Element other) { handle(other, "poke", &Probe::greet); }

private:
    // An argument that the caller leaves out arrives as an empty optional: "hi" alone gives "hi1",
    // "hi" with 3 gives "hi3".
    std::string greet(std::string_view who, std::optional<int> times) const
    {
        return std::string(who) + std::to_string(times.value_or(1));
    }

    void vanish()
    {
        // Everything after the removal still uses the script and its element, which must therefore
        // both last until the callback returns.
        self().remove();
        host().log("after", field_, self().getInt("kept"));
    }

    void fail() { throw std::runtime_error("on purpose"); }
    void gotMsgPermission(const msg::MsgPermission& message) { host().log("heard", message.name); }

    // Read in vanish after the removal. The length forces the text onto the heap, so a script
    // destroyed too early would read released memory instead of bytes that happen to remain.
    std::string field_ = "a text that is too long to be kept inline";
};

class ElementTest : public ScreenTest {
protected:
    ElementTest()
    {
        // The template has a greet handler of its own, which leaves the mark "greeted"; the mark
        // tells whether the template's handler or the script's has run.
        addLayouts(R"(<Template name="probe" script="Probe"><on name="greet"><set greeted="1"/></on></Template>)");
        layer().registry().addScript<Probe>("Probe");
        clearTrace();
    }
};

TEST_F(ElementTest, VariablesConvertWhenReadAsAnotherKind)
{
    // Text converts by its leading number, so "12.5px" reads as 12 and 12.5, and "info" as 0. A
    // real too large for an integer stops at INT64_MAX. The long number is 2^53 + 1, which a
    // double cannot hold: the integer must come straight from the text, not by way of a double.
    const Element element = openLayout("");
    const struct {
        Value written;
        std::int64_t integer;
        double real;
        std::string text;
    } cases[] = {
        {7, 7, 7, "7"},
        {-2.75, -2, -2.75, "-2.75"},
        {1e30, INT64_MAX, 1e30, "1e+30"},
        {"12.5px", 12, 12.5, "12.5px"},
        {"9007199254740993", 9007199254740993, 9007199254740992.0, "9007199254740993"},
        {"info", 0, 0, "info"},
    };
    for (const auto& [written, integer, real, text] : cases) {
        element.set({{"v", written}});
        EXPECT_EQ(element.getInt64("v"), integer) << text;
        EXPECT_EQ(element.getFloat("v"), real) << text;
        EXPECT_EQ(element.getString("v"), text);
    }

    // NaN has no integer value and reads back as 0; a variable never written reads as empty text
    // without existing.
    element.setInt("v", std::nan(""));
    EXPECT_EQ(element.getInt("v"), 0);
    EXPECT_FALSE(element.has("never"));
    EXPECT_EQ(element.getString("never"), "");
}

TEST_F(ElementTest, LookUpPrefersComponentsThenChildrenThenDescendants)
{
    const Element root = openLayout(R"(
        <Element name="a"><Element name="b" deep="1"/><Element name="c"><Text name="Text"/></Element></Element>
        <Element name="b"/>)");

    // Two elements are called b. The root's own child wins over the one inside a, which alone
    // carries "deep".
    EXPECT_FALSE(root["b"].has("deep"));
    EXPECT_TRUE(root["c"]["Text"]);
    // A component is reached only through its own element, and child() does not look below the
    // first level, while the index operator found c inside a.
    EXPECT_FALSE(root.find("Text"));
    EXPECT_FALSE(root.child("c"));

    // This closes a to searches from above; a search that starts at a itself still sees its
    // descendants.
    root["a"].setSearchable(false);
    EXPECT_FALSE(root.find("c"));
    EXPECT_TRUE(root["a"].find("c"));

    // The chain goes on through an empty element, and only the first failed step is reported, by
    // its name.
    root["missing"]["deeper"].setInt("x", 1);
    EXPECT_EQ(engine().trace.faults.size(), 1U);
    expectFault("\"missing\"");
}

TEST_F(ElementTest, NumberedAndSharedNamesSurviveRemovalsAmongManySiblings)
{
    const Element root = openLayout("");
    for (int index = 0; index < 20; ++index)
        root.create("probe", {"entry", index});
    // A second entry12 beside the numbered one: the older is found first, and the younger takes
    // over once the older is gone.
    const Element namesake = root.create("probe", "entry12");

    EXPECT_EQ(root.child({"entry", 17}).name(), "entry17");
    EXPECT_NE(root["entry12"], namesake);
    root["entry12"].remove();
    EXPECT_EQ(root["entry12"], namesake);
    namesake.remove();
    EXPECT_FALSE(root.find("entry12"));
}

TEST_F(ElementTest, InitialisationRunsParentFirstAndSkipsWhatWasRemovedOrDoneByHand)
{
    addLayouts(R"(<Template name="family" template="probe">
        <Element name="early" template="probe"/><Element name="doomed" template="probe"/>
        <Element name="late" template="probe"/></Template>)");
    const Element parent = openLayout("").create("family", "parent");
    // Runs between the parent's own initialisation and its children's. The child initialised here
    // by hand must not be initialised again by launch, and the removed one is destroyed without
    // ever being initialised.
    parent.after("onInit", [parent] {
        parent["early"].init();
        parent["doomed"].remove();
    });
    parent.launch();

    EXPECT_THAT(trace("log"), ElementsAre("log init parent", "log init early", "log destroy doomed", "log init late",
                                          "log postInit parent", "log postInit early", "log postInit late"));
}

TEST_F(ElementTest, ARemovedElementIsReadableUntilTheCallbackEndsAndInertAfterIt)
{
    const Element root = openLayout(R"(<Element name="a" template="probe" kept="5"/>)");
    const Element element = root["a"];
    // Subscribed so that the message posted after the removal would show up in the log if the dead
    // script still heard it.
    element.as<Probe>().listen();
    clearTrace();

    act([&] {
        element.run("vanish");
        // The element was already removed by vanish; the second removal adds no second destroy
        // line.
        element.remove();
        EXPECT_FALSE(root.find("a"));
    });
    post(msg::MsgPermission{"FRIENDS"});
    frame();
    EXPECT_THAT(trace("log"), ElementsAre("log destroy a", "log after a text that is too long to be kept inline 5"));

    // Takes the old name, to show that a handle follows its element and not the name: the write of
    // 9 reaches neither.
    const Element successor = root.create("probe", "a");
    element.setInt("kept", 9);
    EXPECT_EQ(element.getInt("kept"), 0);
    EXPECT_FALSE(successor.has("kept"));
    EXPECT_EQ(element.script<Probe>(), nullptr);
}

TEST_F(ElementTest, AnInstalledHandlerHidesTheScriptsWhichHidesTheTemplates)
{
    const Element element = openLayout(R"(<Element name="a" template="probe"/>)")["a"];
    EXPECT_EQ(element.run("greet", "hi", 3).asText(), "hi3");
    EXPECT_FALSE(element.has("greeted"));
    // Goes past the script's handler straight to the template's, which sets the mark.
    element.runTemplate("greet");
    EXPECT_TRUE(element.has("greeted"));

    // It clears itself, and goes on using what it captured.
    element.setHandler("greet", [element, replaced = element.handler("greet")](Arguments arguments) {
        element.clearHandler("greet");
        return "wrapped " + replaced(arguments).asText();
    });
    // The first call passes through the wrapper, which takes itself off and calls what it
    // replaced; the second reaches the script's handler directly.
    EXPECT_EQ(element.run("greet", "hi").asText(), "wrapped hi1");
    EXPECT_EQ(element.run("greet", "hi").asText(), "hi1");
    EXPECT_EQ(element.run("Greet").kind(), Value::Kind::Nothing);

    // Handlers and elements can themselves be passed as arguments; here the element's name "a"
    // goes to the passed function, which returns "a!".
    element.setHandler("callBack", [](const Handler& callable, Element passed) {
        const Argument name[]{passed.name()};
        return callable(name);
    });
    EXPECT_EQ(element.run("callBack", makeHandler([](std::string name) { return name + '!'; }), element).asText(),
              "a!");
}

TEST_F(ElementTest, AHandlerOnAnotherElementEndsWithItsScript)
{
    const Element root = openLayout(R"(<Element name="a" template="probe"/><Element name="b"/>)");
    root["a"].as<Probe>().watch(root["b"]);
    EXPECT_EQ(root["b"].run("poke", "x").asText(), "x1");

    act([&] { root["a"].remove(); });
    EXPECT_EQ(root["b"].run("poke", "x").kind(), Value::Kind::Nothing);
}

TEST_F(ElementTest, AnExceptionEndsTheHostsCallbackAndIsLogged)
{
    const Element element = openLayout(R"(<Element name="a" template="probe"/>)")["a"];
    element.setHandler("outer", [element] {
        element.run("fail");
        element.setInt("reached", 1);
    });

    // The exception passes through the inner run as well, so the rest of "outer" is skipped, and
    // it stops at the layer's call instead of reaching the test.
    layer().run(element.id(), "outer");
    EXPECT_FALSE(element.has("reached"));
    expectFault("on purpose");
}

TEST_F(ElementTest, SubscribingTwiceDeliversOnce)
{
    Probe& probe = openLayout(R"(<Element name="a" template="probe"/>)")["a"].as<Probe>();
    probe.listen();
    probe.listen();
    post(msg::MsgPermission{"FRIENDS"});
    EXPECT_THAT(trace("log heard"), ElementsAre("log heard FRIENDS"));
}

// The name is the key under which the registry finds the module, and the count tells one instance
// from another.
struct Counter : Module {
    static constexpr std::string_view moduleName = "Counter";
    explicit Counter(Runtime&) {}
    int count = 0;
};

TEST_F(ElementTest, AModuleExistsOnceAndOutlivesTheCacheForThoseWhoHoldIt)
{
    layer().registry().addModule<Counter>();
    Runtime& runtime = at("ContextBar").runtime();
    const auto held = runtime.load<Counter>();
    held->count = 3;
    EXPECT_EQ(layer().loadModule("Counter"), held);

    // The cache lets go of its instance, so the next load builds a new one with a count of 0,
    // while the held pointer keeps the old one and its 3.
    runtime.emptyModuleCache();
    EXPECT_EQ(runtime.load<Counter>()->count, 0);
    EXPECT_EQ(held->count, 3);

    EXPECT_EQ(layer().loadModule("Nothing"), nullptr);
    expectFault("Unknown module");
}

} // namespace
