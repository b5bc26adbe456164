/*
 * Runs a sliding drawer of three counters whose size, place and contents are worked out again at
 * each refresh. onInit wires the handle and the slide's callbacks, onPostInit does the first
 * refresh, and onTick moves the slide and the handle's fade. expanded_ records which way the
 * drawer was last sent, and a counter's "enabled" value outlives hiding, so that showing it again
 * restores the right touch state. The spin game sets inSpinGame_, which overrides the gates and is
 * cleared only when the closing slide reports that it is done.
 */
#include "menus/island/FlexCounters.h"

#include "menus/host/Audio.h"
#include "menus/host/Islands.h"
#include "menus/host/Metrics.h"
#include "menus/host/Player.h"

namespace menus {

namespace Slide = MenuElementPositionOffsetTransition;

namespace {

constexpr std::string_view handleSound = "audio/sfx/starpower_button_click.wav";
constexpr double slideSeconds = 0.33;
constexpr double drawerGap = 2;          // under the food counter, times the HUD scale
constexpr double drawerPadding = 4;      // times the HUD scale
constexpr double counterTextSize = 0.25; // times the menu's horizontal scale
constexpr int relicLevel = 8;
constexpr int starLevel = 10;

// The order must match the Counter enum, because counter() uses the enum value as the index: Star
// is 2 and so finds StarCounter.
constexpr std::string_view counterNames[] = {"KeyCounter", "RelicCounter", "StarCounter"};

} // namespace

void FlexCounters::describe(HandlerTable& handlers)
{
    handlers.add("setInvisibleOnIsland", &FlexCounters::setInvisibleOnIsland);
    handlers.add("showHUD", &FlexCounters::showHUD);
    handlers.add("hideHUD", &FlexCounters::hideHUD);
    handlers.add("enableSpinGame", &FlexCounters::enableSpinGame);
    handlers.add("disableSpinGame", &FlexCounters::disableSpinGame);
    handlers.add("enableButtons", &FlexCounters::enableButtons);
    handlers.add("disableButtons", &FlexCounters::disableButtons);
}

void FlexCounters::onInit()
{
    handle_ = self()["Handle"];
    // Open, only the handle's right arrow shows; closed, all of it but that arrow.
    handleFade_.onUpdate = [this](double alpha, FadeTransition&) {
        for (const Element part :
             {handle_["BackingSprite"], handle_["TextBox"]["Text"], handle_["Icon"], handle_["LeftArrow"]})
            part.setAlpha(alpha);
        handle_["RightArrow"].setAlpha(1 - alpha);
    };
    handleFade_.SetAlpha(1);
    handle(handle_["Touch"], "onTouchUp", [this] {
        // The collapse that ends the spin game must run to its end.
        if (inSpinGame_)
            return;
        host().audio.playSound(handleSound);
        toggle();
    });

    for (std::size_t index = 0; index < counters_.size(); ++index) {
        counters_[index] = self()[counterNames[index]];
        counters_[index].setInt("enabled", 1);
    }
    // Until refresh writes a real count, showHUD stops at its guard. PromoButton reads both values
    // to see whether it must make room for the handle.
    self().setInt("visibleCounters", 0);
    self().setInt("invisibleOnIsland", 0);

    slide_.ease = ease::sineInOut;
    slide_.onDoneShow = [this](Element) {
        if (!inSpinGame_)
            setHandleTouchable(true);
    };
    slide_.onDoneHide = [this](Element) {
        if (!inSpinGame_) {
            setHandleTouchable(true);
            return;
        }
        // The flag falls first, so that refresh goes back to the ordinary gates and does not open
        // the drawer again.
        inSpinGame_ = false;
        enableButtons();
        refresh();
    };
}

void FlexCounters::onPostInit()
{
    for (const Counter which : {Counter::Key, Counter::Relic, Counter::Star}) {
        if (!passesGate(which))
            hideCounter(which);
    }
    refresh();
}

void FlexCounters::onTick(double seconds)
{
    Slide::OnTick(self(), seconds, slide_);
    handleFade_.Tick(seconds);
}

// The star counter has two ways in: a level 6 player with two islands passes, while one with a
// single island waits for level 10. Island visibility is not considered here; isShown adds it.
bool FlexCounters::passesGate(Counter which) const
{
    const int level = host().player.level();
    switch (which) {
    case Counter::Key: return level >= host().player.unlockLevels().keyGifting;
    case Counter::Relic: return level >= relicLevel;
    case Counter::Star: return host().islands.ownedCount() > 1 || level >= starLevel;
    }
    return false;
}

void FlexCounters::refresh()
{
    const double hud = metrics().hudScale;
    const Rect food = self().parent()["FoodCounter"].rect();
    const double yOffset = food.y + food.height + drawerGap * hud;
    self().setFloat("yOffset", yOffset);

    // Counters that pass are packed one after another, with no gap for the others. At scale 1 and
    // 50 wide each, Key and Star without Relic get the offsets 4 and 54, and the width is 104
    // before the device margin.
    double width = drawerPadding * hud;
    int count = 0;
    for (const Counter which : {Counter::Key, Counter::Relic, Counter::Star}) {
        if (!passesGate(which))
            continue;
        counter(which).setFloat("xOffset", width);
        width += counter(which).width();
        ++count;
    }
    width += metrics().deviceMarginX;
    self().setSize({width, food.height});
    Slide::OnInit(self(), {.duration = slideSeconds, .startY = yOffset, .endX = -width, .endY = yOffset});

    // Must be written before showHUD, whose guard reads it back.
    self().setInt("visibleCounters", count);
    if (count > 0)
        showHUD();
    else
        hideHUD();

    // Must follow showHUD, which has just made the handle visible and touchable.
    if (inSpinGame_) {
        Slide::Show(self());
        expanded_ = true;
        handle_.setVisible(false);
        setHandleTouchable(false);
    }
}

void FlexCounters::toggle()
{
    if (expanded_) {
        Slide::Hide(self());
        expanded_ = false;
        handleFade_.Show();
    } else {
        showCounters();
        // Gives the slide its end points before Show, from the counters that pass now; a level
        // gained since the last refresh may have added one.
        refresh();
        Slide::Show(self());
        expanded_ = true;
        handleFade_.Hide();
    }
    // Comes last, because refresh may have turned the handle on through showHUD. The slide's
    // callbacks unlock it, so a second tap cannot turn a slide round halfway.
    setHandleTouchable(false);
}

void FlexCounters::setInvisibleOnIsland()
{
    // Nothing in the class sets this back to true. From here on showHUD returns early, and only
    // the spin game brings the counters into view.
    visibleOnIsland_ = false;
    self().setInt("invisibleOnIsland", 1);
    hideHUD();
}

void FlexCounters::showHUD()
{
    if (!visibleOnIsland_ || self().getInt("visibleCounters") <= 0)
        return;
    handle_.setVisible(true);
    setHandleTouchable(true);
    showCounters();
}

void FlexCounters::hideHUD()
{
    handle_.setVisible(false);
    setHandleTouchable(false);
    for (const Counter which : {Counter::Key, Counter::Relic, Counter::Star})
        hideCounter(which);
}

void FlexCounters::enableSpinGame()
{
    // The flag makes isShown true for all three counters. disableButtons must then store 0 in
    // "enabled" before showCounters copies that value to the touch areas.
    inSpinGame_ = true;
    disableButtons();
    showCounters();
    refresh();
}

// The tick ends the spin game once the drawer has collapsed.
void FlexCounters::disableSpinGame()
{
    // inSpinGame_ stays true here, so the counters remain shown during the slide; onDoneHide
    // clears it.
    expanded_ = false;
    Slide::Hide(self());
    handleFade_.Show();
}

void FlexCounters::showCounters()
{
    for (const Counter which : {Counter::Key, Counter::Relic, Counter::Star}) {
        if (isShown(which))
            showCounter(which);
        else
            hideCounter(which);
    }
}

void FlexCounters::showCounter(Counter which)
{
    const Element shown = counter(which);
    for (const Element part : {shown["BackingSprite"], shown["Icon"], shown["Text"]})
        part.setVisible(true);
    if (which != Counter::Star)
        shown.find("Plus").setVisible(true);
    shown["Text"].set({{"size", counterTextSize * metrics().menuScaleX}, {"autoScale", 1}});
    // A counter shown while the buttons are disabled must not take taps, so touch follows the
    // stored value.
    shown["TouchIcon"].setEnabled(shown.getBool("enabled"));
}

void FlexCounters::hideCounter(Counter which)
{
    const Element hidden = counter(which);
    for (const Element part : {hidden["BackingSprite"], hidden["Icon"], hidden["Text"], hidden.find("Plus")})
        part.setVisible(false);
    hidden["TouchIcon"].setEnabled(false);
}

void FlexCounters::enableButtons()
{
    for (const Element each : counters_) {
        // Stored even on an island without these counters; only touch and colour depend on
        // visibility.
        each.setInt("enabled", 1);
        if (visibleOnIsland_) {
            each["TouchIcon"].setEnabled(true);
            each.find("Plus").setColor(color::white);
        }
    }
}

void FlexCounters::disableButtons()
{
    for (const Element each : counters_) {
        each.setInt("enabled", 0);
        each["TouchIcon"].setEnabled(false);
        each.find("Plus").setColor(color::grey);
    }
}

void FlexCounters::setHandleTouchable(bool touchable) const
{
    handle_["Touch"].setEnabled(touchable);
}

} // namespace menus
