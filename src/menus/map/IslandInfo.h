#pragma once

#include "menus/gamedata/ThemeBuyButton.h"
#include "menus/gamedata/ThemeShop.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Placements.h"
#include "menus/host/Themes.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/SlideIn.h"

#include <string>
#include <vector>

namespace menus::map {

// The island info popup, "popup_island_info". Its frame slides in from the left over the dimmer, keeps the layer
// "Clipping" fitted between "FadeSprite" and "BotFadeSprite", and shows one scrollable description
// ("IslandDescription") with a bar and a draggable marker. "BioButton" and "BoostsButton" switch the description
// between the selected view's text and its boosts.
//
// Its tabs "Tab1" to "Tab4" show the current island (its description and the buffs active now), its ranking, and its
// permanent and its seasonal theme where it has them. A theme tab sells its theme, tries it (a seasonal one) or
// switches it on; the purchase goes to the host, which answers with a placement message naming the tab's placement id.
//
// Parts of the shell: the panel "bg", which slides by its "xOffset"; the dimmer "FadedBG" ("Sprite"); "FadeSprite" and
// "BotFadeSprite", which bound the "Clipping" layer's clip; "IslandDescription" ("Text", "Touch", "Swiper", and its
// "scrollSize"); "ScrollBar" ("Sprite") and "ScrollMarker" ("Marker", "Touch"; "originalYOffset", the bookend of its
// track, which layout data writes, and "yOffset" and "scrollOffset"); "BioButton" and "BoostsButton" ("Touch"; the
// template handlers "enable", "disable", "setVisible" and "setInvisible"), whose taps layout data binds to `showBio`
// and `showBoosts`; "BlackCover" ("Sprite", with "originalHeight"); "LevelReq"; "IconFrame" ("Sprite", "Text"), where
// the lock "ItemLock" goes.
// Parts of the tabs: "Tab1" to "Tab4" (IslandInfoTab.h: a "Sprite" and an "Overlay" with "Sprite" and "Touch");
// "BuyButton" ("Text", "UpSprite", "Touch") and "EventThemeBuyButton" ("UpSprite", "Touch"), whose templates' own tap
// handlers run first; "TempAvailText" ("TimerText", "AvailableUntil"); "StatsList", answering "showStats" and
// "hideStats"; the buff row "Buffs"; "BuffsBG" ("Sprite", "BuffsLabel"); "Icon" ("Sprite").
// Template handlers that it runs: "setVisible" and "setInvisible" on the tabs (their "selectTab" and "deselectTab"
// are IslandInfoTab's), on "BuyButton", "EventThemeBuyButton" and "TempAvailText", and on the buff row "Buffs",
// whose "repopulate" it runs as the island's view opens; "enable" and "disable" on the two buy buttons as well.
// Handlers that it installs: "onTouchUp" on each tab's overlay "Touch"; "onInit" and "onPostInit" on the
// description's "Text" and "onInit" on the level text; "onTouchDrag" on the marker's "Touch"; and on the
// description's "Swiper" "onPostInit", "refresh", "onTick", "correctScrollMarkerPos", "setScrollOffsetToMarker" and
// "resetScrollPos".
// Variables: it writes "tabSelectedName" and "eventThemeTabName" on the root for the layout data; it reads the
// "originalHeight" of "BlackCover"'s "Sprite" and sets its "height" as the tabs change.
// Templates it creates: "template_storeitemlock", the lock "ItemLock"; the buff row's icons.
// Of the host: the current island, its themes and their prices, placements and placement ids (`Themes`,
// `ThemePlacementIds`), buffs, texts, time texts, the metrics and the "Clipping" clip; subscribes to
// "game::msg::MsgIslandThemePurchased", and on "BuyButton" to "game::msg::MsgPlacementInfo",
// "game::msg::MsgPlacementInfoFail", "game::msg::MsgPlacementImageFail" and "game::msg::MsgConfirmationSubmission";
// asks for the purchase, the trial and the theme's switch, and may load the island world.
class IslandInfo : public ElementScript, public ThemeBuyOwner {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable& handlers);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;
    void queuePop() override { slide_.Close(); }

    void updateClipping() const;
    void updateScrollBar() const;
    void showBio() const;
    void showBoosts() const;
    void addLockGfx() const;
    void removeLockGfx() const;

    // The description text rule: a new text replaces the description, and the scroller refreshes.
    void setDescription(std::string_view text) const;

    // --- Tabs ---

    void initIslandView();
    void initRankingView();
    void initPermaTheme();
    void initEventTheme();
    void initTheme(int position, std::string_view sprite, std::string_view sheet, ThemeId theme, bool tutorial);
    void addTab(int position, std::string_view sprite, std::string_view sheet, ThemeShop::ThemeRow row);
    std::vector<ThemeId> getIslandThemeIds(bool limited) const;
    std::string getThemeBoostStr(ThemeId) const;
    std::string getBuyButtonText(int position, ThemeId, bool owned, IslandId, bool locked) const;
    void getBuyButtonTouch(Element touch, int position);
    std::string getPlacementId(int position, IslandId) const;

    void tapTab(int index);
    void selectNewTab();
    void selectTab(int position);
    void showView(const ThemeShop::ThemeRow&);
    void setLocked(std::string_view text) const;
    void setUnavailable() const;
    void setNewlyUnavailable() const;

    // --- Purchase ---

    void normalBuyActivate(Element button);
    void trialActivate(Element button);
    void buyPlacementInfo(Element button, const msg::MsgPlacementInfo&) override;
    void buyPlacementInfoFail(Element button, std::string_view name) override;
    void buyButtonConfSubmission(Element button, const msg::MsgConfirmationSubmission&) override;
    void gotMsgIslandThemePurchased(const msg::MsgIslandThemePurchased&);

    // 1-based strip positions; -1 for a view that is not built. The selected one and the two theme tabs are the
    // owner's.
    int ISLAND = -1;
    int RANKING = -1;
    IslandId currentIsland = -1;
    ThemeShop::Purchase purchase;

    // One entry for each tab, in strip order.
    std::vector<std::string> visibleTabs;
    std::vector<ThemeShop::ThemeRow> rows;

    int tabCount() const { return static_cast<int>(rows.size()); }
    const ThemeShop::ThemeRow* selectedRow() const;

protected:
    Element description() const { return self()["IslandDescription"]; }
    // A text of the panel itself.
    Element levelText() const { return self()["bg"]["LevelReq"]; }

private:
    void initDescription() const;
    void clipAroundDescription() const;
    void initLevelText() const;
    void setUpScroller() const;
    void refreshScroller() const;
    void correctScrollMarkerPos(Element element) const;
    void setScrollOffsetToMarker() const;
    void resetScrollPos(Element element) const;
    void dragMarker(double y) const;
    void showScrollBar(bool shown) const;
    void switchTo(std::string_view text, std::string_view chosen, std::string_view other) const;

    ThemeShop::TabKind kindOf(int position) const;
    bool onGoldIsland() const;
    void runSeasonalTimer();
    void greyOut() const;
    void showBuffRow(bool onIslandView) const;
    void setTap(Element touch, void (IslandInfo::*action)(Element));

    SlideIn slide_{.popup = self(), .offsetFactor = 0.35, .afterPlacing = [this] { updateClipping(); }};
};

} // namespace menus::map
