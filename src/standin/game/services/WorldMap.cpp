/*
 * Takes the map menu's orders as requests, keeps the settings that later calls read back, and runs
 * handlers on the menu when a focus ends or a selection is dropped. Handlers run on a later frame,
 * not inside the order that causes them. The menu is looked up again at that moment, so a map
 * closed in between gets no call.
 */
#include "menus/host/WorldMap.h"

#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

// The scene traces what it is asked to draw, and calls its menu back as a real one does: a focus ends after a while
// (at once without animation), and a dropped selection tells the menu.
class WorldMapService final : public Serves<WorldMap> {
public:
    using Serves::Serves;

    int version() const override { return world.mapVersion; }

    NodeId menu() const override
    {
        const bool up = world.screen == Screen::Map || world.screen == Screen::FriendMap;
        // fromTop counts down from the top, so count - 1 is the popup at the bottom: with 3 open,
        // position 2. Popups opened over the map therefore do not change the answer.
        return up ? engine.popups.fromTop(engine.popups.count() - 1) : NodeId::None;
    }

    bool isFriendMode() const override { return world.mapInFriendMode; }
    bool isMotionSickMode() const override { return world.mapMotionSick; }
    bool wasEnteredFromIslandWorld() const override { return world.mapEnteredFromIslandWorld; }

    void deselectNode(const NodeDeselect& how) override
    {
        request("deselectMapNode", how.instant ? "instant" : "", how.notifyMenu ? "" : "quiet");
        // Without notifyMenu the request is marked quiet and the menu hears nothing.
        if (how.notifyMenu)
            callMenu("DeselectIsland");
    }
    void updateTutorialArrow() override { request("updateMapTutorialArrow"); }
    void hideTutorialArrow() override { request("hideMapTutorialArrow"); }

    void setNodeRadius(double radius) override { request("setMapNodeRadius", radius); }
    void setFocusOffset(Point at) override
    {
        request("setMapFocusOffset", at.x, at.y);
        focusOffset_ = at;
    }
    void setMinimizeXOffset(double offset) override
    {
        request("setMapMinimizeXOffset", offset);
        minimizeXOffset_ = offset;
    }
    void minimizeStarted() override { request("mapMinimizeStarted"); }
    // Reports the offsets last set, so both setters have to run before this for the numbers to
    // mean anything. Only the x of the focus offset is used.
    void minimizeEnded() override { request("mapMinimizeEnded", focusOffset_.x, minimizeXOffset_); }
    void setMinimized(bool minimized) override { request("setMapMinimized", minimized); }

    void setMirrorMode(bool mirror, bool animate) override { request("setMapMirrorMode", mirror, animate); }
    void setMotionSickMode(bool on) override
    {
        request("setMapMotionSickMode", on);
        // Read back by isMotionSickMode(). Mirror mode and the minimized state just go into their
        // requests.
        world.mapMotionSick = on;
    }

    void setNodePin(const NodePin& pin) override
    {
        request("setMapNodePin", pin.node, pin.animation, pin.sheet, pin.sprite, pin.alpha);
    }
    void setNodeSelectedImage(std::string_view node, std::string_view sheet, std::string_view sprite,
                              Point offset) override
    {
        request("setMapNodeImage", node, sheet, sprite, offset.x, offset.y);
    }
    void addTorchSticker(std::string_view node, std::string_view image, Point offset, bool lit) override
    {
        request("addMapTorchSticker", node, image, offset.x, offset.y, lit);
    }
    void clearNodeGraphics() override { request("clearMapNodeGraphics"); }
    void showPins() override { request("showMapPins"); }
    void hidePins() override { request("hideMapPins"); }

    void focusOnNode(IslandId island, std::string_view node, bool animate, bool buyable) override
    {
        request("focusMapNode", island, node, animate, buyable);
        // The end is fixed here on the trace's clock: at time 10 with a focusDelay of 2 it is 12.
        // Without animation it is 10, which has been reached when the next frame looks.
        const double endsAt = engine.trace.now + (animate ? world.mapScene.focusDelay : 0);
        backend.nextFrame([this, endsAt] { endFocusAt(endsAt); });
    }

    std::vector<std::string> pointsOfInterest() const override { return world.mapScene.pointsOfInterest; }
    void focusOnPointOfInterest(std::string_view name) override { request("focusMapPointOfInterest", name); }
    void deselectPointOfInterest() override
    {
        request("deselectMapPointOfInterest");
        // The menu is told every time; there is no quiet form as in deselectNode.
        callMenu("UnselectPointOfInterest");
    }
    void setPulseFade(std::string_view key, double alpha) override
    {
        request("setMapPulseFade", key, alpha);
        pulses_[std::string(key)] = alpha;
    }

private:
    // Every focus on a node reports its end, also one that a later focus has overtaken: the camera's report names no
    // node, so the menu takes it for whichever island it has selected by then.
    void endFocusAt(double endsAt)
    {
        if (engine.trace.now < endsAt) {
            // Looks again next frame with the same end time, so waiting does not push the end
            // back.
            backend.nextFrame([this, endsAt] { endFocusAt(endsAt); });
            return;
        }
        runOnMenu("OnDoneFocus");
    }

    void callMenu(Name handler)
    {
        // The frame between keeps the handler from running while the menu may still be inside the
        // call that dropped the selection.
        backend.nextFrame([this, handler] { runOnMenu(handler); });
    }

    void runOnMenu(Name handler)
    {
        // The node is fetched now rather than when the order came, and has to be alive in the
        // tree. Otherwise the handler is dropped without a word.
        if (const NodeId node = menu(); engine.tree.findAlive(node))
            engine.layer().runWith(node, handler, {});
    }

    Point focusOffset_;
    // Stays 0 until setMinimizeXOffset is called, and minimizeEnded then reports that 0.
    double minimizeXOffset_ = 0;
    std::map<std::string, double, std::less<>> pulses_;
};

} // namespace

WorldMap& serveWorldMap(Backend& backend)
{
    return backend.add<WorldMapService>();
}

} // namespace standin
