#pragma once

#include "menus/host/Geometry.h"
#include "menus/host/Ids.h"
#include "menus/host/Service.h"

#include <string>
#include <string_view>
#include <vector>

namespace menus {

// How the scene drops its node selection.
struct NodeDeselect {
    bool instant = false;
    bool notifyMenu = true; // the scene then runs the menu's "DeselectIsland"
};

// The animation that a node shows for an owned island or a point of interest.
struct NodePin {
    std::string_view node;
    std::string_view file;
    std::string_view animation;
    std::string_view sheet;
    std::string_view sprite;
    double alpha = 1;
};

// The scene of the world map. It calls back its menu's stored handlers: "SelectIslandByNodeName" (name) on a node tap,
// "OnDoneFocus" when a focus on a node has ended, "OnFirstMovement" when the player first moves the camera,
// "EnableMinimize" (0 or 1), and "SelectPointOfInterest" (name, title, body) on a tap on a point of interest.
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

    virtual void deselectNode(const NodeDeselect& = {}) = 0;
    // The tutorial's arrow on the help button, or on whichever map button is visible.
    virtual void updateTutorialArrow() = 0;
    virtual void hideTutorialArrow() = 0;

    // --- Set-up, in screen units ---
    virtual void setNodeRadius(double) = 0;
    // Where a focused node is put on the screen.
    virtual void setFocusOffset(Point) = 0;
    // The room on the left that the island list takes.
    virtual void setMinimizeXOffset(double) = 0;
    virtual void minimizeStarted() = 0;
    virtual void minimizeEnded() = 0;
    virtual void setMinimized(bool) = 0;

    // --- Modes ---
    virtual void setMirrorMode(bool mirror, bool animate = false) = 0;
    virtual void setMotionSickMode(bool) = 0;

    // --- The nodes' art ---
    virtual void setNodePin(const NodePin&) = 0;
    // What the node of an island that is not owned shows.
    virtual void setNodeSelectedImage(std::string_view node, std::string_view sheet, std::string_view sprite,
                                      Point offset) = 0;
    virtual void addTorchSticker(std::string_view node, std::string_view image, Point offset, bool lit) = 0;
    virtual void clearNodeGraphics() = 0;
    virtual void showPins() = 0;
    virtual void hidePins() = 0;

    // --- The camera ---
    // Buyable marks an island that the player may buy now.
    virtual void focusOnNode(IslandId, std::string_view node, bool animate, bool buyable) = 0;

    // --- Points of interest, by their full names ---
    virtual std::vector<std::string> pointsOfInterest() const = 0;
    virtual void focusOnPointOfInterest(std::string_view name) = 0;
    // The scene then runs the menu's "UnselectPointOfInterest".
    virtual void deselectPointOfInterest() = 0;
    // How bright the pulse of the point of interest with that key is.
    virtual void setPulseFade(std::string_view key, double alpha) = 0;

    bool replacesCarousel() const { return version() == 2; }
    bool isUp() const { return menu() != NodeId::None; }
};

} // namespace menus
