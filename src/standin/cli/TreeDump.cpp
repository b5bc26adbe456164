/*
 * Writes a tree of nodes as text, depth first, one line for each node and two spaces of indent per
 * level. A line holds the name, the placed rectangle rounded to whole numbers, and the variables.
 * Components come before children, and a leading dot marks a node that is not an element.
 */
#include "standin/cli/TreeDump.h"

#include <cmath>
#include <ostream>

namespace standin {

namespace {

void dump(Engine& engine, Node& node, std::size_t depth, std::ostream& output)
{
    const auto whole = [](double length) { return toInteger(std::round(length)); };
    const Rect rect = engine.tree.placer.rectOf(node);
    output << std::string(2 * depth, ' ') << (node.isElement() ? "" : ".") << node.name << " [" << whole(rect.x) << ' '
           << whole(rect.y) << ' ' << whole(rect.width) << 'x' << whole(rect.height) << ']';
    for (const auto& [hash, value] : node.variables)
        output << ' ' << engine.tree.variableName(hash) << '='
               << (value.kind() == Value::Kind::Text ? inQuotes(value.asText()) : value.asText());
    output << '\n';

    for (Node* component : node.components)
        dump(engine, *component, depth + 1, output);
    for (Node* child : node.children)
        dump(engine, *child, depth + 1, output);
}

} // namespace

// Prints nothing when the tree does not find the root.
void dumpTree(Engine& engine, NodeId root, std::ostream& output)
{
    if (Node* node = engine.tree.find(root))
        dump(engine, *node, 0, output);
}

} // namespace standin
