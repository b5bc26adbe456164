/*
 * Drives the popup from its opening to its scrolling text. onInit wires the handlers, builds the
 * views and starts the slide; onPostInit uses the measured text to set the scroll bar and then
 * selects a tab; onTick moves the slide until it settles and from then on runs the seasonal timer.
 * The swiper's offset, from 0 down to minus the scroll size, is the one source for scrolling: the
 * text and the marker follow it, and dragging the marker works by setting it. A new text goes
 * through setDescription, which measures the scroll size again.
 */
#include "menus/map/IslandInfo.h"

#include "menus/host/Analytics.h"
#include "menus/host/Audio.h"
#include "menus/host/Host.h"
#include "menus/host/Islands.h"
#include "menus/host/Metrics.h"
#include "menus/host/Text.h"
#include "menus/map/IslandInfoTab.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Swiper.h"

#include <algorithm>
#include <cmath>

namespace menus::map {

namespace {

constexpr double textSize = 0.35;    // times the HUD scale
constexpr double textMargin = 10;    // times the menu scale Y, below the description's text
constexpr double levelPadding = 30;  // times the menu scale X
constexpr double scrollBarSlack = 5; // a text this little taller than its area keeps the bar hidden
constexpr double lockDrop = 15;      // times the menu scale X

} // namespace

// Handlers that can be run by name on the popup itself. The scroller's handlers sit on the
// description's "Swiper" instead, where onInit installs them.
void IslandInfo::describe(HandlerTable& handlers)
{
    handlers.add("updateClipping", &IslandInfo::updateClipping);
    handlers.add("updateScrollBar", &IslandInfo::updateScrollBar);
    handlers.add("showBio", &IslandInfo::showBio);
    handlers.add("showBoosts", &IslandInfo::showBoosts);
    handlers.add("addLockGfx", &IslandInfo::addLockGfx);
    handlers.add("removeLockGfx", &IslandInfo::removeLockGfx);
}

void IslandInfo::onInit()
{
    slide_.Open();
    // The texts set themselves up at their own turn, after the popup's; the description's text also clips the layer
    // until the first slide step fits the clip to the panel.
    const Element text = description()["Text"];
    handle(text, "onInit", &IslandInfo::initDescription);
    handle(text, "onPostInit", &IslandInfo::clipAroundDescription);
    handle(levelText(), "onInit", &IslandInfo::initLevelText);
    handle(self()["ScrollMarker"]["Touch"], "onTouchDrag",
           [this](const Touch& touch) { dragMarker(touch.position.y); });
    const Element swiper = description()["Swiper"];
    handle(swiper, "onPostInit", &IslandInfo::setUpScroller);
    handle(swiper, "refresh", &IslandInfo::refreshScroller);
    // Runs each tick, so the marker follows every kind of scrolling, whether by swipe, marker or
    // reset.
    handle(swiper, "onTick", [this](double) { correctScrollMarkerPos(description()); });
    handle(swiper, "correctScrollMarkerPos", &IslandInfo::correctScrollMarkerPos);
    handle(swiper, "setScrollOffsetToMarker", &IslandInfo::setScrollOffsetToMarker);
    handle(swiper, "resetScrollPos", &IslandInfo::resetScrollPos);

    currentIsland = host().islands.current().id;
    // Tabs are numbered from 1 without a gap, as the first missing number ends the loop. The tap
    // reads the index from the tab's script when it happens; a tab without that script ignores it.
    for (int number = 1;; ++number) {
        const Element tab = self().find("Tab" + std::to_string(number));
        if (!tab)
            break;
        tab.run("setInvisible");
        handle(tab["Overlay"]["Touch"], "onTouchUp", [this, tab] {
            if (const IslandInfoTab* script = tab.script<IslandInfoTab>())
                tapTab(script->index);
        });
    }
    // The position that the next tab will get, so it has to be read before the view adds its row:
    // with no rows yet ISLAND is 1, and one row added by then makes RANKING 2.
    ISLAND = tabCount() + 1;
    initIslandView();
    RANKING = tabCount() + 1;
    initRankingView();
    initPermaTheme();
    initEventTheme();
    host().audio.playSound("audio/sfx/menu_slide.wav");
    self()["BuyButton"].run("setInvisible");
    self()["EventThemeBuyButton"].run("setInvisible");
    subscribe("gotMsgIslandThemePurchased", &IslandInfo::gotMsgIslandThemePurchased);
}

void IslandInfo::onPostInit()
{
    host().analytics.send("popup_island_info_init", {{"island_id", std::to_string(currentIsland)}});
    const bool taller = description()["Text"].height() > description().height();
    showScrollBar(taller);
    self()["Buffs"].run("repopulate");
    selectNewTab();
}

void IslandInfo::onTick(double seconds)
{
    // Cleared at the start of each tick, so the flag lasts no longer than one frame.
    purchase.showingNewsFlashThisFrame = false;
    if (slide_.isSettled())
        runSeasonalTimer();
    else
        slide_.Tick(seconds);
}

// --- Frame ---

void IslandInfo::updateClipping() const
{
    const Rect top = self()["FadeSprite"].rect();
    const Rect bottom = self()["BotFadeSprite"].rect();
    const Metrics& metrics = this->metrics();
    host().tree.setLayerClip("Clipping", {top.x * metrics.deviceScaleX, top.y * metrics.deviceScaleY + 2,
                                          top.width * metrics.deviceScaleX,
                                          (bottom.y + bottom.height - top.y) * metrics.deviceScaleY - 4});
}

// The clip spans the screen around the description's text.
void IslandInfo::clipAroundDescription() const
{
    const Metrics& metrics = this->metrics();
    const Rect text = description()["Text"].rect();
    const double margin = textMargin * metrics.menuScaleY;
    host().tree.setLayerClip("Clipping",
                             {0, (text.y - margin) * metrics.deviceScaleY, metrics.screenWidth * metrics.deviceScaleX,
                              (text.height + margin) * metrics.deviceScaleY});
}

void IslandInfo::initDescription() const
{
    description()["Text"].set({{"multiline", 1},
                               {"autoScale", 1},
                               {"autoScaleFactor", 0.01},
                               {"hAlign", "left"},
                               {"textPadding", 0},
                               {"font", host().text.textFont()},
                               {"size", textSize * metrics().hudScale},
                               {"text", ""},
                               {"layer", "Clipping"}});
}

void IslandInfo::initLevelText() const
{
    levelText().set({{"multiline", 1},
                     {"font", host().text.textFont()},
                     {"size", textSize * metrics().hudScale},
                     {"hAlign", "center"},
                     {"autoScale", 1},
                     {"layer", "PopUps"},
                     {"visible", 0}});
    levelText().setInt("textPadding", levelPadding * metrics().menuScaleX);
}

void IslandInfo::setDescription(std::string_view text) const
{
    const Element component = description()["Text"];
    // The full size is restored with scaling switched off, so that the new text is fitted from
    // there and not from a size left by the text before. The scroller is refreshed last, since it
    // measures the new text.
    component.setInt("autoScale", 0);
    component.setFloat("size", textSize * metrics().hudScale);
    component.setText(text);
    component.setInt("autoScale", 1);
    description()["Touch"].setEnabled(true);
    refreshScroller();
}

// --- Scroller: the handlers of the description's "Swiper" ---

void IslandInfo::setUpScroller() const
{
    const Swiper swiper{description()["Swiper"]};
    swiper.configure(SwipeDirection::Vertical, SwipeMode::Free, Swiper::defaultSteps);
    swiper.listenToTouches(description());
    refreshScroller();
}

// A text that fits together with its margin gets a scroll size of 0. Otherwise the size is the
// overflow plus the cover's height: text 290, margin 10, area 200 and cover 40 give 140. A changed
// cover height counts from the next refresh.
void IslandInfo::refreshScroller() const
{
    const Element area = description();
    const double itemHeight = area["Text"].height() + textMargin * metrics().menuScaleY;
    const double size =
        itemHeight < area.height() ? 0 : itemHeight - area.height() + self()["BlackCover"]["Sprite"].getFloat("height");
    Swiper{area["Swiper"]}.setScrollSize(size);
    // dragMarker reads the size from here.
    area.setFloat("scrollSize", size);
}

void IslandInfo::correctScrollMarkerPos(Element element) const
{
    // An element without a "Text" is passed over; the swiper's next tick passes the description
    // and makes up for it.
    const Element text = element.component("Text");
    if (!text)
        return;
    const Swiper swiper{description()["Swiper"]};
    const double offset = swiper.scrollOffset();
    // The text's own offset tells which scroll was handled last, so a resting list ends here.
    if (text.offset().y == offset)
        return;
    text.setOffset({text.offset().x, offset});

    const Element marker = self()["ScrollMarker"];
    // The margin is kept free at both ends of the track. With a bar of 220, a margin of 10 and a
    // marker of 40 the travel is 160; offset -70 of size 140 is half of it, so the marker's
    // "yOffset" becomes 90.
    const double margin = marker.getInt("originalYOffset");
    const double travel = self()["ScrollBar"].height() - 2 * margin - marker.height();
    const double size = swiper.scrollSize();
    // A size of 0 would divide by zero and means the top. The inner maximum keeps the clamp's
    // bounds in order when the marker is longer than its track.
    const double along = size == 0 ? 0 : std::clamp(-(offset / size) * travel, 0.0, std::max(travel, 0.0));
    marker.setInt("yOffset", margin + along);
}

void IslandInfo::resetScrollPos(Element element) const
{
    Swiper{description()["Swiper"]}.setScrollOffset(0);
    correctScrollMarkerPos(element);
}

// Turns the finger's height into a scroll offset. With the bar at 100, margin 10, travel 160 and
// size 140, a finger at 200 gives -(200 - 100 - 20) / 160 * 140 = -70. A finger beyond the track
// is held between -size and 0. The marker isn't moved here; it follows at the swiper's next tick.
void IslandInfo::dragMarker(double y) const
{
    const Element marker = self()["ScrollMarker"];
    const Rect bar = self()["ScrollBar"].rect();
    const double margin = marker.getInt("originalYOffset");
    // Before the first refresh there is no "scrollSize", and the offset then comes out as 0.
    const double size = description().has("scrollSize") ? description().getFloat("scrollSize") : 0;
    const double travel = bar.height - 2 * margin - marker.height();
    const double offset = travel == 0 ? 0 : std::clamp(-(y - bar.y - 2 * margin) / travel * size, -size, 0.0);
    // Left on the marker because setScrollOffsetToMarker, which is also a handler of its own,
    // reads it from there.
    marker.setFloat("scrollOffset", offset);
    setScrollOffsetToMarker();
}

void IslandInfo::setScrollOffsetToMarker() const
{
    Swiper{description()["Swiper"]}.setScrollOffset(self()["ScrollMarker"].getFloat("scrollOffset"));
}

// --- Scroll bar and the Bio/Boosts switch ---

void IslandInfo::showScrollBar(bool shown) const
{
    self()["ScrollBar"]["Sprite"].setVisible(shown);
    self()["ScrollMarker"]["Marker"].setVisible(shown);
}

// In an area 100 high, a text of 105 still hides the bar and one of 106 shows it.
void IslandInfo::updateScrollBar() const
{
    showScrollBar(description()["Text"].height() - scrollBarSlack > description().height());
}

// The text goes in first, as the height test below depends on it. The chosen button stops taking
// touches while its text is shown, and the other one takes them again.
void IslandInfo::switchTo(std::string_view text, std::string_view chosen, std::string_view other) const
{
    setDescription(text);
    self()[chosen].run("enable");
    self()[chosen]["Touch"].setEnabled(false);
    self()[other].run("disable");
    self()[other]["Touch"].setEnabled(true);
    // Can show the bar but never hides it; that is left to updateScrollBar.
    if (description()["Text"].height() > description().height())
        showScrollBar(true);
    resetScrollPos(self().root());
}

void IslandInfo::showBio() const
{
    const ThemeShop::ThemeRow* row = selectedRow();
    // Without a selected row the description becomes empty. The temporary string lives until
    // switchTo returns, which covers the view passed to it.
    switchTo(row ? row->description : std::string(), "BioButton", "BoostsButton");
}

void IslandInfo::showBoosts() const
{
    const ThemeShop::ThemeRow* row = selectedRow();
    switchTo(row ? row->boosts : std::string(), "BoostsButton", "BioButton");
}

// --- Lock ---

void IslandInfo::addLockGfx() const
{
    const Element frame = self()["IconFrame"];
    const Element lock = frame.create("template_storeitemlock", "ItemLock");
    lock.setString("layer", "PopUps");
    lock.place({.relativeTo = frame,
                .offset = {0, lockDrop * metrics().menuScaleX},
                .priority = -3,
                .anchors = {HAnchor::Center, VAnchor::Center}});
    lock.launch();
}

void IslandInfo::removeLockGfx() const
{
    // Without a lock the handle is empty and nothing happens, so this may run at any time.
    if (const Element lock = self()["IconFrame"].child("ItemLock"))
        lock.remove();
}

} // namespace menus::map
