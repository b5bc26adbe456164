#pragma once

#include "menus/host/Geometry.h"
#include "menus/host/Ids.h"
#include "menus/host/Name.h"
#include "menus/host/Service.h"

#include <optional>
#include <string_view>

namespace menus {

class ShaderProgram;

// The codes in a swipe component's variables "direction" and "mode".
enum class SwipeDirection { Horizontal, Vertical, Both };
enum class SwipeMode { Free, Disabled };

// What components can do beyond holding variables. A node of another kind, or none, is ignored.
class Components : public Service {
public:
    // Null draws the sprite, text or animation without a program.
    virtual void attachProgram(NodeId drawn, ShaderProgram*) = 0;

    // The scroll offset runs from 0 down to minus the scroll size, which the variable "scrollSize" mirrors.
    virtual void listenToTouches(NodeId swipeOrZoom, NodeId element) = 0;
    virtual void setScrollSize(NodeId swipe, double size) = 0;
    virtual double scrollOffset(NodeId swipe) const = 0;
    virtual void setScrollOffset(NodeId swipe, double offset) = 0;
    // A swipe in both directions: the sizes and offsets of both axes, "scrollSize" and "scrollSizeY".
    virtual void setScrollArea(NodeId swipe, Size) = 0;
    virtual Point scrollPosition(NodeId swipe) const = 0;
    virtual void setScrollPosition(NodeId swipe, Point offsets) = 0;

    virtual double zoom(NodeId zoom) const = 0;
    virtual void setZoom(NodeId zoom, double factor) = 0;
    // The point on the screen about which the last pinch zoomed.
    virtual Point zoomPoint(NodeId zoom) const = 0;

    // While it is off, the screen ignores every touch.
    virtual void setTouchInput(bool on) = 0;

    // Shows another image on one of an animation's named layers; an empty image shows none.
    virtual void remapLayer(NodeId animation, std::string_view layer, std::string_view image) = 0;
    // Shows another image wherever the animation uses that one.
    virtual void remapImage(NodeId animation, std::string_view original, std::string_view image) = 0;
    // The same with a frame of a sprite sheet, a file name in "xml_resources/".
    virtual void remapImage(NodeId animation, std::string_view original, std::string_view sheet,
                            std::string_view frame) = 0;
    // Draws one of an animation's named layers with the program, or without one for null.
    virtual void setLayerProgram(NodeId animation, std::string_view layer, ShaderProgram*) = 0;
    // Where the animation's named layer stands now, before the component's scale.
    virtual Point layerPosition(NodeId animation, std::string_view layer) const = 0;
    // Of the animation's named node now, in degrees.
    virtual double nodeRotation(NodeId animation, std::string_view node) const = 0;
    // Stops it and plays it from its start.
    virtual void resetAnimation(NodeId animation) = 0;
    // Where the animation's named layer stands and how large it is, in the animation's units; none for a layer that
    // the animation lacks.
    virtual std::optional<Rect> layerRect(NodeId animation, std::string_view layer) const = 0;
    virtual void setAnimationTime(NodeId animation, double seconds) = 0;
};

namespace msg {

// Sent to the animation component whose animation has ended.
struct MsgAnimationFinished {
    static constexpr Name type = "sys::msg::MsgAnimationFinished";
};

} // namespace msg

} // namespace menus
