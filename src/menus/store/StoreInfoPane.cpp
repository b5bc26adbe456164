/*
 * Runs the store's info pane: it switches between description, boosts, islands, stats, moves and
 * costume views, and builds the tabs for an island and its themes. initIslandTabs resets the tab
 * state, appends a ThemeRow for each tab to rows and ends in selectNewTab, which draws the chosen
 * row through populateTabView; a tapped tab takes the same path. Buying starts in the theme
 * methods and is carried on by the placement, confirmation and purchase messages. The small
 * scripts for tabs, scroll marker, description and theme button reach the pane through their
 * elements' parents.
 */
#include "menus/store/StoreInfoPane.h"

#include "menus/host/Analytics.h"
#include "menus/host/Audio.h"
#include "menus/host/Device.h"
#include "menus/host/Host.h"
#include "menus/host/Islands.h"
#include "menus/host/Log.h"
#include "menus/host/Metrics.h"
#include "menus/host/Player.h"
#include "menus/host/Screens.h"
#include "menus/host/Store.h"
#include "menus/host/Text.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Swiper.h"

#include <algorithm>
#include <array>

namespace menus::store {

using MenuHelpers::CenterHorizontally;
using MenuHelpers::Row;
using MenuHelpers::RowItem;

namespace {

struct TabIcon {
    std::string_view sprite;
    std::string_view sheet;
};

constexpr TabIcon islandIcon{"button_info2", "xml_resources/context_buttons.xml"};
constexpr TabIcon permanentIcon{"news_islandskins", "xml_resources/hud03.xml"};
constexpr TabIcon eventIcon{"news_seasonals", "xml_resources/buttons01.xml"};

constexpr double themeTextSize = 0.25;  // times the menu scale X
constexpr double islandTextSize = 0.35; // times the HUD scale
constexpr double touchFade = 0.1;       // below it the faded parts take no touch

constexpr std::array viewButtons{"BioButton", "IslandsButton", "StatsButton", "BoostsButton", "MovesButton"};
constexpr std::array covers{"BlackCover", "FadeSprite", "BotFadeSprite"};

// A view button's three states. The showing view's button cannot be tapped again.
enum class ViewState { Active, Inactive, LockedOut };

// Three states come from two switches: Active runs "enable" but takes no tap, Inactive runs
// "disable" but can be tapped, and LockedOut runs "disable" and can't be tapped. The touch is set
// after the command, so that this choice stands whatever the command did to it.
void setView(Element button, ViewState state)
{
    button.run(state == ViewState::Active ? "enable" : "disable");
    button["Touch"].setEnabled(state == ViewState::Inactive);
}

bool isShown(Element button)
{
    return button["UpSprite"].isVisible();
}

// Skips a hidden button, because the Inactive state would switch on the touch of a button that the
// player can't see.
void setViewIfShown(Element button, ViewState state)
{
    if (isShown(button))
        setView(button, state);
}

} // namespace

void StoreInfoPane::describe(HandlerTable& handlers)
{
    handlers.add("clearTabData", &StoreInfoPane::clearTabData);
    handlers.add("showButtons", &StoreInfoPane::showButtons);
    handlers.add("hideButtons", &StoreInfoPane::hideButtons);
    handlers.add("hideTabs", &StoreInfoPane::hideTabs);
    handlers.add("showBio", &StoreInfoPane::showBio);
    handlers.add("showBoosts", &StoreInfoPane::showBoosts);
    handlers.add("showIslands", &StoreInfoPane::showIslands);
    handlers.add("showStats", &StoreInfoPane::showStats);
    handlers.add("showMoves", &StoreInfoPane::showMoves);
    handlers.add("showCostumeInfo", &StoreInfoPane::showCostumeInfo);
    handlers.add("updateComponents", &StoreInfoPane::updateComponents);
    handlers.add("initIslandTabs", &StoreInfoPane::initIslandTabs);
    handlers.add("selectNewTab", &StoreInfoPane::selectNewTab);
    handlers.add("setUnavailable", &StoreInfoPane::setUnavailable);
    handlers.add("setNewlyUnavailable", &StoreInfoPane::setNewlyUnavailable);
}

void StoreInfoPane::onInit()
{
    self().setInt("selectedThemeId", noTheme);
}

void StoreInfoPane::onPostInit()
{
    islandId = 0;
    hideButtons();
    hideTabs();
    self()["BuyButton"].run("setInvisible");
    self()["BuyPrice"].run("setInvisible");
    self()["bg"].setFloat("alpha", 0);
    updateComponents();
}

bool StoreInfoPane::inCategory(StoreCategory category) const
{
    return host().store.category() == category;
}

bool StoreInfoPane::onBattleIsland() const
{
    return host().islands.current().is(IslandKind::Battle);
}

// Whether the selected island is the gold island.
bool StoreInfoPane::onGoldIsland() const
{
    const Island* island = host().islands.find(islandId);
    return island && island->is(IslandKind::Gold);
}

// --- Views ---

void StoreInfoPane::clearTabData()
{
    ISLAND = PERMA_THEME = EVENT_THEME = -1;
    // Walks the tabs by number until one isn't found, so the template has to number them without a
    // gap: if tab 2 were missing, tab 3 would never be reached.
    for (int number = 1;; ++number) {
        const Element tab = self().find(ThemeShop::tabName(number));
        if (!tab)
            break;
        tab.run("setInvisible");
    }
    eTabs.clear();
    rows.clear();
}

void StoreInfoPane::showButtons() const
{
    Row shown;
    if (inCategory(StoreCategory::Monsters) || inCategory(StoreCategory::Starpower)) {
        for (std::string_view name : {"BioButton", "IslandsButton", "StatsButton"})
            shown.emplace_back(self()[name]);
        if (onBattleIsland())
            shown.emplace_back(self()["MovesButton"]);
        for (std::string_view cover : covers)
            self()[cover].run("setVisible");
    } else if (inCategory(StoreCategory::Islands)) {
        shown = {RowItem(self()["BioButton"]), RowItem(self()["BoostsButton"])};
    } else {
        return;
    }
    for (const RowItem& item : shown)
        item.element().run("setVisible");
    // Takes just the buttons shown above, so that a hidden one gets no place in the row: three for
    // monsters, four on the battle island, two for an island.
    CenterHorizontally(shown);
}

void StoreInfoPane::hideButtons() const
{
    for (std::string_view name : viewButtons)
        self()[name].run("setInvisible");
    self()["IslandThemeBuyButton"].run("setInvisible");
    self()["EventThemeBuyButton"].run("setInvisible");
    for (std::string_view cover : covers)
        self()[cover].run("setInvisible");
}

// First gives the tabs the look in which tab 1 is selected, then hides them, so they are in that
// look when shown again. Only looks change here; tabSelected and rows are left alone.
void StoreInfoPane::hideTabs() const
{
    for (int number = 1;; ++number) {
        const Element tab = self().find(ThemeShop::tabName(number));
        if (!tab)
            break;
        tab.run(number == 1 ? "selectTab" : "deselectTab");
    }
    for (int number = 1;; ++number) {
        const Element tab = self().find(ThemeShop::tabName(number));
        if (!tab)
            break;
        tab.run("setInvisible");
    }
}

void StoreInfoPane::showScrollBar(bool shown) const
{
    const std::string_view look = shown ? "setVisible" : "setInvisible";
    self()["ScrollBar"].run(look);
    self()["ScrollMarker"].run(look);
}

// Auto-scaling is off while the size and the text change and goes back on at the end, so that it
// meets both new values together.
void StoreInfoPane::writeDescription(std::string_view text, double size) const
{
    const Element component = description()["Text"];
    component.setInt("autoScale", 0);
    component.setFloat("size", size);
    component.setText(text);
    component.setInt("autoScale", 1);
}

// The other contents, as every view but the costume view leaves them.
void StoreInfoPane::hideOtherViews(bool keepIslands) const
{
    if (!keepIslands)
        self()["Islands"].run("setInvisible");
    self()["Stats"].run("setInvisible");
    self()["MovesList"].run("hide");
    self()["CostumeInfo"].run("hide");
    self()["AdditionalBuyPrice"].run("setInvisible");
}

// The description view, with the selected tab's text or its boosts. The buttons change first, so that the
// description's swiper already drives the scroll bar when its position is reset.
void StoreInfoPane::showDescription(const std::string* text, bool boosts) const
{
    // "BioButton" and "BoostsButton" swap roles here: the one whose view is showing has its touch
    // off. DescriptionSwiper::swiperApplies reads that touch to learn whether the description may
    // drive the scroll marker.
    setView(self()["BioButton"], boosts ? ViewState::Inactive : ViewState::Active);
    setViewIfShown(self()["IslandsButton"], ViewState::Inactive);
    setViewIfShown(self()["StatsButton"], ViewState::Inactive);
    if (onBattleIsland())
        setViewIfShown(self()["MovesButton"], ViewState::Inactive);
    if (boosts)
        setView(self()["BoostsButton"], ViewState::Active);
    else
        setViewIfShown(self()["BoostsButton"], ViewState::Inactive);

    const Element desc = description();
    desc.run("setVisible");
    if (text)
        writeDescription(*text, islandTextSize * metrics().hudScale);
    desc["Touch"].setEnabled(true);
    // The refresh measures the text and writes "scrollSize", which the marker copies on the next
    // line, so the order matters. With text 300 high in a box of 200 the scroll size is 100 and
    // the bar shows; text that fits gives 0 and no bar.
    desc["Swiper"].run("refresh");
    self()["ScrollMarker"].setFloat("scrollSize", desc.getFloat("scrollSize"));
    showScrollBar(desc["Text"].height() > desc.height());
    desc["Swiper"].run("resetScrollPos");
    hideOtherViews(false);
}

// Without a tab the text is empty.
void StoreInfoPane::showBio() const
{
    const ThemeShop::ThemeRow* row = selectedRow();
    const std::string text = row ? row->description : "";
    showDescription(inCategory(StoreCategory::Islands) ? &text : nullptr, false);
}

void StoreInfoPane::showBoosts() const
{
    const ThemeShop::ThemeRow* row = selectedRow();
    const std::string text = row ? row->boosts : "";
    showDescription(&text, true);
}

void StoreInfoPane::showIslands() const
{
    description().run("setInvisible");
    const Element islands = self()["Islands"];
    islands.run("setVisible");
    islands["Swiper"].run("refresh");
    self()["ScrollMarker"].setFloat("scrollSize", islands.getFloat("scrollSize"));
    showScrollBar(islands.getFloat("contentHeight") > self()["bg"].height());
    hideOtherViews(true);

    setView(self()["BioButton"], ViewState::Inactive);
    setView(self()["IslandsButton"], ViewState::Active);
    setView(self()["StatsButton"], ViewState::Inactive);
    if (onBattleIsland())
        setView(self()["MovesButton"], ViewState::Inactive);
}

void StoreInfoPane::showStats() const
{
    showStatsOrMoves(false);
}

void StoreInfoPane::showMoves() const
{
    showStatsOrMoves(true);
}

// The stats view and the battle moves view: no description, islands, scroll bar, costume or extra price.
void StoreInfoPane::showStatsOrMoves(bool moves) const
{
    description().run("setInvisible");
    self()["Islands"].run("setInvisible");
    self()["Stats"].run(moves ? Name("setInvisible") : Name("setVisible"));
    showScrollBar(false);
    self()["MovesList"].run(moves ? Name("show") : Name("hide"));
    self()["CostumeInfo"].run("hide");
    self()["AdditionalBuyPrice"].run("setInvisible");

    setViewIfShown(self()["BioButton"], ViewState::Inactive);
    setViewIfShown(self()["IslandsButton"], ViewState::Inactive);
    if (moves) {
        setViewIfShown(self()["StatsButton"], ViewState::Inactive);
        setView(self()["MovesButton"], ViewState::Active);
    } else {
        setView(self()["StatsButton"], ViewState::Active);
        if (onBattleIsland())
            setView(self()["MovesButton"], ViewState::Inactive);
    }
}

// The costume sub-pane builds itself on "show" and looks after its own extra price.
void StoreInfoPane::showCostumeInfo() const
{
    description().run("setInvisible");
    self()["Islands"].run("setInvisible");
    self()["Stats"].run("setInvisible");
    showScrollBar(false);
    self()["MovesList"].run("hide");
    self()["CostumeInfo"].run("show");

    // All four touches go off, so these buttons offer no way out of the costume view.
    for (std::string_view name : {"BioButton", "IslandsButton", "StatsButton", "MovesButton"})
        setView(self()[name], ViewState::LockedOut);
}

// Copies the alpha of "bg" to the pane's parts, so a fade has to change just that one value and
// run this. Children with parts of their own get the value first and then "updateAlpha" or
// "updateComponents"; in the reverse order they would work with the alpha of the step before.
void StoreInfoPane::updateComponents() const
{
    const double alpha = self()["bg"].getFloat("alpha");
    const Element buy = self()["BuyButton"];
    buy["UpSprite"].setFloat("alpha", alpha);
    buy["Text"].setFloat("alpha", alpha);
    description()["Text"].setFloat("alpha", alpha);

    for (std::string_view name : {"BuyPrice", "AdditionalBuyPrice"}) {
        self()[name].setFloat("alpha", alpha);
        self()[name].run("updateAlpha");
    }
    for (std::string_view cover : covers)
        self()[cover]["Sprite"].setFloat("alpha", alpha);
    self()["ScrollBar"]["Sprite"].setFloat("alpha", alpha);
    const Element marker = self()["ScrollMarker"];
    marker["Marker"].setFloat("alpha", alpha);
    marker["Touch"].setEnabled(alpha >= touchFade);

    std::vector<std::string_view> faded{"BioButton", "IslandsButton", "Islands", "StatsButton", "Stats"};
    if (onBattleIsland())
        faded.insert(faded.end(), {"MovesButton", "MovesList"});
    faded.insert(faded.end(), {"BoostsButton", "IslandThemeBuyButton", "EventThemeBuyButton"});
    for (std::string_view name : faded) {
        self()[name].setFloat("alpha", alpha);
        self()[name].run("updateComponents");
    }

    if (inCategory(StoreCategory::Islands)) {
        for (int number = 1;; ++number) {
            const Element tab = self().find(ThemeShop::tabName(number));
            if (!tab)
                break;
            // The island's tab fades whatever its "enabled" says, but its touch isn't switched on
            // here. Another tab takes part once addTab has set "enabled" to 1. This loop turns
            // touches on and never off.
            const bool island = number == ISLAND;
            if (!island && tab.getInt("enabled") != 1)
                continue;
            tab["Sprite"].setFloat("alpha", alpha);
            tab["Overlay"].setFloat("alpha", alpha);
            if (!island && alpha > touchFade)
                tab["Touch"].setEnabled(true);
        }
    }

    const Element costume = self()["CostumeInfo"];
    costume.setFloat("alpha", alpha);
    costume.run("updateAlpha");
}

// --- Tabs ---

const ThemeShop::ThemeRow* StoreInfoPane::selectedRow() const
{
    // Tab numbers start at 1 and rows at 0, so tab 2 reads rows[1]. The pointer leads into the
    // vector: adding or clearing tabs makes it invalid, so it must not be kept across
    // initIslandTabs.
    return tabSelected >= 1 && tabSelected <= tabCount() ? &rows[tabSelected - 1] : nullptr;
}

ThemeShop::TabKind StoreInfoPane::kindOf(int number) const
{
    // Has to be ruled out first: PERMA_THEME and EVENT_THEME hold -1 while the island has no such
    // tab, so the comparison below would take a missing tab for a permanent theme.
    if (number == -1)
        return ThemeShop::TabKind::Other;
    if (number == PERMA_THEME)
        return ThemeShop::TabKind::Permanent;
    if (number == EVENT_THEME)
        return ThemeShop::TabKind::Seasonal;
    return ThemeShop::TabKind::Other;
}

// Numbers follow the order of adding: the island is tab 1, a permanent theme comes next, and a
// seasonal theme gets 3, or 2 without a permanent one. Themes appear just for an owned island, and
// the first id of each filter gets the tab. clearTabData must run before the first tab is added,
// because addTab appends and the new numbers are counted from the tabs already there.
void StoreInfoPane::initIslandTabs(int island, int selectedId)
{
    tabSelected = 1;
    islandId = island;
    selectedItemId = selectedId;
    clearTabData();
    initIslandView();
    const Island* owned = host().islands.find(islandId);
    if (owned && owned->owned) {
        if (const std::vector<ThemeId> ids = host().themes.ofIsland(islandId, ThemeFilter::Permanent); !ids.empty()) {
            PERMA_THEME = tabCount() + 1;
            initTheme(PERMA_THEME, permanentIcon.sprite, permanentIcon.sheet, ids.front());
        }
        if (const std::vector<ThemeId> ids = host().themes.ofIsland(islandId, ThemeFilter::Seasonal); !ids.empty()) {
            EVENT_THEME = tabCount() + 1;
            initTheme(EVENT_THEME, eventIcon.sprite, eventIcon.sheet, ids.front());
        }
    }
    host().audio.playSound("audio/sfx/menu_slide.wav");
    subscribe("gotMsgIslandThemePurchased", &StoreInfoPane::gotMsgIslandThemePurchased);
    host().analytics.send("store_island_info_init", {{"island_id", islandId}});
    selectNewTab();
}

// Must be called in tab order: the element is found by number, but element and row are appended,
// so tab n has to land at index n - 1 for selectTab and selectedRow to find it. Setting "enabled"
// to 1 is what lets updateComponents fade a theme's tab and turn on its touch.
void StoreInfoPane::addTab(int number, std::string_view sprite, std::string_view sheet, ThemeShop::ThemeRow row)
{
    const Element tab = self()[ThemeShop::tabName(number)];
    eTabs.push_back(tab);
    tab["Overlay"].set({{"spriteName", sprite}, {"sheetName", sheet}});
    tab.run("setVisible");
    tab.setInt("enabled", 1);
    rows.push_back(std::move(row));
}

// An island that lacks the islands before it shows the locked look with no text.
void StoreInfoPane::initIslandView()
{
    ISLAND = tabCount() + 1;
    const Host& host = this->host();
    const Island* island = host.islands.find(islandId);
    const StoreItemRecord* item = host.store.item(selectedItemId);
    std::string title;
    if (item)
        title = item->translatesTitle ? host.text.translate(item->title) : item->title;
    addTab(ISLAND, islandIcon.sprite, islandIcon.sheet,
           {.name = title,
            .animation = ThemeShop::islandAnimation(islandId),
            .description = island ? host.text.translate(island->descriptionKey) : "",
            .locked = !host.islands.hasPreviousIslands(islandId),
            .owned = island && island->owned});
}

void StoreInfoPane::initTheme(int number, std::string_view sprite, std::string_view sheet, ThemeId id)
{
    const Host& host = this->host();
    const Theme& theme = ThemeShop::themeOrNone(host, id);
    ThemeShop::ThemeRow row{.theme = id,
                            .name = host.text.translate(theme.nameKey),
                            .animation = ThemeShop::themeAnimation(islandId, id),
                            .description = host.text.translate(theme.descriptionKey),
                            .boosts = ThemeShop::boostsText(host.text, theme.modifiersText),
                            .owned = theme.owned};
    // The level is tested before availability: a theme above the player's level shows the level
    // text as its description and isn't marked unavailable as well. Only the event theme can be
    // unavailable by time.
    if (host.player.level() < theme.requiredLevel) {
        row.locked = true;
        row.lockedText = ThemeShop::levelText(host.text, theme.requiredLevel);
        row.description = row.lockedText;
    } else if (number == EVENT_THEME && !theme.timedAvailable) {
        row.available = false;
    }
    row.placementId = ThemeShop::placementId(
        host.themePlacementIds ? std::optional(host.themePlacementIds->placementId(id)) : std::nullopt, kindOf(number),
        islandId);
    row.showThemesTutorial = !row.locked && !host.themes.themesTabOpened() && !host.device.isDesktop();
    addTab(number, sprite, sheet, std::move(row));
}

void StoreInfoPane::selectNewTab()
{
    if (tabSelected < 1 || tabSelected > tabCount())
        tabSelected = 1;
    selectTab(tabSelected);
}

// Expects tabSelected to equal number already, because populateTabView reads the member to tell
// which kind of tab it draws. tapTab and selectNewTab see to that.
void StoreInfoPane::selectTab(int number)
{
    for (int index = 1; index <= static_cast<int>(eTabs.size()); ++index)
        eTabs[index - 1].run(index == number ? "selectTab" : "deselectTab");
    if (number >= 1 && number <= tabCount())
        populateTabView(rows[number - 1]);
    logTabClick(number);
}

void StoreInfoPane::logTabClick(int number) const
{
    if (number == PERMA_THEME)
        host().analytics.send("store_island_info_theme_tab_click", {{"island_id", islandId}});
}

void StoreInfoPane::tapTab(int number)
{
    if (number == tabSelected)
        return;
    tabSelected = number;
    selectNewTab();
}

// Sets the theme button's tap for the tab being shown: a permanent theme goes to
// normalBuyActivateTheme, a seasonal one to trialActivateTheme. The action is chosen now and
// captured, not looked up at the tap. The handler runs the template's own "onTouchUp" itself,
// before the action.
void StoreInfoPane::pointBuyTap(int number)
{
    const Element touch = self()["IslandThemeBuyButton"]["Touch"];
    const Element button = touch.parent();
    void (StoreInfoPane::*action)(Element) = nullptr;
    switch (kindOf(number)) {
    case ThemeShop::TabKind::Permanent: action = &StoreInfoPane::normalBuyActivateTheme; break;
    case ThemeShop::TabKind::Seasonal: action = &StoreInfoPane::trialActivateTheme; break;
    case ThemeShop::TabKind::Other: break;
    }
    handle(touch, "onTouchUp", [this, touch, button, action](const Touch& finger) {
        touch.runTemplate("onTouchUp", finger);
        if (action)
            (this->*action)(button);
    });
}

// Draws one tab in stages: first it clears the selected item's lock and availability, then sets
// the buttons, then the description, and last the blocked looks. The blocked looks have to come
// last, since they hide or disable buttons that the earlier stages have shown.
void StoreInfoPane::populateTabView(const ThemeShop::ThemeRow& row)
{
    const Host& host = this->host();
    Store& store = host.store;
    const int number = tabSelected;
    const bool eventTab = number == EVENT_THEME;

    // themesTabOpened is asked again although the row's flag took it into account, because that
    // flag dates from when the tabs were built. With two theme tabs, opening the second would
    // otherwise repeat the notice.
    if (row.showThemesTutorial && !host.themes.themesTabOpened() && !onGoldIsland()) {
        host.dialogs.notify("ISLAND_THEME_TUTORIAL");
        host.themes.setThemesTabOpened();
    }

    const Element themeButton = self()["IslandThemeBuyButton"];
    const Element eventButton = self()["EventThemeBuyButton"];
    eventButton.run("setInvisible");
    // Lock and availability start cleared for each tab drawn. Only blocked themes and the
    // countdown write them again, so without this a lock or an expiry text would carry over from
    // the tab shown before.
    store.showSelectedLock(false);
    store.setSelectedAvailability("AVAILABLE_UNTIL", "", false);
    store.setSelectedAnimation(row.animation);
    store.setSelectedTitle(row.name);

    if (number == ISLAND) {
        themeButton.run("setInvisible");
        const Element buy = self()["BuyButton"];
        buy.run("setVisible");
        buy.run("enable");
        const Element price = self()["BuyPrice"];
        price.run("setVisible");
        if (row.owned) {
            buy["Text"].setText(host.text.translate("GO"));
            price["Text"].setText("OWNED");
            price["CurrencySprite"].setVisible(false);
        }
    } else {
        self()["BuyButton"].run("setInvisible");
        self()["BuyPrice"].run("setInvisible");
        themeButton.run("setVisible");
        themeButton.run("enable");
        const bool active = host.themes.isActiveOn(row.theme, islandId);
        std::string label = "GET_LABEL";
        if (row.owned) {
            label = host.text.translate(active ? "DEACTIVATE_BUTTON" : "ACTIVATE_BUTTON");
        } else {
            if (eventTab) {
                eventButton.run("setVisible");
                eventButton.run("enable");
                label = host.text.translate(active ? "DEACTIVATE_TRIAL_BUTTON" : "ACTIVATE_TRIAL_BUTTON");
            }
            pointBuyTap(number);
            store.hideSelectedCost();
        }
        themeButton["Text"].setText(label);
    }

    const Element desc = description();
    desc.run("setVisible");
    writeDescription(row.description, themeTextSize * metrics().menuScaleX);
    desc["Touch"].setEnabled(true);
    desc["Swiper"].run("refresh");

    if (!row.boosts.empty()) {
        desc.run("sizeForStats");
        showButtons();
    } else {
        desc.run("sizeForNoStats");
        hideButtons();
        // hideButtons hides the theme buy buttons together with the view buttons, so an event tab
        // on the gold island that has a timed theme shows its theme button again here.
        if (eventTab && host.themes.timedThemeOf(islandId) > 0 && onGoldIsland()) {
            themeButton.run("setVisible");
            themeButton.run("enable");
        }
    }
    showScrollBar(desc["Text"].height() > desc.height());
    showBio();
    desc["Swiper"].run("refresh");
    self()["ScrollMarker"].setFloat("scrollSize", desc.getFloat("scrollSize"));
    desc["Swiper"].run("resetScrollPos");
    store.setSelectedLockedLook(false, "");

    // An owned row skips the blocked looks, even when its season is over, and loses the trial
    // button. For the others the level lock wins, then an event theme that was available when its
    // tab was built but has no time left, then one that was already unavailable.
    if (!row.owned) {
        const Theme* theme = host.themes.find(row.theme);
        if (row.locked)
            setLocked(row.lockedText);
        else if (eventTab && theme && row.available && theme->secondsLeft <= 0)
            setNewlyUnavailable();
        else if (!row.available)
            setUnavailable();
    } else {
        eventButton.run("setInvisible");
    }
}

// --- Blocked looks ---

void StoreInfoPane::setLocked(std::string_view text) const
{
    host().store.showSelectedLock(true);
    description().run("sizeForNoStats");
    hideButtons();
    self()["IslandThemeBuyButton"].run("disable");
    host().store.setSelectedLockedLook(true, text);
}

void StoreInfoPane::setUnavailable() const
{
    const Host& host = this->host();
    host.store.showSelectedLock(true);
    description().run("sizeForNoStats");
    hideButtons();
    self()["IslandThemeBuyButton"].run("setInvisible");
    self()["EventThemeBuyButton"].run("setInvisible");
    host.store.setSelectedLockedLook(true, "");
    host.store.setSelectedAvailability("TIMED_EVENT_EXPIRED", "", false);

    const ThemeShop::ThemeRow* row = selectedRow();
    const Theme& theme = ThemeShop::themeOrNone(host, row ? row->theme : noTheme);
    // The reason replaces the theme's own description, and the refresh below measures the new
    // text. The reason is taken from the selected row, so tabSelected must still point at the
    // theme in question.
    writeDescription(ThemeShop::unavailableText(host.text, theme.seasonal, theme.seasonKey, theme.monthKey),
                     themeTextSize * metrics().menuScaleX);
    description()["Touch"].setEnabled(true);
    description()["Swiper"].run("refresh");
}

// For a theme whose time ran out after its tab was built. It reuses setUnavailable, which hides
// both buy buttons, and then shows them again in their disabled look, so the order can't be turned
// round.
void StoreInfoPane::setNewlyUnavailable() const
{
    setUnavailable();
    for (std::string_view name : {"IslandThemeBuyButton", "EventThemeBuyButton"}) {
        self()[name].run("setVisible");
        self()[name].run("disable");
    }
    host().store.setSelectedAvailability("TIMED_EVENT_EXPIRED", "", true);
}

// --- The event theme's countdown ---

void StoreInfoPane::onTick(double)
{
    // Cleared before the early returns, so that the flag lasts for one frame whatever category or
    // tab is open.
    purchase.showingNewsFlashThisFrame = false;
    if (!inCategory(StoreCategory::Islands) || EVENT_THEME == -1 || tabSelected != EVENT_THEME)
        return;
    const ThemeShop::ThemeRow* row = selectedRow();
    if (!row || row->locked || row->owned)
        return;
    const Theme& theme = ThemeShop::themeOrNone(host(), row->theme);
    // While time is left the countdown text is written anew at each tick. At 0 the expired look is
    // applied only if the theme button still takes touches, so a button that is already blocked
    // isn't handled again.
    if (theme.secondsLeft > 0)
        host().store.setSelectedAvailability("AVAILABLE_UNTIL", host().text.timeLeft(theme.secondsLeft), true);
    else if (self()["IslandThemeBuyButton"]["Touch"].getInt("enabled") == 1)
        setNewlyUnavailable();
}

// --- Purchase ---

void StoreInfoPane::finishOwnedActivation() const
{
    if (host().store.buySelected())
        host().screens.showIslandWorld({});
}

void StoreInfoPane::normalBuyActivateTheme(Element)
{
    const ThemeShop::ThemeRow* row = selectedRow();
    if (!row || row->theme == noTheme)
        return;
    const Host& host = this->host();
    const ThemeId theme = row->theme;
    // Ownership is asked of the host and not of row->owned, which is a copy made when the tab was
    // built. An owned theme is activated without a purchase.
    if (host.themes.find(theme) && host.themes.find(theme)->owned) {
        host.themes.activate(theme);
        finishOwnedActivation();
        return;
    }
    const std::string placement = row->placementId;
    const bool permanent = tabSelected == PERMA_THEME;
    if (purchase.buy(host.themes, host.device.isDesktop(), theme, placement) && permanent)
        host.analytics.send("store_island_info_theme_buy_click", {{"island_id", islandId}});
}

void StoreInfoPane::trialActivateTheme(Element button)
{
    const ThemeShop::ThemeRow* row = selectedRow();
    if (!row || row->theme == noTheme)
        return;
    if (row->owned) {
        host().themes.activate(row->theme);
        finishOwnedActivation();
    } else {
        host().themes.activateTrial(row->theme);
    }
    // Disabled after a trial as well as after an activation, so that a second tap doesn't repeat
    // it. populateTabView enables the theme button again when it next draws a theme's tab.
    button.run("disable");
}

void StoreInfoPane::buyPlacementInfo(Element, const msg::MsgPlacementInfo& message)
{
    const std::vector<std::string> ids = ThemeShop::placementIds(rows);
    if (!purchase.showingNewsFlashThisFrame && ThemeShop::Purchase::match(ids, message.name))
        host().log("NEWSFLASH", message.name);
    PlacementNewsFlashes* newsFlashes = host().placementNewsFlashes;
    // The third argument says whether the host has news flashes at all. newsFlashes is used
    // without another null test, so placementArrived has to return false when that argument is
    // false.
    if (purchase.placementArrived(ids, message.name, newsFlashes != nullptr))
        newsFlashes->showNewsFlash(message.name, 0);
}

void StoreInfoPane::buyPlacementInfoFail(Element, std::string_view name)
{
    // The index counts in the list from placementIds(rows), so that list must hold one id for each
    // row in the same order; otherwise rows[*index] would offer another theme.
    const std::optional<std::size_t> index = purchase.placementFailed(ThemeShop::placementIds(rows), name);
    if (!index)
        return;
    const Host& host = this->host();
    const ThemeId theme = rows[*index].theme;
    self().setInt("selectedThemeId", theme);
    const std::string price = host.themes.packPriceText(ThemeShop::packKind, theme);
    const std::string text = ThemeShop::confirmationText(host.text, price);
    host.dialogs.confirm({.id = ThemeShop::confirmationId, .text = text});
    // Both buttons stay disabled while the question is open. buyButtonConfSubmission enables them
    // again once the answer is accepted.
    self()["IslandThemeBuyButton"].run("disable");
    self()["EventThemeBuyButton"].run("disable");
}

void StoreInfoPane::buyButtonConfSubmission(Element, const msg::MsgConfirmationSubmission& answer)
{
    if (!purchase.confirmationAnswered(answer.messageID, answer.choice))
        return;
    self()["IslandThemeBuyButton"].run("enable");
    self()["EventThemeBuyButton"].run("enable");
}

void StoreInfoPane::gotMsgIslandThemePurchased(const msg::MsgIslandThemePurchased& message)
{
    // Marks the rows before the early returns, so that the theme's tab is drawn as owned later
    // even if the player is looking at another tab when the message comes.
    ThemeShop::markBought(rows, message.theme_id);
    if (message.activateNow) {
        finishOwnedActivation();
        return;
    }
    const ThemeShop::ThemeRow* row = selectedRow();
    if (!row || row->theme != message.theme_id)
        return;
    const Element button = self()["IslandThemeBuyButton"];
    button["Text"].setText("ACTIVATE_BUTTON");
    button.run("enable");
    self()["EventThemeBuyButton"].run("setInvisible");
}

// --- The tabs' scripts ---

namespace {

// The priorities of one tab in its two states. tabLooks[n - 1] belongs to tab n, so tab 3 has -4
// when selected and 2 when not. A tab numbered past the table keeps its look, because selectTab
// and deselectTab return early.
struct TabLook {
    double selectedPriority;
    double unselectedPriority;
};

// Tab 3 sits under tab 2 when neither is selected.
constexpr TabLook tabLooks[] = {{-1, 1}, {-2, 2}, {-4, 2}};
constexpr Color unselectedTab{0.9, 0.9, 0.9};
constexpr Color unselectedIcon{0.75, 0.75, 0.75};

} // namespace

void StoreInfoTab::describe(HandlerTable& handlers)
{
    handlers.add("selectTab", &StoreInfoTab::selectTab);
    handlers.add("deselectTab", &StoreInfoTab::deselectTab);
}

// A tap on the selected tab does nothing.
void StoreInfoTab::onInit()
{
    handle(self()["Touch"], "onTouchUp", [this] {
        if (StoreInfoPane* pane = self().parent().script<StoreInfoPane>())
            pane->tapTab(number);
    });
}

void StoreInfoTab::selectTab() const
{
    if (number < 1 || number > static_cast<int>(std::size(tabLooks)))
        return;
    self().setPriority(tabLooks[number - 1].selectedPriority);
    self()["Sprite"].setColor(color::white);
    self()["Overlay"].setColor(color::white);
}

void StoreInfoTab::deselectTab() const
{
    if (number < 1 || number > static_cast<int>(std::size(tabLooks)))
        return;
    self().setPriority(tabLooks[number - 1].unselectedPriority);
    self()["Sprite"].setColor(unselectedTab);
    self()["Overlay"].setColor(unselectedIcon);
}

// --- Scroll marker ---

void ScrollMarker::onInit()
{
    handle(self()["Touch"], "onTouchDrag", &ScrollMarker::drag);
}

// The marker rests at its bookend "originalYOffset" from the top of the bar, and travels the bar's height less both
// bookends and its own height.
void ScrollMarker::drag(const Touch& touch) const
{
    const Element pane = self().parent();
    const Element bar = pane["ScrollBar"];
    const double bookend = self().getFloat("originalYOffset");
    const double size = self().getFloat("scrollSize");
    // With a bar 200 high, a bookend of 10 and a marker 30 high, the travel is 150.
    const double travel = bar.height() - 2 * bookend - self().height();
    const double y = touch.position.y;
    // Offsets run from 0 at the top to -size at the end, and the clamp holds a finger beyond the
    // bar to that range. A marker that fills the bar leaves no travel; that case gives 0 and
    // avoids dividing by zero.
    const double offset = travel <= 0 ? 0 : std::clamp(-(y - bar.rect().y - 2 * bookend) / travel * size, -size, 0.0);
    self().setFloat("scrollOffset", offset);
    // Both swipers hear of the drag. The description's ignores it unless its own view is showing.
    pane["ObjectDesc"]["Swiper"].run("setScrollOffsetToMarker");
    pane["Islands"]["Swiper"].run("setScrollOffsetToMarker");
}

// --- Description ---

void ObjectDesc::onInit()
{
    // Ties the swiper element's events and commands to swiper_, so that a "refresh" run from the
    // pane ends up in DescriptionSwiper.
    const Element component = self()["Swiper"];
    handle(component, "onPostInit", [this] { swiper_.onPostInit(); });
    handle(component, "onTick", [this](double seconds) { swiper_.onTick(seconds); });
    handle(component, "refresh", [this] { swiper_.refresh(); });
    handle(component, "correctScrollMarkerPos", [this] { swiper_.correctScrollMarkerPos(); });
    handle(component, "setScrollOffsetToMarker", [this] { swiper_.setScrollOffsetToMarker(); });
    handle(component, "resetScrollPos", [this] { swiper_.resetScrollPos(); });
}

void DescriptionSwiper::onPostInit() const
{
    Swiper{swiper()}.configure(SwipeDirection::Vertical, SwipeMode::Free, Swiper::defaultSteps);
    swiper().setFloat("mouseScrollSpeed", 1);
    refresh();
}

void DescriptionSwiper::refresh() const
{
    const Swiper component{swiper()};
    component.listenToTouches(description_);
    // Only what doesn't fit can be scrolled: text 320 high in a box of 200 gives 120, and text
    // that fits gives 0. The size goes to the swiper and to the description, from which the pane
    // copies it to the marker.
    const double overflow = description_["Text"].height() - description_.height();
    const double size = overflow > 0 ? overflow : 0;
    component.setScrollSize(size);
    description_.setFloat("scrollSize", size);
}

// The description shares the scroll marker with the island list, so it may move the marker only
// while its own view is up. setView turns off the touch of the showing view's button, which is why
// a value of 0 counts as showing here. A hidden "BioButton" counts too, as on a tab without
// boosts, where hideButtons has taken the view buttons away.
bool DescriptionSwiper::swiperApplies() const
{
    const Element bio = pane()["BioButton"];
    const Element boosts = pane()["BoostsButton"];
    return bio["Touch"].getInt("enabled") == 0 || !isShown(bio) ||
           (boosts["Touch"].getInt("enabled") == 0 && isShown(boosts));
}

void DescriptionSwiper::onTick(double) const
{
    if (swiperApplies())
        correctScrollMarkerPos();
}

void DescriptionSwiper::correctScrollMarkerPos() const
{
    const Element text = description_.find("Text");
    if (!swiperApplies() || !text)
        return;
    const Swiper component{swiper()};
    const double offset = component.scrollOffset();
    if (text.offset().y != offset)
        text.setOffset({text.offset().x, offset});
    const Element marker = pane()["ScrollMarker"];
    const double bookend = marker.getFloat("originalYOffset");
    const double travel = pane()["ScrollBar"].height() - 2 * bookend - marker.height();
    const double size = component.scrollSize();
    // The marker mirrors the text: an offset of -60 with a size of 120 and a travel of 150 puts it
    // 75 below the bookend. The clamp keeps it on the bar when a swipe overshoots, the test for 0
    // guards the division, and the inner max keeps the upper bound from falling below the lower
    // one, which std::clamp doesn't allow.
    const double along = size == 0 ? 0 : std::clamp(-(offset / size) * travel, 0.0, std::max(travel, 0.0));
    marker.setFloat("yOffset", bookend + along);
}

void DescriptionSwiper::setScrollOffsetToMarker() const
{
    if (swiperApplies())
        Swiper{swiper()}.setScrollOffset(pane()["ScrollMarker"].getFloat("scrollOffset"));
}

void DescriptionSwiper::resetScrollPos() const
{
    if (!swiperApplies())
        return;
    // The marker is corrected at once, so that text and marker return to the top together instead
    // of waiting for the next tick.
    Swiper{swiper()}.setScrollOffset(0);
    correctScrollMarkerPos();
}

// --- Theme buy buttons ---

void IslandThemeBuyButton::onPostInit()
{
    self().run("setInvisible");
    subscribeToPurchases();
    handle(self()["Touch"], "onTouchUp", [this](const Touch& finger) {
        self()["Touch"].runTemplate("onTouchUp", finger);
        if (StoreInfoPane* pane = self().parent().script<StoreInfoPane>())
            pane->normalBuyActivateTheme(self());
    });
}

// Looked up at each call and not stored; null when the parent element carries no StoreInfoPane
// script.
ThemeBuyOwner* IslandThemeBuyButton::owner() const
{
    return self().parent().script<StoreInfoPane>();
}

} // namespace menus::store
