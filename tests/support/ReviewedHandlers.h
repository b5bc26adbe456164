#pragma once

#include <set>
#include <string>
#include <vector>

// The handlers that the layer runs on a part whose layout answers nothing, as the stand-in's tree notes them
// ("template_entry/Badge: show"). Those on this list are optional: a layout answers them only where it has something to
// do. Any other is a layout that lost a handler, or a name that the layer and its layout spell apart.
namespace reviewedHandlers {

// Those of the entries that no reviewed rule allows, leaving out what the popups and templates of a test alone leave
// unanswered: only the source tree's layouts are the reference.
std::vector<std::string> unreviewed(const std::set<std::string, std::less<>>& entries);

} // namespace reviewedHandlers
