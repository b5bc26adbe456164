#pragma once

#include "menus/host/Ids.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/Pulser.h"

#include <optional>
#include <string_view>
#include <vector>

namespace menus::map {

// The island carousel of the older map, the script of the list element "IslandList" of "island_select" and
// "friend_island_select". The islands stand on a ring seen from above at a slant, the active one at the front. The
// player turns the ring by dragging it, after which it snaps to the island nearest the front, or by step spins that
// the popup's buttons start and stop through the root's "TransitionState" and "TransitionTime".
//
// Layout data may run "onInit" or "init" with the island to show at the front, and "populate" with the entry template.
// Without them, the first island is the one in "curIsland", else the friend's island on the friend carousel, else the
// current island, and the template is the one in "entryTemplate". The entries' touch handlers write "entryCurrentX"
// and "entryCurrentY" and then run "islandTouched", "islandDragged" and "islandReleased". A list element that carries
// "friendIslands" is the friend carousel.
class IslandSelect : public ElementScript {
public:
    explicit IslandSelect(Element self);

    static void describe(HandlerTable&);

    void onTick(double seconds) override;

    // Where an island of the ring stands: an offset from the ring's centre, an orientation depth and a scale.
    struct RingPlace {
        double x = 0;
        double y = 0;
        double depth = 0;
        double scale = 1;
    };

    void init(IslandId curIsland);
    // By name: with the island given, or as the layout says.
    void initWith(std::optional<IslandId> curIsland);
    void populate(std::string_view entryTemplate);
    void populateWith(std::optional<std::string_view> entryTemplate);
    void islandTouched();
    void islandDragged();
    void islandReleased();
    void EnableButtons(bool enable) const;
    void UpdateActiveIslandEntry(int oldIndex, int newIndex) const;
    // Of a screen point around the ring's centre, in degrees from 0 to 360; straight below is 270.
    double CalculateAngle(double x, double y) const;
    // With the ring turned so that the reference position is at the front, and then by the extra degrees.
    RingPlace CalculateIslandPositionScale(int index, int relativeIndex, double amount) const;
    // The same by name: the receiver is run with the place's x, y, depth and scale, in that order.
    void giveIslandPositionScale(int index, int relativeIndex, double amount, const Handler& receiver) const;
    void UpdateIslands(int relativeIndex, double amount, double seconds) const;
    void HandleDrag(double seconds);

    bool isFriendCarousel() const { return self().has("friendIslands"); }

private:
    Element entry(int index) const { return self().child({"islandEntry", index}); }
    Element popup() const { return self().parent(); }
    int islandCount() const { return self().getInt("NumIslands"); }
    void removeEntries() const;
    double stepDegrees() const;
    void refreshDetails() const;
    void tickSpin(double seconds);
    void updateBookButton() const;

    // Fixed as the carousel is made.
    const double radius_;
    const double ringShift_;
    // One for each ring position of the friend carousel; their torch flags pulse without pause.
    std::vector<Pulser> pulses_;
};

} // namespace menus::map
