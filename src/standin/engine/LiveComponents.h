#pragma once

#include "menus/host/Components.h"
#include "standin/engine/Node.h"

#include <map>

namespace standin {

// The components that do something by themselves: a swipe scrolls with drag and momentum, along one axis or both, a
// zoom follows a pinch and remembers where it was, and an animation ends after its variable "duration" (one second by
// default). Touch input can be switched off as a whole.
class LiveComponents final : public Components {
public:
    explicit LiveComponents(Engine& engine) : engine_(engine) {}

    // A finger goes down, on these touch components; it moves; it lifts.
    void grab(Point, const std::vector<Node*>& hits);
    void drag(Point step);
    void letGo();
    void pinch(Point, const std::vector<Node*>& hits, double factor);
    void advance(double seconds);

    // The image that a script has put on an animation's layer, or in the place of an image, if it has.
    std::optional<std::string> remappedLayer(NodeId animation, std::string_view layer) const;

    void attachProgram(NodeId, ShaderProgram*) override;
    void listenToTouches(NodeId, NodeId element) override;
    void setScrollSize(NodeId, double) override;
    double scrollOffset(NodeId) const override;
    void setScrollOffset(NodeId, double) override;
    // The host's own scroll, which stays out of the trace: that holds what the layer asks.
    void scrollAsHost(NodeId, double offset);
    double zoom(NodeId) const override;
    void setZoom(NodeId, double) override;
    Point zoomPoint(NodeId) const override;
    void setScrollArea(NodeId, Size) override;
    Point scrollPosition(NodeId) const override;
    void setScrollPosition(NodeId, Point) override;
    // Where a swipe has scrolled to, "scrollOffset" and "scrollOffsetY", and a zoom's factor, "zoom", as a scenario
    // reads them; none for another name or node.
    std::optional<double> stateAsVariable(NodeId, std::string_view name) const;
    void setTouchInput(bool on) override;
    bool takesTouches() const { return touchInput_; }
    void remapLayer(NodeId, std::string_view layer, std::string_view image) override;
    void remapImage(NodeId id, std::string_view original, std::string_view image) override
    {
        remapLayer(id, original, image);
    }
    // Shown as the sheet, "/" and the frame.
    void remapImage(NodeId id, std::string_view original, std::string_view sheet, std::string_view frame) override
    {
        remapLayer(id, original, std::string(sheet) + "/" + std::string(frame));
    }
    void resetAnimation(NodeId) override;
    // A layer stands, and a node turns, as the animation's variables "<name>.x", "<name>.y" and "<name>.rotation" say.
    void setLayerProgram(NodeId, std::string_view layer, ShaderProgram*) override;
    Point layerPosition(NodeId, std::string_view layer) const override;
    double nodeRotation(NodeId, std::string_view node) const override;
    // The program that a script has given an animation's layer, if any.
    ShaderProgram* layerProgram(NodeId animation, std::string_view layer) const;
    // The layers of an animation file, by name, wherever an animation shows it ("animationName").
    void defineLayers(std::string_view file, std::map<std::string, Rect, std::less<>> layers);
    std::optional<Rect> layerRect(NodeId, std::string_view layer) const override;
    void setAnimationTime(NodeId, double seconds) override;
    // What a script set last, if anything.
    std::optional<double> animationTime(NodeId animation) const;

private:
    // One direction of a swipe's motion.
    struct Axis {
        double offset = 0;
        double draggedThisFrame = 0;
        double velocity = 0;
    };
    struct State {
        NodeId listensTo = NodeId::None;
        bool held = false;
        bool coasting = false;
        Axis along;  // x, unless the swipe is vertical
        Axis across; // y of a swipe in both directions
        double zoom = 1;
        Point zoomPoint;
        std::optional<double> animationLeft;
        std::map<std::string, std::string, std::less<>> layers;
        std::map<std::string, ShaderProgram*, std::less<>> layerPrograms;
        std::optional<double> animationTime;
    };

    // Null unless the node is of that kind.
    State* stateOf(NodeId, NodeKind);
    bool hears(const Node& component, const State&, Point, const std::vector<Node*>& hits);
    static void scroll(const Node& swipe, State&, double seconds);
    // True while the axis still moves by itself.
    static bool coast(const Node& swipe, Axis&, Name size, double seconds);

    Engine& engine_;
    std::map<std::string, std::map<std::string, Rect, std::less<>>, std::less<>> fileLayers_;
    std::map<NodeId, State> states_;
    std::vector<NodeId> finished_; // kept for its capacity
    bool touchInput_ = true;
};

} // namespace standin
