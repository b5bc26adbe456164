#pragma once

#include "standin/engine/Engine.h"

namespace standin {

// The screen as an SVG document: each visible image as a labelled box, and each text, with its alpha, layer order and
// clip.
std::string drawSnapshot(Engine&);

} // namespace standin
