#pragma once

#include "standin/engine/Engine.h"

#include <iosfwd>

namespace standin {

// Prints a subtree, a node to a line: its name, its rectangle and its variables.
void dumpTree(Engine&, NodeId root, std::ostream&);

} // namespace standin
