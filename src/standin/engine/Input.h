#pragma once

#include "menus/host/Keys.h"
#include "standin/engine/Stage.h"

namespace standin {

// One finger and a keyboard. Each operation is one of the host's outermost callbacks.
class Input {
public:
    explicit Input(Engine& engine) : engine_(engine) {}

    // The touch components that a finger at the point would reach, the front one first: none while a dialog is open or
    // the touch input is off.
    std::vector<Node*> hitTest(Point);
    std::vector<Node*> hitTest(Point, const std::vector<Stage::Item>&);
    // A point at which a finger reaches one of the node's own touch components or, if it has none, one below it.
    std::optional<Point> reach(const Node&);

    void press(Point);
    void moveTo(Point);
    void release();
    void tap(Point);
    void pinch(Point, double factor);
    bool isPressed() const { return finger_.has_value(); }

    void pressKey(Key, Modifier = Modifier::None);
    void type(std::string_view text);

private:
    void send(NodeId touch, Name callback, Point step = {});

    Engine& engine_;
    std::optional<Point> finger_;
    std::vector<NodeId> captured_;
};

} // namespace standin
