#pragma once

#include "menus/host/Handler.h"
#include "menus/host/Service.h"

namespace menus {

enum class NodeKind { Element, Sprite, Text, Touch, Swipe, Zoom, Animation, Particle };

// The code in a button's variable "ButtonState".
enum class ButtonState { Idle, Pressed, Released };

// The host's retained tree of elements and their components. Scripts use it through Element, where each operation is
// described; docs/runtime.md has the rules that an implementation keeps. Every operation bears an id that names no
// node: a write then does nothing, and a read gives nothing.
class Tree : public Service {
public:
    // Builds the template's whole tree with its scripts, and initialises none of it.
    virtual NodeId create(NodeId parent, std::string_view templateName, Name name) = 0;
    virtual void init(NodeId) = 0;
    virtual void postInit(NodeId) = 0;
    virtual void remove(NodeId) = 0;

    // Exists until it is freed; alive until it is removed.
    virtual bool exists(NodeId) const = 0;
    virtual bool isAlive(NodeId) const = 0;

    virtual NodeKind kind(NodeId) const = 0;
    virtual const std::string& name(NodeId) const = 0;
    virtual NodeId parent(NodeId) const = 0;
    virtual void setParent(NodeId, NodeId parent) = 0;

    // None past the last one.
    virtual NodeId childAt(NodeId, std::size_t index) const = 0;
    virtual NodeId componentAt(NodeId, std::size_t index) const = 0;

    virtual NodeId child(NodeId, Name) const = 0;
    virtual NodeId component(NodeId, Name) const = 0;
    virtual NodeId descendant(NodeId, Name) const = 0;
    virtual void setSearchable(NodeId, bool searchable) = 0;

    // Null when the variable was never written. The pointer holds until the node's next write.
    virtual const Value* variable(NodeId, Name) const = 0;
    virtual void setInteger(NodeId, Name, std::int64_t) = 0;
    virtual void setReal(NodeId, Name, double) = 0;
    virtual void setText(NodeId, Name, std::string_view) = 0;

    virtual Rect absoluteRect(NodeId) = 0;
    virtual void setSize(NodeId, Size) = 0;
    virtual void setScale(NodeId, double x, double y) = 0;
    // As last set; (1, 1) at first.
    virtual Point scale(NodeId) const = 0;
    virtual void setRelativeTo(NodeId, NodeId target) = 0;
    virtual void setAnchors(NodeId, Anchors own) = 0;
    virtual void setTargetAnchors(NodeId, Anchors onTarget) = 0;
    virtual double priority(NodeId) const = 0;
    virtual void setPriority(NodeId, double) = 0;
    virtual void setPositionBroadcast(NodeId, bool on) = 0;
    // Works out the layout of the node and its subtree again, as a script asks once it has changed their contents.
    virtual void recomputeLayout(NodeId) = 0;

    virtual void setClip(NodeId, Rect) = 0;
    virtual void setLayerClip(std::string_view layer, Rect devicePixels) = 0;

    // The handlers that layout data defines. Running an undefined one does nothing.
    virtual bool hasTemplateHandler(NodeId, Name) const = 0;
    virtual Value runTemplateHandler(NodeId, Name, Arguments) = 0;

    // The layer tells whether its script or a handler installed at run time answers "onTick" on the node, so that a
    // host need tick only those nodes and the ones whose template answers it.
    virtual void setTicking(NodeId, bool ticking) = 0;
};

} // namespace menus
