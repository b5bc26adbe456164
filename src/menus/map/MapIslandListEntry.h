#pragma once

#include "menus/host/Currency.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/OffsetTransition.h"

#include <vector>

namespace menus {

// What a row of the island list tells its list. Each may be empty.
struct MapRowCallbacks {
    Callback<void(Element row)> onSelected;
    Callback<void(IslandId)> onMoveUp;
    Callback<void(IslandId)> onMoveDown;
    Callback<void(IslandId, double x, double y, double dx, double dy)> onTDrag;
    Callback<void(IslandId, double x, double y)> onTDown;
    Callback<void()> onTUp;
};

// One island of the world map's list: its tag art and name, and by the island's state its collection and stickers, its
// price or what it requires; on a friend's map whether the friend owns it and has torches to light. A selected row
// slides into view from the left.
class MapIslandListEntry : public ElementScript {
public:
    using ElementScript::ElementScript;

    static constexpr int MAX_STICKERS = 5;

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override { offsetTransition.Tick(seconds); }

    void Setup(IslandId, MapRowCallbacks);
    void SetSelected(bool selected);
    // For the list's sorting mode, which hides what Setup showed and then restores it.
    void hideInfo();
    void showInfo();

    IslandId islandId = 0;
    bool isUnlocked = false;
    bool isOwned = false;
    bool showCost = false;
    bool showSale = false;
    bool showAlert = false;
    bool showTorch = false;
    std::vector<Element> stickers;
    OffsetTransition offsetTransition;

private:
    void setupFriendIsland();
    void setupOwnedIsland();
    void setupPrice();
    void setupRequirements();
    void addStickers();
    bool hasAlert() const;

    void touchDown(const Touch&);
    void touchDrag(const Touch&);
    void touchUp();
    void touchRelease();

    MapRowCallbacks callbacks_;
    double deltaY_ = 0; // how far the current touch has gone up and down, in all
    bool made_ = false; // the list initialises a row twice, and Setup runs between
};

} // namespace menus
