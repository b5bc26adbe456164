/*
 * Runs the toolkit's widgets on a test screen and looks at what a player would meet: sizes,
 * colours, sounds, and whether a tap gets through. Layouts come from short markup, and frame() or
 * wait() moves the time, which adds up from one expectation to the next. Several tests look at the
 * state from inside a handler, because the order of removal, unblocking and callbacks is what they
 * pin down.
 */
#include "menus/toolkit/AnimatedMenu.h"
#include "menus/toolkit/BasicPanel.h"
#include "menus/toolkit/ButtonFactory.h"
#include "menus/toolkit/RisingPopup.h"
#include "menus/toolkit/Tooltip.h"
#include "support/ScreenTest.h"

namespace {

using WidgetsTest = ScreenTest;

constexpr auto oneButton = R"(<Element name="Go" template="template_button" anchor="center"/>)";

TEST_F(WidgetsTest, AButtonShrinksWhileHeldAndBouncesBack)
{
    const Element button = openLayout(oneButton)["Go"];
    // Each call advances the clock further, so the durations below are steps and not times since
    // the press.
    const auto sizeAfter = [&](double seconds) {
        frame(seconds);
        return button["Sprite"].getFloat("size");
    };
    standIn().press("Go");
    EXPECT_EQ(button.get<ButtonState>("ButtonState"), ButtonState::Pressed);
    EXPECT_EQ(button["Sprite"].color(), color::grey);
    EXPECT_DOUBLE_EQ(sizeAfter(0.07), 0.97);
    // ButtonState returns to Idle once the shrinking ends, even though the button is still held
    // and keeps its size of 0.97.
    EXPECT_EQ(button.get<ButtonState>("ButtonState"), ButtonState::Idle);
    EXPECT_DOUBLE_EQ(sizeAfter(1), 0.97);

    button.run("onRelease");
    EXPECT_TRUE(traced({"sound audio/sfx/menu_click.wav"}));
    EXPECT_EQ(button["Sprite"].color(), color::white);
    EXPECT_DOUBLE_EQ(sizeAfter(0.05), 1.05);
    // This is 0.09 seconds after the release and the size is still at its peak. At 0.125 it is
    // halfway back from 1.05 to 1.
    EXPECT_DOUBLE_EQ(sizeAfter(0.04), 1.05);
    EXPECT_NEAR(sizeAfter(0.035), 1.025, 1e-9);
    EXPECT_EQ(sizeAfter(2), 1);
    EXPECT_EQ(button.get<ButtonState>("ButtonState"), ButtonState::Idle);
}

TEST_F(WidgetsTest, ALockingButtonTakesNoTapForASecond)
{
    openLayout(oneButton)["Go"].set({{"LockEnabled", 1}, {"SFX", ""}});
    tap("Go");
    // The lock is still on after 0.9 seconds and gone after 1.1.
    wait(0.9);
    EXPECT_FALSE(canTap("Go"));
    wait(0.2);
    EXPECT_TRUE(canTap("Go"));
    EXPECT_THAT(trace("sound"), IsEmpty());
}

TEST_F(WidgetsTest, ABuiltButtonRunsTheTemplatesHandlerAndThenItsOwn)
{
    const Element popup = openLayout("");
    // Both root and relativeTo are required. The check has to come before anything is added, since
    // the popup must have no children after the two failures.
    EXPECT_THROW(ButtonFactory::CreateButton({.relativeTo = popup}), std::invalid_argument);
    EXPECT_THROW(ButtonFactory::CreateButton({.root = popup}), std::invalid_argument);
    EXPECT_THAT(popup.children(), IsEmpty());

    std::size_t clicksBefore = 0;
    const Element button =
        ButtonFactory::CreateButton({.root = popup, .relativeTo = popup, .xOffset = 12, .onTouchUp = [&] {
                                         // Counts the sounds at the moment the button's own
                                         // handler runs. One sound means that the template's
                                         // handler has already played its click.
                                         clicksBefore = trace("sound").size();
                                     }});
    EXPECT_DOUBLE_EQ(button.rect().center().x, popup.rect().center().x + 12);
    tap("Button");
    wait(0.2);
    EXPECT_EQ(clicksBefore, 1u);
    EXPECT_EQ(button["UpSprite"].getFloat("size"), 0.7);

    // The steps build on each other, so their order matters. Visibility and being enabled are
    // separate: setVisible does not make a disabled button tappable, and enable does.
    for (const auto& [handler, tappable] : {std::pair{"disable", false},
                                            {"setVisible", false},
                                            {"enable", true},
                                            {"setInvisible", false},
                                            {"setVisible", true}}) {
        button.run(std::string_view(handler));
        EXPECT_EQ(canTap("Button"), tappable) << handler;
    }
}

TEST_F(WidgetsTest, AnAnimatedMenuRemovesItselfBeforeItsEndWork)
{
    addLayouts(R"(<Popup name="shell" template="template_animated_menu"/>)");
    const Element shell = open("shell");
    // The menu starts one screen width to the left and slides in to 0.
    EXPECT_EQ(shell.offset().x, -host().metrics.screenWidth);
    wait(0.4);
    EXPECT_NEAR(shell.offset().x, 0, 1e-9);
    EXPECT_EQ(at("FadedBG/Sprite").getFloat("alpha"), 0.5);

    std::vector<int> calls;
    // An Element turns false once it is removed. A handler called too early would record 0, so 1
    // and 2 show both the removal and the order of the handlers. The number is captured by value
    // because it changes with the loop.
    for (const int number : {1, 2})
        shell.as<AnimatedMenu>().onClosed.push_back([&, number] { calls.push_back(shell ? 0 : number); });
    tap("CloseButton");
    wait(0.2);
    EXPECT_EQ(topPopupName(), "shell");
    wait(0.2);
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST_F(WidgetsTest, AnAnimatedMenuFitsTheClipLayerUntilItIsGone)
{
    // The two scales differ so that a mix-up of the axes would show. They are set before the menu
    // opens.
    world.metrics.deviceScaleX = 2;
    world.metrics.deviceScaleY = 3;
    addLayouts(R"(<Popup name="shell" template="template_animated_menu"/>)");
    const Element shell = open("shell");
    wait(0.4);
    const Rect panel = at("bg").rect();
    // The clip is in device units. Across, it leaves 10 free on each side of the panel, hence
    // width - 20, and it starts 2 below the title frame.
    EXPECT_EQ(engine().stage.layerClip("Clipping"),
              (Rect{(panel.x + 10) * 2, (at("TitleFrame").rect().bottom() + 2) * 3, (panel.width - 20) * 2,
                    (panel.height - 50 * world.metrics.hudScale) * 3}));

    const Rect successors{1, 2, 3, 4};
    // Stands for a next screen that sets its own clip as soon as this menu closes. If the menu
    // reset the layer after its onClosed handlers, that rectangle would be lost.
    shell.as<AnimatedMenu>().onClosed.push_back([&] { host().tree.setLayerClip("Clipping", successors); });
    close();
    wait(0.4);
    EXPECT_EQ(engine().stage.layerClip("Clipping"), successors);
}

TEST_F(WidgetsTest, ADimmerBlocksTouchesUntilItHasFadedOut)
{
    const Element dimmer =
        openLayout(std::string(oneButton) + R"(<Element name="Fade" template="template_fader"/>)")["Fade"];
    bool freeAtTheEnd = false;
    // Asks for the tap inside the handler, so the dimmer has to stop blocking before it calls
    // onDoneHide, not afterwards.
    dimmer.setHandler("onDoneHide", [&](Element element) { freeAtTheEnd = element == dimmer && canTap("Go"); });
    EXPECT_TRUE(canTap("Go"));
    dimmer.run("Show");
    EXPECT_FALSE(canTap("Go"));
    wait(0.7);
    EXPECT_EQ(dimmer["Sprite"].getFloat("alpha"), 0.5);
    dimmer.run("Hide");
    wait(0.6);
    // The block holds for the whole fade, and 0.6 seconds is not yet its end.
    EXPECT_FALSE(canTap("Go"));
    wait(0.1);
    EXPECT_TRUE(freeAtTheEnd);
}

TEST_F(WidgetsTest, APanelKeepsTheTransitionThatItsOwnerAdjusted)
{
    const Element panel = openLayout(R"(<Element name="Frame" script="BasicPanel" endX="9"/>)")["Frame"];
    // The duration is changed before init, which must take endX from the layout without replacing
    // the transition. The slide can then end within the 0.3 seconds waited below.
    panel.as<BasicPanel>().OffsetTransition.duration = 0.25;
    panel.init();
    panel.run("Show");
    wait(0.3);
    EXPECT_EQ(panel.offset(), (Point{9, 6 * host().metrics.hudScale}));
}

TEST_F(WidgetsTest, ATooltipStaysBeforeItFadesOut)
{
    const Element tip = openLayout(R"(<Element name="Tip" template="template_tooltip"/>)")["Tip"];
    auto& tooltip = tip.as<Tooltip>();
    const auto alphaAfter = [&](double seconds) {
        wait(seconds);
        return tip["Text"].getFloat("alpha");
    };
    EXPECT_EQ(alphaAfter(0.1), 0);

    tooltip.Show();
    wait(0.1);
    tooltip.Hide();
    // Hide does not fade at once: 0.6 seconds later the text is still at full alpha. At 0.85 it is
    // about half gone, and IsShowing stays true until the fade has ended.
    EXPECT_EQ(alphaAfter(0.6), 1);
    EXPECT_EQ(tip["Sprite"].getFloat("alpha"), 0.9);
    EXPECT_NEAR(alphaAfter(0.25), 0.5, 0.1);
    EXPECT_TRUE(tooltip.IsShowing());
    EXPECT_EQ(alphaAfter(0.2), 0);
    EXPECT_FALSE(tooltip.IsShowing());

    tooltip.Hide();
    // A Show right after a Hide calls off the pending fade, so the text is still there 2 seconds
    // later.
    tooltip.Show();
    EXPECT_EQ(alphaAfter(2), 1);
    // IsShowing returns false here although alpha is 1, so it cannot be read as a test for
    // visibility.
    EXPECT_FALSE(tooltip.IsShowing());

    // Closes the popup while a hide is pending. The wait lets time run past the point where the
    // tooltip would have faded.
    tooltip.Hide();
    close();
    wait(1);
}

TEST_F(WidgetsTest, ARisingPopupActsOnBothSidesOfItsRemoval)
{
    const Element popup = openLayout(R"(<Element name="Fade" template="template_dimmer"/><Element name="bg"/>)");
    std::vector<bool> alive;
    const auto look = [&] { alive.push_back(static_cast<bool>(popup)); };
    RisingPopup rising;
    rising.init(popup, {.restingY = 6, .beforeRemoval = look, .afterRemoval = look});
    // The popup's tick drives the animation, so rising must live at least as long as the popup
    // keeps this handler.
    popup.setHandler("onTick", [&](double seconds) { rising.tick(seconds); });
    EXPECT_EQ(popup["bg"].offset().y, 2 * host().metrics.screenHeight);

    rising.rise();
    wait(0.7);
    EXPECT_EQ(popup["bg"].offset().y, 6);
    rising.descend();
    wait(0.6);
    // Just before the end the dimmer has almost faded, but neither removal callback has run.
    EXPECT_LT(at("Fade/Sprite").getFloat("alpha"), 0.1);
    EXPECT_THAT(alive, IsEmpty());
    wait(0.1);
    // The same callback serves both sides: the popup still exists at the first call and is gone at
    // the second.
    EXPECT_THAT(alive, ElementsAre(true, false));
    EXPECT_EQ(trace("sound audio/sfx/menu_slide.wav").size(), 2u);
}

} // namespace
