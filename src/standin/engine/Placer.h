#pragma once

#include "menus/host/Metrics.h"
#include "standin/engine/Node.h"

namespace standin {

class Trace;

// How a text component's text is set: every character has the same advance.
struct TextShape {
    Size size;
    double lineHeight = 0;
    double advance = 0;
    std::size_t columns = 0; // characters to a line
};

// Works out where nodes are. Rectangles are cached; a change makes only the nodes placed on the changed one stale, and
// neither that nor working them out again recurses.
class Placer {
public:
    Placer(const Metrics& metrics, Trace& trace) : metrics_(metrics), trace_(trace) {}

    const Rect& rectOf(Node&);
    Size sizeOf(const Node&) const;
    TextShape shapeOf(const Node& text) const;
    // An image's variable "size", or what it counts as while it is unwritten.
    double imageSize(const Node& image) const;

    void setRelativeTo(Node&, Node* target);
    void moved(Node&);
    void resized(Node&);

private:
    const Metrics& metrics_;
    Trace& trace_;
    std::vector<Node*> pending_; // kept for its capacity
};

} // namespace standin
