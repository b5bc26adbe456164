/*
 * Lays out the displayed children of the "Panel" element as a grid and slides that panel in and
 * out with a fader. Show sorts the grid and starts the fade; step then moves the panel and the
 * arrow, and fadeEnded turns the touches on and refreshes the buttons. Hide raises a flag that the
 * next step uses to turn the touches off. The fader is made in onPostInit and advances only
 * through onTick. A button's "isVisible" variable decides whether it gets a cell.
 */
#include "menus/island/ActivityCenter.h"

#include "menus/host/Hud.h"
#include "menus/host/Metrics.h"
#include "menus/host/Player.h"
#include "menus/host/Structures.h"
#include "menus/script/Easing.h"

#include <algorithm>

namespace menus {

namespace {

constexpr double borderUnits = 0.25 * 50; // times the menu's horizontal scale
constexpr double gapUnits = 4;            // times the HUD scale, between cells in both directions

// Reads the element variable that the buttons keep for themselves, not whether a sprite is being
// drawn. onInit sets it on the panel too, so that the panel's own touch passes this test.
bool isDisplayed(Element element)
{
    return element.getBool("isVisible");
}

} // namespace

void ActivityCenter::describe(HandlerTable& handlers)
{
    handlers.add("Show", &ActivityCenter::Show);
    handlers.add("Hide", &ActivityCenter::Hide);
    handlers.add("canDisplay", &ActivityCenter::canDisplay);
    handlers.add("Refresh", &ActivityCenter::Refresh);
    handlers.add("enableTouches", &ActivityCenter::enableTouches);
    handlers.add("sort", &ActivityCenter::sort);
}

double ActivityCenter::BORDER_SIZE() const
{
    return borderUnits * metrics().menuScaleX;
}

double ActivityCenter::gap() const
{
    return gapUnits * metrics().hudScale;
}

void ActivityCenter::onInit()
{
    subscribe("gotMsgTutorialInitialized", &ActivityCenter::gotMsgTutorialInitialized);
    subscribe("gotMsgTutorialComplete", &ActivityCenter::gotMsgTutorialComplete);
    subscribe("gotMsgLevelChanged", &ActivityCenter::gotMsgLevelChanged);
    subscribe("gotMsgCreateStructure", &ActivityCenter::gotMsgCreateStructure);
    subscribe("gotMsgDestroyStructure", &ActivityCenter::gotMsgDestroyStructure);

    // The panel's own touch goes on and off with the buttons'.
    if (panel().component("PanelBlock"))
        panel().setInt("isVisible", 1);
}

void ActivityCenter::onPostInit()
{
    // The offset from the layout is the open position; the closed one lies a panel's width to the
    // left. With an offset of 10 and a width of 300 the panel starts at -290, and stands at -140
    // when alpha is 0.5.
    properXOffset_ = panel().getFloat("xOffset");
    startXOffset_ = properXOffset_ - panel().width();

    fader_ = ElementFader::New(self(), {.duration = fadeSeconds});
    fader_->onUpdate = [this](double alpha, double, ElementFader&) { step(alpha); };
    fader_->onDone = [this](ElementFader&, bool showing) { fadeEnded(showing); };

    // Closed at once.
    isAnimating_ = false;
    self().setInt("IsOpen", 0);
    self()["Block"].setEnabled(false);
    // Forced, so that touches of buttons that are not displayed go off as well; the unforced calls
    // pass those by.
    enableTouches(false, true);
    fader_->Hide(ElementFader::Pace::Instant);
}

void ActivityCenter::onTick(double seconds)
{
    if (fader_)
        fader_->tick(seconds);
}

void ActivityCenter::step(double alpha)
{
    // Set by Hide and used up here, so the touches go off once, at the first update after Hide,
    // and not on every step.
    if (disableTouches_) {
        enableTouches(false);
        disableTouches_ = false;
    }
    panel().setFloat("xOffset", startXOffset_ + panel().width() * alpha);
    const Element arrow = self()["Arrow"];
    const double closed = arrow.getFloat("closeAngle");
    // Interpolates in degrees and converts last: a closeAngle of 0 and an openAngle of 180 give 45
    // degrees at alpha 0.25.
    arrow.setFloat("rotation", radians(closed + (arrow.getFloat("openAngle") - closed) * alpha));
}

void ActivityCenter::fadeEnded(bool opened)
{
    isAnimating_ = false;
    if (!opened)
        return;
    enableTouches(true);
    for (const Element button : panel().children()) {
        if (button.hasHandler("refresh"))
            button.run("refresh");
    }
}

void ActivityCenter::Show()
{
    // Before its set-up the center stays closed.
    if (isAnimating_ || !fader_)
        return;

    // Comes before the start offset is computed, because sorting resizes the panel for the buttons
    // now displayed. Refresh may have changed their "isVisible" without laying them out again.
    sort();
    startXOffset_ = properXOffset_ - panel().width();
    panel().setFloat("xOffset", startXOffset_);
    self()["Block"].setEnabled(true);
    isAnimating_ = true;
    self().setInt("IsOpen", 1);
    fader_->Show();
}

void ActivityCenter::Hide()
{
    self()["Block"].setEnabled(false);
    // Keeps Show from starting until fadeEnded clears it, so a closing center cannot be reopened
    // halfway.
    isAnimating_ = true;
    disableTouches_ = true;
    self().setInt("IsOpen", 0);
    if (fader_)
        fader_->Hide();
}

bool ActivityCenter::canDisplay() const
{
    return !displayedButtons().empty() && !host().player.tutorial().disablesActivityButton && !host().hud.isPaintMode();
}

void ActivityCenter::Refresh()
{
    constexpr bool levelChanged = true;
    for (const Element button : panel().children()) {
        if (button.hasHandler("onPostInit"))
            button.run("onPostInit", levelChanged);
    }
    // These elements may lie outside the panel; like the buttons, they are skipped if they have no
    // "onPostInit" handler.
    for (const Element element : UpdateOnLevel) {
        if (element.hasHandler("onPostInit"))
            element.run("onPostInit", levelChanged);
    }
}

void ActivityCenter::enableTouches(bool enabled, bool forced)
{
    // The lambda takes itself as an argument because it has no name of its own to recurse by. The
    // test looks at the element that owns the touch, not at its ancestors, and a touch that is
    // passed over keeps its state.
    const auto visit = [&](const auto& again, Element element) -> void {
        for (const Element component : element.components()) {
            if (component.kind() == NodeKind::Touch && (forced || isDisplayed(element)))
                component.setEnabled(enabled);
        }
        for (const Element child : element.children())
            again(again, child);
    };
    visit(visit, panel());
}

std::vector<Element> ActivityCenter::displayedButtons() const
{
    // Keeps the order of the panel's children, which thus becomes the order of the grid.
    std::vector<Element> buttons = panel().children();
    std::erase_if(buttons, [](Element button) { return !isDisplayed(button); });
    return buttons;
}

void ActivityCenter::sort()
{
    const double border = BORDER_SIZE();
    const std::vector<Element> buttons = displayedButtons();
    // Leaves a panel of borders only, and keeps front() below from being called on an empty list.
    if (buttons.empty()) {
        panel().setSize({2 * border, 2 * border});
        return;
    }

    const int count = static_cast<int>(buttons.size());
    // The first button's size stands for all cells, so the buttons are expected to be equally
    // large.
    const double width = buttons.front().width();
    const double height = buttons.front().height();
    const double cellHeight = height + BOTTOM_LABEL_SIZE;
    const int columns = std::min(count, NUM_COLUMNS);
    // Rounds up: 5 buttons give (5 + 2) / 3 = 2 rows, and the one at index 4 lands in column 1 of
    // row 1. Fewer than three buttons narrow the panel to their own number of columns.
    const int rows = (count + NUM_COLUMNS - 1) / NUM_COLUMNS;
    panel().setSize(
        {columns * width + (columns - 1) * gap() + 2 * border, rows * cellHeight + (rows - 1) * gap() + 2 * border});

    for (int index = 0; index < count; ++index) {
        const int column = index % NUM_COLUMNS;
        const int row = index / NUM_COLUMNS;
        buttons[static_cast<std::size_t>(index)].setOffset(
            {border + column * (width + gap()), border + row * (cellHeight + gap())});
    }
}

} // namespace menus
