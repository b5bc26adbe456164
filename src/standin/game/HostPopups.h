#pragma once

// How the host opens the popups that the layer provides for its dialogs.

#include "standin/engine/Engine.h"

namespace standin {

void openTextEntry(Engine&, std::string_view id, std::string_view defaultText, int limit);
void openMonsterName(Engine&, std::string_view id, std::string_view title, std::string_view defaultText, int limit);
// The set-up is the name of one of the popup's four.
void openCollectAll(Engine&, std::string_view setup);

} // namespace standin
