#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Service.h"

namespace menus {

// The scene of the world map.
class WorldMap : public Service {
public:
    // 2 for this scene; a host of another version has the island carousel in its place.
    virtual int version() const = 0;
    // The element of the map's menu; None while the scene is not up.
    virtual NodeId menu() const = 0;

    // Whether it shows the visited friend's islands instead of the player's.
    virtual bool isFriendMode() const = 0;
    virtual bool isMotionSickMode() const = 0;
    virtual bool wasEnteredFromIslandWorld() const = 0;

    virtual void deselectNode() = 0;
    // The tutorial's arrow on the help button.
    virtual void updateTutorialArrow() = 0;

    bool replacesCarousel() const { return version() == 2; }
    bool isUp() const { return menu() != NodeId::None; }
};

} // namespace menus
