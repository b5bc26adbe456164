#pragma once

#include "standin/engine/Behaviour.h"
#include "standin/engine/Layouts.h"
#include "standin/engine/Node.h"

namespace standin {

// Brings layout data to life: makes nodes from blueprints, and runs the handlers that the blueprints define.
class Builder {
public:
    explicit Builder(Engine& engine) : engine_(engine) {}

    // The whole tree with its behaviours and scripts, not yet initialised. Without a parent it is a popup's.
    NodeId build(const Blueprint&, Node* parent, Name);
    // What reads other variables is worked out only as the node is initialised.
    void applyLateSettings(Node& node) { apply(node, Timing::Late); }

    static bool hasHandler(const Node&, Name);
    Value runHandler(Node&, Name, Arguments);

    Behaviours behaviours;

private:
    enum class Timing { Early, Late };

    Node& make(const Blueprint&, Node* parent, Name);
    void connect(Node&);
    void apply(Node&, Timing);
    void applyGeometry(Node&, Timing);

    Value valueOf(const Setting&, const Node&, Arguments) const;
    double evaluate(const Formula&, const Node&, Arguments) const;
    void run(const Step&, Node&, Arguments);
    void applyTo(Node& target, const Step&, const Node& source, Arguments);

    Engine& engine_;
};

} // namespace standin
