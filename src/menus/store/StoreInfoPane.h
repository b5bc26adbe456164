#pragma once

// The store's info pane: the panel beside the row that describes the selected item. It chooses which view of the item
// shows (description, the islands where a monster lives, its stats, its battle moves or the costume sub-pane), keeps
// the scroll bar and its draggable marker, and passes the pane's fade to every part. For an island it offers up to
// three tabs (the island, its permanent theme and its event theme) and sells a theme through the host.

#include "menus/gamedata/ThemeBuyButton.h"
#include "menus/gamedata/ThemeShop.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Placements.h"
#include "menus/host/Screens.h"
#include "menus/host/Themes.h"
#include "menus/script/ElementScript.h"

#include <string>
#include <vector>

namespace menus::store {

class StoreInfoPane : public ElementScript, public ThemeBuyOwner {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable& handlers);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;

    // --- Views ---

    void clearTabData();
    void showButtons() const;
    void hideButtons() const;
    void hideTabs() const;
    void showBio() const;
    void showBoosts() const;
    void showIslands() const;
    void showStats() const;
    void showMoves() const;
    void showCostumeInfo() const;
    void updateComponents() const;

    // --- Island and theme tabs ---

    void initIslandTabs(int island, int selectedId);
    void selectNewTab();
    void selectTab(int number);
    void tapTab(int number);
    void setLocked(std::string_view text) const;
    void setUnavailable() const;
    void setNewlyUnavailable() const;
    void gotMsgIslandThemePurchased(const msg::MsgIslandThemePurchased&);

    // --- Purchase, run by the theme buy buttons ---

    void normalBuyActivateTheme(Element button);
    void trialActivateTheme(Element button);
    void buyPlacementInfo(Element button, const msg::MsgPlacementInfo&) override;
    void buyPlacementInfoFail(Element button, std::string_view name) override;
    void buyButtonConfSubmission(Element button, const msg::MsgConfirmationSubmission&) override;

    // Tab numbers count from 1; -1 for a tab that is not built. The selected one and the two theme tabs are the
    // owner's.
    int islandId = 0;
    int selectedItemId = -1;
    int ISLAND = -1;
    ThemeShop::Purchase purchase;
    std::vector<Element> eTabs;
    std::vector<ThemeShop::ThemeRow> rows;

    int tabCount() const { return static_cast<int>(rows.size()); }
    const ThemeShop::ThemeRow* selectedRow() const;

private:
    Element description() const { return self()["ObjectDesc"]; }
    bool inCategory(StoreCategory) const;
    bool onBattleIsland() const;
    bool onGoldIsland() const;
    ThemeShop::TabKind kindOf(int number) const;

    void addTab(int number, std::string_view sprite, std::string_view sheet, ThemeShop::ThemeRow row);
    void initIslandView();
    void initTheme(int number, std::string_view sprite, std::string_view sheet, ThemeId);
    void populateTabView(const ThemeShop::ThemeRow&);
    void writeDescription(std::string_view text, double size) const;
    void showScrollBar(bool shown) const;
    void hideOtherViews(bool keepIslands) const;
    void showDescription(const std::string* text, bool boosts) const;
    void showStatsOrMoves(bool moves) const;
    void pointBuyTap(int number);
    void finishOwnedActivation() const;
    void logTabClick(int number) const;
};

// The pane's tabs "Tab1" to "Tab3", each under its own script, which carries its number: their selected and unselected
// looks, and a tap that selects the tab.
class StoreInfoTab : public ElementScript {
public:
    StoreInfoTab(Element self, int number) : ElementScript(self), number(number) {}

    static void describe(HandlerTable& handlers);

    void onInit() override;
    void selectTab() const;
    void deselectTab() const;

    const int number;
};

template<int Number>
class StoreInfoTabNumbered final : public StoreInfoTab {
public:
    explicit StoreInfoTabNumbered(Element self) : StoreInfoTab(self, Number) {}
};

// The pane's scroll marker "ScrollMarker": a drag along the bar scrolls whichever of the description and the islands
// list is showing.
class ScrollMarker : public ElementScript {
public:
    using ElementScript::ElementScript;

    void onInit() override;

private:
    void drag(const Touch&) const;
};

// The description's swipe component "Swiper". It drives the scroll bar only while the description is the showing view.
class DescriptionSwiper {
public:
    explicit DescriptionSwiper(Element description) : description_(description) {}

    void onPostInit() const;
    void onTick(double seconds) const;
    void refresh() const;
    bool swiperApplies() const;
    void correctScrollMarkerPos() const;
    void setScrollOffsetToMarker() const;
    void resetScrollPos() const;

private:
    Element swiper() const { return description_["Swiper"]; }
    Element pane() const { return description_.parent(); }

    Element description_;
};

// The description "ObjectDesc". Its script gives the description's swipe component the handlers of its
// DescriptionSwiper.
class ObjectDesc : public ElementScript {
public:
    explicit ObjectDesc(Element self) : ElementScript(self), swiper_(self) {}

    void onInit() override;

private:
    DescriptionSwiper swiper_;
};

// The theme buy buttons.
class IslandThemeBuyButton : public ThemeBuyButton {
public:
    using ThemeBuyButton::ThemeBuyButton;

    void onPostInit() override;

private:
    ThemeBuyOwner* owner() const override;
};

class EventThemeBuyButton : public IslandThemeBuyButton {
public:
    using IslandThemeBuyButton::IslandThemeBuyButton;

private:
    Tab tab() const override { return Tab::Event; }
};

} // namespace menus::store
