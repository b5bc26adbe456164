/*
 * Checks the slide, colour and fade helpers on a small popup by handing them time steps and
 * comparing the elements' values and the list of callbacks that ran. A step longer than 0.033 s
 * counts as 0.033 s, so a duration of 0.066 s takes two steps once a delay is over. Slide and
 * colour are called with the element they move, while a fader is an object that holds a list of
 * the components it gathered.
 */
#include "menus/toolkit/ElementFader.h"
#include "menus/toolkit/MenuColorTransition.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"
#include "support/ScreenTest.h"

namespace {

namespace slide = MenuElementPositionOffsetTransition;

class ElementTransitionsTest : public ScreenTest {
protected:
    // Covers the fader's special cases: a limit below 1, an alpha of 0 from the start and a fade
    // that is ignored.
    Element popup = openLayout(R"(
        <Sprite name="Own"/><Touch name="Touch"/>
        <Element name="First"><Sprite name="Half" maxFade="0.5"/><Sprite name="Clear" alpha="0"/></Element>
        <Element name="Last"><Sprite name="Plain"/><Sprite name="Ignored" ignoreFade="1" alpha="0.7"/></Element>)");
    std::vector<std::string> calls;

    auto note(std::string call)
    {
        return [this, call] { calls.push_back(call); };
    }
};

TEST_F(ElementTransitionsTest, ASlideWaitsOutItsDelayAndEndsWithoutAnUpdate)
{
    const Element panel = popup["First"];
    const slide::TickOptions options{
        .ease = ease::linear, .onDoneShow = note("shown"), .onDoneHide = note("hidden"), .onUpdate = note("update")};
    slide::OnInit(panel, {.duration = 0.066, .startX = -100, .endY = 20, .delay = 0.1, .delayOnHide = 0});
    slide::Show(panel);
    // Three steps make 0.099 s, just short of the delay of 0.1; the fourth ends the delay but does
    // not move the panel yet.
    for (int step = 0; step < 4; ++step)
        slide::OnTick(panel, 2, options);
    EXPECT_EQ(panel.offset(), Point{});

    slide::OnTick(panel, 2, options);
    EXPECT_EQ(panel.offset(), (Point{-50, 10}));
    slide::OnTick(panel, 2, options);
    EXPECT_EQ(panel.getInt("offsetTransitionState"), 1);

    panel.setOffset({7, 7});
    slide::OnTick(panel, 2, options);
    EXPECT_EQ(panel.offset(), (Point{7, 7}));

    slide::Hide(panel);
    // Hiding has no delay, so the first tick already stands halfway between the slide's own ends,
    // (0, 20) and (-100, 0). The offset set in the meantime plays no part.
    slide::OnTick(panel, 2, options);
    EXPECT_EQ(panel.offset(), (Point{-50, 10}));
    slide::OnTick(panel, 2, options);
    EXPECT_EQ(panel.offset(), (Point{-100, 0}));
    // The last step of a run reports its end in place of an update.
    EXPECT_THAT(calls, ElementsAre("update", "shown", "update", "hidden"));
}

TEST_F(ElementTransitionsTest, AColourReversesFromWhereItIs)
{
    const Element sprite = popup["Own"];
    const MenuColorTransition::TickOptions options{.onDoneShow = note("shown"), .onDoneHide = note("hidden")};
    const auto step = [&] {
        MenuColorTransition::OnTick(sprite, 1, options);
        return sprite.color().green;
    };
    MenuColorTransition::OnInit(sprite, {.duration = 0.066, .maxFade = 0.5});
    MenuColorTransition::Hide(sprite);
    EXPECT_DOUBLE_EQ(step(), 0.25);
    MenuColorTransition::Show(sprite);
    // Halfway in time the easing has covered three quarters of the way: 0.25 + 0.75 * (0.5 - 0.25)
    // = 0.4375.
    EXPECT_DOUBLE_EQ(step(), 0.4375);
    step();
    EXPECT_EQ(sprite.color(), color::grey);
    MenuColorTransition::Hide(sprite);
    step();
    step();
    EXPECT_EQ(sprite.color(), color::black);
    // The first hide was reversed before its end and so reports nothing.
    EXPECT_THAT(calls, ElementsAre("shown", "hidden"));
}

TEST_F(ElementTransitionsTest, AFaderGathersInOrderAndForgetsWhatIsDestroyed)
{
    ElementFader fader{.onDone = [&](ElementFader&, bool showing) { calls.push_back(showing ? "shown" : "hidden"); },
                       .onUpdate = note("update")};
    fader.Init(popup);
    // The popup's own graphics come first, then its children from last to first. Clear starts at
    // alpha 0 and Ignored opts out, so neither is gathered.
    EXPECT_THAT(*fader.components, ElementsAre(popup["Own"], at("Last/Plain"), at("First/Half")));
    EXPECT_EQ(popup["Own"].getFloat("alpha"), 0);

    fader.Show(ElementFader::Pace::Instant);
    EXPECT_EQ(at("First/Half").getFloat("alpha"), 0.5);
    EXPECT_EQ(at("First/Clear").getFloat("alpha"), 0);
    EXPECT_EQ(at("Last/Ignored").getFloat("alpha"), 0.7);

    act([&] { popup["Last"].remove(); });
    EXPECT_EQ(fader.components->size(), 2u);
    close();
    EXPECT_THAT(*fader.components, IsEmpty());
    // Neither an empty list nor a duration of 0 may swallow the report of the end, which comes
    // without a tick.
    fader.duration = 0;
    fader.Hide();
    EXPECT_THAT(calls, ElementsAre("shown", "hidden"));
}

// Every application of the value reaches each gathered component's handler in list order, the steps of a delay too,
// which apply the value again without moving it.
TEST_F(ElementTransitionsTest, EachApplicationReachesEveryComponentAlsoDuringADelay)
{
    std::vector<Element> components;
    std::vector<double> values;
    ElementFader fader{.duration = 0.1,
                       .delayOnShow = 0.05,
                       .onUpdate = note("update"),
                       .onUpdateComponent = [&](Element component, double value, ElementFader&) {
                           components.push_back(component);
                           values.push_back(value);
                       }};
    fader.Init(popup);
    const std::vector<Element> gathered = *fader.components;
    ASSERT_EQ(gathered.size(), 3u);
    EXPECT_EQ(components, gathered);

    const auto appliedSince = [&](const auto& step) {
        components.clear();
        values.clear();
        step();
        return values;
    };
    EXPECT_THAT(appliedSince([&] { fader.Show(); }), ElementsAre(0, 0, 0));
    EXPECT_THAT(appliedSince([&] { fader.tick(0.033); }), ElementsAre(0, 0, 0));
    // 0.066 s is past the delay of 0.05, but the step that ends the delay still applies 0.
    EXPECT_THAT(appliedSince([&] { fader.tick(0.033); }), ElementsAre(0, 0, 0));
    EXPECT_EQ(components, gathered);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(appliedSince([&] { fader.tick(0.033); }),
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::Gt(0))));
    EXPECT_THAT(calls, ElementsAre("update"));
}

TEST_F(ElementTransitionsTest, AFaderTicksItselfWhileItLives)
{
    auto fader = ElementFader::New(
        popup,
        {.autoTick = true, .duration = 0.066, .delayOnShow = 0.01, .onDone = note("done"), .onUpdate = note("update")});
    fader->Show();
    for (const double alpha : {0.0, 0.75, 1.0}) {
        frame(1);
        EXPECT_DOUBLE_EQ(popup["Own"].getFloat("alpha"), alpha);
    }
    fader->Hide();
    fader->Stop(ElementFader::Ending::Finish);
    EXPECT_EQ(popup["Own"].getFloat("alpha"), 0);

    fader->Show();
    // Destroying the fader must also end its ticks: a show that ran on would add another update
    // and done to the list.
    fader.reset();
    wait(1);
    EXPECT_THAT(calls, ElementsAre("update", "update", "done"));
}

} // namespace
