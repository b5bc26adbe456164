// The island info popup's tabs: what each view shows, the locked and unavailable looks of a theme, and the purchase.

#include "menus/gamedata/BuffWidget.h"
#include "menus/host/Analytics.h"
#include "menus/host/Audio.h"
#include "menus/host/Device.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Islands.h"
#include "menus/host/Player.h"
#include "menus/host/Screens.h"
#include "menus/host/Text.h"
#include "menus/map/IslandInfo.h"
#include "menus/map/IslandInfoTab.h"

#include <cmath>

namespace menus::map {

namespace {

struct TabIcon {
    std::string_view sprite;
    std::string_view sheet;
};

constexpr TabIcon islandIcon{"button_info2", "xml_resources/context_buttons.xml"};
constexpr TabIcon rankingIcon{"button_thumbsup", "xml_resources/context_buttons.xml"};
constexpr TabIcon permanentIcon{"news_islandskins", "xml_resources/hud03.xml"};
constexpr TabIcon seasonalIcon{"news_seasonals", "xml_resources/buttons01.xml"};

constexpr double buffCoverHeight = 16; // times the menu scale X, over the buff row
constexpr double levelTextSize = 0.35; // times the HUD scale

} // namespace

// --- Building the tabs ---

ThemeShop::TabKind IslandInfo::kindOf(int position) const
{
    // Tested first, so a position of -1 is Other even if PERMA_THEME or EVENT_THEME holds -1 as
    // well.
    if (position == -1)
        return ThemeShop::TabKind::Other;
    if (position == PERMA_THEME)
        return ThemeShop::TabKind::Permanent;
    if (position == EVENT_THEME)
        return ThemeShop::TabKind::Seasonal;
    return ThemeShop::TabKind::Other;
}

// The id comparison comes first, so the gold island is recognised even when the lookup finds no
// island record.
bool IslandInfo::onGoldIsland() const
{
    const Island* island = host().islands.find(currentIsland);
    return currentIsland == goldIslandId || (island && island->is(IslandKind::Gold));
}

// Positions count from 1 and rows from 0, so tab 1 is rows[0]. Returns null when tabSelected is
// outside 1 to tabCount(). The pointer refers into rows, so don't keep it across anything that
// adds a row.
const ThemeShop::ThemeRow* IslandInfo::selectedRow() const
{
    return tabSelected >= 1 && tabSelected <= tabCount() ? &rows[tabSelected - 1] : nullptr;
}

// Appends to visibleTabs and rows together, because showView uses one index for both. The caller
// must pass the next free position, or the tab name and its row would no longer match. The row is
// added even when the popup has no element of that name; showView then skips the missing tab.
void IslandInfo::addTab(int position, std::string_view sprite, std::string_view sheet, ThemeShop::ThemeRow row)
{
    const std::string name = ThemeShop::tabName(position);
    visibleTabs.push_back(name);
    if (const Element tab = self().find(name)) {
        tab["Overlay"]["Sprite"].set({{"spriteName", sprite}, {"sheetName", sheet}});
        tab.run("setVisible");
    }
    rows.push_back(std::move(row));
}

// The island itself is not a theme, so it carries noTheme and counts as owned. That keeps showView
// out of its locked and unavailable branches for this tab.
void IslandInfo::initIslandView()
{
    const Island* island = host().islands.find(currentIsland);
    addTab(ISLAND, islandIcon.sprite, islandIcon.sheet,
           {.name = island ? host().text.translate(island->nameKey) : "",
            .animation = ThemeShop::islandAnimation(currentIsland),
            .description = island ? host().text.translate(island->descriptionKey) : "",
            .owned = true,
            .label = getBuyButtonText(ISLAND, noTheme, true, currentIsland, false)});
}

// Leaves the description and boosts empty; showView fills this tab with the stats list instead.
void IslandInfo::initRankingView()
{
    const Island* island = host().islands.find(currentIsland);
    addTab(RANKING, rankingIcon.sprite, rankingIcon.sheet,
           {.name = island ? host().text.translate(island->nameKey) : "",
            .animation = ThemeShop::islandAnimation(currentIsland),
            .owned = true,
            .label = getBuyButtonText(RANKING, noTheme, true, currentIsland, false)});
}

void IslandInfo::initPermaTheme()
{
    const std::vector<ThemeId> ids = getIslandThemeIds(false);
    if (ids.empty())
        return;
    // Must be set before initTheme, which reaches kindOf through the label and the fallback
    // placement id. With two tabs already added, the theme becomes tab 3. An island without a
    // permanent theme leaves PERMA_THEME as it was and adds no tab.
    PERMA_THEME = tabCount() + 1;
    initTheme(PERMA_THEME, permanentIcon.sprite, permanentIcon.sheet, ids.front(), true);
}

void IslandInfo::initEventTheme()
{
    const std::vector<ThemeId> ids = getIslandThemeIds(true);
    if (ids.empty())
        return;
    // Set ahead of initTheme for the same reason as PERMA_THEME, and also because initTheme
    // compares the position with EVENT_THEME before it checks timed availability.
    EVENT_THEME = tabCount() + 1;
    initTheme(EVENT_THEME, seasonalIcon.sprite, seasonalIcon.sheet, ids.front(), false);
    self().setString("eventThemeTabName", ThemeShop::tabName(EVENT_THEME));
}

std::vector<ThemeId> IslandInfo::getIslandThemeIds(bool limited) const
{
    return host().themes.ofIsland(currentIsland, limited ? ThemeFilter::Seasonal : ThemeFilter::Permanent);
}

std::string IslandInfo::getThemeBoostStr(ThemeId id) const
{
    if (id == noTheme)
        return "";
    return ThemeShop::boostsText(host().text, ThemeShop::themeOrNone(host(), id).modifiersText);
}

// Builds the row for one theme and adds its tab. The lock state has to be final before the label
// is made, since the label depends on it.
void IslandInfo::initTheme(int position, std::string_view sprite, std::string_view sheet, ThemeId id, bool tutorial)
{
    const Host& host = this->host();
    const Theme& theme = ThemeShop::themeOrNone(host, id);
    ThemeShop::ThemeRow row{.theme = id,
                            .name = host.text.translate(theme.nameKey),
                            .animation = ThemeShop::themeAnimation(currentIsland, id),
                            .description = host.text.translate(theme.descriptionKey),
                            .boosts = getThemeBoostStr(id),
                            .locked = !theme.unlocked,
                            .showThemesTutorial = tutorial};

    // The first matching case wins. The tutorial lock hides any level requirement, and a level
    // lock hides a lapsed season. For example, a level 5 player looking at a theme that needs
    // level 10 gets a locked row whose description and lockedText both hold the level text. The
    // tutorial case leaves lockedText empty, so setLocked shows no level line.
    if (host.player.tutorial().disablesExtraFeatures) {
        row.locked = true;
        row.description = host.text.translate("TUTORIAL_LOCKED_FEATURE");
    } else if (host.player.level() < theme.requiredLevel) {
        row.locked = true;
        row.lockedText = ThemeShop::levelText(host.text, theme.requiredLevel);
        row.description = row.lockedText;
    } else if (position == EVENT_THEME && !theme.timedAvailable) {
        row.available = false;
    }

    row.owned = theme.owned;
    row.label = getBuyButtonText(position, id, row.owned, currentIsland, row.locked);
    row.placementId =
        host.themePlacementIds ? host.themePlacementIds->placementId(id) : getPlacementId(position, currentIsland);
    // showView marks the themes tab as opened once it has sent the tutorial notice, so a locked
    // theme must not use up that one showing.
    if (row.locked)
        row.showThemesTutorial = false;
    addTab(position, sprite, sheet, std::move(row));
}

// An empty key gives an empty label, which showView takes as the sign to hide the buy button.
std::string IslandInfo::getBuyButtonText(int position, ThemeId id, bool owned, IslandId island, bool locked) const
{
    const std::string_view key = ThemeShop::buyButtonLabel({.theme = id,
                                                            .locked = locked,
                                                            .owned = owned,
                                                            .activeOnIsland = host().themes.isActiveOn(id, island),
                                                            .tab = kindOf(position)});
    return key.empty() ? "" : host().text.translate(key);
}

std::string IslandInfo::getPlacementId(int position, IslandId island) const
{
    return std::string(ThemeShop::fallbackPlacementId(kindOf(position), island));
}

// Binds a touch area to an action on its parent button. The template's own onTouchUp runs first,
// then the action, which receives the button so that it can disable it. A null action leaves only
// the template's behaviour.
void IslandInfo::setTap(Element touch, void (IslandInfo::*action)(Element))
{
    const Element button = touch.parent();
    handle(touch, "onTouchUp", [this, touch, button, action](const Touch& finger) {
        touch.runTemplate("onTouchUp", finger);
        if (action)
            (this->*action)(button);
    });
}

// The main buy button does different work on each tab: on the permanent tab it buys or activates,
// on the seasonal tab it starts a trial or activates. Buying a seasonal theme is left to
// EventThemeBuyButton, which showView binds to normalBuyActivate.
void IslandInfo::getBuyButtonTouch(Element touch, int position)
{
    switch (kindOf(position)) {
    case ThemeShop::TabKind::Permanent: return setTap(touch, &IslandInfo::normalBuyActivate);
    case ThemeShop::TabKind::Seasonal: return setTap(touch, &IslandInfo::trialActivate);
    case ThemeShop::TabKind::Other: break;
    }
    setTap(touch, nullptr);
}

// --- Selecting and showing a tab ---

void IslandInfo::tapTab(int index)
{
    // Tapping the tab already shown neither rebuilds the view nor sends the analytics event again.
    if (index == tabSelected)
        return;
    tabSelected = index;
    selectNewTab();
    if (tabSelected == PERMA_THEME)
        host().analytics.send("popup_island_info_theme_tab_click", {{"island_id", currentIsland}});
}

// Falls back to the first tab when the selection is out of range, so a selection of 5 with four
// tabs shows tab 1. The corrected value is stored in tabSelected before showView reads it.
void IslandInfo::selectNewTab()
{
    if (tabSelected < 1 || tabSelected > tabCount())
        tabSelected = 1;
    self().setString("tabSelectedName", ThemeShop::tabName(tabSelected));
    selectTab(tabSelected);
}

// showView takes its position from tabSelected and only the contents from the row, so position has
// to equal tabSelected here. An out of range position changes nothing.
void IslandInfo::selectTab(int position)
{
    if (position >= 1 && position <= tabCount())
        showView(rows[position - 1]);
}

// The row appears only on the island tab and only when the widget has at least one buff. The cover
// height is cut to a whole number: a menu scale X of 1.3 gives 20.8, stored as 20. When the row is
// hidden the cover is left alone, so the height set by showView stands.
void IslandInfo::showBuffRow(bool onIslandView) const
{
    const Element row = self()["Buffs"];
    const BuffWidget* widget = row.script<BuffWidget>();
    const bool shown = onIslandView && widget && !widget->buffs.empty();
    const Element bg = self()["BuffsBG"];
    if (shown) {
        row.run("setVisible");
        self()["BlackCover"]["Sprite"].setInt("height", std::trunc(buffCoverHeight * metrics().menuScaleX));
    } else {
        row.run("setInvisible");
    }
    bg["Sprite"].setVisible(shown);
    bg["BuffsLabel"].setVisible(shown);
}

// Redraws the whole popup for the selected tab. It first puts shared elements back to their normal
// look, because the previous tab may have left them greyed out, then fills in the row and finally
// applies the locked or unavailable look on top.
void IslandInfo::showView(const ThemeShop::ThemeRow& row)
{
    const Host& host = this->host();
    const int position = tabSelected;
    const bool seasonal = position == EVENT_THEME;

    // Shown once, for a row that asks for it, and not on the gold island. Setting the opened flag
    // straight after the notice stops it from coming back on the next tab change.
    if (row.showThemesTutorial && !host.themes.themesTabOpened() && !onGoldIsland()) {
        host.dialogs.notify("ISLAND_THEME_TUTORIAL");
        host.themes.setThemesTabOpened();
    }

    for (int index = 1; index <= tabCount(); ++index) {
        if (const Element tab = self().find(visibleTabs[index - 1]))
            tab.run(index == position ? "selectTab" : "deselectTab");
    }

    const Element stats = self()["StatsList"];
    // Hidden first on each redraw, so leaving the ranking tab needs no handling of its own.
    stats.run("hideStats");
    if (position == RANKING)
        stats.run("showStats");

    setDescription(row.description);
    self()["IconFrame"]["Text"].setText(row.name);
    self()["Icon"]["Sprite"].setString("animation", row.animation);

    const Element buyButton = self()["BuyButton"];
    const Element eventButton = self()["EventThemeBuyButton"];
    const Element availability = self()["TempAvailText"];
    eventButton.run("setInvisible");
    availability.run("setInvisible");

    const Element cover = self()["BlackCover"]["Sprite"];
    // Without boosts the cover collapses and both toggle buttons go away. With boosts the height
    // comes back from "originalHeight", since greyOut or an earlier tab may have set it to 0.
    if (row.boosts.empty()) {
        cover.setInt("height", 0);
        self()["BioButton"].run("setInvisible");
        self()["BoostsButton"].run("setInvisible");
    } else {
        cover.setInt("height", cover.getInt("originalHeight"));
        self()["BioButton"].run("setVisible");
        self()["BoostsButton"].run("setVisible");
        showBio();
    }

    // Undoes what greyOut did for the previous tab. Anything new that greyOut disables needs its
    // counterpart here, or it stays disabled after the player switches tabs.
    self()["Icon"]["Sprite"].setEnabled(true);
    self()["IconFrame"]["Sprite"].setEnabled(true);
    self()["IconFrame"]["Text"].setEnabled(true);
    removeLockGfx();
    levelText().setVisible(false);

    const Theme* theme = host.themes.find(row.theme);
    if (row.label.empty()) {
        buyButton.run("setInvisible");
    } else {
        buyButton["Text"].setText(row.label);
        buyButton.run("setVisible");
        getBuyButtonTouch(buyButton["Touch"], position);
        // Binds the event button's tap but leaves the button invisible; runSeasonalTimer makes it
        // visible while time remains. A theme that can't be found counts as having 0 seconds left.
        if (seasonal && !row.owned) {
            setTap(eventButton["Touch"], &IslandInfo::normalBuyActivate);
            availability["TimerText"].setText(host.text.timeLeft(theme ? theme->secondsLeft : 0));
            availability.run("setVisible");
        }
    }

    // Has to follow the boosts branch, which sets the cover to 0 for the island's empty boosts; a
    // visible buff row then gives it its own height.
    showBuffRow(position == ISLAND);
    resetScrollPos(self().root());

    // A lock takes priority over availability, so a theme that is both locked and out of season
    // gets the locked look. Within the seasonal case, available == false means the season was
    // already closed when the row was built, while a countdown at 0 or below means it ran out
    // since. An owned theme gets neither look.
    if (!row.owned && row.locked) {
        setLocked(row.lockedText);
    } else if (seasonal && !row.owned) {
        if (!row.available)
            setUnavailable();
        else if ((theme ? theme->secondsLeft : 0) <= 0)
            setNewlyUnavailable();
    } else if (row.owned) {
        eventButton.run("setInvisible");
    }

    // Kept after the branches above because setUnavailable can still replace the description.
    updateScrollBar();
    updateClipping();
}

// --- Locked and unavailable looks ---

void IslandInfo::greyOut() const
{
    self()["Icon"]["Sprite"].setEnabled(false);
    self()["IconFrame"]["Sprite"].setEnabled(false);
    self()["IconFrame"]["Text"].setEnabled(false);
    addLockGfx();
    self()["BlackCover"]["Sprite"].setInt("height", 0);
    self()["BioButton"].run("setInvisible");
    self()["BoostsButton"].run("setInvisible");
}

// An empty text hides the level line, as with a tutorial lock. The buy button is hidden last,
// overriding the label that showView has just put on it.
void IslandInfo::setLocked(std::string_view text) const
{
    greyOut();
    self()["TempAvailText"].run("setInvisible");
    const Element level = levelText();
    if (text.empty()) {
        level.setText("");
        level.setVisible(false);
    } else {
        // autoScale is off while the size and text change and is switched back on afterwards. With
        // a HUD scale of 2 the size is 0.7.
        level.setInt("autoScale", 0);
        level.setFloat("size", levelTextSize * metrics().hudScale);
        level.setText(text);
        level.setInt("autoScale", 1);
        level.setVisible(true);
    }
    self()["BuyButton"].run("setInvisible");
}

void IslandInfo::setUnavailable() const
{
    greyOut();
    self()["BuyButton"].run("setInvisible");
    self()["EventThemeBuyButton"].run("setInvisible");
    const Element availability = self()["TempAvailText"];
    availability["TimerText"].setVisible(false);
    availability["AvailableUntil"].setVisible(false);

    // The season and month for the message come from the selected row's theme. Without a row or a
    // theme, a general text is used.
    const ThemeShop::ThemeRow* row = selectedRow();
    const Theme* theme = row ? host().themes.find(row->theme) : nullptr;
    setDescription(theme ? ThemeShop::unavailableText(host().text, theme->seasonal, theme->seasonKey, theme->monthKey)
                         : ThemeShop::unavailableText(host().text, false, "", ""));
}

// The look for a season that ends while its theme is still offered. It starts from setUnavailable
// and then brings back some of what that hid, so the order matters: the buttons return in a
// disabled state, and the "AvailableUntil" line carries the expired message. The gold island gets
// no event button.
void IslandInfo::setNewlyUnavailable() const
{
    setUnavailable();
    const Element buyButton = self()["BuyButton"];
    buyButton.run("setVisible");
    buyButton.run("disable");
    if (!onGoldIsland()) {
        const Element eventButton = self()["EventThemeBuyButton"];
        eventButton.run("setVisible");
        eventButton.run("disable");
    }
    const Element until = self()["TempAvailText"]["AvailableUntil"];
    until.setVisible(true);
    until.setText("TIMED_EVENT_EXPIRED");
}

// --- The seasonal countdown ---

void IslandInfo::runSeasonalTimer()
{
    const ThemeShop::ThemeRow* row = selectedRow();
    if (tabSelected != EVENT_THEME || !row || row->theme == noTheme || row->locked || row->owned)
        return;
    const Theme* theme = host().themes.find(row->theme);
    const double left = theme ? theme->secondsLeft : 0;
    const Element buyButton = self()["BuyButton"];
    if (left > 0) {
        // The tap is bound again only when the button is about to reappear, not on each update.
        if (!buyButton["UpSprite"].isVisible())
            getBuyButtonTouch(buyButton["Touch"], tabSelected);
        buyButton.run("setVisible");
        if (!onGoldIsland())
            self()["EventThemeBuyButton"].run("setVisible");
        const Element availability = self()["TempAvailText"];
        availability["TimerText"].setText(host().text.timeLeft(left));
        // Once time is up, the expired look is applied only while the button still accepts
        // touches. setNewlyUnavailable runs "disable" on that button.
        availability.run("setVisible");
    } else if (buyButton["Touch"].isEnabled()) {
        setNewlyUnavailable();
    }
}

// --- Buying ---

void IslandInfo::normalBuyActivate(Element button)
{
    const ThemeShop::ThemeRow* row = selectedRow();
    if (!row || row->theme == noTheme)
        return;
    const ThemeId theme = row->theme;
    const Host& host = this->host();
    if (row->owned) {
        host.themes.activate(theme);
        button.run("disable");
        return;
    }
    const std::string placement = row->placementId;
    const bool permanent = tabSelected == PERMA_THEME;
    switch (purchase.tap(host.device.isDesktop())) {
    // Returns rather than breaks, so an ignored tap doesn't reach the analytics event below.
    case ThemeShop::Purchase::Tap::Ignored: return;
    case ThemeShop::Purchase::Tap::OpenStorePage:
        host.themes.showContentStorePage(host.themes.packContentId(ThemeShop::packKind, theme));
        break;
    case ThemeShop::Purchase::Tap::RequestPurchase: host.themes.requestPurchase(theme, placement); break;
    }
    if (permanent)
        host.analytics.send("popup_island_info_theme_buy_click", {{"island_id", currentIsland}});
}

// An owned theme is activated outright, any other starts a trial. The button is disabled in both
// cases, so a second tap can't repeat the call.
void IslandInfo::trialActivate(Element button)
{
    const ThemeShop::ThemeRow* row = selectedRow();
    if (!row || row->theme == noTheme)
        return;
    if (row->owned)
        host().themes.activate(row->theme);
    else
        host().themes.activateTrial(row->theme);
    button.run("disable");
}

void IslandInfo::buyPlacementInfo(Element, const msg::MsgPlacementInfo& message)
{
    PlacementNewsFlashes* newsFlashes = host().placementNewsFlashes;
    // The purchase object is told whether news flashes exist, and the pointer is used only after
    // it accepts the placement.
    if (!purchase.placementArrived(ThemeShop::placementIds(rows), message.name, newsFlashes != nullptr))
        return;
    newsFlashes->showNewsFlash(message.name, 0);
}

// When no placement can be shown, a confirmation dialog with the pack's price takes its place. The
// returned index is applied to rows, so placementIds must list one id per row in row order. The
// button stays disabled until buyButtonConfSubmission handles the answer.
void IslandInfo::buyPlacementInfoFail(Element button, std::string_view name)
{
    const std::optional<std::size_t> index = purchase.placementFailed(ThemeShop::placementIds(rows), name);
    if (!index)
        return;
    const Host& host = this->host();
    const std::string price = host.themes.packPriceText(ThemeShop::packKind, rows[*index].theme);
    const std::string text = ThemeShop::confirmationText(host.text, price);
    host.dialogs.confirm({.id = ThemeShop::confirmationId, .text = text});
    button.run("disable");
}

// Enables the button again only if the purchase object reports that this answer calls for it.
void IslandInfo::buyButtonConfSubmission(Element button, const msg::MsgConfirmationSubmission& answer)
{
    if (purchase.confirmationAnswered(answer.messageID, answer.choice))
        button.run("enable");
}

void IslandInfo::gotMsgIslandThemePurchased(const msg::MsgIslandThemePurchased& message)
{
    // Done before any return, so the row is up to date even when the player has moved to another
    // tab. The label used below is read from the row after this update.
    ThemeShop::markBought(rows, message.theme_id, host().text.translate(ThemeShop::activateLabel));
    if (message.activateNow) {
        host().screens.showIslandWorld({.goHome = false});
        return;
    }
    // Only the tab on screen needs its button changed; other tabs pick up their new row the next
    // time showView runs.
    const ThemeShop::ThemeRow* row = selectedRow();
    if (!row || row->theme != message.theme_id)
        return;
    const Element buyButton = self()["BuyButton"];
    buyButton["Text"].setText(row->label);
    getBuyButtonTouch(buyButton["Touch"], tabSelected);
    buyButton.run("enable");
    self()["EventThemeBuyButton"].run("setInvisible");
}

} // namespace menus::map
