#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/SlideIn.h"

#include <string>
#include <vector>

namespace menus::map {

// The island info popup, "popup_island_info". Its frame slides in from the left over the dimmer, keeps the layer
// "Clipping" fitted between "FadeSprite" and "BotFadeSprite", and shows one scrollable description
// ("IslandDescription") with a bar and a draggable marker. "BioButton" and "BoostsButton" switch the description
// between the selected view's text and its boosts.
class IslandInfo : public ElementScript {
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

protected:
    // What the views put there; the Bio/Boosts switch shows the selected one's.
    std::vector<std::string> bios;
    std::vector<std::string> boosts;
    std::size_t selectedTab = 0;

    Element description() const { return self()["IslandDescription"]; }
    // A text of the panel itself.
    Element levelText() const { return self()["bg"]["LevelReq"]; }

private:
    void initDescription() const;
    void initLevelText() const;
    void refreshScroller() const;
    void correctScrollMarkerPos(Element element) const;
    void resetScrollPos(Element element) const;
    void dragMarker(double y) const;
    void showScrollBar(bool shown) const;
    void switchTo(std::string_view text, std::string_view chosen, std::string_view other) const;

    SlideIn slide_{.popup = self(), .offsetFactor = 0.35, .afterPlacing = [this] { updateClipping(); }};
};

} // namespace menus::map
